/*
 * Gives a renderer materials whose shaders are separate objects, one with a name that can be found
 * and one without, then lets ReApplyShaders look each up by name during a world step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/ReApplyShaders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"

TEST(ReApplyShaders, RebindsEachSharedMaterialsShaderByName) {
    engine::TestWorld tw;
    auto& art = tw.world().CreateGameObject("Art");
    auto& renderer = art.AddComponent<engine::SpriteRenderer>();
    const auto stale = std::make_shared<const engine::Shader>("Sprites/Default");
    const auto unknown = std::make_shared<const engine::Shader>("Legacy/Gone");
    auto known = std::make_shared<engine::Material>(stale);
    auto lost = std::make_shared<engine::Material>(unknown);
    // The null material, like the null renderer below, must be passed over without stopping the
    // work on the others.
    renderer.SetSharedMaterials({known, lost, nullptr});

    auto& fixer = tw.world().CreateGameObject("Fixer").AddComponent<ReApplyShaders>();
    fixer.renderers = {engine::Ref<engine::Renderer>(renderer), nullptr};
    tw.Step();

    ASSERT_NE(known->shader(), nullptr);
    // Shared pointers compare by object, so this holds only if the shader was replaced by another
    // one of the same name.
    EXPECT_NE(known->shader(), stale);  // found again by name
    EXPECT_EQ(known->shader()->name(), "Sprites/Default");
    EXPECT_EQ(lost->shader(), unknown);  // not in this build: kept
    EXPECT_TRUE(tw.log().Contains("Shader 'Legacy/Gone' not found"));
    // One name is recorded per material slot, with an empty string for the null material; the null
    // renderer adds no entry.
    EXPECT_EQ(fixer.shaders, (std::vector<std::string>{"Sprites/Default", "Legacy/Gone", ""}));
}
