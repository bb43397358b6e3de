#pragma once
// The game from its title scene in a test world, walked by taps on the real buttons through
// the event system.
#include <gtest/gtest.h>

#include <string>

#include "app/ZQSceneManager.h"
#include "cmd/GameRegistration.h"
#include "data/UserData.h"
#include "data/ZQConfigManager.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "play/GamePlayManager.h"
#include "ui/UIPopupManager.h"
#include "ui/dialogs/BoosterItem.h"
#include "ui/dialogs/UIBuyBooster.h"
#include "ui/dialogs/UIEnterGameDlg.h"
#include "ui/tutorial/Tutorial.h"

namespace uitest {

class MenuFixture : public ::testing::Test {
  protected:
    static constexpr double kDt = 0.02;

    void SetUp() override {
        tavimor::RegisterAll();
        // Another test may have dropped single tables: the title reads them all again.
        ZQConfigManager::Instance().UnloadAll();
        engine::SceneManager::LoadSceneImmediate("Scene_Login");
        tw.Step(2, kDt);
    }
    void TearDown() override { engine::Time::SetTimeScale(1); }

    std::string Active() const { return engine::SceneManager::GetActiveScene().name; }
    bool Changing() const {
        auto manager = ZQSceneManager::Instance();
        return manager && manager->IsChanging();
    }
    // Steps until `scene` is active and the change has finished.
    bool ArriveAt(const std::string& scene) {
        return tw.StepUntil([&] { return Active() == scene && !Changing(); }, 800, kDt);
    }

    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        if (!go) throw std::runtime_error("no object " + path);
        return *go;
    }
    // A finger down and up on the middle of the object's rectangle.
    void Tap(const std::string& path) { Tap(Object(path)); }
    void Tap(engine::GameObject& go) {
        tw.Click(dynamic_cast<engine::RectTransform&>(go.transform()), kDt);
    }
    // Two fingers, one on each object, press and lift together: two clicks in one frame.
    void TapTogether(engine::GameObject& first, engine::GameObject& second) {
        const engine::Vector2 a = Middle(first), b = Middle(second);
        auto& events = engine::EventSystem::Of(tw.world());
        events.PointerDown(0, a);
        events.PointerDown(1, b);
        tw.Step(1, kDt);
        events.PointerUp(0, a);
        events.PointerUp(1, b);
        tw.Step(1, kDt);
    }
    void TapTogether(const std::string& first, const std::string& second) {
        TapTogether(Object(first), Object(second));
    }
    void DoubleTap(const std::string& path) { TapTogether(path, path); }
    static engine::Vector2 Middle(engine::GameObject& go) {
        auto& rect = dynamic_cast<engine::RectTransform&>(go.transform());
        const auto corners = rect.GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    template <typename T>
    T* Current() {
        return dynamic_cast<T*>(UIPopupManager::GetCurrentPopup());
    }
    // Title to main menu by the Play button, once the button group has slid in.
    void ToMainMenu() {
        tw.StepSeconds(1.1, kDt);
        Tap("Canvas/Group/Play");
        ASSERT_TRUE(ArriveAt("Scene_MainMenu"));
        tw.StepSeconds(0.3, kDt);
    }
    // From the grid into `level`, until play runs, as a player who has had its lesson (so the
    // lesson holds nothing back).
    void PlayLevel(int level) {
        engine::PlayerPrefs::SetInt(Tutorial::kLessonDone + std::to_string(level), 1);
        ToMainMenu();
        Tap("MenuCanvas/LevelChoose/Grid/" + std::to_string(level));
        ASSERT_TRUE(ArriveAt("Scene_ActionPhase"));
        ASSERT_TRUE(tw.StepUntil(
            [] { return GamePlayManager::instance && GamePlayManager::instance->IsRunning(); }, 300,
            kDt));
    }

    // With 1000 coins and no Lightning, from the title into Classic's pre-game dialog, then a
    // tap on the Lightning slot: answers the pre-game dialog, the buy dialog now over it (null
    // when either did not open).
    UIEnterGameDlg* OpenLightningPurchase() {
        UserData::instance->Inventory().erase("Lightning");
        UserData::instance->coin = 1000;
        ToMainMenu();
        Tap("MenuCanvas/BottomCenter/Classic");
        tw.StepSeconds(1.0, kDt);
        auto* dialog = Current<UIEnterGameDlg>();
        if (!dialog || dialog->boosterItems.size() != 2u) return nullptr;
        Tap(dialog->boosterItems[1]->gameObject());
        tw.StepSeconds(1.0, kDt);
        return Current<UIBuyBooster>() ? dialog : nullptr;
    }

    engine::TestWorld tw;
};

}  // namespace uitest
