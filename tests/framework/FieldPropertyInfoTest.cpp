/*
 * Checks a handle that finds a member of a reflected type by name and then reads or writes it on
 * any object of that type. RecordType and BoardType register the test classes and return their
 * type descriptions, so a test calls one of them before it builds a handle. Values travel as
 * engine::Value and are converted to the member's type when written. Misuse throws, except on a
 * default-constructed handle, where reads give a null value and writes do nothing.
 */
#include "framework/FieldPropertyInfo.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

using GFramework::FieldPropertyInfo;

namespace {

struct ScoreRecord {
    int Score = 0;
    std::string title;
};
// Has a Score of the same name and type as ScoreRecord, so a refusal can come only from the check
// of the object's type.
struct OtherRecord {
    int Score = 0;
};
class Counter : public engine::Behaviour {
  public:
    float speed = 1.5f;
};
// Adds a field of its own, while the test reaches for the speed declared in its base.
class FastCounter : public Counter {
  public:
    int laps = 0;
};

// Registers on every call, so a test does not depend on another one having run before it. The
// second name given for ScoreRecord is the one that error texts show.
const engine::TypeInfo& RecordType() {
    engine::Reflect<ScoreRecord>("ScoreRecord", "Tests.ScoreRecord")
        .Field("Score", &ScoreRecord::Score)
        .Field("title", &ScoreRecord::title);
    engine::Reflect<OtherRecord>("OtherRecord").Field("Score", &OtherRecord::Score);
    return *engine::Reflection::Of<ScoreRecord>();
}

}  // namespace

TEST(FieldPropertyInfo, FindsMembersIgnoringCaseAndReadsAndWrites) {
    const FieldPropertyInfo score(RecordType(), "score");
    EXPECT_FALSE(score.IsInfoNull());
    // The handle answers with the registered spelling, not with the one used in the search.
    EXPECT_EQ(score.Name(), "Score");
    EXPECT_EQ(score.FieldPropertyType(), std::type_index(typeid(int)));
    EXPECT_EQ(score.ToString(), "int Score");

    ScoreRecord r;
    score.SetValue(&r, engine::Value(42));
    EXPECT_EQ(r.Score, 42);
    EXPECT_EQ(score.GetValue(&r), engine::Value(42));

    // A text that is no number cannot become an int, so the write is refused.
    EXPECT_THROW(score.SetValue(&r, engine::Value("many")), std::invalid_argument);
    // The cast gives the null pointer a type, so what is refused here is the missing object and
    // not its type.
    EXPECT_THROW(score.GetValue(static_cast<const ScoreRecord*>(nullptr)), std::invalid_argument);
    OtherRecord other;
    EXPECT_THROW(score.GetValue(&other), std::invalid_argument);  // not a ScoreRecord
}

TEST(FieldPropertyInfo, UnknownNameFailsWithItsText) {
    try {
        FieldPropertyInfo bad(RecordType(), "missing");
        ADD_FAILURE() << "constructed";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "FieldPropertyInfo: Tests.ScoreRecord, missing");
    }
}

// A default-constructed handle has no member. Reading, writing, and asking for type or text all
// give empty results; Name is the call that throws.
TEST(FieldPropertyInfo, EmptyHandleDoesNothing) {
    const FieldPropertyInfo none;
    ScoreRecord r;
    EXPECT_TRUE(none.IsInfoNull());
    EXPECT_TRUE(none.GetValue(&r).IsNull());
    none.SetValue(&r, engine::Value(3));
    EXPECT_EQ(r.Score, 0);
    EXPECT_FALSE(none.FieldPropertyType());
    EXPECT_EQ(none.ToString(), "");
    EXPECT_THROW(none.Name(), std::logic_error);
}

TEST(FieldPropertyInfo, ReachesBaseMembersOfComponents) {
    // The registrations link FastCounter through Counter and Behaviour to Component, and each base
    // is described before the class below it. The search for "Speed" climbs that chain.
    engine::Reflect<engine::Behaviour>("Behaviour").Base<engine::Component>();
    engine::Reflect<Counter>("Counter").Base<engine::Behaviour>().Field("speed", &Counter::speed);
    engine::Reflect<FastCounter>("FastCounter").Base<Counter>().Field("laps", &FastCounter::laps);
    engine::World world;
    FastCounter& c = world.CreateGameObject("C").AddComponent<FastCounter>();

    const FieldPropertyInfo speed(*engine::Reflection::Of<FastCounter>(), "Speed");
    // The member is a float and the value a double. They compare equal because 1.5 has an exact
    // form in both.
    EXPECT_EQ(speed.GetValue(&c), engine::Value(1.5));
    speed.SetValue(&c, engine::Value(4.0));
    EXPECT_FLOAT_EQ(c.speed, 4.0f);
}

namespace {

// A plain property, a read-only one, an indexed one, and a property shadowed by a field of
// the same name written in another case.
class Scoreboard {
  public:
    int Best() const { return best_; }
    void SetBest(int v) { best_ = v; }
    std::string Title() const { return "Board " + std::to_string(best_); }
    // at() throws std::out_of_range for an index outside 0 to 2. A negative index becomes a huge
    // one in the cast and throws too.
    int Lap(int i) const { return laps_.at(static_cast<std::size_t>(i)); }
    void SetLap(int i, int v) { laps_.at(static_cast<std::size_t>(i)) = v; }
    std::int8_t Small() const { return small_; }
    void SetSmall(std::int8_t v) { small_ = v; }
    // Returns a value unlike the field's 7.5, so a test can tell which of the two was read.
    double Level() const { return -1; }

