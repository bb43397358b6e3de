// The tavimor executable: opens the game in a window, or runs it headless on a manual clock.
#include <CLI/CLI.hpp>

#include <charconv>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cmd/GameRegistration.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/WindowBackend.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

constexpr int kBadArguments = 2;
constexpr int kNoDisplay = 3;

struct Flags {
    bool headless = false;
    std::string frames;  // checked by FrameCount
    std::string scene = "Scene_Intro";
    std::string logFile;
};

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names)
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

// A frame count is plain decimal digits that fit the counter: no sign, no hex or octal form.
std::optional<long long> FrameCount(const std::string& text) {
    long long n = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return {};
    const auto [stop, ec] = std::from_chars(text.data(), end, n);
    if (ec != std::errc() || stop != end) return {};
    return n;
}

int Run(const Flags& flags, long long frames) {
    engine::Application::QuitOnSignals();
    if (!engine::PlayerPrefs::Open(engine::PlayerPrefs::DefaultPath()))
        engine::Log::Warning("Preferences will not be kept after this run");
    engine::World world;
    std::unique_ptr<engine::WindowBackend> window;
    if (!flags.headless) {
        engine::WindowOptions shown;
        shown.requireDisplay = true;
        window = engine::WindowBackend::Open(world, shown);
        if (!window) {
            engine::Log::Error(
                "The game's window cannot be shown here. Start it where a display is (DISPLAY "
                "or WAYLAND_DISPLAY set), or run it with --headless");
            engine::PlayerPrefs::Close();
            return kNoDisplay;
        }
        world.Service<engine::AudioService>().UseSdlMixer();
    }
    engine::RunOptions options;
    options.headless = window == nullptr;
    options.maxFrames = frames;
    options.firstScene = flags.scene;
    const int rc = engine::Application::Run(world, options, window.get());
    window.reset();
    engine::PlayerPrefs::Close();
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    // Registered first, so that --help and --scene know the scenes.
    tavimor::RegisterAll();
    const std::vector<std::string> scenes = engine::SceneManager::SceneNames();

    CLI::App app{
        "tavimor: slice the bottles before they land.\n"
        "Quit with the window's close button, Ctrl+C or SIGTERM; the game saves as it quits.\n"
        "Data folder: $TAVIMOR_DATA, else $XDG_DATA_HOME/tavimor, else ~/.local/share/tavimor."};
    Flags flags;
    app.add_flag("--headless", flags.headless, "run without a window, on a manual clock");
    app.add_option("--frames", flags.frames,
                   "stop after this many frames, 0 or more (default: run until quit)")
        ->type_name("N");
    app.add_option("--scene", flags.scene,
                   "start from this scene instead of Scene_Intro; one of: " + Joined(scenes))
        ->type_name("NAME");
    app.add_option("--log", flags.logFile, "also write the log to this file")->type_name("FILE");
    CLI11_PARSE(app, argc, argv);

    std::optional<long long> frames = -1;  // until quit
    if (app.count("--frames") > 0) frames = FrameCount(flags.frames);
    if (!frames) {
        std::cerr << "--frames: \"" << flags.frames
                  << "\" is not a frame count (whole number, 0 or more); leave it out to run "
                     "until quit\n";
        return kBadArguments;
    }
    if (!engine::SceneManager::HasScene(flags.scene)) {
        std::cerr << "--scene: no scene named \"" << flags.scene
                  << "\". The scenes are: " << Joined(scenes) << "\n";
        return kBadArguments;
    }
    if (!flags.logFile.empty() && !engine::Log::SetFile(flags.logFile)) {
        std::cerr << "--log: cannot open the log file " << flags.logFile << "\n";
        return 1;
    }
    return Run(flags, *frames);
}
