/*
 * Drives the input system with injected pointers, keys and SDL events, then checks the gestures,
 * polled state and mouse callbacks that result. The pattern is to inject first and then call
 * tw.Step(), which runs a frame and makes the input visible; how many events share a frame is part
 * of what is tested. GestureLog listens to the recogniser and keeps what it reports in order,
 * while MouseRecorder does the same for callbacks on a game object. The fixture gives each test
 * its own world and the same screen size.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {
// Writes the recogniser's events as text, in order.
struct GestureLog {
    std::vector<std::string> lines;
    std::vector<SwipeGesture> swipes;
    // Drags are kept only here and add nothing to lines, so the expected text need not mention
    // them.
    std::vector<DragGesture> drags;

    explicit GestureLog(GestureRecognizer& g) : g_(g) {
        // Entries of a braced list are evaluated in order, so tokens_[0] to tokens_[6] follow
        // these Add calls and the destructor depends on that order. An event inserted in the
        // middle shifts the indexes after it. The handlers capture this, so the log must not be
        // copied or moved while subscribed.
        tokens_ = {
            g.fingerDown.Add([this](const FingerDownEvent& e) {
                lines.push_back("down" + std::to_string(e.fingerIndex));
            }),
            g.fingerUp.Add([this](const FingerUpEvent& e) {
                lines.push_back("up" + std::to_string(e.fingerIndex));
            }),
            g.fingerMotion.Add([this](const FingerMotionEvent& e) {
                lines.push_back("motion" + std::to_string(e.fingerIndex) + ":" + EnumName(e.phase));
            }),
            g.tap.Add(
                [this](const TapGesture& e) { lines.push_back("tap" + std::to_string(e.taps)); }),
            g.doubleTap.Add([this](const TapGesture&) { lines.push_back("doubletap"); }),
            g.swipe.Add([this](const SwipeGesture& e) {
                lines.push_back("swipe:" + EnumName(e.direction));
                swipes.push_back(e);
            }),
            g.drag.Add([this](const DragGesture& e) { drags.push_back(e); })};
    }
    // Removes the handlers so that no later event reaches a destroyed log. The recogniser must
    // therefore outlive the log.
    ~GestureLog() {
        g_.fingerDown.Remove(tokens_[0]);
        g_.fingerUp.Remove(tokens_[1]);
        g_.fingerMotion.Remove(tokens_[2]);
        g_.tap.Remove(tokens_[3]);
        g_.doubleTap.Remove(tokens_[4]);
        g_.swipe.Remove(tokens_[5]);
        g_.drag.Remove(tokens_[6]);
    }
    // Drops the lines that begin with prefix: "tap" removes "tap1" but leaves "doubletap".
    std::vector<std::string> Without(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.rfind(prefix, 0) != 0) out.push_back(l);
        return out;
    }

  private:
    GestureRecognizer& g_;
    std::vector<EventToken> tokens_;
};

struct MouseRecorder : Behaviour {
    std::vector<std::string> calls;
    void OnMouseDown() override { calls.push_back("down"); }
    void OnMouseDrag() override { calls.push_back("drag"); }
    void OnMouseUp() override { calls.push_back("up"); }
};
}  // namespace

class InputTest : public ::testing::Test {
  protected:
    // The screen size is set through a static call and the SDL test changes it, so it is set again
    // here before the first frame.
    void SetUp() override {
        Screen::SetSize(1280, 720);
        tw.Step();
    }
    InputSystem& input() { return InputSystem::Current(); }
    // Injects a whole gesture without stepping, so the caller's next Step gets it in one frame.
    // The moves are evenly spaced and the last one lands on the end point: three moves sit at 1/3,
    // 2/3 and 1 of the way. A pointer id other than 0 stands for another finger.
    void Swipe(Vector2 from, Vector2 to, int moves, int pointer = 0) {
        input().InjectPointerDown(from, pointer);
        for (int i = 1; i <= moves; ++i)
            input().InjectPointerMove(Vector2::Lerp(from, to, float(i) / moves), pointer);
        input().InjectPointerUp(to, pointer);
    }
    Camera& MainCamera() {
        auto& go = tw.world().CreateGameObject("Main Camera");
        go.transform().SetPosition({0, 0, -10});
        go.SetTag("MainCamera");
        return go.AddComponent<Camera>();
    }
    TestWorld tw;
};

TEST_F(InputTest, InjectedSwipeYieldsDownMovesAndUpWithItsDirection) {
    struct Case {
        Vector2 to;
        SwipeDirection direction;
    };
    // Screen y grows upwards in these coordinates: going from 360 to 600 is Up.
    const Vector2 from{640, 360};
    const Case cases[] = {
        {{900, 370}, SwipeDirection::Right},      {{400, 350}, SwipeDirection::Left},
        {{650, 600}, SwipeDirection::Up},         {{630, 100}, SwipeDirection::Down},
        {{840, 560}, SwipeDirection::UpperRight}, {{440, 560}, SwipeDirection::UpperLeft},
        {{440, 160}, SwipeDirection::LowerLeft},  {{840, 160}, SwipeDirection::LowerRight}};
    for (const Case& c : cases) {
        // Each case gets an empty log, and the previous one has unsubscribed by then.
        GestureLog log(input().gestures());
        Swipe(from, c.to, 3);
        tw.Step();
        // Three moves give one Started and three Updated, because the first move reports both. The
        // swipe is last, once the finger is up.
        EXPECT_EQ(log.lines,
                  (std::vector<std::string>{"down0", "motion0:Started", "motion0:Updated",
                                            "motion0:Updated", "motion0:Updated", "motion0:Ended",
                                            "up0", "swipe:" + EnumName(c.direction)}))
            << EnumName(c.direction);
        ASSERT_EQ(log.swipes.size(), 1u);
        EXPECT_EQ(log.swipes[0].move, c.to - from);
    }
}

TEST_F(InputTest, SwipeNeedsDistanceAndSpeed) {
    GestureLog log(input().gestures());
    Swipe({100, 100}, {110, 100}, 2);  // too short
    tw.Step();
    // This path is 300 units, longer than swipes accepted in the direction test, so only the two
    // seconds it takes can rule it out.
    input().InjectPointerDown({100, 100});
    tw.Step();
    input().InjectPointerMove({400, 100});
    tw.Step(120);  // two seconds held
    input().InjectPointerUp({400, 100});
    tw.Step();
    EXPECT_TRUE(log.swipes.empty());
}

TEST(SwipeDirection, EightSectorsOfFortyFiveDegrees) {
    struct Case {
        float degrees;
        SwipeDirection expected;
    };
    // Sectors are centred on multiples of 45 degrees, so their edges lie at 22.5 to either side.
    // That is why 22 is still Right and 23 is already UpperRight, with the same split below the
    // axis.
    const Case cases[] = {{0, SwipeDirection::Right},       {22, SwipeDirection::Right},
                          {23, SwipeDirection::UpperRight}, {45, SwipeDirection::UpperRight},
                          {90, SwipeDirection::Up},         {135, SwipeDirection::UpperLeft},
                          {180, SwipeDirection::Left},      {-135, SwipeDirection::LowerLeft},
                          {-90, SwipeDirection::Down},      {-45, SwipeDirection::LowerRight},
                          {-22, SwipeDirection::Right},     {-23, SwipeDirection::LowerRight}};
    for (const Case& c : cases) {
        const float r = c.degrees * Mathf::Deg2Rad;
        // The vector is only 3 units long: this function judges the angle and leaves the minimum
        // distance to the swipe check.
        EXPECT_EQ(GestureRecognizer::GetSwipeDirection({std::cos(r) * 3, std::sin(r) * 3}),
                  c.expected)
            << c.degrees;
    }
    EXPECT_EQ(GestureRecognizer::GetSwipeDirection({0, 0}), SwipeDirection::None);
}

TEST_F(InputTest, TapsDoubleTapsAndHeldFingers) {
    GestureLog log(input().gestures());
    input().InjectPointerDown({200, 200});
    input().InjectPointerUp({202, 201});
    tw.Step(3);
    // Three frames after the first tap and 3 units from where it ended, this one is close enough
    // in time and place to count as the second.
    input().InjectPointerDown({205, 200});
    input().InjectPointerUp({205, 200});
    tw.Step(60);
    input().InjectPointerDown({205, 200});  // too late for a double
    tw.Step(60);                            // and held too long for a tap
    input().InjectPointerUp({205, 200});
    tw.Step();
    // The second tap reports its count first and the double tap after it. The long press leaves
    // only its down and up.
    EXPECT_EQ(log.Without("motion"),
              (std::vector<std::string>{"down0", "up0", "tap1", "down0", "up0", "tap2", "doubletap",
                                        "down0", "up0"}));
}

TEST_F(InputTest, FingersGetTheLowestFreeIndex) {
    GestureLog log(input().gestures());
    input().InjectPointerDown({100, 100}, 7);
    input().InjectPointerDown({300, 100}, 8);
    tw.Step();
    EXPECT_EQ(input().touchCount(), 2);
    // Touches carry the small finger index, not the injected pointer id: pointer 8 is finger 1.
    EXPECT_EQ(input().GetTouch(1).fingerId, 1);
    EXPECT_EQ(input().GetTouch(1).phase, TouchPhase::Began);
    input().InjectPointerUp({100, 100}, 7);
    // Pointer 7 was released just before, so pointer 9 can take index 0 within the same frame
    // while pointer 8 keeps index 1.
    input().InjectPointerDown({500, 100}, 9);
    input().InjectPointerMove({320, 100}, 8);
    tw.Step();
    input().InjectPointerUp({500, 100}, 9);
    input().InjectPointerUp({320, 100}, 8);
    tw.Step();
    // The second tap is 400 units from the first, so its count starts again at 1. Finger 1 moved
    // 20 units, which gives neither a tap nor a swipe.
    EXPECT_EQ(log.Without("motion"), (std::vector<std::string>{"down0", "down1", "up0", "tap1",
                                                               "down0", "up0", "tap1", "up1"}));
    // A released touch can still be listed in the frame of its release, so the count is read one
    // frame later.
    tw.Step();
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(InputTest, KeysAndTheFirstButtonAreReportedForTheirFrame) {
    input().InjectKeyDown(KeyCode::F5);
    input().InjectPointerDown({10, 20});
    tw.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F5));
    EXPECT_TRUE(Input::GetKey(KeyCode::F5));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{10, 20, 0}));
    // With no new input, the next frame clears the down edges but the key and button still count
    // as held.
    tw.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::F5));
    EXPECT_TRUE(Input::GetKey(KeyCode::F5));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    input().InjectKeyUp(KeyCode::F5);
    input().InjectKeyUp(KeyCode::Escape);  // never went down: no up either
    input().InjectPointerUp({10, 20});
    tw.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::F5));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, DragCarriesTheObjectPickedWhereTheFingerWentDown) {
    MainCamera();
    auto& handle = tw.world().CreateGameObject("Handle");
    handle.transform().SetPosition({2, 1, 0});
    handle.AddComponent<BoxCollider2D>();
    auto* cam = Camera::main();
    // Asking the camera for the screen point makes the press hit the handle whatever the
    // projection is.
    const Vector3 start = cam->WorldToScreenPoint({2, 1, 0});

    GestureLog log(input().gestures());
    Swipe({start.x, start.y}, {start.x + 200, start.y}, 4);
    Swipe({10, 10}, {200, 10}, 4, 3);  // on nothing
    tw.Step();
    // Each swipe has four moves but only three updates: the move that starts a drag is not
    // reported as an update too, unlike finger motion. Indexes 0 to 4 belong to the first swipe
    // and 5 to 9 to the second.
    ASSERT_EQ(log.drags.size(), 10u);  // started, three updates, ended; twice
    EXPECT_EQ(log.drags[0].phase, ContinuousGesturePhase::Started);
    EXPECT_EQ(log.drags[0].selection.get(), &handle);
    EXPECT_EQ(log.drags[0].fingers.at(0).index, 0);
    EXPECT_EQ(log.drags[3].phase, ContinuousGesturePhase::Updated);
    // The selection is made at the press point and kept, so the last update, 200 units away, still
    // names the handle.
    EXPECT_EQ(log.drags[3].selection.get(), &handle);
    EXPECT_EQ(log.drags[4].phase, ContinuousGesturePhase::Ended);
    EXPECT_EQ(log.drags[4].totalMove, (Vector2{200, 0}));
    EXPECT_EQ(log.drags[5].phase, ContinuousGesturePhase::Started);
    EXPECT_EQ(log.drags[5].selection.get(), nullptr);
}

TEST_F(InputTest, MouseDownDragAndUpReachTheColliderUnderThePointer) {
    Camera& cam = MainCamera();
    auto& button = tw.world().CreateGameObject("Button");
    // One object has a 3D collider and the other a 2D one, so both kinds of picking are covered.
    button.AddComponent<BoxCollider>();
    auto& rec = button.AddComponent<MouseRecorder>();
    auto& other = tw.world().CreateGameObject("Other");
    other.transform().SetPosition({5, 0, 0});
    other.AddComponent<BoxCollider2D>();
    auto& otherRec = other.AddComponent<MouseRecorder>();

    const Vector3 p = cam.WorldToScreenPoint({0, 0, 0});
    input().InjectPointerDown({p.x, p.y});
    tw.Step();
    input().InjectPointerMove({p.x + 300, p.y});  // dragging off the collider keeps the press
    tw.Step(2);
    input().InjectPointerUp({p.x + 300, p.y});
    tw.Step();
    // The drag callback comes once per frame while held, even in the second frame, which brings no
    // new move. The press and release frames add none.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"down", "drag", "drag", "up"}));
    EXPECT_TRUE(otherRec.calls.empty());

    const Vector3 q = cam.WorldToScreenPoint({5, 0, 0});
    input().InjectPointerDown({q.x, q.y});
    input().InjectPointerUp({q.x, q.y});
    // Press and release share this frame, so both callbacks must arrive, in order and with no drag
    // between them.
    tw.Step();
    EXPECT_EQ(otherRec.calls, (std::vector<std::string>{"down", "up"}));
}

TEST_F(InputTest, SdlEventsBecomePointersAndKeys) {
    Screen::SetSize(800, 600);
    GestureLog log(input().gestures());
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 99;
    EXPECT_TRUE(FeedSdlEvent(input(), e));
    // Only the fields set here matter for the key event; the union still holds bytes of the mouse
    // event.
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_AC_BACK;
    FeedSdlEvent(input(), e);
    e = SDL_Event{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.touchId = 1;
    // This id does not fit in 32 bits, so it must not be cut down on its way to a finger index.
    e.tfinger.fingerId = 123456789012345LL;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.25f;
    FeedSdlEvent(input(), e);
    tw.Step();
    // SDL counts mouse rows from the top, so row 99 of 600 becomes 600 - 1 - 99 = 500. The Android
    // back key arrives as Escape.
    EXPECT_EQ(Input::mousePosition(), (Vector3{100, 500, 0}));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    ASSERT_EQ(Input::touchCount(), 2);
    // Finger coordinates are fractions of the screen, again from the top: 0.25 * 800 = 200 and (1
    // - 0.25) * 600 = 450.
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{200, 450}));

    // The event still holds the finger's ids and position, so changing the type is enough to
    // release that finger.
    e.type = SDL_FINGERUP;
    FeedSdlEvent(input(), e);
    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 99;
    FeedSdlEvent(input(), e);
    e = SDL_Event{};
    e.type = SDL_WINDOWEVENT;
    // The return value tells the caller whether the event was used as input.
    EXPECT_FALSE(FeedSdlEvent(input(), e));
    tw.Step();
    // Neither pointer moved, so no motion lines appear. The touch was released first, hence up1
    // before up0.
    EXPECT_EQ(log.Without("tap"), (std::vector<std::string>{"down0", "down1", "up1", "up0"}));
}
