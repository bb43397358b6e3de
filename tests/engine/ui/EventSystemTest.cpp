/*
 * Feeds pointer presses, moves and releases into the UI's event system and checks which object
 * hears of them and in which order. These calls queue input: a test queues a whole gesture, calls
 * tw.Step() to have it handled, then compares what was recorded. Clicks on buttons from MakeButton
 * and events seen by probes gather in two fixture lists, while Receiver::calls shows what
 * listeners bound by name were given. None of these lists empties itself, so a later check
 * includes earlier taps unless the test clears the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestUtil.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeImage;

namespace {

// Half of the 540 x 960 reference resolution used below, so a widget placed at {0, 0} lies under
// it.
constexpr Vector2 kCentre{270, 480};

// Records every pointer event it gets, as "Name:Event".
class Probe : public Behaviour,
              public PointerDownHandler,
              public PointerUpHandler,
              public PointerClickHandler,
              public PointerEnterHandler,
              public PointerExitHandler {
  public:
    // Must be set before the first event arrives, since Note writes through it without a check;
    // AddProbe does so.
    std::vector<std::string>* log = nullptr;
    void Note(const char* what) { log->push_back(gameObject().name() + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
};

class DragProbe : public Probe, public DragHandler {
  public:
    void OnBeginDrag(PointerEventData&) override { Note("begindrag"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("enddrag"); }
};

// A receiver for buttons bound by name.
class Receiver : public Behaviour {
  public:
    std::vector<std::string> calls;
    void Plain() { calls.push_back("Plain"); }
    void Level(int n) { calls.push_back("Level " + std::to_string(n)); }
    void Flag(bool b) { calls.push_back(std::string("Flag ") + (b ? "on" : "off")); }
};

class EventSystemTest : public ::testing::Test {
  protected:
    // Listeners bound by name find their method through this table, so the strings must match
    // those passed to AddPersistentListener. "Missing" is left out, which the test of an unknown
    // name relies on.
    void SetUp() override {
        Reflect<Receiver>("Receiver")
            .Base<Behaviour>()
            .Method("Plain", &Receiver::Plain)
            .Method("Level", &Receiver::Level)
            .Method("Flag", &Receiver::Flag);
    }

    Button& MakeButton(const std::string& name, Transform& parent, Vector2 size = {200, 100},
                       Vector2 at = {0, 0}) {
        Image& img = MakeImage(name, parent, size, at);
        Button& b = img.gameObject().AddComponent<Button>();
        // The lambda copies name, as the reference parameter may be gone by the time of a click.
        b.onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    template <typename P = Probe>
    P& AddProbe(GameObject& go) {
        P& p = go.AddComponent<P>();
        p.log = &events;
        return p;
    }
    // Press and release are both queued before the one Step, so a full click is handled in a
    // single step.
    void Tap(Vector2 at) {
        EventSystem::Of(tw.world()).PointerDown(0, at);
        EventSystem::Of(tw.world()).PointerUp(0, at);
        tw.Step();
    }

    TestWorld tw;
    std::vector<std::string> clicks;
    std::vector<std::string> events;
};

TEST_F(EventSystemTest, WhatCoversAButtonTakesItsClick) {
    struct Case {
        const char* name;
        RenderMode popupMode;
        int popupOrder;
        bool sameCanvas;
    };
    // The last case gives the popup the lower order, -5, and still expects it on top: overlay mode
    // outranks the sorting order. In the first case the popup shares the back canvas, so its mode
    // and order are not used.
    const Case cases[] = {
        {"later sibling on the same canvas", RenderMode::ScreenSpaceOverlay, 0, true},
        {"canvas with a higher sorting order", RenderMode::ScreenSpaceOverlay, 5, false},
        {"overlay canvas over a camera canvas", RenderMode::ScreenSpaceOverlay, -5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.clear();
        Canvas& back = MakeCanvas(c.sameCanvas ? RenderMode::ScreenSpaceOverlay
                                               : RenderMode::ScreenSpaceCamera);
        back.referenceResolution = {540, 960};
        MakeButton("Back", back.transform());
        Canvas& front = c.sameCanvas ? back : MakeCanvas(c.popupMode, c.popupOrder);
        Image& popup = MakeImage("Popup", front.transform(), {400, 300});
        // Ok reaches 50 to each side of the centre, Back 100 and the popup 200. A tap 80 to the
        // right therefore misses Ok but lies over both Back and the popup.
        MakeButton("Ok", popup.transform(), {100, 50});

        Tap(kCentre);
        EXPECT_EQ(clicks, (std::vector<std::string>{"Ok"}));
        // Off the popup's button but on the popup: the popup still blocks.
        Tap(kCentre + Vector2{80, 0});
        EXPECT_EQ(clicks, (std::vector<std::string>{"Ok"}));
        popup.gameObject().SetActive(false);
        Tap(kCentre);
        EXPECT_EQ(clicks, (std::vector<std::string>{"Ok", "Back"}));
        // Canvases left behind would cover those of the next case. With sameCanvas, front is
        // another name for back and must not be destroyed twice.
        tw.world().DestroyImmediate(back.gameObject());
        if (!c.sameCanvas) tw.world().DestroyImmediate(front.gameObject());
    }
}

TEST_F(EventSystemTest, CanvasGroupsLockOrLetThrough) {
    struct Case {
        const char* name;
        bool groupEnabled, interactable, blocksRaycasts;
        std::vector<std::string> clicks;
    };
    // The group's button is made last and lies over Behind. With only interactable off it still
    // takes the hit, so neither button is clicked; with blocksRaycasts off the hit goes past it,
    // whatever interactable says. The last case has both flags off but disables the group, so the
    // flags no longer count and InGroup is clicked.
    const std::vector<Case> cases = {
        {"interactable off: its button is dead and blocks the one behind", true, false, true, {}},
        {"raycasts off: the click reaches the button behind", true, true, false, {"Behind"}},
        {"both off", true, false, false, {"Behind"}},
        {"a switched-off group has no effect", false, false, false, {"InGroup"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.clear();
        Canvas& canvas = MakeCanvas();
        MakeButton("Behind", canvas.transform());
        RectTransform& panel = uitest::MakeRect("Panel", canvas.transform(), {500, 500});
        CanvasGroup& group = panel.gameObject().AddComponent<CanvasGroup>();
        group.interactable = c.interactable;
        group.blocksRaycasts = c.blocksRaycasts;
        group.SetEnabled(c.groupEnabled);
        MakeButton("InGroup", panel);
        Tap(kCentre);
        EXPECT_EQ(clicks, c.clicks);
        tw.world().DestroyImmediate(canvas.gameObject());
    }
}

TEST_F(EventSystemTest, NonInteractableButtonAndNonTargetGraphic) {
    Canvas& canvas = MakeCanvas();
    Button& b = MakeButton("B", canvas.transform());
    b.SetInteractable(false);
    Tap(kCentre);
    EXPECT_TRUE(clicks.empty());
    b.SetInteractable(true);
    // A picture that is not a raycast target lets the pointer through.
    MakeImage("Decal", canvas.transform(), {300, 300}).raycastTarget = false;
    // Decal is the later sibling and covers all of B, so only its flag lets this tap arrive. The
    // tap made while B was off left no entry, hence a single "B".
    Tap(kCentre);
    EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));
}

TEST_F(EventSystemTest, ButtonBoundByNameCallsTheMethodWithItsArgument) {
    Canvas& canvas = MakeCanvas();
    Receiver& r = GameObject::Create("Manager").AddComponent<Receiver>();
    Button& b = MakeButton("B", canvas.transform());
    b.onClick.AddPersistentListener(r, "Level", Value(7));
    b.onClick.AddPersistentListener(r, "Plain");
    b.onClick.AddPersistentListener(r.gameObject(), "Level", Value(3));  // on the object
    b.onClick.AddPersistentListener(r, "Missing");
    Tap(kCentre);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"Level 7", "Plain", "Level 3"}));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "no method 'Missing'"));
    // Bound listeners run before the ones added in code.
    EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));

    // RemoveAllListeners drops the code listeners only.
    b.onClick.RemoveAllListeners();
    Tap(kCentre);
    // Three calls for each of two taps, while clicks keeps the one entry from the first.
    EXPECT_EQ(r.calls.size(), 6u);
    EXPECT_EQ(clicks.size(), 1u);

    // A destroyed target is skipped with a warning.
    tw.world().DestroyImmediate(r.gameObject());
    // r refers to a destroyed object from here on, so the log is checked and not r.calls.
    Tap(kCentre);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "target of 'Level' is gone"));
}

TEST_F(EventSystemTest, ToggleFlipsAndPassesItsValue) {
    Canvas& canvas = MakeCanvas();
    Receiver& r = GameObject::Create("Manager").AddComponent<Receiver>();
    Image& img = MakeImage("T", canvas.transform());
    Image& check = MakeImage("Check", img.transform(), {20, 20});
    check.raycastTarget = false;
    Toggle& t = img.gameObject().AddComponent<Toggle>();
    t.graphic = &check;
    t.SetIsOnWithoutNotify(false);
    t.onValueChanged.AddPersistentListener(r, "Flag");               // the toggle's value
    t.onValueChanged.AddPersistentListener(r, "Flag", Value(true));  // a constant
    Tap(kCentre);
    EXPECT_TRUE(t.isOn());
    EXPECT_TRUE(check.enabled());
    Tap(kCentre);
    EXPECT_FALSE(check.enabled());
    // Each tap calls both listeners in the order they were bound. The second tap turns the toggle
    // off, so the first listener gets false while the constant one still gets true.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"Flag on", "Flag on", "Flag off", "Flag on"}));
}

TEST_F(EventSystemTest, PressedPointerGetsExitAndEnterAndClicksOnlyWhereItPressed) {
    Canvas& canvas = MakeCanvas();
    Image& a = MakeImage("A", canvas.transform(), {100, 100}, {-100, 0});
    Image& b = MakeImage("B", canvas.transform(), {100, 100}, {100, 0});
    AddProbe(a.gameObject());
    AddProbe(b.gameObject());
    EventSystem& es = EventSystem::Of(tw.world());
    // A spans x 120 to 220 and B 320 to 420, both y 430 to 530, so onA is (170, 480) and onB (370,
    // 480).
    const Vector2 onA = kCentre + Vector2{-100, 0}, onB = kCentre + Vector2{100, 0};

    es.PointerDown(0, onA);
    es.PointerMove(0, onA + Vector2{0, 300});  // off A, still pressed
    es.PointerMove(0, onA);
    es.PointerUp(0, onA);
    tw.Step();
    // Coming back before the release keeps the click. The last exit comes from the release itself:
    // a lifted pointer hovers over nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"A:enter", "A:down", "A:exit", "A:enter", "A:up",
                                                "A:click", "A:exit"}));

    // Pressed on A, released on B: no click anywhere; A was not dragged far enough.
    events.clear();
    es.PointerDown(0, onA);
    es.PointerMove(0, onA + Vector2{5, 0});
    es.PointerUp(0, onB);
    tw.Step();
    // A, where the press began, gets the up even though the pointer is over B; B sees only enter
    // and exit.
    EXPECT_EQ(events, (std::vector<std::string>{"A:enter", "A:down", "A:exit", "B:enter", "A:up",
                                                "B:exit"}));
}

TEST_F(EventSystemTest, DragStartsPastTheThreshold) {
    Canvas& canvas = MakeCanvas();
    Image& a = MakeImage("A", canvas.transform(), {300, 300});
    AddProbe<DragProbe>(a.gameObject());
    EventSystem& es = EventSystem::Of(tw.world());
    es.PointerDown(0, kCentre);
    es.PointerMove(0, kCentre + Vector2{EventSystem::kDragThreshold - 1, 0});
    es.PointerMove(0, kCentre + Vector2{EventSystem::kDragThreshold + 5, 0});
    es.PointerMove(0, kCentre + Vector2{40, 0});
    es.PointerUp(0, kCentre + Vector2{40, 0});
    tw.Step();
    // The move that stays 1 short of the threshold starts nothing; begindrag comes once, ahead of
    // the drags. The click is still sent after a drag, because the release 40 to the right is on
    // A, which reaches 150.
    EXPECT_EQ(events,
              (std::vector<std::string>{"A:enter", "A:down", "A:begindrag", "A:drag", "A:drag",
                                        "A:up", "A:click", "A:enddrag", "A:exit"}));
}

TEST_F(EventSystemTest, PointerOverUiIsAnsweredForTheInputSide) {
    Canvas& canvas = MakeCanvas();
    MakeButton("B", canvas.transform());
    MakeImage("Decal", canvas.transform(), {50, 50}, {200, 0}).raycastTarget = false;
    EventSystem& es = EventSystem::Of(tw.world());
    EXPECT_TRUE(es.IsPointerOverUI(kCentre));
    EXPECT_FALSE(es.IsPointerOverUI(Vector2{10, 10}));
    EXPECT_FALSE(es.IsPointerOverUI(kCentre + Vector2{200, 0}));  // not a raycast target
    // By finger: known as soon as the press is queued, before the UI handles it, so the
    // gesture side can ask in the same frame. The press still reaches the UI.
    es.PointerDown(3, kCentre);
    EXPECT_TRUE(es.IsPointerOverUI(3));
    // The answer is kept per pointer id, and 4 was never pressed.
    EXPECT_FALSE(es.IsPointerOverUI(4));
    es.PointerUp(3, kCentre);
    tw.Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));
}

}  // namespace
