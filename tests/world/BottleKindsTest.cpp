/*
 * Checks how a bottle kind is turned into a template name, and two rules of the record that
 * describes a bottle. One test compares names by kind and looks at the shared cat list; the other
 * feeds type numbers to the cat-style rule and reads the defaults of a fresh record.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/testing/TestWorld.h"
#include "records/BottleData.h"
#include "records/BottlePrefabName.h"

namespace {

TEST(BottleKindsTest, TemplateNamesByKind) {
    engine::TestWorld world;  // a manual clock: the tick stands still between calls
    EXPECT_EQ(BottlePrefabName::GetBottle(BottleType::Dog),
              BottlePrefabName::GetBottle(BottleType::Dog));
    EXPECT_EQ(BottlePrefabName::GetBottle(BottleType::Frenzy), "bottleFrenzy");
    EXPECT_EQ(BottlePrefabName::GetBottle(BottleType::MeoTruiLong), "bottleMeoTruiLong");
    EXPECT_EQ(BottlePrefabName::GetBottle(BottleType::MinusBomb), "bottleLiquidBoom5b");
    EXPECT_EQ(BottlePrefabName::GetBottle(BottleType::None), "");
    // 26 lies just past 25, the last kind number the template tests walk, and yields an empty name
    // as None does.
    EXPECT_EQ(BottlePrefabName::GetBottle(static_cast<BottleType>(26)), "");
    const auto& dogs = BottlePrefabName::bottleDogs;
    EXPECT_NE(std::find(dogs.begin(), dogs.end(), BottlePrefabName::BottleDog()), dogs.end());

    const auto& cats = BottlePrefabName::AllCat();
    EXPECT_EQ(cats.size(), 15u);
    EXPECT_EQ(cats.front(), "bottleClock_Red");
    // Compares addresses, not contents: repeated calls must hand back the same list object.
    EXPECT_EQ(&cats, &BottlePrefabName::AllCat());
}

TEST(BottleKindsTest, CatStyleAndDefaults) {
    struct Case {
        int type;
        bool isEffect;
        bool expected;
    };
    // 17 and 20 flip with the flag: false when isEffect is true, true when it is false.
    for (const Case c :
         {Case{11, true, true}, Case{16, true, true}, Case{22, true, true}, Case{17, true, false},
          Case{20, true, false}, Case{17, false, true}, Case{20, false, true},
          Case{1, false, false}, Case{-1, false, false}, Case{23, false, false}}) {
        EXPECT_EQ(BottleData::IsTavimorStyle(static_cast<BottleType>(c.type), c.isEffect),
                  c.expected)
            << c.type << " " << c.isEffect;
    }
    const BottleData d;
    EXPECT_EQ(d.type, BottleType::MeoXanh);
    EXPECT_EQ(d.rate, 1.0f);
}

}  // namespace
