// The tavimor executable: opens the game in a window, or runs it headless on a manual clock.
#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>

#include "cmd/GameRegistration.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/WindowBackend.h"
#include "engine/core/Paths.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"

int main(int argc, char** argv) {
    CLI::App app{"tavimor: slice the bottles before they land"};
    bool headless = false;
    long long frames = -1;
    std::string scene;
    std::string logFile;
    app.add_flag("--headless", headless, "run without a window, on a manual clock");
    app.add_option("--frames", frames, "stop after this many frames (default: until quit)");
    app.add_option("--scene", scene, "start from this scene instead of the first one");
    app.add_option("--log", logFile, "also write the log to this file");
    CLI11_PARSE(app, argc, argv);

    if (!logFile.empty() && !engine::Log::SetFile(logFile)) {
        std::cerr << "cannot open log file " << logFile << "\n";
        return 1;
    }
    tavimor::RegisterAll();
    if (!engine::PlayerPrefs::Open(engine::PlayerPrefs::DefaultPath()))
        engine::Log::Warning("Preferences will not be kept after this run");
    engine::World world;
    engine::RunOptions options;
    options.headless = true;
    options.maxFrames = frames;
    options.firstScene = scene.empty() ? "Scene_Intro" : scene;
    if (!options.firstScene.empty() && !engine::SceneManager::HasScene(options.firstScene)) {
        std::cerr << "no scene named " << options.firstScene << "\n";
        return 2;
    }
    std::unique_ptr<engine::WindowBackend> window;
    if (!headless) {
        window = engine::WindowBackend::Open(world);
        if (!window)
            engine::Log::Warning("No window could be opened; running headless");
        else
            world.Service<engine::AudioService>().UseSdlMixer();
    }
    options.headless = window == nullptr;
    const int rc = engine::Application::Run(world, options, window.get());
    window.reset();
    engine::PlayerPrefs::Close();
    return rc;
}
