/*
 * Builds an isolated engine for one test and drives it frame by frame on a manual clock. The
 * constructor points process-wide state (time, random source, data path, preferences) at test
 * versions before it creates the world, and the destructor undoes the clock, path and preferences
 * after the world is gone. Since that state is shared, two of these must not be alive at once.
 * Step is the one place that advances time; the other stepping helpers go through it.
 */
#include "engine/testing/TestWorld.h"

#include <atomic>
#include <cstdlib>
#include <random>

#include "engine/Register.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/runtime/WindowBackend.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
fs::path MakeTempDir() {
    // The counter separates folders made in one process, the random number those of different
    // processes.
    static std::atomic<int> counter{0};
    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() /
                         ("tavimor-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
    fs::create_directories(dir);
    return dir;
}
}  // namespace

TestWorld::TestWorld()
    : clock_(std::make_shared<ManualClock>()), log_(std::make_unique<LogCapture>()) {
    Time::Reset();
    Time::SetClock(clock_);
    // The engine's random source is process-wide: a fixed start keeps every test repeatable.
    Random::InitState(0);
    dataDir_ = MakeTempDir();
    Paths::SetPersistentDataPath(dataDir_);
    PlayerPrefs::OpenInMemory();
    RegisterEngine();
    world_ = std::make_unique<World>();
}

TestWorld::~TestWorld() {
    // The world goes first, while its objects can still reach the preferences, paths and clock
    // during teardown.
    world_.reset();
    PlayerPrefs::Close();
    Paths::ResetToDefaults();
    std::error_code ec;
    // The error_code form reports failure without throwing, which a destructor must not do.
    fs::remove_all(dataDir_, ec);
    Time::SetClock(nullptr);
    Time::Reset();
}

std::unique_ptr<WindowBackend> TestWorld::OpenOffscreenWindow(int width, int height) {
    // Must be set before SDL starts its video system; it stays set for the whole process.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowOptions options;
    options.title = "test";
    options.width = width;
    options.height = height;
    options.resizable = false;
    options.hidden = true;
    options.softwareRenderer = true;
    return WindowBackend::Open(*world_, options);
}

void TestWorld::KeepPreferencesOnDisk() {
    prefsFile_ = dataDir_ / "prefs.sqlite";
    PlayerPrefs::Open(prefsFile_.string());
}

void TestWorld::RestartWorld() {
    world_.reset();
    PlayerPrefs::Close();
    // The clock is not reset, so time runs on across the restart.
    if (prefsFile_.empty())
        PlayerPrefs::OpenInMemory();
    else
        PlayerPrefs::Open(prefsFile_.string());
    world_ = std::make_unique<World>();
}

void TestWorld::Step(int n, double dt) {
    for (int i = 0; i < n; ++i) {
        // Time moves first, so the frame already sees the new time.
        clock_->Advance(dt);
        world_->Step();
    }
}

void TestWorld::Click(const RectTransform& rect, double dt) {
    const auto corners = rect.GetWorldCorners();
    // Corners 0 and 2 are diagonal, so their average is the centre: (10,20) and (110,60) give
    // (60,40).
    const Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    auto& events = EventSystem::Of(*world_);
    events.PointerDown(0, middle);
    Step(1, dt);
    events.PointerUp(0, middle);
    Step(1, dt);
}

bool TestWorld::StepUntil(const std::function<bool()>& condition, int maxFrames, double dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step(1, dt);
    }
    // Checked once more, so that a condition met by the last frame counts.
    return condition();
}

void TestWorld::StepSeconds(double seconds, double dt) {
    // The small slack absorbs rounding: 0.1 added ten times falls just short of 1 and would
    // otherwise cost an eleventh frame. dt must be above zero or the loop does not end.
    const double end = clock_->Seconds() + seconds - 1e-9;
    while (clock_->Seconds() < end)
        Step(1, dt);
}

bool TestWorld::StepUntilScene(std::string_view scene, int maxFrames) {
    return StepUntil([&] { return SceneManager::GetActiveScene().name == scene; }, maxFrames);
}

}  // namespace engine
