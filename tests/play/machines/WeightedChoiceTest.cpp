/*
 * Checks how the machine controller picks bottle kinds and effects. BottleForDraw maps a given
 * draw to a kind, so its bands are tested draw by draw, while RandomBottle and RandomEffect draw
 * for themselves and are tested by their shares over many calls. RandomEffect also depends on the
 * level controller's configuration, and a running frenzy overrides both choices. Tests that hand a
 * local level record to the controller take it back before they end.
 */
#include <map>

#include "play/effects/FrenzyEffect.h"
#include "play/effects/ThrowEffect.h"
#include "play/machines/EffectContainer.h"
#include "tests/play/machines/MachineFixture.h"

namespace machines_test {
namespace {

// The weights add up to 4, so the kinds take 25, 25 and 50 points, with their bands in list order.
std::vector<BottleData> CatDogBomb() {
    return {BottleData{BottleType::MeoXanh, 1}, BottleData{BottleType::Dog, 1},
            BottleData{BottleType::Bomb, 2}};
}

TEST(WeightedChoiceTest, BandsOverEveryDraw) {
    Field f;
    f.machines->InitBottles(CatDogBomb());
    std::map<BottleType, int> count;
    for (int a = 0; a < 100; ++a)
        ++count[f.machines->BottleForDraw(a, false)];
    // Bands (0, 25], (25, 50], (50, 100]: the draw 0 lies in none and falls back to MeoXanh.
    EXPECT_EQ(count[BottleType::MeoXanh], 26);
    EXPECT_EQ(count[BottleType::Dog], 25);
    EXPECT_EQ(count[BottleType::Bomb], 49);
    EXPECT_EQ(f.machines->BottleForDraw(0, false), BottleType::MeoXanh);
    // The upper end of a band belongs to it: 25 is still the first kind, and 26 begins the second.
    EXPECT_EQ(f.machines->BottleForDraw(25, false), BottleType::MeoXanh);
    EXPECT_EQ(f.machines->BottleForDraw(26, false), BottleType::Dog);
    // The draws stop at 99, so the last band holds 51 to 99. That is why it counts 49 and not 50.
    EXPECT_EQ(f.machines->BottleForDraw(99, false), BottleType::Bomb);
    // During a frenzy the non-cats fall back to MeoXanh.
    for (int a = 0; a < 100; ++a)
        EXPECT_EQ(f.machines->BottleForDraw(a, true), BottleType::MeoXanh) << a;
}

TEST(WeightedChoiceTest, SharesOverManySeededDraws) {
    // A fixed seed makes the draws repeat, so the tolerances below cannot fail by chance from one
    // run to the next.
    Field f(2024);
    f.machines->InitBottles(CatDogBomb());
    std::map<BottleType, int> count;
    // With 20000 draws a share near 50 % has a standard deviation of about 0.35 points, so a
    // tolerance of 1 is close to three of them.
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i)
        ++count[f.machines->RandomBottle()];
    auto share = [&](BottleType t) { return 100.0 * count[t] / kDraws; };
    // Weights 1/1/2 give 25/25/50 %, with the draw 0 moving one point to the first kind.
    EXPECT_NEAR(share(BottleType::MeoXanh), 26.0, 1.0);
    EXPECT_NEAR(share(BottleType::Dog), 25.0, 1.0);
    EXPECT_NEAR(share(BottleType::Bomb), 49.0, 1.0);
    // The bands make this sum 51, and the 1.5 leaves room for that extra point.
    EXPECT_NEAR(share(BottleType::MeoXanh) + share(BottleType::Dog), 50.0, 1.5);
}

TEST(WeightedChoiceTest, EmptyListsAndNoLevelController) {
    Field f;
    f.machines->InitBottles({});
    EXPECT_EQ(f.machines->RandomBottle(), BottleType::MeoXanh);
    f.machines->InitEffect({eBottleEffect::Lighting});
    EXPECT_EQ(f.machines->RandomEffect(), eBottleEffect::none);  // no level controller
}

TEST(WeightedChoiceTest, EffectRateAgainstDrawsUpTo100) {
    Field f(5);
    auto& gpm = engine::GameObject::Create("GamePlayManager").AddComponent<GamePlayManager>();
    ConfigLevelRecord level;
    gpm.levelConfig = &level;
    f.machines->InitEffect({eBottleEffect::Lighting, eBottleEffect::Neon});
    // The comparison with the rate is strict, so at rate 0 even the lowest draw attaches nothing.
    level.effectsRate = 0;
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(f.machines->RandomEffect(), eBottleEffect::none);
    level.effectsRate = 50;
    int attached = 0;
    for (int i = 0; i < 10000; ++i)
        attached += f.machines->RandomEffect() != eBottleEffect::none;
    // Dividing the hits out of 10000 by 100 gives percent. 50 of 101 possible values is about 49.5
    // %.
    EXPECT_NEAR(attached / 100.0, 50.0 * 100 / 101, 1.5);  // r in 0..100 below 50
    // level is a local that is destroyed before f, so the controller must not keep its address.
    gpm.levelConfig = nullptr;
}

TEST(WeightedChoiceTest, AFrenzyChoosesCatsOnlyAndNoEffects) {
    Field f;
    auto& gpm = engine::GameObject::Create("GamePlayManager").AddComponent<GamePlayManager>();
    gpm.isRun = true;
    ConfigLevelRecord level;
    // At this rate nearly every draw would attach an effect, so 300 results of none can only come
    // from the frenzy.
    level.effectsRate = 100;
    gpm.levelConfig = &level;
    gpm.machineController = f.machines;
    EffectContainer& effects = assets::scenes::AddEffectContainer(*f.machines);
    ThrowEffect& registry = assets::scenes::AddThrowEffect(effects, {});
    f.tw.Step();
    f.machines->InitBottles(CatDogBomb());
    f.machines->InitEffect({eBottleEffect::Lighting});
    registry.Throw(EffectID::Frenzy);
    f.tw.Step();
    // Makes sure the frenzy is really running, since the loop is about its influence on the draws.
    ASSERT_GT(registry.GetEffect(EffectID::Frenzy)->Duration(), 0);
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(f.machines->RandomBottle(), BottleType::MeoXanh);
        ASSERT_EQ(f.machines->RandomEffect(), eBottleEffect::none);
    }
    gpm.levelConfig = nullptr;
}

}  // namespace
}  // namespace machines_test
