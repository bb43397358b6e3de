/*
 * Checks the enum tables, reflected fields and methods, and events. Types are registered with
 * Reflect first, then reached by name through TypeInfo, Reflection::Invoke or SendMessage, with
 * arguments and results carried in a Value. The width tests write integers through FieldInfo and
 * look at the raw bytes of the record around them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace sample {
// Names without a number count on from the one before: Apple is 1 and Plum is 6.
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

// Has to run before a lookup or call by name. Fields are listed in the order in which AllFields is
// expected to return them.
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
    // A number without a name is printed as digits.
    EXPECT_EQ(EnumName(static_cast<Fruit>(42)), "42");
    EXPECT_EQ(EnumTryParse<Fruit>("Plum"), Fruit::Plum);
    // Case matters unless the second argument is true.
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
    // Set converts to the field's type: a name becomes the enum value, and the double below
    // becomes a float.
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
    // The last argument asks for a warning when no component has the method; Invoke above just
    // returns false.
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
    // Declared ahead of the handler, which holds it by reference and reads the token only when
    // invoked, after Add has filled it in.
    EventToken self = 0;
    self = e.Add([&](int) { e.Remove(self); });
    // All three handlers run and the last removes itself; the second Invoke reaches the other two,
    // so a and b are 2 and Count is 2.
    e.Invoke(1);
    e.Invoke(1);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(e.Count(), 2u);
    // The handler added with an owner goes with that owner, so only ta is left to remove by hand
    // before the event is empty.
    Object::DestroyImmediate(&owner);
    e.Remove(ta);
    e.Invoke(1);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    EXPECT_TRUE(e.Empty());
}

}  // namespace

namespace widths {
// 250 does not fit a signed byte, where it would read back as -6, so the enum's unsigned base type
// has to be respected.
enum class Small : std::uint8_t { Low = 1, High = 250 };

// Fields of every served width, side by side, so a write too wide would spill into the next.
struct Packed {
    std::uint8_t u8 = 0;
    std::int8_t i8 = 0;
    std::int16_t i16 = 0;
    std::uint16_t u16 = 0;
    Small small = Small::Low;
    std::int8_t after = 0;
    std::uint32_t u32 = 0;
    std::int32_t i32 = 0;
    std::int64_t i64 = 0;
};
}  // namespace widths

namespace {

TEST(ReflectionWidthTest, EachIntegerFieldIsWrittenAtItsOwnWidth) {
    using widths::Packed;
    Reflect<Packed>("Packed")
        .Field("u8", &Packed::u8)
        .Field("i8", &Packed::i8)
        .Field("i16", &Packed::i16)
        .Field("u16", &Packed::u16)
        .Field("small", &Packed::small)
        .Field("after", &Packed::after)
        .Field("u32", &Packed::u32)
        .Field("i32", &Packed::i32)
        .Field("i64", &Packed::i64);
    const TypeInfo& type = *Reflection::Of<Packed>();
    struct Case {
        const char* field;
        FieldKind kind;
        std::int64_t value;
    };
    // The values need their field's full width and sign: 200 is too big for int8, 60000 for int16,
    // 4000000000 for int32, and the last needs more than 32 bits.
    const Case cases[] = {
        {"u8", FieldKind::UInt8, 200},
        {"i8", FieldKind::Int8, -100},
        {"i16", FieldKind::Int16, -30000},
        {"u16", FieldKind::UInt16, 60000},
        {"small", FieldKind::Enum, 250},
        {"after", FieldKind::Int8, 77},
        {"u32", FieldKind::UInt32, 4000000000},
        {"i32", FieldKind::Int32, -2000000000},
        {"i64", FieldKind::Int64, -(std::int64_t{1} << 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const FieldInfo* f = type.FindField(c.field);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->kind, c.kind);
        Packed p;
        // Every other byte of the record holds a marker that a spilled write would change.
        auto* bytes = reinterpret_cast<unsigned char*>(&p);
        std::memset(bytes, 0xA5, sizeof p);
        f->Set(&p, Value(c.value));
        EXPECT_EQ(f->Get(&p).AsInt(), c.value);
        // Where the field starts within the record, taken from the address that reflection itself
        // uses for the write.
        const auto offset =
            static_cast<std::size_t>(static_cast<unsigned char*>(f->address(&p)) - bytes);
        for (std::size_t i = 0; i < sizeof p; ++i) {
            // Bytes of the field may hold anything; one outside it must still be the marker. For a
            // 2-byte field at offset 2, bytes 2 and 3 are exempt.
            const bool outside = i < offset || i >= offset + f->size;
            EXPECT_TRUE(!outside || bytes[i] == 0xA5) << "byte " << i;
        }
    }
}

TEST(ReflectionWidthTest, ANumberAFieldCannotHoldIsRefusedAndChangesNothing) {
    using widths::Packed;
    // Registers what it needs itself, so the test can also run alone.
    Reflect<Packed>("Packed").Field("u8", &Packed::u8).Field("i16", &Packed::i16);
    const TypeInfo& type = *Reflection::Of<Packed>();
    Packed p;
    p.u8 = 9;
    p.i16 = 9;
    // Just past either end of uint8, which holds 0 to 255; 40000 below is over int16's 32767. The
    // check must come before the write, as both fields keep their 9.
    EXPECT_THROW(type.FindField("u8")->Set(&p, Value(256)), std::out_of_range);
    EXPECT_THROW(type.FindField("u8")->Set(&p, Value(-1)), std::out_of_range);
    EXPECT_THROW(type.FindField("i16")->Set(&p, Value(40000)), std::out_of_range);
    EXPECT_EQ(p.u8, 9);
    EXPECT_EQ(p.i16, 9);
}

}  // namespace
