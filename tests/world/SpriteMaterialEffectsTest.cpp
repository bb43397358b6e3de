// Sprite frames, swapped and scrolled textures, owned material copies and alternative sets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "world/visuals/AnimatedMaterials.h"
#include "world/visuals/ManagedMaterial.h"
#include "world/visuals/ManualSpriteAnimation.h"
#include "world/visuals/MaterialChanger.h"

namespace {

// Components that change a renderer's sprite or materials are stepped through time or called
// directly, and the result is read back from the renderer or material. Sprites and materials carry
// telling names, so a test can say which one is in place: frame 2 is "F2", and a copied material
// shows a prefix. Where a component depends on its settings, the object is built inactive and
// switched on only when the fields are filled. Times are chosen so that checks fall clear of a
// change.
std::shared_ptr<const engine::Sprite> Frame(int i) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = "F" + std::to_string(i);
    return s;
}

std::shared_ptr<engine::Material> Named(const std::string& name) {
    auto m = std::make_shared<engine::Material>();
    m->SetName(name);
    return m;
}

// Each call of `Shown` builds a new object and leaves its animation in `last`, so a test can go on
// with the one it sampled most recently.
class SpriteAnimationTest : public ::testing::Test {
  protected:
    // The frame shown at each step of `timeEachFrame` (-1: no sprite), after Play.
    std::vector<int> Shown(int frames, bool pingPong, bool disable, int steps) {
        auto& go = engine::GameObject::Create("Anim");
        go.SetActive(false);
        go.AddComponent<engine::SpriteRenderer>();
        auto& anim = go.AddComponent<ManualSpriteAnimation>();
        for (int i = 0; i < frames; ++i)
            anim.sprites.push_back(Frame(i));
        anim.timeEachFrame = 0.1f;
        anim.isPingPong = pingPong;
        anim.disableWhenComplete = disable;
        go.SetActive(true);
        anim.Play();
        tw.StepSeconds(0.05, 0.001);  // sample in the middle of each frame
        std::vector<int> shown;
        for (int s = 0; s < steps; ++s) {
            const auto& sprite = go.GetComponent<engine::SpriteRenderer>()->sprite();
            // Drops the leading "F" and reads the rest as the frame number, so "F2" gives 2.
            shown.push_back(sprite ? std::stoi(sprite->name.substr(1)) : -1);
            tw.StepSeconds(0.1, 0.001);
        }
        last = &anim;
        return shown;
    }
    engine::TestWorld tw;
    ManualSpriteAnimation* last = nullptr;
};

