#pragma once
// A world for tests: manual clock, headless back ends, in-memory preferences, a temporary
// persistent data folder, and log capture.
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace engine {

class RectTransform;
class WindowBackend;

class TestWorld {
  public:
    TestWorld();
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    World& world() { return *world_; }
    ManualClock& clock() { return *clock_; }
    LogCapture& log() { return *log_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // A hidden window on SDL's off-screen driver with the software renderer, so that frames
    // can be drawn and read back; null when the driver is missing (the test skips then).
    std::unique_ptr<WindowBackend> OpenOffscreenWindow(int width = 540, int height = 960);

    // Keeps the preferences in a file of the data folder from now on, so a restart finds them.
    void KeepPreferencesOnDisk();
    // Ends the world as quitting does (preferences saved and closed) and starts a new one on
    // the same data folder and clock: what was saved is all that is left.
    void RestartWorld();

    // Moves the clock by dt and runs a frame, n times.
    void Step(int n = 1, double dt = 1.0 / 60.0);
    // A finger down and up on the middle of a UI rectangle, through the event system (so a
    // button scrolled out of view is pressed too), a frame of dt after each.
    void Click(const RectTransform& rect, double dt = 1.0 / 60.0);
    // Steps until the condition holds (checked before each frame); false after maxFrames.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600,
                   double dt = 1.0 / 60.0);
    // Steps frames of dt until `seconds` of clock time have passed.
    void StepSeconds(double seconds, double dt = 1.0 / 60.0);
    // Steps until the named scene is the active one; false after maxFrames.
    bool StepUntilScene(std::string_view scene, int maxFrames = 600);
    // Steps until an active object holds an enabled T (a popup, a screen); null after maxFrames.
    template <typename T>
    T* StepUntilShown(int maxFrames = 600) {
        T* found = nullptr;
        StepUntil([&] { return (found = world_->FindObjectOfType<T>()) != nullptr; }, maxFrames);
        return found;
    }

  private:
    std::shared_ptr<ManualClock> clock_;
    std::unique_ptr<LogCapture> log_;
    std::filesystem::path dataDir_;
    std::filesystem::path prefsFile_;  // empty: preferences in memory
    std::unique_ptr<World> world_;
};

}  // namespace engine
