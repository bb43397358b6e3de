// The engine services run in one stated order, whichever of them was used first.
#include <gtest/gtest.h>

#include <vector>

#include "UiTestUtil.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"

using namespace engine;

namespace {

// Notes, when the UI hands it a press, whether the input system has seen that press yet.
class PressProbe : public Behaviour, public PointerDownHandler {
  public:
    std::vector<bool> inputSawPress;
    void OnPointerDown(PointerEventData&) override {
        inputSawPress.push_back(InputSystem::Current().GetMouseButtonDown(0));
    }
};

TEST(ServiceOrderTest, TheInputSystemSeesATouchBeforeTheUiWhicheverWasUsedFirst) {
    for (const bool uiFirst : {true, false}) {
        SCOPED_TRACE(uiFirst ? "UI event system used first" : "input system used first");
        TestWorld tw;
        if (uiFirst) EventSystem::Of(tw.world());
        tw.world().Service<InputSystem>();
        EventSystem& ui = EventSystem::Of(tw.world());
        Canvas& canvas = uitest::MakeCanvas();
        PressProbe& probe = uitest::MakeImage("Target", canvas.transform(), {200, 200})
                                .gameObject()
                                .AddComponent<PressProbe>();
        tw.Step();
        const Vector2 centre{270, 480};
        ui.PointerDown(InputSystem::kMousePointer, centre, false);
        InputSystem::Current().InjectPointerDown(centre);
        tw.Step();
        EXPECT_EQ(probe.inputSawPress, (std::vector<bool>{true}));
    }
}

}  // namespace
