/*
 * Turns a target scene's name into a transition object and defines the transition steps that do
 * real work. Each lookup builds a new object through a factory, so no flag carries over from an
 * earlier change. The play scene's transition does the most: its finish step sets the level up
 * through a hook, marks itself done and leaves the delayed start of play to a routine on the
 * level's controller.
 */
#include "app/ZQLoading.h"

#include <functional>
#include <map>
#include <string>

#include "app/GameSettingManager.h"
#include "app/SceneFlowHooks.h"
#include "engine/scene/SceneManager.h"

namespace {

template <typename T>
std::shared_ptr<ZQLoading> Make() {
    return std::make_shared<T>();
}

const std::map<std::string, std::function<std::shared_ptr<ZQLoading>()>, std::less<>>& Table() {
    // Built on the first call and reused after that. The std::less<> comparator lets find take the
    // string_view as it is, without building a std::string for the search.
    static const std::map<std::string, std::function<std::shared_ptr<ZQLoading>()>, std::less<>>
        table{
            {"Scene_Intro", Make<ZQ_Loading_MMToIntro>},
            {"Scene_ComeBackMenu", Make<ZQLoading_CombackToMM>},
            {"Scene_MainMenu", Make<ZQ_Loading_MMToMap>},
            {"Scene_HighScore", Make<ZQ_Loading_ToHighScore>},
            {"Scene_Inbox", Make<ZQLoading_MMToInbox>},
            {"Scene_Login", Make<ZQLoading_SplashToMM>},
            {"Scene_ActionPhase", Make<ZQLoading_MMToSingle>},
            {"Scene_Friend", Make<ZQ_Loading_ToFriend>},
            {"Scene_Online", Make<ZQLoading_MMToOnline>},
            {"Scene_Shop", Make<ZQ_Loading_ToShop>},
            {"Scene_Gallery", Make<ZQ_Loading_ToGallery>},
            {"Scene_Achievement", Make<ZQ_Loading_ToAchievement>},
        };
    return table;
}

}  // namespace

std::shared_ptr<ZQLoading> ZQLoading::ForScene(std::string_view scene) {
    const auto& table = Table();
    auto it = table.find(scene);
    return it == table.end() ? nullptr : it->second();
}

void ZQ_Loading_ToHighScore::LoadingStep_2() {
    engine::SceneManager::LoadScene("Scene_HighScore");
}
void ZQ_Loading_ToShop::LoadingStep_2() {
    engine::SceneManager::LoadScene("Scene_Shop");
}
void ZQ_Loading_ToAchievement::LoadingStep_2() {
    engine::SceneManager::LoadScene("Scene_Achievement");
}

void ZQLoading_SplashToMM::LoadingStep_0() {
    GameSettingManager::Instance().Init();
    if (SceneFlowHooks::loadPrefabs) SceneFlowHooks::loadPrefabs();
}

// The callback is taken by value, so it lives in the routine's frame through the wait; a reference
// into the finished step's local `level` would dangle.
engine::Routine ZQLoading_MMToSingle::FadeFinish(std::function<void()> startPlay) {
    co_await engine::WaitForSeconds(1.0);
    if (startPlay) startPlay();
}

void ZQLoading_MMToSingle::FinishProcess() {
    std::optional<SceneFlowHooks::LevelArrival> level;
    if (SceneFlowHooks::setUpLevel) level = SceneFlowHooks::setUpLevel();
    IsDone = true;
    // IsDone is already true here, so the change counts as finished before play starts.
    if (level && level->controller) level->controller->StartRoutine(FadeFinish(level->startPlay));
}
