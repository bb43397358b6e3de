/*
 * Checks that a touch script is parsed line by line into timed touches, that bad text is refused
 * with a precise message, and that playback hands touches to the input system when they fall due.
 * In playback, Feed comes before tw.Step(), so the frame sees the touches just fed.
 */
#include "engine/input/TouchScript.h"

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/testing/TestWorld.h"

namespace {

TEST(TouchScript, ReadsTimedTouchesAndSkipsCommentsAndBlankLines) {
    // The text mixes a trailing comment, a tab, leading spaces and a CRLF ending. None of these
    // may change the five fields.
    const auto parsed = engine::TouchScript::Parse(
        "# a swipe\n"
        "0.5 0 down 10 20   # finger down\n"
        "\n"
        "  0.55\t0 move 30.5 20\r\n"
        "0.6 1 up 40 -2\n");
    ASSERT_TRUE(parsed.script) << parsed.error;
    const auto& t = parsed.script->touches();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_DOUBLE_EQ(t[0].time, 0.5);
    EXPECT_EQ(t[0].phase, engine::ScriptedPhase::Down);
    EXPECT_FLOAT_EQ(t[1].position.x, 30.5f);
    EXPECT_EQ(t[1].phase, engine::ScriptedPhase::Move);
    EXPECT_EQ(t[2].finger, 1);
    EXPECT_EQ(t[2].phase, engine::ScriptedPhase::Up);
    EXPECT_FLOAT_EQ(t[2].position.y, -2.0f);
    // Empty text is a valid script without touches, not an error.
    EXPECT_TRUE(engine::TouchScript::Parse("").script->touches().empty());
}

TEST(TouchScript, AMalformedLineIsNamedByItsNumber) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"0 0 down 1", "line 1: expected 5 fields (time finger phase x y), found 4"},
        {"0 0 down 1 2 3", "line 1: expected 5 fields"},
        {"# c\nsoon 0 down 1 2", "line 2: the time \"soon\" is not a number of seconds"},
        {"-1 0 down 1 2", "line 1: the time \"-1\" is not a number"},
        {"nan 0 down 1 2", "line 1: the time \"nan\""},
        {"0 x down 1 2", "line 1: the finger \"x\" is not a finger index"},
        {"0 -1 down 1 2", "line 1: the finger \"-1\""},
        {"0 0 DOWN 1 2", "line 1: the phase \"DOWN\" is not down, move or up"},
        {"0 0 up 1 2px", "line 1: the position \"1 2px\" is not two numbers"},
        {"0 0 up inf 2", "line 1: the position \"inf 2\""},
        {"1 0 down 1 2\n\n0.5 0 up 1 2", "line 3: the time goes back"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = engine::TouchScript::Parse(c.text);
        EXPECT_FALSE(parsed.script);
        // The expected text only has to be the start of the message, so a case may leave out the
        // rest.
        EXPECT_EQ(parsed.error.rfind(c.error, 0), 0u) << parsed.error;
    }
}

// Touches reach the input on the first frame at or after their time, in order.
TEST(TouchScript, FeedsEachTouchOnceWhenItsTimeComes) {
    engine::TestWorld tw;
    auto parsed =
        engine::TouchScript::Parse("0.05 0 down 100 200\n0.05 0 move 120 200\n0.2 0 up 140 210\n");
    ASSERT_TRUE(parsed.script);
    // Playback advances the script, so this must refer to the parsed object, which has to outlive
    // it.
    engine::TouchScript& script = *parsed.script;
    auto& input = tw.world().Service<engine::InputSystem>();
    script.Feed(0.01, tw.world());
    tw.Step();
    EXPECT_EQ(input.touchCount(), 0);
    // Both touches at 0.05 are now due. Reading x as 120, not 100, shows that the move was applied
    // after the down in the same frame.
    script.Feed(0.06, tw.world());
    tw.Step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.x, 120.0f);
    // The release at 0.2 is still ahead, so the finger stays down and the script is unfinished.
    script.Feed(0.06, tw.world());
    tw.Step();
    EXPECT_EQ(input.touchCount(), 1);
    EXPECT_FALSE(script.finished());
    script.Feed(1.0, tw.world());
    tw.Step();
    EXPECT_TRUE(script.finished());
    // Either state is accepted: the touch is already gone, or it is listed as ended for its
    // release frame.
    EXPECT_TRUE(input.touchCount() == 0 || input.GetTouch(0).phase == engine::TouchPhase::Ended);
}

}  // namespace
