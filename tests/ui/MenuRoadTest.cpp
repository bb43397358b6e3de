#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "data/StaminaCounter.h"
#include "engine/core/RandomGenerator.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "play/GamePlayManager.h"
#include "play/GameResultManager.h"
#include "play/ScoreManager.h"
#include "tests/ui/MenuFixture.h"
#include "ui/MainSceneUI.h"
#include "ui/dialogs/UIEnterGameDlg.h"
#include "ui/dialogs/UIMoreLive.h"
#include "ui/dialogs/BoosterItem.h"
#include "ui/dialogs/UIBuyBooster.h"
#include "ui/dialogs/UIEndWinDlg.h"
#include "ui/hud/GameUIHandler.h"
#include "ui/popups/UIGift.h"
#include "engine/render/ParticleSystem.h"
#include "world/effects/ParticleManager.h"

using uitest::MenuFixture;

namespace {

class MenuRoadTest : public MenuFixture {
  protected:
    MainSceneUI& Menu() { return *Object("MenuCanvas").GetComponent<MainSceneUI>(); }
    // Ends the running level as the HUD does and waits for the result dialog.
    UIEndWinDlg* EndLevel() {
        GamePlayManager::instance->uiContainer->OnGameEnd(true, 0, 1);
        tw.StepSeconds(1.6, kDt);
        return Current<UIEndWinDlg>();
    }
};

TEST_F(MenuRoadTest, TitleLoadsTablesAndRecordAndLogsTheOfflineProfileOnce) {
    ASSERT_TRUE(UserData::instance);
    ASSERT_TRUE(ZQConfigManager::configLevel);
    EXPECT_EQ(ZQConfigManager::configLevel->Records().size(), 30u);
    EXPECT_TRUE(ZQConfigManager::configBooster);
    // Back to the title: the login is not tried again.
    engine::SceneManager::LoadSceneImmediate("Scene_Login");
    tw.Step(2, kDt);
    EXPECT_LE(tw.log().Count(engine::LogLevel::Info, "no backend configured"), 1);
}

TEST_F(MenuRoadTest, PlayerWalksFromTitleThroughAModeToTheResultAndBack) {
    ToMainMenu();
    // One button per level of the shipped table, named and labelled with its number.
    auto& grid = Object("MenuCanvas/LevelChoose/Grid").transform();
    ASSERT_EQ(grid.childCount(), 30);
    for (int i = 0; i < grid.childCount(); ++i) {
        const std::string number = std::to_string(i + 1);
        EXPECT_EQ(grid.GetChild(i)->gameObject().name(), number);
        EXPECT_EQ(grid.GetChild(i)->gameObject().GetComponentInChildren<engine::Label>()->text,
                  number);
    }

    Tap("MenuCanvas/BottomCenter/Classic");
    auto* dialog = Current<UIEnterGameDlg>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->level, 8);
    EXPECT_EQ(dialog->lblStage->text, "Classic");
    EXPECT_TRUE(Menu().barsOut);
    tw.StepSeconds(1.0, kDt);
    Tap("Canvas/UIEnterGame/Frame/Play");
    Tap("Canvas/UIEnterGame/Frame/Play");
    ASSERT_TRUE(ArriveAt("Scene_ActionPhase"));
    ASSERT_TRUE(GamePlayManager::instance);
    EXPECT_EQ(GamePlayManager::instance->Level(), 8);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Info, ">>> Load scene action: Scene_ActionPhase"),
              1);
    tw.StepSeconds(2.0, kDt);

    const int coins = UserData::instance->coin;
    UIEndWinDlg* result = EndLevel();
    ASSERT_NE(result, nullptr);
    const int total = result->coinReward;
    EXPECT_EQ(result->total->text, std::to_string(total));
    tw.StepSeconds(1.0, kDt);
    Tap("Canvas/UIEndWin/Frame/Continue");
    Tap("Canvas/UIEndWin/Frame/Continue");
    ASSERT_TRUE(ArriveAt("Scene_MainMenu"));
    EXPECT_EQ(UserData::instance->coin, coins + total);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("coin", -1), coins + total);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(MenuRoadTest, ModeButtonsOpenTheDialogWithTheirLevelAndHomeBringsTheBarsBack) {
    ToMainMenu();
    struct Case {
        const char* button;
        int low, high;
    };
    const Case cases[] = {{"Classic", 8, 8}, {"Zen", 1, 3}, {"Arcade", 30, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        for (int round = 0; round < 3; ++round) {
            Tap(std::string("MenuCanvas/BottomCenter/") + c.button);
            auto* dialog = Current<UIEnterGameDlg>();
            ASSERT_NE(dialog, nullptr);
            EXPECT_GE(dialog->level, c.low);
            EXPECT_LE(dialog->level, c.high);
            EXPECT_EQ(dialog->lblStage->text, c.button);
            tw.StepSeconds(1.0, kDt);
            Tap("Canvas/UIEnterGame/Frame/Home");
            tw.StepSeconds(1.0, kDt);
            EXPECT_FALSE(dialog->gameObject().activeSelf());
            EXPECT_FALSE(Menu().barsOut);
            EXPECT_TRUE(Menu().isCompleteTween);
        }
    }
    EXPECT_EQ(Active(), "Scene_MainMenu");
}

// Zen's level is a fresh draw each time, and one seed gives one pick, so a seeded run repeats.
TEST_F(MenuRoadTest, ZenPicksItsLevelFromTheSeed) {
    ToMainMenu();
    Tap("MenuCanvas/BottomCenter/Zen");
    auto* dialog = Current<UIEnterGameDlg>();
    ASSERT_NE(dialog, nullptr);
    const auto picks = [dialog] {
        std::vector<int> levels;
        for (std::uint64_t seed = 1; seed <= 24; ++seed) {
            engine::RandomGenerator::SeedProcess(seed);
            dialog->SetLevelGameMode(GameMode::Zen);
            levels.push_back(dialog->level);
        }
        return levels;
    };
    const std::vector<int> first = picks();
    EXPECT_EQ(picks(), first);
    EXPECT_EQ(std::set<int>(first.begin(), first.end()), (std::set<int>{1, 2, 3}));
}

TEST_F(MenuRoadTest, ALevelButtonOfTheGridLoadsItsLevel) {
    ToMainMenu();
    Tap("MenuCanvas/LevelChoose/Grid/12");
    ASSERT_TRUE(ArriveAt("Scene_ActionPhase"));
    ASSERT_TRUE(GamePlayManager::instance);
    EXPECT_EQ(GamePlayManager::instance->Level(), 12);
    EXPECT_EQ(UserData::instance->playingLevel, 12);
}

// A level from the grid ended as a win and as a loss: only the win gives the life back and
// moves the reached level on; Continue records it.
TEST_F(MenuRoadTest, AWinMovesTheReachedLevelOnAndGivesTheLifeBackALossDoesNot) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "loss");
        UserData::instance->level = 2;
        UserData::instance->stamina = 5;
        UserData::SaveData();
        ToMainMenu();
        Tap("MenuCanvas/LevelChoose/Grid/2");
        ASSERT_TRUE(ArriveAt("Scene_ActionPhase"));
        tw.StepSeconds(1.5, kDt);
        EXPECT_EQ(UserData::instance->stamina, 4);  // the level start spent one
        GameResultManager& result = *GamePlayManager::instance->resultManager;
        result.scorePass = 0;
        result.GetItemRequirePass().clear();
        result.bombLose = !win;
        UIEndWinDlg* dialog = EndLevel();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->won, win);
        EXPECT_EQ(dialog->title->text, win ? "Level complete!" : "Level failed");
        tw.StepSeconds(1.0, kDt);
        Tap("Canvas/UIEndWin/Frame/Continue");
        ASSERT_TRUE(ArriveAt("Scene_MainMenu"));
        EXPECT_EQ(UserData::instance->level, win ? 3 : 2);
        EXPECT_EQ(UserData::instance->stamina, win ? 5 : 4);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("level", 0), win ? 3 : 2);
        engine::SceneManager::LoadSceneImmediate("Scene_Login");
        tw.Step(2, kDt);
    }
}

