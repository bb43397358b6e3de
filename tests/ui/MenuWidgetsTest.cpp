/*
 * Plays the menus the way a player does, by tapping objects found by their hierarchy path, then
 * reads label text, active flags and the log to see what changed. The fixture supplies the scenes
 * and the stepped clock, so a tap is followed by enough simulated time for a dialog or scene
 * change before the next look. Language, stored preferences and the particle manager are reached
 * through shared instances, which is why state set in one scene can be checked in another. Two
 * objects, the mode chooser's labels and the mission recap, are called directly instead of through
 * buttons.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GameSettingManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "play/GamePlayManager.h"
#include "play/GameResultManager.h"
#include "tests/ui/MenuFixture.h"
#include "ui/MainSceneUI.h"
#include "ui/dialogs/UIEndLose2.h"
#include "ui/dialogs/UIMissionLost.h"
#include "ui/dialogs/UIMissionRequire.h"
#include "ui/dialogs/UIMode.h"
#include "ui/hud/GameUIHandler.h"
#include "ui/menus/SceneLoginUI.h"
#include "ui/tutorial/Tutorial.h"
#include "world/effects/ParticleManager.h"

using uitest::MenuFixture;

namespace {

class MenuWidgetsTest : public MenuFixture {
  protected:
    // The language sits in a shared instance, so it goes back to English before the fixture is
    // taken down. GoogleTest runs this after a failed assertion too, so a test that stops while
    // the labels are Vietnamese does not pass that on.
    void TearDown() override {
        GameSettingManager::Instance().SetLanguage(Language::English);
        MenuFixture::TearDown();
    }
    // The path must name an object that carries a Label, because the component is used without a
    // check.
    std::string Text(const std::string& path) {
        return Object(path).GetComponent<engine::Label>()->text;
    }
};

// The settings' language button switches every localised label at once, the choice is
// stored, and the title reads it on the next visit.
TEST_F(MenuWidgetsTest, TheLanguageChoiceRelabelsTheSettingsAndTheTitle) {
    EXPECT_EQ(Text("Canvas/Tagline"), "Slice the bottles, catch the cats!");
    ToMainMenu();
    Tap("MenuCanvas/TopBar/Setting");
    tw.StepSeconds(1.0, kDt);
    const std::string rows = "Canvas/UISetting/Frame/SettingPanel/";
    EXPECT_EQ(Text(rows + "Music/Caption"), "Music");
    EXPECT_EQ(Text(rows + "Language/Choice/Text"), "English");
    Tap(rows + "Language/Choice");
    EXPECT_EQ(Text(rows + "Music/Caption"), "Nhac");
    EXPECT_EQ(Text(rows + "Sound/Caption"), "Am thanh");
    EXPECT_EQ(Text(rows + "Language/Caption"), "Ngon ngu");
    EXPECT_EQ(Text(rows + "Language/Choice/Text"), "Tieng Viet");
    // The fallback of -1 keeps a key that was never written from passing as a stored choice.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameSettingManager::LanguagePrefKey, -1),
              static_cast<int>(Language::Vietnamese));

    // Loading the title scene afresh shows that its labels take the language while being set up,
    // with no tap on the language button there.
    engine::SceneManager::LoadSceneImmediate("Scene_Login");
    tw.Step(2, kDt);
    EXPECT_EQ(Text("Canvas/Tagline"), "Chem chai, bat meo!");
    EXPECT_EQ(Text("Canvas/Group/Intro/Text"), "Mo dau");

    // Round the choices and back to English; a language the font cannot draw is skipped.
    ToMainMenu();
    Tap("MenuCanvas/TopBar/Setting");
    tw.StepSeconds(1.0, kDt);
    // A single tap leads from Vietnamese back to English, so these two are the whole round.
    Tap(rows + "Language/Choice");
    EXPECT_EQ(Text(rows + "Language/Choice/Text"), "English");
    EXPECT_EQ(Text(rows + "Music/Caption"), "Music");
}

// The title's intro button plays the intro and comes back to the title, whose buttons work.
TEST_F(MenuWidgetsTest, TheIntroFromTheTitleReturnsToTheTitle) {
    tw.StepSeconds(1.1, kDt);
    Tap("Canvas/Group/Intro");
    ASSERT_TRUE(ArriveAt("Scene_Intro"));
    // No tap comes between the two arrivals: the intro ends by itself and leads to a scene that
    // has the title's UI.
    ASSERT_TRUE(ArriveAt("Scene_ComeBackMenu"));
    EXPECT_NE(engine::FindObjectOfType<SceneLoginUI>(), nullptr);
    tw.StepSeconds(1.1, kDt);
    Tap("Canvas/Group/Play");
    ASSERT_TRUE(ArriveAt("Scene_MainMenu"));
}

// The menu clears the particles left from before and keeps its templates out of sight.
TEST_F(MenuWidgetsTest, TheMenuStartsWithNoParticlesAndHiddenTemplates) {
    auto& particles = *ParticleManager::Instance();
    // Puts a star under the title's canvas so the dictionary has an entry. The assertion after it
    // matters: without an entry, finding the dictionary empty in the menu would prove nothing.
    particles.Play(ParticleManager::ParticleType::Star, {}, &Object("Canvas").transform(), 0.1f);
    ASSERT_FALSE(particles.particlesDict.empty());
    ToMainMenu();
    EXPECT_TRUE(particles.particlesDict.empty());
    const auto& menu = *Object("MenuCanvas").GetComponent<MainSceneUI>();
    ASSERT_TRUE(menu.levelPrf);
    // The template is hidden through its parent, so the parent's flag is the one to test. As that
    // parent is Prefabs, the template is not among the 30 children counted under Grid.
    const engine::GameObject& holder = menu.levelPrf->transform().parent()->gameObject();
    EXPECT_EQ(holder.name(), "Prefabs");
    EXPECT_FALSE(holder.activeSelf());
    EXPECT_EQ(Object("MenuCanvas/LevelChoose/Grid").transform().childCount(), 30);
}

// GetText returns the label of the chosen mode, activates it and deactivates the other. Its second
// argument extends the same switch to the labels' parents.
TEST_F(MenuWidgetsTest, TheModeChooserShowsOneTextAndItsParent) {
    auto& canvas = Object("Canvas");
    // Each label gets a box of its own, such as Boss inside BossBox, so that a parent's state can
    // be told apart from its label's and hiding one box leaves the other alone.
    const auto text = [&](const char* name) {
        auto& holder = engine::GameObject::Create(std::string(name) + "Box");
        holder.transform().SetParent(&canvas.transform(), false);
        auto& label = engine::GameObject::Create(name).AddComponent<engine::Label>();
        label.transform().SetParent(&holder.transform(), false);
        return engine::Ref<engine::Label>(&label);
    };
    const UIMode::UITextChooseWhichMode chooser{text("Boss"), text("Normal")};
    const auto shown = [](const engine::Ref<engine::Label>& label) {
        return label->gameObject().activeSelf();
    };
    const auto boxShown = [](const engine::Ref<engine::Label>& label) {
        return label->transform().parent()->gameObject().activeSelf();
    };
    EXPECT_EQ(chooser.GetText(UIMode::ModeGame::Boss, false), chooser.Boss.get());
    EXPECT_TRUE(shown(chooser.Boss));
    EXPECT_FALSE(shown(chooser.Normal));
    EXPECT_TRUE(boxShown(chooser.Normal));  // parents only when asked
    EXPECT_EQ(chooser.GetText(UIMode::ModeGame::Normal, true), chooser.Normal.get());
    EXPECT_TRUE(shown(chooser.Normal));
    EXPECT_FALSE(shown(chooser.Boss));
    EXPECT_FALSE(boxShown(chooser.Boss));
    EXPECT_TRUE(boxShown(chooser.Normal));
    // Any value but Boss counts as normal.
    EXPECT_EQ(chooser.GetText(static_cast<UIMode::ModeGame>(7), true), chooser.Normal.get());
}

// The HUD's panel countdown only logs, every 0.05 s until its percent is spent.
TEST_F(MenuWidgetsTest, TheHudsHidePanelLogsUntilItsPercentIsSpent) {
    PlayLevel(3);
    GameUIHandler& hud = *GamePlayManager::instance->uiContainer;
    // The lines logged while the level was starting are dropped, so the count covers this routine
    // alone. Half a second is far more than it needs: at one line per 0.05 s, a countdown that
    // never ended would log about ten times, not three.
    tw.log().Clear();
    hud.StartRoutine("HidePanel", hud.HidePanel(0.1f));
    tw.StepSeconds(0.5, kDt);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Info, "Hide Panel"), 3);
}

// The continue offer's recap logs each mission's remaining amount and total, and its panel
// can switch a named child.
TEST_F(MenuWidgetsTest, TheMissionRecapLogsItsMissionsAndSwitchesAChild) {
    PlayLevel(8);
    GameResultManager& result = *GamePlayManager::instance->resultManager;
    ASSERT_FALSE(result.GetItemRequirePass().empty());
    // Kept by value for the comparison with the log further down. An amount of 5 and a total of 20
    // would be looked for as "5   20", with three spaces between.
    const MissionData mission = result.GetItemRequirePass().front();
    result.numLose = 1;
    UIPopupManager::Show(UIPopupName::UIEndLose2, {}, true, true);
    tw.StepSeconds(1.0, kDt);
    auto* offer = Current<UIEndLose2>();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(
        tw.log().Contains(std::to_string(mission.amount) + "   " + std::to_string(mission.total)));
    UIMissionLost& recap = *offer->missionRequire;
    engine::GameObject* score = UIMissionRequire::FindInHierarchy(recap.transform(), "Score");
    ASSERT_NE(score, nullptr);
    ASSERT_TRUE(score->activeSelf());
    recap.SetActiveChild("Score", false);
    EXPECT_FALSE(score->activeSelf());
    // The panel's own name works as well, so the search starts at the panel itself and not at its
    // children.
    recap.SetActiveChild(recap.gameObject().name(), false);
    EXPECT_FALSE(recap.gameObject().activeSelf());
}

}  // namespace