    double level = 7.5;

  private:
    int best_ = 0;
    std::int8_t small_ = 0;
    std::vector<int> laps_ = {0, 0, 0};
};

const engine::TypeInfo& BoardType() {
    // The accessors decide the kind of property: a getter alone makes it read-only, and a getter
    // with a parameter makes it indexed.
    engine::Reflect<Scoreboard>("Scoreboard", "Tests.Scoreboard")
        .Field("level", &Scoreboard::level)
        .Property("Best", &Scoreboard::Best, &Scoreboard::SetBest)
        .Property("Title", &Scoreboard::Title)
        .Property("Lap", &Scoreboard::Lap, &Scoreboard::SetLap)
        .Property("Small", &Scoreboard::Small, &Scoreboard::SetSmall)
        .Property("Level", &Scoreboard::Level);
    return *engine::Reflection::Of<Scoreboard>();
}

}  // namespace

TEST(FieldPropertyInfo, ReadsAndWritesPropertiesFoundIgnoringCase) {
    const FieldPropertyInfo best(BoardType(), "BEST");
    EXPECT_EQ(best.Name(), "Best");
    EXPECT_EQ(best.FieldPropertyType(), std::type_index(typeid(int)));
    Scoreboard board;
    best.SetValue(&board, engine::Value(12));
    EXPECT_EQ(board.Best(), 12);
    EXPECT_EQ(best.GetValue(&board), engine::Value(12));

    const FieldPropertyInfo title(BoardType(), "title");
    // The getter builds this text from the score of 12 written above.
    EXPECT_EQ(title.GetValue(&board), engine::Value("Board 12"));
    EXPECT_EQ(title.FieldPropertyType(), std::type_index(typeid(std::string)));
    EXPECT_THROW(title.SetValue(&board, engine::Value("x")), std::invalid_argument);  // read-only

    // A field comes before a property of the same name.
    const FieldPropertyInfo level(BoardType(), "Level");
    EXPECT_EQ(level.Name(), "level");
    EXPECT_EQ(level.GetValue(&board), engine::Value(7.5));
}

TEST(FieldPropertyInfo, IndexedPropertyTakesItsIndexValues) {
    const engine::TypeInfo& type = BoardType();
    // Built from a property description and its type, without a search by name. FindProperty must
    // have found something, since its result is dereferenced.
    const FieldPropertyInfo lap(*type.FindProperty("Lap"), type);
    EXPECT_FALSE(lap.IsInfoNull());
    EXPECT_EQ(lap.Name(), "Lap");
    EXPECT_EQ(lap.FieldPropertyType(), std::type_index(typeid(int)));
    EXPECT_EQ(lap.ToString(), "int Lap [int]");

    Scoreboard board;
    // The braces hold the index values, here a single one for lap 2; lap 1 must stay 0.
    lap.SetValue(&board, engine::Value(40), {engine::Value(2)});
    EXPECT_EQ(board.Lap(2), 40);
    EXPECT_EQ(board.Lap(1), 0);
    EXPECT_EQ(lap.GetValue(&board, {engine::Value(2)}), engine::Value(40));

    // Wrong index values are refused, and so are index values on a plain property.
    EXPECT_THROW(lap.GetValue(&board), std::invalid_argument);
    EXPECT_THROW(lap.SetValue(&board, engine::Value(1), {engine::Value("two")}),
                 std::invalid_argument);
    // The index 9 converts well, so the call reaches the getter. The error of its at() on three
    // laps comes through unchanged.
    EXPECT_THROW(lap.GetValue(&board, {engine::Value(9)}), std::out_of_range);
    const FieldPropertyInfo best(type, "best");
    EXPECT_THROW(best.GetValue(&board, {engine::Value(0)}), std::invalid_argument);
    EXPECT_THROW(best.GetValue(static_cast<const Scoreboard*>(nullptr)), std::invalid_argument);
    ScoreRecord other;
    EXPECT_THROW(best.GetValue(&other), std::invalid_argument);
}

// An int8_t holds -128 to 127, so -100 fits. 300 is refused as out of range and does not wrap to
// 44, while a text that is no number gives the other error type.
TEST(FieldPropertyInfo, PropertySetterRefusesValuesItsTypeCannotHold) {
    const FieldPropertyInfo small(BoardType(), "small");
    Scoreboard board;
    small.SetValue(&board, engine::Value(-100));
    EXPECT_EQ(board.Small(), -100);
    EXPECT_THROW(small.SetValue(&board, engine::Value(300)), std::out_of_range);
    EXPECT_THROW(small.SetValue(&board, engine::Value("many")), std::invalid_argument);
    // The refused writes have left the earlier value in place.
    EXPECT_EQ(board.Small(), -100);
}

TEST(FieldPropertyInfo, NeitherFieldNorPropertyFailsWithItsText) {
    try {
        // Names must match in full apart from case: "laps" finds neither the property Lap nor the
        // private member, which is not registered.
        FieldPropertyInfo bad(BoardType(), "laps");
        ADD_FAILURE() << "constructed";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "FieldPropertyInfo: Tests.Scoreboard, laps");
    }
}