TEST_F(MenuRoadTest, LivesLabelsFormatWhatTheLivesCounterGives) {
    ToMainMenu();
    MainSceneUI& menu = Menu();
    using S = StaminaCounter::TimeSpan;
    StaminaCounter::upTimeLb.Invoke(S(245));
    EXPECT_EQ(menu.timeLb->text, "04:05");
    StaminaCounter::upUnlimitedLb.Invoke(S(3600));
    EXPECT_EQ(menu.timeLb->text, "1:00");
    EXPECT_TRUE(menu.unlimitedLive->gameObject().activeSelf());
    EXPECT_FALSE(menu.liveLb->gameObject().activeSelf());
    StaminaCounter::upUnlimitedLb.Invoke(S(3570));
    EXPECT_EQ(menu.timeLb->text, "0:59");
    UserData::instance->stamina = 4;
    StaminaCounter::fullTime.Invoke();
    EXPECT_EQ(menu.timeLb->text, "0:59");  // not full yet: the label keeps its text
    EXPECT_TRUE(menu.liveLb->gameObject().activeSelf());
    UserData::instance->stamina = 5;
    StaminaCounter::fullTime.Invoke();
    EXPECT_EQ(menu.timeLb->text, "Full");
    StaminaCounter::lifeLb.Invoke();
    EXPECT_EQ(menu.liveLb->text, "5");
}

