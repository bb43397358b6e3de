// Every field the game registers for reflection reads back what was set and changes no byte
// of its object outside itself.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cmd/GameRegistration.h"
#include "engine/core/Reflection.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// Gives the byte width that a fixed-size kind must have. Zero marks kinds without one, such as
// strings and enums, which the test leaves out of the width check.
std::size_t WidthOf(FieldKind kind) {
    switch (kind) {
        case FieldKind::Bool:
        case FieldKind::Int8:
        case FieldKind::UInt8:
            return 1;
        case FieldKind::Int16:
        case FieldKind::UInt16:
            return 2;
        case FieldKind::Int32:
        case FieldKind::UInt32:
        case FieldKind::Float:
            return 4;
        case FieldKind::Int64:
        case FieldKind::Double:
            return 8;
        default:
            return 0;
    }
}

// A value of the field's kind that differs from `current` where the kind allows.
std::optional<Value> Another(const FieldInfo& f, const Value& current) {
    // The integer constants lie near the end of each kind's range, so a write through a narrower
    // type or one of the other sign would not read back. 200, for example, does not fit a signed
    // byte, and 60000 does not fit a signed 16-bit field. The second constant serves when the
    // field already holds the first.
    switch (f.kind) {
        case FieldKind::Bool:
            return Value(!current.AsBool());
        case FieldKind::Int8:
            return Value(current.AsInt() == -100 ? -99 : -100);
        case FieldKind::UInt8:
            return Value(current.AsInt() == 200 ? 201 : 200);
        case FieldKind::Int16:
            return Value(current.AsInt() == -30000 ? -29999 : -30000);
        case FieldKind::UInt16:
            return Value(current.AsInt() == 60000 ? 60001 : 60000);
        case FieldKind::Int32:
            return Value(current.AsInt() == -2000000000 ? -1999999999 : -2000000000);
        case FieldKind::UInt32:
            return Value(std::int64_t{current.AsInt() == 4000000000 ? 4000000001 : 4000000000});
        case FieldKind::Int64:
            return Value(current.AsInt() == (std::int64_t{1} << 40) ? std::int64_t{7}
                                                                    : std::int64_t{1} << 40);
        case FieldKind::Float:
        case FieldKind::Double:
            return Value(current.AsDouble() + 1.5);
        case FieldKind::String:
            return Value(current.AsString() + " and a long tail past any small-string buffer");
        case FieldKind::Enum:
            // Takes the first registered entry with a different number. Without entries, or when
            // they all equal the current value, there is nothing to write and the field is
            // skipped.
            if (f.enumEntries)
                for (const EnumEntry& e : *f.enumEntries)
                    if (e.value != current.AsInt())
                        return Value(static_cast<std::int64_t>(e.value));
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

TEST(RegisteredFieldsTest, EveryScalarFieldOfTheGameIsWrittenInPlace) {
    TestWorld tw;
    // Must run before the loop, which walks the registry that this call fills.
    tavimor::RegisterAll();
    int checked = 0;
    for (const TypeInfo* type : Reflection::All()) {
        // A type without a factory cannot be instantiated here, so its fields are reached only
        // through derived types that have one.
        if (!type->create) continue;
        const std::shared_ptr<void> object = type->create();
        auto* bytes = static_cast<unsigned char*>(object.get());
        // Each type lists just the fields it declares, so the walk up the base chain is what
        // reaches the inherited ones.
        for (const TypeInfo* declaring = type; declaring; declaring = declaring->base) {
            // A base part need not start at the object's own address, so field access has to go
            // through the converted pointer.
            void* self = Reflection::Upcast(*type, *declaring, object.get());
            if (!self) break;
            for (const FieldInfo& f : declaring->fields) {
                SCOPED_TRACE(type->name + "." + f.name);
                if (IsIntegerKind(f.kind) || f.kind == FieldKind::Bool ||
                    f.kind == FieldKind::Float || f.kind == FieldKind::Double) {
                    EXPECT_EQ(WidthOf(f.kind), f.size) << "kind of another width";
                }
                const std::optional<Value> value = Another(f, f.Get(self));
                if (!value) continue;
                const auto* at = static_cast<unsigned char*>(f.address(self));
                // Measured from the start of the whole object, also for inherited fields, so that
                // it can index the byte snapshot.
                const auto offset = static_cast<std::size_t>(at - bytes);
                // Stops the test before the byte comparison if the field's span would reach past
                // the object.
                ASSERT_LE(offset + f.size, type->size);
                // Taken after the field has been read and right before the write, so any
                // difference comes from Set alone.
                const std::vector<unsigned char> before(bytes, bytes + type->size);
                f.Set(self, *value);
                // The new value was computed in double and is rounded when stored in a float. With
                // 0.1f + 1.5, an exact comparison could fail, so both sides are narrowed first.
                if (f.kind == FieldKind::Float) {
                    EXPECT_FLOAT_EQ(static_cast<float>(f.Get(self).AsDouble()),
                                    static_cast<float>(value->AsDouble()));
                } else {
                    EXPECT_EQ(f.Get(self), *value);
                }
                for (std::size_t i = 0; i < type->size; ++i) {
                    // A four-byte field at offset 8 may change bytes 8 to 11 and no others.
                    const bool outside = i < offset || i >= offset + f.size;
                    ASSERT_TRUE(!outside || bytes[i] == before[i]) << "byte " << i;
                }
                ++checked;
            }
        }
    }
    // Keeps the test from passing with an empty registry. An inherited field counts once for every
    // created type that has it.
    EXPECT_GT(checked, 100);
}

}  // namespace