TEST_F(SpriteAnimationTest, FramesLoopPingPongOrEndAfterOnePass) {
    // A round takes seven steps, 0 1 2 3 2 1 0, and the next begins with 0 again. The first frame
    // therefore shows twice in a row at the seam, the top one only once. Fifteen samples cover two
    // rounds and one step.
    EXPECT_EQ(Shown(4, true, false, 15),
              (std::vector<int>{0, 1, 2, 3, 2, 1, 0, 0, 1, 2, 3, 2, 1, 0, 0}));
    // With a single frame there is nothing to turn back to; the index must stay at 0.
    EXPECT_EQ(Shown(1, true, false, 4), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Shown(3, false, false, 7), (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
    // One pass: the last frame is never seen, and Play starts again from the first.
    EXPECT_EQ(Shown(3, false, true, 5), (std::vector<int>{0, 1, -1, -1, -1}));
    last->Play();
    EXPECT_EQ(last->GetComponent<engine::SpriteRenderer>()->sprite()->name, "F0");
    // A paused game holds the frame.
    engine::Time::SetTimeScale(0);
    // Ten frames' worth of time, none of which may count at time scale 0.
    tw.StepSeconds(1);
    EXPECT_EQ(last->GetComponent<engine::SpriteRenderer>()->sprite()->name, "F0");
    engine::Time::SetTimeScale(1);
}

TEST(AnimatedMaterialsTest, TexturesSwapAtTheirRateAndOffsetsScroll) {
    engine::TestWorld tw;
    auto& go = engine::GameObject::Create("Water");
    go.SetActive(false);
    auto& sr = go.AddComponent<engine::SpriteRenderer>();
    auto material = Named("Water");
    sr.SetSharedMaterial(material);
    auto& swap = go.AddComponent<AnimateSwapTextures>();
    swap.textures = {Frame(0), Frame(1), Frame(2)};
    swap.textureName = "_Detail";
    swap.fps = 10;
    auto& scroll = go.AddComponent<AnimateTextureOffset>();
    scroll.speed = {0.5f, 0};
    go.SetActive(true);
    // The first step is kept apart: it sets the first picture, and the counting of swaps and
    // scrolling begins after it.
    tw.Step(1, 0.03);
    EXPECT_EQ(material->mainTexture()->name, "F0");  // the first through the main texture
    std::vector<int> swappedAt;
    const float offset0 = material->mainTextureOffset().x;
    for (int f = 1; f <= 12; ++f) {
        const auto before = material->GetTexture("_Detail");
        tw.Step(1, 0.03);
        // Compares pointers, so a swap is noticed whichever picture comes.
        if (material->GetTexture("_Detail") != before) swappedAt.push_back(f);
    }
    // Every fourth frame: 0.12 s reaches 0.1 s, and the time beyond is dropped.
    ASSERT_EQ(swappedAt.size(), 3u);
    // If the time beyond were carried over, 0.02 s would remain and the next swap would come after
    // three frames, at 0.11 s.
    EXPECT_EQ(swappedAt[1] - swappedAt[0], 4);
    EXPECT_EQ(swappedAt[2] - swappedAt[1], 4);
    EXPECT_EQ(material->GetTexture("_Detail")->name, "F0");  // 1, 2, then round to 0
    // Twelve steps of 0.03 s at speed 0.5 make 0.18; the offset of the first step is taken off.
    EXPECT_NEAR(material->mainTextureOffset().x - offset0, 0.5f * 0.03f * 12, 1e-4f);
}

TEST(ManagedMaterialTest, CopiesAreOwnedMadeOnceAndDroppedWhenReplaced) {
    engine::TestWorld tw;
    auto& sr = engine::GameObject::Create("Cat").AddComponent<engine::SpriteRenderer>();
    sr.SetSharedMaterials({Named("A"), Named("B")});
    const MaterialList copies = RendererExtension::GetManagedMaterials(sr);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->name(), "@A");
    EXPECT_EQ(copies[1]->name(), "@B");
    EXPECT_EQ(sr.sharedMaterials(), copies);
    // A second call returns the same copies. Copying again would give new pointers and leave the
    // first ones unused.
    EXPECT_EQ(RendererExtension::GetManagedMaterials(sr), copies);
    // A weak pointer watches the copy without adding to the use count checked below.
    const std::weak_ptr<engine::Material> first = copies[0];
    const auto outside = Named("Outside");
    // Setting a material from outside makes the component let go of its copies; the new one is
    // used as it is, not copied.
    RendererExtension::SetManagedMaterial(sr, outside);
    EXPECT_EQ(sr.sharedMaterial(), outside);
    EXPECT_TRUE(sr.GetComponent<ManagedMaterial>()->_materials.empty());
    EXPECT_EQ(first.use_count(), 1);  // only this test's copy list holds it now
    // Nothing to copy: nothing comes back.
    sr.SetSharedMaterials({});
    EXPECT_TRUE(RendererExtension::GetManagedMaterials(sr).empty());
}

TEST(MaterialChangerTest, AlternativeSetsAreMadeOnceAndSwitchBack) {
    engine::TestWorld tw;
    // The alternates are asked for by shader name, so the names are registered first.
    engine::Shader::Register("Custom/Ghost");
    engine::Shader::Register("Custom/Other");
    auto& go = engine::GameObject::Create("Wall");
    go.SetActive(false);
    auto& sr = go.AddComponent<engine::SpriteRenderer>();
    const auto original = Named("Brick");
    sr.SetSharedMaterials({original});
    auto& changer = go.AddComponent<MaterialChanger>();
    go.SetActive(true);

    changer.ShowWall();  // nothing known yet
    EXPECT_EQ(sr.sharedMaterial(), original);
    const auto ghost = changer.GetAlternates("Ghost", "Custom/Ghost");
    ASSERT_EQ(ghost.size(), 1u);
    EXPECT_EQ(ghost[0]->name(), "# Brick");
    EXPECT_EQ(ghost[0]->shader()->name(), "Custom/Ghost");
    // The set is remembered under its first name alone: asking again with another shader returns
    // the set already made.
    EXPECT_EQ(changer.GetAlternates("Ghost", "Custom/Other"), ghost);
    changer.SetAlternate("Ghost");
    EXPECT_EQ(sr.sharedMaterial(), ghost[0]);
    changer.ShowWall();
    EXPECT_EQ(sr.sharedMaterial(), original);
    // `ShowWall` doesn't forget the chosen set, so this brings the ghost back, while
    // `RestoreMaterial` below returns to the original.
    changer.RestoreWall();
    EXPECT_EQ(sr.sharedMaterial(), ghost[0]);
    changer.RestoreMaterial();
    EXPECT_EQ(sr.sharedMaterial(), original);
    EXPECT_TRUE(changer.CanChangeMaterial());
    // The static form takes any object; one without a renderer has nothing to change.
    EXPECT_FALSE(MaterialChanger::CanChangeMaterial(engine::GameObject::Create("Bare")));
}

}  // namespace