// The menu's gift button shows its card of 11 shields as often as it is pressed and sets the
// player's shields to 3: never more, however often it is pressed.
TEST_F(MenuRoadTest, TheGiftButtonSetsTheShieldsToThree) {
    ToMainMenu();
    const auto shields = [] {
        const auto& inventory = UserData::instance->Inventory();
        const auto it = inventory.find("BombShield");
        return it == inventory.end() ? -1 : it->second.m_Count;
    };
    ASSERT_EQ(shields(), 0);
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        Tap("MenuCanvas/TopBar/Gift");
        tw.StepSeconds(1.5, kDt);
        auto* gift = Current<UIGift>();
        ASSERT_NE(gift, nullptr);
        ASSERT_EQ(gift->cards.size(), 1u);
        EXPECT_EQ(gift->cards.front()->num->text, "11");
        EXPECT_EQ(shields(), 3);
        Tap("Canvas/UIGift/Frame/Collect");
        tw.StepSeconds(2.0, kDt);
        EXPECT_FALSE(gift->gameObject().activeSelf());
        EXPECT_FALSE(Menu().barsOut);
    }
    UserData::Init();  // what the store holds
    EXPECT_EQ(shields(), 3);
}

// The refill's celebration: the count shrinks and grows back, the heart bursts when the grow
// ends, and the pre-game dialog opens from the heart's callback 1.5 s later.
TEST_F(MenuRoadTest, TheRefillsHeartBurstsAndThenOpensThePreGameDialog) {
    ToMainMenu();
    StaminaCounter::UpdateStamina(-5);
    Tap("MenuCanvas/TopBar/Lives");
    tw.StepSeconds(1.0, kDt);
    auto* lives = Current<UIMoreLive>();
    ASSERT_NE(lives, nullptr);
    auto& particles = *ParticleManager::Instance();
    DoubleTap("Canvas/UIMoreLive/Frame/Refill");  // two fingers: still one celebration
    const auto heartPlaying = [&] {
        const auto it = particles.particlesDict.find(ParticleManager::ParticleType::Heart);
        if (it == particles.particlesDict.end()) return false;
        for (const auto& ps : it->second)
            if (ps && ps->gameObject().activeInHierarchy()) return true;
        return false;
    };
    // 0.15 s shrink, then the 0.3 s grow (less the frames the tap took).
    tw.StepSeconds(0.36, kDt);
    EXPECT_FALSE(heartPlaying());
    ASSERT_TRUE(tw.StepUntil(heartPlaying, 10, kDt));
    auto& heart = *particles.particlesDict.at(ParticleManager::ParticleType::Heart).front();
    EXPECT_EQ(heart.transform().parent(), lives->liveLb->transform().parent());
    EXPECT_EQ(lives->liveLb->text, "5");
    tw.StepSeconds(1.4, kDt);
    EXPECT_EQ(Current<UIEnterGameDlg>(), nullptr);
    tw.StepSeconds(0.2, kDt);
    EXPECT_NE(Current<UIEnterGameDlg>(), nullptr);
    tw.StepSeconds(1.0, kDt);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning, "show UI: UIEnterGame"), 1);
    EXPECT_EQ(particles.particlesDict.at(ParticleManager::ParticleType::Heart).size(), 1u);
}

