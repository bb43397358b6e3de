/*
 * Checks the text dump of an object: fields come out in registration order, strings quoted, lists
 * in brackets and nested objects indented one level deeper. The dumper knows only what was
 * registered for reflection, so registration has to come before Write.
 */
#include "framework/ObjectDumper.h"

#include <gtest/gtest.h>

namespace {
struct Wheel {
    float size = 0.5f;
};
struct Cart {
    int id = 7;
    std::string name = "red";
    std::vector<int> loads{1, 2};
    Wheel front;
};
}  // namespace

TEST(ObjectDumper, WritesFieldsAndNestedObjects) {
    engine::Reflect<Wheel>("Wheel").Field("size", &Wheel::size);
    engine::Reflect<Cart>("Cart")
        .Field("id", &Cart::id)
        .Field("name", &Cart::name)
        .Field("loads", &Cart::loads)
        .Field("front", &Cart::front);
    EXPECT_EQ(
        GFramework::ObjectDumper::Write(Cart{}),
        "Cart\n  id: 7\n  name: \"red\"\n  loads: [1, 2]\n  front:\n    Wheel\n      size: 0.5\n");
    // The second argument limits the depth; at 0 only the class name is left.
    EXPECT_EQ(GFramework::ObjectDumper::Write(Cart{}, 0), "Cart\n");
    struct Unknown {};
    EXPECT_EQ(GFramework::ObjectDumper::Write(Unknown{}), "Unknown { }\n");
}
