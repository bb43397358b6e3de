#include "app/ZQSystem.h"

#include "app/ZQLoadingManager.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace {
// Local time in ticks of 100 ns since the start of year 1; only the low 16 bits seed.
std::uint32_t TimeSeed() {
    constexpr std::int64_t kTicksTo1970 = 621355968000000000LL;
    const auto since1970 = engine::Time::Now().time_since_epoch();
    const auto ticks =
        std::chrono::duration_cast<std::chrono::nanoseconds>(since1970).count() / 100 +
        kTicksTo1970;
    return static_cast<std::uint32_t>(ticks & 0xFFFF);
}
}  // namespace

ZQSystem::ZQSystem() : randomGenerator(TimeSeed()) {}

void ZQSystem::Awake() {
    // Replaces the singleton step: the boot component never registers.
    engine::Application::SetRunInBackground(true);
    engine::Application::SetTargetFrameRate(60);
    engine::Application::SetSleepTimeout(engine::Application::kNeverSleep);
}

void ZQSystem::Start() {
    auto overlay = ZQLoadingManager::Instance();
    if (!overlay) return;
    overlay->endLoading = false;
    overlay->loadScene = "Scene_Login";
    overlay->Begin();
}

void ZQSystem::CalculateBound() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Log::Warning("CalculateBound: no main camera");
        return;
    }
    // A camera looking down the y axis: the screen's corners at the camera's height.
    const float depth = camera->transform().position().y;
    const engine::Vector3 low = camera->ViewportToWorldPoint({0, 0, depth});
    const engine::Vector3 high = camera->ViewportToWorldPoint({1, 1, depth});
    boundLeft = low.x;
    boundBottom = low.z;
    boundRight = high.x;
    boundTop = high.z;
}

void ZQAutoSplash::Awake() {
    if (engine::GameObject::Find("SceneManager")) return;
    engine::Log::Warning("ZQ Comeback Splash Screen");
    engine::SceneManager::LoadScene("Scene_Login");
}
