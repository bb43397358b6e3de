/*
 * Tests the gift popup along its two ways in. Arriving at the main menu at a gift level adds
 * boosters to the inventory and shows them, while a direct Show only displays the cards it is
 * given. ArriveAtMenu plays the first way through the loading overlay, with waits that match the
 * popup's entrance. Leaving the popup empties its cards and raises closeEvt, and the same popup
 * object can then be shown again.
 */
#include <gtest/gtest.h>

#include "app/ZQSceneManager.h"
#include "cmd/GameRegistration.h"
#include "data/UserData.h"
#include "data/ZQConfigManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Label.h"
#include "ui/tween/JellyEffect.h"
#include "ui/UIPopupManager.h"
#include "ui/popups/UIGift.h"
#include "ui/tween/UITweenColor.h"

using engine::SceneManager;

namespace {

constexpr double kGiftStep = 0.01;

class GiftPopupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tavimor::RegisterAll();
        ZQConfigManager::LoadFileConfig(ZQConfigManager::configBooster, {"Config/ConfigBooster"});
        SceneManager::LoadSceneImmediate("Scene_Login");
        tw.Step(2, kGiftStep);
        UserData::Init();
    }
    // The booster table is static and would outlive the test. SetUp loads it afresh.
    void TearDown() override { ZQConfigManager::configBooster.reset(); }
    // Answers -1 for a booster with no entry, which keeps it apart from an entry whose count is 0.
    int Count(Booster b) {
        auto& inv = UserData::instance->Inventory();
        auto it = inv.find(engine::EnumName(b));
        return it == inv.end() ? -1 : it->second.m_Count;
    }
    // Loads the main menu through the overlay at `level`; answers the gift popup.
    UIGift* ArriveAtMenu(int level) {
        // Set before the menu loads, since the arrival decides by this level whether there is a
        // gift.
        UserData::instance->level = level;
        auto manager = ZQSceneManager::Instance();
        manager->LoadSceneWithLoading("Scene_MainMenu", engine::Value(), 0.0f);
        EXPECT_TRUE(tw.StepUntil([&] { return !manager->IsChanging(); }, 400, kGiftStep));
        // The overlay opens the gift 0.65 s after the menu has come; then the cards come in.
        tw.StepSeconds(0.7, kGiftStep);
        // Null when no popup is open or another kind is in front. The callers read that as no
        // gift.
        auto* gift = dynamic_cast<UIGift*>(UIPopupManager::GetCurrentPopup());
        if (gift) tw.StepSeconds(1.5, kGiftStep);
        return gift;
    }
    engine::TestWorld tw;
};

TEST_F(GiftPopupTest, LevelGiftsAddWhatTheirCardsShow) {
    struct Case {
        int level;
        Booster booster;
        const char* name;
    };
    const Case cases[] = {{5, Booster::BombShield, "BombShield"},
                          {13, Booster::Lightning, "Lightning"}};
    // A player who already has shields keeps them: the gift adds.
    UserData::instance->AddItem("BombShield", 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // A missing entry counts as 0 here. Taking the -1 as it is would make the expected total 2
        // instead of 3.
        const int before = std::max(Count(c.booster), 0);
        UIGift* gift = ArriveAtMenu(c.level);
        ASSERT_NE(gift, nullptr);
        EXPECT_TRUE(tw.log().Contains("show UI: UIGift"));
        ASSERT_EQ(gift->cards.size(), 1u);
        GiftCard& card = *gift->cards.front();
        EXPECT_EQ(card.name->text, c.name);
        EXPECT_EQ(card.num->text, "3");
        EXPECT_EQ(card.icon->sprite,
                  c.booster == Booster::Lightning ? gift->lightning : gift->shield);
        EXPECT_TRUE(card.icon->gameObject().activeSelf());
        EXPECT_FALSE(gift->description->text.empty());
        EXPECT_TRUE(gift->button->gameObject().activeSelf());  // after the card's wobble
        // The boosters are already in the inventory while the popup is still open, so leaving it
        // is not what grants them.
        EXPECT_EQ(Count(c.booster), before + 3);

        // Only once per level: the menu again at the same level shows nothing.
        gift->OnClickExit();
        tw.StepSeconds(2.0, kGiftStep);
        EXPECT_FALSE(gift->gameObject().activeSelf());
        EXPECT_EQ(ArriveAtMenu(c.level), nullptr);
        EXPECT_EQ(Count(c.booster), before + 3);
        // The next pass looks for the popup's log line again and must not find this one.
        tw.log().Clear();
    }
    // The 8 shields from before plus the gift of 3.
    EXPECT_EQ(Count(Booster::BombShield), 11);
    EXPECT_EQ(Count(Booster::Lightning), 3);  // a new player had no lightning entry
}

TEST_F(GiftPopupTest, ExitSequenceRaisesCloseAndAReShowStartsFromEmpty) {
    // Loaded without the overlay, so no level gift gets in the way of the popup shown by hand.
    SceneManager::LoadSceneImmediate("Scene_MainMenu");
    ASSERT_EQ(SceneManager::GetActiveScene().name, "Scene_MainMenu");
    tw.Step(2, kGiftStep);
    int closes = 0;
    // The event is static and the handler refers to a local, so the token is removed at the end of
    // the test.
    auto token = UIGift::closeEvt.Add([&] { ++closes; });
    const int shields = Count(Booster::BombShield);
    UIPopupManager::Show(UIPopupName::UIGift,
                         std::vector<GiftContent>{GiftContent(Booster::BombShield, 11),
                                                  GiftContent(Booster::Lightning, 2)},
                         true, true);
    auto* gift = dynamic_cast<UIGift*>(UIPopupManager::GetCurrentPopup());
    ASSERT_NE(gift, nullptr);
    // The exit button stays hidden until the cards have come in.
    EXPECT_FALSE(gift->button->gameObject().activeSelf());
    tw.StepSeconds(1.5, kGiftStep);
    ASSERT_EQ(gift->cards.size(), 2u);
    EXPECT_EQ(gift->cards[0]->num->text, "11");
    EXPECT_EQ(gift->cards[1]->name->text, "Lightning");
    // Showing grants nothing: only the level gifts do.
    EXPECT_EQ(Count(Booster::BombShield), shields);
    // Not even an empty entry was created for the lightning.
    EXPECT_EQ(Count(Booster::Lightning), -1);

    gift->OnClickExit();
    tw.StepSeconds(2.0, kGiftStep);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(gift->cards.empty());
    EXPECT_FALSE(gift->gameObject().activeSelf());
    EXPECT_FALSE(UIPopupManager::blbg->gameObject().activeSelf());

    UIPopupManager::Show(UIPopupName::UIGift,
                         std::vector<GiftContent>{GiftContent(Booster::Lightning, 3)}, true, true);
    EXPECT_FALSE(gift->button->gameObject().activeSelf());
    tw.StepSeconds(1.5, kGiftStep);
    // One card and not three: the two from the first showing are gone.
    ASSERT_EQ(gift->cards.size(), 1u);
    // The list of cards could be right while old card objects still hang in the layout, so the
    // children are counted as well.
    EXPECT_EQ(gift->group->transform().childCount(), 1);
    // Catches a scale left on the text by the first showing.
    EXPECT_EQ(gift->descriptionText->transform().localScale(), engine::Vector3::one());
    UIGift::closeEvt.Remove(token);
}

}  // namespace
