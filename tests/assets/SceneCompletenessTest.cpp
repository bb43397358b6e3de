/*
 * Checks that what the scene and popup tables promise can really be had: a builder for each scene
 * name, a template for each popup, and scenes that load without error lines. Two tests only look
 * things up once the fixture has registered the game. The other two create a world, write the
 * deployment settings and only then load scenes and step frames, since booting needs those
 * settings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/EkAudioManager.h"
#include "app/ZQSceneManager.h"
#include "app/ZQScenes.h"
#include "assets/popups/PopupTable.h"
#include "assets/scenes/SceneTable.h"
#include "cmd/GameRegistration.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "ui/UIPopupManager.h"

#include "TestSettings.h"

using engine::LogLevel;
using engine::SceneManager;

namespace {

// Error lines that are not faults: the editor traces each machine id it loads at error level.
std::vector<std::string> Faults(const std::vector<std::string>& errors) {
    std::vector<std::string> out;
    // An empty line is kept as a fault; all_of is true for an empty range, so without the
    // e.empty() test it would pass as a number. "1042" is dropped, while "-5" and "id 1042" are
    // kept.
    for (const std::string& e : errors)
        if (e.empty() ||
            !std::all_of(e.begin(), e.end(), [](char c) { return c >= '0' && c <= '9'; }))
            out.push_back(e);
    return out;
}

class SceneCompletenessTest : public ::testing::Test {
  protected:
    void SetUp() override { tavimor::RegisterAll(); }
    // The credential store outlives the world made in a test body, so the test settings would
    // otherwise carry over into the next test.
    void TearDown() override { engine::CredentialStore::Reset(); }
};

TEST_F(SceneCompletenessTest, EverySceneNameHasOneEntryAndABuilder) {
    for (std::string_view name : ZQScenes::All) {
        EXPECT_TRUE(SceneManager::HasScene(std::string(name))) << name;
        const assets::SceneEntry* entry = assets::FindScene(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_NE(entry->build, nullptr) << name;
    }
    // Each name was found above, so equal sizes also rule out an extra or repeated entry, as long
    // as the names in All differ.
    EXPECT_EQ(assets::SceneTable().size(), std::size(ZQScenes::All));
}

// Each scene, entered after the boot: no error line, one camera that Camera::main() finds,
// and the popups the scene table lists registered with the scene's popup manager.
TEST_F(SceneCompletenessTest, EverySceneLoadsCleanlyWithItsCameraAndPopups) {
    for (const assets::SceneEntry& scene : assets::SceneTable()) {
        SCOPED_TRACE(std::string(scene.name));
        // A new world for each scene limits the log to that scene and the menu before it, so an
        // error is traced to the right name.
        engine::TestWorld world;
        assets_test::UseDeploymentSettings();
        SceneManager::LoadSceneImmediate(std::string(ZQScenes::MainMenu));
        world.Step(1);
        SceneManager::LoadSceneImmediate(std::string(scene.name));
        world.Step(1);
        EXPECT_EQ(SceneManager::GetActiveScene().name, scene.name);
        const std::vector<std::string> faults = Faults(world.log().Messages(LogLevel::Error));
        // The message is evaluated only when the check fails, so front() is not reached on an
        // empty list.
        EXPECT_TRUE(faults.empty()) << faults.front();
        ASSERT_NE(engine::Camera::main(), nullptr);
        EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("MainCamera").size(), 1u);
        if (scene.popups.empty()) continue;
        auto manager = UIPopupManager::Instance();
        ASSERT_TRUE(manager);
        for (UIPopupName key : scene.popups) {
            const UIPopup* popup = manager->GetPopup(key);
            ASSERT_NE(popup, nullptr) << engine::EnumName(key);
            EXPECT_EQ(popup->dialogName, key);
        }
    }
}

TEST_F(SceneCompletenessTest, EveryPopupAScenesHoldsHasATemplate) {
    for (const assets::SceneEntry& scene : assets::SceneTable())
        for (UIPopupName key : scene.popups) {
            const assets::PopupEntry* entry = assets::FindPopup(key);
            ASSERT_NE(entry, nullptr) << scene.name << " holds " << engine::EnumName(key);
            EXPECT_TRUE(engine::Resources::HasTemplate(entry->templatePath)) << entry->templatePath;
        }
}

// The persistent objects come from the boot scene only: after the intro and the boot there
// is one scene manager, one audio manager and one listener.
TEST_F(SceneCompletenessTest, BootLeavesOneOfEachPersistentObject) {
    engine::TestWorld tw;
    assets_test::UseDeploymentSettings();
    // The intro records under this key that it has played; deleting it makes the boot start as on
    // a first run.
    engine::PlayerPrefs::DeleteKey("PlayIntro");
    SceneManager::LoadSceneImmediate(std::string(ZQScenes::Intro));
    ASSERT_TRUE(
        tw.StepUntil([] { return SceneManager::GetActiveScene().name == "Scene_Login"; }, 1200));
    tw.Step(5);
    EXPECT_EQ(tw.world().FindObjectsOfType<ZQSceneManager>().size(), 1u);
    EXPECT_EQ(tw.world().FindObjectsOfType<EkAudioManager>().size(), 1u);
    EXPECT_EQ(tw.world().FindObjectsOfType<engine::AudioListener>().size(), 1u);
    EXPECT_NE(engine::Camera::main(), nullptr);
    // A duplicate that destroyed itself would be missing from the counts above, but its log line
    // would still show that it was made.
    EXPECT_FALSE(tw.log().Contains("exists. Destroy new one"));
}

}  // namespace
