#pragma once
// The application: frame settings, pause and quit, and the main loop (headless on a manual
// clock, or driven by a window back end on the system clock).
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/World.h"

namespace engine {

// A window back end: polls events before each frame and presents after it.
class FrameBackend {
  public:
    virtual ~FrameBackend() = default;
    // Handles pending events; answers false when the user asked to close.
    virtual bool PollEvents(World& world) = 0;
    virtual void Present(World& world) = 0;
};

struct RunOptions {
    bool headless = true;
    long long maxFrames = -1;  // -1: until Quit
    std::string firstScene;    // loaded before the first frame when set
    // Called before each frame's step, after the clock has moved (scripted input, drivers).
    std::function<void()> beforeFrame;
    // The wall time a headless run starts at; the system's time when unset. A fixed start
    // makes dates in the log and the saved record repeat from run to run.
    std::optional<std::chrono::system_clock::time_point> wallStart;
};

class Application {
  public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool runInBackground();
    static void SetRunInBackground(bool run);
    // Seconds before the screen dims; kNeverSleep keeps it on.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;
    static int sleepTimeout();
    static void SetSleepTimeout(int value);
    static bool isFocused();
    static bool isHeadless();

    static std::string persistentDataPath();
    static std::string version();
    static std::string platform();

    // Ends the loop after the current frame; OnApplicationQuit goes to every behaviour.
    static void Quit();
    static bool quitRequested();
    // From now on SIGINT and SIGTERM ask for Quit: the running loop ends after its frame and
    // the quit path runs once, however many signals come.
    static void QuitOnSignals();
    // Delivers pause or resume (focus loss) to the behaviours.
    static void Pause(World& world, bool paused);

    // Runs frames until Quit or the frame limit. Headless (options.headless, or no back end)
    // the window is left alone and the clock is manual: each frame moves it by 1 / target
    // frame rate (60 when unset).
    static int Run(World& world, const RunOptions& options, FrameBackend* window = nullptr);
    // Resets the settings (tests).
    static void ResetSettings();
};

}  // namespace engine
