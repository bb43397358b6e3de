// The scripted finger of the end-to-end tests: taps land on the UI object they name, through
// the same input queue as the window's events.
#include "engine/testing/ScriptedFinger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestUtil.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

TEST(ScriptedFinger, TapsTheObjectItNamesAndFindsItsScreenCentre) {
    TestWorld tw;
    Canvas& canvas = uitest::MakeCanvas();
    canvas.referenceResolution = {540, 960};
    std::vector<std::string> clicks;
    const auto button = [&](const char* name, Vector2 at) -> GameObject& {
        Image& img = uitest::MakeImage(name, canvas.transform(), {120, 80}, at);
        // The name is captured as a pointer, which must stay valid until the click; the callers
        // pass string literals.
        img.gameObject().AddComponent<Button>().onClick.AddListener(
            [&clicks, name] { clicks.push_back(name); });
        return img.gameObject();
    };
    GameObject& left = button("Left", {-150, 0});
    GameObject& right = button("Right", {100, -200});
    tw.Step();

    const auto centre = ScriptedFinger::ScreenCentre(tw.world(), right);
    ASSERT_TRUE(centre);
    // The reference resolution equals the screen, so units are pixels, and y grows upwards here:
    // (270 + 100, 480 - 200) is (370, 280).
    EXPECT_NEAR(centre->x, 370, 0.5f);
    EXPECT_NEAR(centre->y, 280, 0.5f);

    ScriptedFinger finger(tw);
    // The right button is tapped first, against the order of creation, so the recorded clicks show
    // that the name decides the target.
    EXPECT_TRUE(finger.TapOn(right));
    EXPECT_TRUE(finger.TapOn(left));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Right", "Left"}));

    left.SetActive(false);
    // A tap on an inactive object must report failure and also leave the click list as it was.
    EXPECT_FALSE(finger.TapOn(left));
    EXPECT_EQ(clicks.size(), 2u);
    // Only the active button is found.
    EXPECT_EQ(tw.StepUntilShown<Button>(3), right.GetComponent<Button>());
}

TEST(ScriptedFinger, ASwipeMovesOneFrameAPointAndLifts) {
    TestWorld tw;
    ScriptedFinger finger(tw, 1);
    auto& input = tw.world().Service<InputSystem>();
    std::vector<Vector2> seen;
    finger.Down({100, 100});
    // The test does not step the world between these calls, so each finger call has to bring its
    // point through to the input system itself.
    seen.push_back(input.GetTouch(0).position);
    finger.Move({150, 110});
    seen.push_back(input.GetTouch(0).position);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    finger.Up();
    // A lifted touch can still be read in its Ended phase, which is why one more step follows the
    // swipe before the count is expected to be zero.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(seen, (std::vector<Vector2>{{100, 100}, {150, 110}}));
    finger.Swipe({0, 0}, {80, 40}, 4);
    tw.Step();
    EXPECT_EQ(input.touchCount(), 0);
}

}  // namespace