// With no life left the lives dialog offers the (free) refill; it fills the lives and leads
// on to the pre-game dialog of the mode chosen last.
TEST_F(MenuRoadTest, ARefillFillsTheLivesAndOpensThePreGameDialog) {
    ToMainMenu();
    Tap("MenuCanvas/BottomCenter/Arcade");
    tw.StepSeconds(1.0, kDt);
    Tap("Canvas/UIEnterGame/Frame/Home");
    tw.StepSeconds(1.0, kDt);
    StaminaCounter::UpdateStamina(-5);
    ASSERT_EQ(UserData::instance->stamina, 0);
    Tap("MenuCanvas/TopBar/Lives");
    tw.StepSeconds(1.0, kDt);
    auto* lives = Current<UIMoreLive>();
    ASSERT_NE(lives, nullptr);
    EXPECT_TRUE(lives->btnRefill->gameObject().activeSelf());
    EXPECT_FALSE(lives->btnSendLive->gameObject().activeSelf());
    Tap("Canvas/UIMoreLive/Frame/Refill");
    EXPECT_EQ(UserData::instance->stamina, 5);
    tw.StepSeconds(2.5, kDt);
    auto* dialog = Current<UIEnterGameDlg>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->level, 30);
    EXPECT_EQ(dialog->lblStage->text, "Arcade");
}

// A tap on the dark veil closes the pre-game dialog as Home does: the bars come back and the
// chosen boosters are dropped.
TEST_F(MenuRoadTest, ATapBesideThePreGameDialogClosesIt) {
    UserData::instance->AddItem("BombShield", 2);
    ToMainMenu();
    Tap("MenuCanvas/BottomCenter/Classic");
    tw.StepSeconds(1.0, kDt);
    auto* dialog = Current<UIEnterGameDlg>();
    ASSERT_NE(dialog, nullptr);
    Tap(dialog->boosterItems[0]->gameObject());
    ASSERT_TRUE(UserData::instance->IsBoosterOnUse(Booster::BombShield));
    auto& events = engine::EventSystem::Of(tw.world());
    events.PointerDown(0, {270, 20});
    tw.Step(1, kDt);
    events.PointerUp(0, {270, 20});
    tw.StepSeconds(1.0, kDt);
    EXPECT_FALSE(dialog->gameObject().activeSelf());
    EXPECT_FALSE(UserData::instance->IsBoosterOnUse(Booster::BombShield));
    EXPECT_FALSE(Menu().barsOut);
}

// A booster with none owned opens the buy dialog; a purchase takes the price, adds the pack
// and comes back to the pre-game dialog, where the booster can then be chosen.
TEST_F(MenuRoadTest, ABoosterIsBoughtAndChosenFromThePreGameDialog) {
    auto* dialog = OpenLightningPurchase();
    ASSERT_NE(dialog, nullptr);
    const int price = Current<UIBuyBooster>()->config->price;
    const int pack = Current<UIBuyBooster>()->config->amount;
    Tap("Canvas/UIBuyBooster/Frame/Buy");
    tw.StepSeconds(1.5, kDt);
    EXPECT_EQ(UserData::instance->coin, 1000 - price);
    ASSERT_EQ(Current<UIEnterGameDlg>(), dialog);
    ASSERT_EQ(dialog->boosterItems.size(), 2u);
    EXPECT_EQ(dialog->boosterItems[1]->amountLbl->text, std::to_string(pack));
    Tap(dialog->boosterItems[1]->gameObject());
    EXPECT_TRUE(UserData::instance->IsBoosterOnUse(Booster::Lightning));
    EXPECT_EQ(UserData::instance->Inventory().at("Lightning").m_Count, pack);
    // Home drops the choice.
    Tap("Canvas/UIEnterGame/Frame/Home");
    EXPECT_FALSE(UserData::instance->IsBoosterOnUse(Booster::Lightning));
}

}  // namespace
