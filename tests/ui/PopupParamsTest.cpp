/*
 * Shows popups by key and reads back the parameter each was shown with. The fixture builds a
 * canvas with a manager and two popups; the tests show one through the manager and ask ParamOf for
 * the value in the type its key takes.
 */
#include <gtest/gtest.h>

#include "cmd/GameRegistration.h"
#include "engine/testing/TestWorld.h"
#include "ui/PopupParams.h"

namespace {

// A scene's popup manager holding one bare popup per key used here.
class PopupParamsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tavimor::RegisterAll();
        auto& canvas = tw.world().CreateGameObject("Canvas");
        // Built while inactive, so the manager goes live with both popups already carrying their
        // keys.
        canvas.SetActive(false);
        for (UIPopupName key : {UIPopupName::UIGift, UIPopupName::UISetting}) {
            auto& go = tw.world().CreateGameObject(engine::EnumName(key), &canvas.transform());
            go.AddComponent<UIPopup>().dialogName = key;
        }
        canvas.AddComponent<UIPopupManager>();
        canvas.SetActive(true);
    }
    UIPopup& Popup(UIPopupName key) { return *UIPopupManager::Instance()->GetPopup(key); }
    engine::TestWorld tw;
};

TEST_F(PopupParamsTest, APopupReadsTheParameterItsKeyTakes) {
    ShowPopup<UIPopupName::UIGift>({GiftContent(Booster::Lightning, 3)}, true, true);
    const auto* gifts = ParamOf<UIPopupName::UIGift>(Popup(UIPopupName::UIGift));
    ASSERT_NE(gifts, nullptr);
    ASSERT_EQ(gifts->size(), 1u);
    EXPECT_EQ((*gifts)[0].booster, Booster::Lightning);
    EXPECT_EQ((*gifts)[0].amount, 3);

    ShowPopup<UIPopupName::UISetting>();
    EXPECT_FALSE(Popup(UIPopupName::UISetting).parameter.has_value());
}

TEST_F(PopupParamsTest, AnotherTypeReadsAsNoneWithAWarning) {
    // Show takes an int here although UIGift reads a gift list, so ParamOf must answer null and
    // warn.
    UIPopupManager::Show(UIPopupName::UIGift, 42, false, false);
    EXPECT_EQ(ParamOf<UIPopupName::UIGift>(Popup(UIPopupName::UIGift)), nullptr);
    EXPECT_TRUE(tw.log().Contains("Popup UIGift was shown with a parameter of type"));
}

}  // namespace
