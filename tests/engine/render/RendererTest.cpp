/*
 * Checks renderer components on objects in a TestWorld: when two sprite renderers share a material
 * and when one gets its own, how sorting layers compare, how tweens reach colours, and how a trail
 * gains and loses points. The tween and trail tests step the world by fixed amounts, so their
 * expected values follow from the steps taken before them.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

TEST(Renderer, SharedMaterialsCopiesAndSortingLayers) {
    TestWorld tw;
    GameObject& go = tw.world().CreateGameObject("glow");
    SpriteRenderer& a = go.AddComponent<SpriteRenderer>();
    SpriteRenderer& b = tw.world().CreateGameObject("other").AddComponent<SpriteRenderer>();
    ASSERT_NE(a.sharedMaterial(), nullptr);
    EXPECT_EQ(a.sharedMaterial(), b.sharedMaterial());
    // Asking for material() gives this renderer its own instance, and asking again returns the
    // same one. The tint therefore stays off the shared material that b still uses.
    auto own = a.material();
    own->SetColor(Color::red());
    EXPECT_EQ(a.material(), own);
    EXPECT_NE(b.sharedMaterial()->color(), Color::red());
    EXPECT_EQ(own->name(), "Sprites/Default (Instance)");

    Material copy(*own);
    copy.SetMainTextureOffset({0.5f, 0});
    EXPECT_EQ(copy.color(), Color::red());
    EXPECT_EQ(own->mainTextureOffset(), Vector2(0, 0));
    EXPECT_EQ(Shader::Find("No/Such"), nullptr);

    SortingLayer::SetLayers({"Background", "Default", "Ingame"});
    EXPECT_LT(SortingLayer::GetLayerValueFromName("Default"),
              SortingLayer::GetLayerValueFromName("Ingame"));
    // An unknown layer name is not an error: it sorts where Default does.
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Nope"),
              SortingLayer::GetLayerValueFromName("Default"));
    // The layer list is static rather than part of the world, so the three names would otherwise
    // still be set for later tests.
    SortingLayer::SetLayers({});
}

TEST(Renderer, SpriteAndTextColoursTweenLikeAnyColourTarget) {
    TestWorld tw;
    tw.Step();
    GameObject& go = tw.world().CreateGameObject("label");
    SpriteRenderer& sr = go.AddComponent<SpriteRenderer>();
    TextMesh& text = go.AddComponent<TextMesh>();
    Tweens::Fade(sr, 0.0f, 0.5f).SetUnscaled();
    Tweens::ColorTo(text, Color::red(), 0.5f);
    // Six steps of 0.1 s pass the 0.5 s end of both tweens, so the colours must sit exactly on
    // their end values.
    tw.StepSeconds(0.6, 0.1);
    EXPECT_FLOAT_EQ(sr.color().a, 0.0f);
    EXPECT_EQ(text.color(), Color::red());
    EXPECT_EQ(Tweens::Kill(sr), 0);  // identity is the renderer, and its tween is done
}

TEST(Renderer, TrailRecordsMovesAndForgetsOldPoints) {
    TestWorld tw;
    tw.Step();
    GameObject& finger = tw.world().CreateGameObject("trail");
    TrailRenderer& trail = finger.AddComponent<TrailRenderer>();
    trail.time = 0.25f;
    trail.SetSortingLayerName("Ingame");
    trail.SetSortingOrder(99);
    // Points are laid down at x = 0, 1 and 2, one step of 0.1 s apart. After the fourth step they
    // are 0.3, 0.2 and 0.1 s old, so with a lifetime of 0.25 s only the first has gone and x = 1
    // becomes point 0.
    for (int i = 0; i < 3; ++i) {
        finger.transform().SetPosition({static_cast<float>(i), 0, 0});
        tw.Step(1, 0.1);
    }
    EXPECT_EQ(trail.positionCount(), 3);
    tw.Step(1, 0.1);  // standing still adds nothing; the oldest point ages out
    EXPECT_EQ(trail.positionCount(), 2);
    EXPECT_EQ(trail.GetPosition(0), Vector3(1, 0, 0));
    // Deactivating the object empties the trail at once, with no step in between.
    finger.SetActive(false);
    EXPECT_EQ(trail.positionCount(), 0);
}

}  // namespace
