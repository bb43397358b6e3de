// The tavimor executable: opens the game in a window, or runs it headless on a manual clock.
#include <cerrno>
#include <charconv>
#include <cstring>
#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/RandomHelper.h"
#include "app/Utils.h"
#include "cmd/CaptureSchedule.h"
#include "cmd/CommandLine.h"
#include "cmd/GameRegistration.h"
#include "cmd/LevelStart.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/World.h"
#include "engine/input/TouchScript.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/WindowBackend.h"
#include "engine/services/ServiceWorker.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"

namespace {

// Exit status when no window can be opened, distinct from kBadArguments (2) so that a script can
// tell the two apart.
constexpr int kNoDisplay = 3;

// What the checked flags ask for.
struct Plan {
    // Negative means no limit; Whole refuses a minus sign, so a user cannot type this value.
    long long frames = -1;  // until quit
    // Empty means unseeded. Zero is a valid seed, so presence is tested and not the value.
    std::optional<std::uint64_t> seed;
    std::optional<int> level;
    std::optional<engine::TouchScript> touches;
    CaptureSchedule captures;
};

// A count is plain decimal digits that fit the type: no sign, no hex or octal form.
template <typename T>
std::optional<T> Whole(const std::string& text) {
    // For example "12" gives 12, while "", "-1", "+5", "0x10" and "1.5" give an empty optional.
    T n = 0;
    const char* end = text.data() + text.size();
    // from_chars would accept a leading minus for signed types, so the digit test comes first.
    // Empty text needs its own test because find_first_not_of finds nothing wrong in it.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return {};
    const auto [stop, ec] = std::from_chars(text.data(), end, n);
    // A number too large for T sets ec to result_out_of_range: "3000000000" is refused as a 32-bit
    // int but accepted as a long long.
    if (ec != std::errc() || stop != end) return {};
    return n;
}

// Every random draw of the run repeats: generators made from now on (the engine's, the
// game's private ones) take seeds from the process seed; the shared ones are reseeded.
void SeedEverything(std::uint64_t seed) {
    // This has to come before the world is made, since generators made earlier would not take
    // their seeds from it.
    engine::RandomGenerator::SeedProcess(seed);
    Utils::rand().Seed(seed);
    // The offset gives the two shared generators different seeds. The addition is unsigned, so the
    // largest seed wraps to 0.
    RandomHelper::rand().Seed(seed + 1);
    // Pairs with the RunPending call in Run's beforeFrame, which seeded runs make once a frame.
    engine::ServiceWorker::SetStepped(true);
}

// Plays one run from opened preferences to exit status. Takes plan by mutable reference because
// feeding touches and taking captures change its state as frames pass.
int Run(const Flags& flags, Plan& plan) {
    engine::Application::QuitOnSignals();
    // A failure here is not fatal: the game plays on after a warning.
    if (!engine::PlayerPrefs::Open(engine::PlayerPrefs::DefaultPath()))
        engine::Log::Warning("Preferences will not be kept after this run");
    // Declared before window, which is opened on this world, so the world outlives it on every way
    // out of the function.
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
            // This early return skips the end of the function, so the preferences opened above are
            // closed here.
            engine::PlayerPrefs::Close();
            return kNoDisplay;
        }
        world.Service<engine::AudioService>().UseSdlMixer();
        // Every picture known now is rasterised before the first frame, not during play.
        const auto start = std::chrono::steady_clock::now();
        const int made = window->renderer().PreloadSprites();
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
        engine::Log::Infof("Pictures ready: {} sprites in {} ms", made, ms.count());
        engine::ReturnFreeMemory();  // what the picture workers rasterised with
    }
    engine::RunOptions options;
    // window is null here just when --headless was given, because a failed open has already
    // returned.
    options.headless = window == nullptr;
    options.maxFrames = plan.frames;
    options.firstScene = flags.scene;
    // A seeded run also starts at a fixed date, so that dated records repeat.
    if (plan.seed)
        options.wallStart = std::chrono::system_clock::time_point(std::chrono::seconds(1767225600));
    // Declared outside the callback, which captures it by reference and keeps its stage and frame
    // count from one frame to the next.
    std::optional<LevelStart> levelStart;
    if (plan.level) levelStart.emplace(*plan.level);
    // Captures locals by reference, which holds because Application::Run is called while they are
    // all still alive. Pending service work runs first, then scripted touches are fed, then the
    // level start takes its step, and captures see the clock last.
    options.beforeFrame = [&] {
        if (plan.seed) engine::ServiceWorker::RunPending();
        if (plan.touches) plan.touches->Feed(engine::Time::clock().Seconds(), world);
        if (levelStart) levelStart->Frame();
        plan.captures.Frame(engine::Time::clock().Seconds());
    };
    int rc = engine::Application::Run(world, options, window.get());
    // Captures are finished while the window still exists; it is destroyed two steps further down.
    plan.captures.Finish(engine::Time::clock().Seconds());
    // LevelStart ends a failed run through Application::Quit, so the failure is read from failed()
    // and replaces the status that Run returned.
    if (levelStart && levelStart->failed()) rc = kBadArguments;
    window.reset();
    engine::PlayerPrefs::Close();
    return rc;
}

}  // namespace

