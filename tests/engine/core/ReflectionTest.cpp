#include <gtest/gtest.h>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace sample {
ENGINE_ENUM(Fruit, int, None = 0, Apple, Pear = 5, Plum)

class Receiver : public Behaviour {
  public:
    int hits = 0;
    std::string last;
    Fruit fruit = Fruit::None;
    void Hit() { ++hits; }
    void Say(const std::string& s) { last = s; }
    int Twice(int v) const { return v * 2; }
};

struct Record {
    int id = 0;
    float weight = 0;
    std::string name;
    Fruit fruit = Fruit::None;
};
}  // namespace sample

namespace {

void RegisterSamples() {
    Reflect<Behaviour>("Behaviour").Base<Component>();
    Reflect<sample::Receiver>("Receiver", "sample.Receiver")
        .Base<Behaviour>()
        .Field("hits", &sample::Receiver::hits)
        .Field("fruit", &sample::Receiver::fruit)
        .Method("Hit", &sample::Receiver::Hit)
        .Method("Say", &sample::Receiver::Say)
        .Method("Twice", &sample::Receiver::Twice);
    Reflect<sample::Record>("Record")
        .Field("id", &sample::Record::id)
        .Field("weight", &sample::Record::weight)
        .Field("name", &sample::Record::name)
        .Field("fruit", &sample::Record::fruit);
}

TEST(EnumTest, NamesBothWays) {
    using sample::Fruit;
    EXPECT_EQ(EnumName(Fruit::Pear), "Pear");
    EXPECT_EQ(static_cast<int>(Fruit::Plum), 6);
    EXPECT_EQ(EnumName(static_cast<Fruit>(42)), "42");
    EXPECT_EQ(EnumTryParse<Fruit>("Plum"), Fruit::Plum);
    EXPECT_EQ(EnumTryParse<Fruit>("plum"), std::nullopt);
    EXPECT_EQ(EnumTryParse<Fruit>("plum", true), Fruit::Plum);
    EXPECT_EQ(EnumTryParse<Fruit>("5"), Fruit::Pear);
    EXPECT_EQ(EnumTryParse<Fruit>("Kiwi"), std::nullopt);
    EXPECT_EQ(EnumValues<Fruit>().size(), 4u);
}

TEST(ReflectionTest, FieldsInOrderAndMethodsByName) {
    TestWorld tw;
    RegisterSamples();
    const TypeInfo* rec = Reflection::FindByName("Record");
    ASSERT_NE(rec, nullptr);
    std::vector<std::string> names;
    for (auto* f : rec->AllFields())
        names.push_back(f->name);
    EXPECT_EQ(names, (std::vector<std::string>{"id", "weight", "name", "fruit"}));
    sample::Record r;
    rec->FindField("fruit")->Set(&r, Value("Apple"));
    rec->FindField("weight")->Set(&r, Value(2.5));
    EXPECT_EQ(r.fruit, sample::Fruit::Apple);
    EXPECT_FLOAT_EQ(r.weight, 2.5f);

    auto& go = tw.world().CreateGameObject("G");
    auto& recv = go.AddComponent<sample::Receiver>();
    go.SendMessage("Hit");
    go.SendMessage("Say", {Value("hello")});
    EXPECT_EQ(recv.hits, 1);
    EXPECT_EQ(recv.last, "hello");
    Value result;
    EXPECT_TRUE(Reflection::Invoke(recv, "Twice", {Value(21)}, &result));
    EXPECT_EQ(result.AsInt(), 42);
    EXPECT_FALSE(Reflection::Invoke(recv, "Missing", {}));
    go.SendMessage("Missing", {}, true);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "SendMessage Missing has no receiver"));
}

TEST(EventTest, TokensOwnersAndRemovalDuringInvoke) {
    TestWorld tw;
    Event<int> e;
    int a = 0, b = 0;
    const auto ta = e.Add([&](int v) { a += v; });
    auto& owner = tw.world().CreateGameObject("O");
    e.Add(owner, [&](int v) { b += v; });
    EventToken self = 0;
    self = e.Add([&](int) { e.Remove(self); });
    e.Invoke(1);
    e.Invoke(1);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(e.Count(), 2u);
    Object::DestroyImmediate(&owner);
    e.Remove(ta);
    e.Invoke(1);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    EXPECT_TRUE(e.Empty());
}

}  // namespace
