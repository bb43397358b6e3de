#include "framework/FieldPropertyInfo.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

using GFramework::FieldPropertyInfo;

namespace {

struct ScoreRecord {
    int Score = 0;
    std::string title;
};
struct OtherRecord {
    int Score = 0;
};
class Counter : public engine::Behaviour {
  public:
    float speed = 1.5f;
};
class FastCounter : public Counter {
  public:
    int laps = 0;
};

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
    EXPECT_EQ(score.Name(), "Score");
    EXPECT_EQ(score.FieldPropertyType(), std::type_index(typeid(int)));
    EXPECT_EQ(score.ToString(), "int Score");

    ScoreRecord r;
    score.SetValue(&r, engine::Value(42));
    EXPECT_EQ(r.Score, 42);
    EXPECT_EQ(score.GetValue(&r), engine::Value(42));

    EXPECT_THROW(score.SetValue(&r, engine::Value("many")), std::invalid_argument);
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
    engine::Reflect<engine::Behaviour>("Behaviour").Base<engine::Component>();
    engine::Reflect<Counter>("Counter").Base<engine::Behaviour>().Field("speed", &Counter::speed);
    engine::Reflect<FastCounter>("FastCounter").Base<Counter>().Field("laps", &FastCounter::laps);
    engine::World world;
    FastCounter& c = world.CreateGameObject("C").AddComponent<FastCounter>();

    const FieldPropertyInfo speed(*engine::Reflection::Of<FastCounter>(), "Speed");
    EXPECT_EQ(speed.GetValue(&c), engine::Value(1.5));
    speed.SetValue(&c, engine::Value(4.0));
    EXPECT_FLOAT_EQ(c.speed, 4.0f);
}