// Checks the whole command line before Run opens preferences, world or window, so a refusal costs
// no start-up. Each check prints its reason to stderr and returns kBadArguments.
int main(int argc, char** argv) {
    // Registered first, so that --help and --scene know the scenes.
    tavimor::RegisterAll();
    const std::vector<std::string> scenes = engine::SceneManager::SceneNames();

    Flags flags;
    const std::optional<int> parsed = ParseCommandLine(argc, argv, scenes, flags);
    // Holds 0 after --help, so the test is for presence and not for a nonzero status.
    if (parsed) return *parsed;
    engine::PlaceholderArt::SetForced(flags.placeholderArt);

    Plan plan;
    // Starts at -1 so that an omitted option passes the check below; an empty optional can then
    // mean just one thing, a given text that Whole refused.
    std::optional<long long> frames = -1;  // until quit
    if (flags.given("--frames")) frames = Whole<long long>(flags.frames);
    if (!frames) {
        std::cerr << "--frames: \"" << flags.frames
                  << "\" is not a frame count (whole number, 0 or more); leave it out to run "
                     "until quit\n";
        return kBadArguments;
    }
    // The default Scene_Intro goes through this check too, not just a name the user typed.
    if (!engine::SceneManager::HasScene(flags.scene)) {
        std::cerr << "--scene: no scene named \"" << flags.scene
                  << "\". The scenes are: " << Joined(scenes) << "\n";
        return kBadArguments;
    }
    plan.frames = *frames;
    if (flags.given("--seed")) {
        plan.seed = Whole<std::uint64_t>(flags.seed);
        if (!plan.seed) {
            std::cerr << "--seed: \"" << flags.seed
                      << "\" is not a seed (whole number, 0 or more)\n";
            return kBadArguments;
        }
    }
    if (flags.given("--level")) {
        plan.level = Whole<int>(flags.level);
        // Whole accepts "0", so the lower bound needs its own test; the empty case is tested first
        // because *plan.level needs a value.
        if (!plan.level || *plan.level < 1) {
            std::cerr << "--level: \"" << flags.level << "\" is not a level number (1 or more)\n";
            return kBadArguments;
        }
    }
    if (flags.given("--touches")) {
        // This parsed hides the outer one of the same name within the block. Either it holds a
        // script, which is moved into the plan, or its error text is printed.
        engine::TouchScript::Parsed parsed = engine::TouchScript::Load(flags.touchesFile);
        if (!parsed.script) {
            std::cerr << "--touches: " << parsed.error << "\n";
            return kBadArguments;
        }
        plan.touches = std::move(parsed.script);
    }
    for (const std::string& seconds : flags.captures) {
        if (!plan.captures.Add(seconds)) {
            std::cerr << "--capture: \"" << seconds
                      << "\" is not a time in seconds (0 or more, like 12 or 12.5)\n";
            return kBadArguments;
        }
    }
    // Tested after the loop, so a malformed time is reported before the clash with --headless.
    if (flags.headless && !plan.captures.empty()) {
        std::cerr << "--capture: a headless run draws nothing to capture; leave out --headless\n";
        return kBadArguments;
    }
    // Placed before Run because the world made there may create generators, and they must find the
    // process seed already set.
    if (plan.seed) SeedEverything(*plan.seed);
    if (!flags.logFile.empty() && !engine::Log::SetFile(flags.logFile)) {
        // Copied at once, since writing to cerr may itself change errno.
        const int err = errno;
        std::cerr << "--log: cannot write the log file " << flags.logFile << ": "
                  << std::strerror(err) << "\n";
        return kBadArguments;
    }
    return Run(flags, plan);
}
