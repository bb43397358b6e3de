/*
 * Runs the frame loop and holds the process-wide settings in one static object. Each frame takes a
 * pending signal, polls the window or advances the manual clock, runs the beforeFrame hook and
 * steps the world; with a window it then presents and sleeps out the frame. Quit only sets a flag
 * that the loop tests, so the quit notice and the preference save follow once the loop has ended.
 */
#include "engine/runtime/Application.h"

#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <ctime>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
struct Settings {
    int targetFrameRate = -1;
    bool runInBackground = false;
    int sleepTimeout = Application::kSystemSetting;
    bool focused = true;
    bool headless = true;
    bool quit = false;
};
Settings& S() {
    static Settings s;
    return s;
}

// Written by the signal handler, so a lock-free atomic and nothing else.
std::atomic<int> pendingSignal{0};
// A lock inside the atomic could deadlock if the signal interrupted the thread holding it.
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void OnQuitSignal(int signal) {
    pendingSignal.store(signal, std::memory_order_relaxed);
}

// Turns a signal that came in into a quit request, on the loop's thread.
void TakeSignal() {
    // Reads and clears in one step, so a signal is handled once. Of several that arrive between
    // two frames, only the last number is seen.
    const int signal = pendingSignal.exchange(0, std::memory_order_relaxed);
    if (signal == 0 || S().quit) return;
    Log::Infof("Quit asked by {}", signal == SIGINT ? "SIGINT" : "SIGTERM");
    Application::Quit();
}

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// What the windowed frames cost the machine: all the process's threads (the renderer's and
// the mixer's too), and the largest resident set it reached.
void LogFrameCost(long long frames, double cpuSeconds) {
    // Also keeps the division below from dividing by zero.
    if (frames <= 0) return;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, hence the / 1024. 2.5 CPU seconds over 500 frames print
    // as 5.00 ms a frame.
    Log::Infof("Frame cost: {:.2f} ms of CPU a frame over {} frames; peak memory {} MB",
               cpuSeconds * 1000.0 / static_cast<double>(frames), frames, usage.ru_maxrss / 1024);
}
}  // namespace

void Application::QuitOnSignals() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets many blocking system calls resume after the handler instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int Application::targetFrameRate() {
    return S().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    S().targetFrameRate = fps;
}
bool Application::runInBackground() {
    return S().runInBackground;
}
void Application::SetRunInBackground(bool run) {
    S().runInBackground = run;
}
int Application::sleepTimeout() {
    return S().sleepTimeout;
}
void Application::SetSleepTimeout(int value) {
    S().sleepTimeout = value;
}
bool Application::isFocused() {
    return S().focused;
}
bool Application::isHeadless() {
    return S().headless;
}
std::string Application::persistentDataPath() {
    return Paths::PersistentDataPath().string();
}
std::string Application::version() {
    return "1.0.0";
}
std::string Application::platform() {
    return "Linux";
}
void Application::Quit() {
    S().quit = true;
}
bool Application::quitRequested() {
    return S().quit;
}

void Application::Pause(World& world, bool paused) {
    // Set first, so a behaviour that asks isFocused in its callback gets the new state.
    S().focused = !paused;
    world.SendApplicationFocus(!paused);
    world.SendApplicationPause(paused);
}

void Application::ResetSettings() {
    // This also drops a pending quit request and sets headless back to true.
    S() = Settings{};
}

int Application::Run(World& world, const RunOptions& options, FrameBackend* window) {
    // A headless run drives no window even when one is given: manual clock, nothing drawn.
    FrameBackend* backend = options.headless ? nullptr : window;
    if (!options.headless && !window) Log::Warning("No window to run in; running headless");
    S().headless = backend == nullptr;
    // Cleared before the first scene loads, so a Quit made during loading still ends the run
    // before its first frame.
    S().quit = false;
    std::shared_ptr<ManualClock> manual;
    if (!backend) {
        manual = std::make_shared<ManualClock>(
            options.wallStart.value_or(std::chrono::system_clock::now()));
        // Installed before the scene loads, so loading already sees the manual time.
        Time::SetClock(manual);
    }
    if (!options.firstScene.empty()) SceneManager::LoadSceneImmediate(options.firstScene);
    long long frames = 0;
    const double cpuStart = ProcessCpuSeconds();
    while (!S().quit && (options.maxFrames < 0 || frames < options.maxFrames)) {
        // Read anew each frame, so a changed rate counts from the next one. Zero or less means 60,
        // about 16.7 ms a frame.
        const int fps = S().targetFrameRate > 0 ? S().targetFrameRate : 60;
        const double frameSeconds = 1.0 / fps;
        // Taken before the work, so the sleep fills only what is left: 10 ms of work at 60 fps
        // leaves about 6.7 ms, and a frame that overruns does not sleep.
        const auto frameStart = std::chrono::steady_clock::now();
        TakeSignal();
        // A signal ends the loop here, before the step. A closed window only sets the flag below,
        // so that frame is still stepped and presented.
        if (S().quit) break;
        if (backend && !backend->PollEvents(world)) Quit();
        if (manual) manual->Advance(frameSeconds);
        if (options.beforeFrame) options.beforeFrame();
        world.Step();
        if (backend) {
            backend->Present(world);
            // Keep to the target rate when paused in the background too.
            std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(frameSeconds));
        }
        ++frames;
    }
    if (backend) LogFrameCost(frames, ProcessCpuSeconds() - cpuStart);
    // Sent before the save, so preferences set by quit handlers are written too.
    world.SendApplicationQuit();
    PlayerPrefs::Save();  // pending changes are kept at quit
    Log::Infof("Application stopped after {} frames", frames);
    return 0;
}

}  // namespace engine
