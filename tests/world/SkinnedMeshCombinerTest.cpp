// Skinned parts merged into one mesh: vertex blocks, triangle offsets, bones by mode, weights
// pointing at the merged bones, and sources that cannot be merged left alone.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "world/visuals/SkinnedMeshCombinerUtility.h"
#include "world/visuals/SkinnedMeshesCombiner.h"

namespace {

using engine::BoneWeight;
using engine::Matrix4x4;
using engine::SkinnedMeshRenderer;
using Util = SkinnedMeshCombinerUtility;

class SkinnedMeshCombinerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& skeleton = engine::GameObject::Create("Skeleton");
        for (int i = 0; i < 20; ++i) {
            auto& bone = engine::GameObject::Create("Bone" + std::to_string(i));
            bone.transform().SetParent(&skeleton.transform(), false);
            skeleton_.emplace_back(&bone.transform());
        }
        target = &engine::GameObject::Create("Body").AddComponent<SkinnedMeshRenderer>();
    }

    // A part of `vertices` vertices in one triangle fan, skinned to the whole skeleton: vertex
    // v is weighted to bone v % 20.
    SkinnedMeshRenderer& Part(const char* name, int vertices, float poseShift = 0) {
        auto mesh = std::make_shared<engine::Mesh>();
        std::vector<engine::Vector3> positions;
        std::vector<BoneWeight> weights;
        for (int v = 0; v < vertices; ++v) {
            positions.push_back({static_cast<float>(v), 0, 0});
            BoneWeight w;
            w.boneIndex0 = v % 20;
            w.boneIndex1 = (v + 1) % 20;
            w.weight0 = 0.75f;
            w.weight1 = 0.25f;
            weights.push_back(w);
        }
        std::vector<std::int32_t> triangles;
        for (int v = 1; v + 1 < vertices; ++v)
            triangles.insert(triangles.end(), {0, v, v + 1});
        mesh->SetVertices(positions);
        mesh->SetBoneWeights(weights);
        mesh->SetTriangles(triangles);
        std::vector<Matrix4x4> poses(20);
        poses[3].columns[3].x = poseShift;  // bone 3 bound elsewhere when shifted
        mesh->SetBindposes(poses);
        auto& r = engine::GameObject::Create(name).AddComponent<SkinnedMeshRenderer>();
        r.sharedMesh = mesh;
        r.bones = skeleton_;
        r.SetSharedMaterials({std::make_shared<engine::Material>()});
        return r;
    }

    engine::TestWorld tw;
    std::vector<engine::Ref<engine::Transform>> skeleton_;
    SkinnedMeshRenderer* target = nullptr;
};

TEST_F(SkinnedMeshCombinerTest, PartsBecomeOneMeshWithASubMeshEach) {
    Util util(Util::CombineMode::DuplicateBoneBindpose, Util::EndCombine::Nothing, 2000, 64);
    util.Combine(*target, {&Part("Legs", 100), &Part("Body", 50), &Part("Hat", 10)});
    const engine::Mesh& mesh = *target->sharedMesh;
    EXPECT_EQ(mesh.name, "Combined Mesh");
    EXPECT_EQ(mesh.vertexCount(), 160);
    ASSERT_EQ(mesh.subMeshCount(), 3);
    const int starts[] = {0, 100, 150};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(mesh.GetTriangles(i).front(), starts[i]) << i;
    EXPECT_EQ(mesh.GetTriangles(2).back(), 159);
    EXPECT_EQ(mesh.vertices()[100].x, 0);  // the body's own first vertex
    EXPECT_EQ(mesh.boneWeights().size(), 160u);
    EXPECT_EQ(mesh.normals().size(), 160u);  // absent channels come out zero
    EXPECT_EQ(target->sharedMaterials().size(), 3u);
}

TEST_F(SkinnedMeshCombinerTest, BonesAreSharedAsTheModeSays) {
    const struct {
        Util::CombineMode mode;
        float shift;
        int bones;
        int secondWeightOfVertex0;  // where the second part's vertex 0 points
        int secondWeightOfVertex3;
    } cases[] = {
        {Util::CombineMode::DuplicateBoneBindpose, 0, 40, 20, 23},
        {Util::CombineMode::SharedBoneBindpose, 0, 20, 0, 3},
        {Util::CombineMode::SharedBoneBindpose, 1, 20, 0, 3},  // keeps the first part's pose
        {Util::CombineMode::CalculateOverlappedBoneBindpose, 0, 20, 0, 3},
        {Util::CombineMode::CalculateOverlappedBoneBindpose, 1, 21, 0, 20},
    };
    for (const auto& c : cases) {
        Util util(c.mode, Util::EndCombine::Nothing, 2000, 64);
        util.Combine(*target, {&Part("Body", 8), &Part("Arms", 8, c.shift)});
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + static_cast<int>(c.shift));
        EXPECT_EQ(target->bones.size(), static_cast<std::size_t>(c.bones));
        EXPECT_EQ(target->sharedMesh->bindposes().size(), static_cast<std::size_t>(c.bones));
        const auto& w = target->sharedMesh->boneWeights();
        ASSERT_EQ(w.size(), 16u);
        EXPECT_EQ(w[3].boneIndex0, 3);  // the first part is unchanged
        EXPECT_EQ(w[8].boneIndex0, c.secondWeightOfVertex0);
        EXPECT_EQ(w[11].boneIndex0, c.secondWeightOfVertex3);
        EXPECT_EQ(w[11].weight0, 0.75f);
        EXPECT_EQ(w[11].weight1, 0.25f);
        EXPECT_EQ(target->bones[static_cast<std::size_t>(w[11].boneIndex0)].get(),
                  skeleton_[3].get());
    }
}

// The two translations on their own: through the shared-bone map, and through the bind-pose
// groups, where a bone bound elsewhere than any entry falls to 0.
TEST_F(SkinnedMeshCombinerTest, BoneIndexesTranslateThroughTheModesLookup) {
    BoneWeight w;
    w.boneIndex0 = 2;
    w.boneIndex1 = 5;
    w.weight0 = 0.6f;
    w.weight1 = 0.4f;
    const std::map<const engine::Transform*, int> lookup = {{skeleton_[2].get(), 7},
                                                            {skeleton_[5].get(), 1}};
    const std::vector<Matrix4x4> poses(20);
    BoneWeight moved = Util::RecalculateBoneIndexes(w, lookup, skeleton_, poses);
    EXPECT_EQ(moved.boneIndex0, 7);
    EXPECT_EQ(moved.boneIndex1, 1);
    EXPECT_EQ(moved.weight0, 0.6f);
    EXPECT_EQ(moved.weight1, 0.4f);

    Util::SharedBoneBindposeGroups groups;
    groups.Create(skeleton_[2].get(), poses[2], 4);
    Matrix4x4 other;
    other.columns[3].x = 1;
    groups.Create(skeleton_[5].get(), other, 9);
    moved = Util::RecalculateBoneIndexes(w, groups, skeleton_, poses);
    EXPECT_EQ(moved.boneIndex0, 4);
    EXPECT_EQ(moved.boneIndex1, 0);
    EXPECT_EQ(moved.weight1, 0.4f);

    // The hint properties are the caller's; the constructor leaves them unset.
    Util util(Util::CombineMode::SharedBoneBindpose, Util::EndCombine::Nothing, 2000, 64);
    EXPECT_EQ(util.maxVertexHint, 0);
    EXPECT_EQ(util.maxBoneHint, 0);
    EXPECT_GE(util.boneWeights.capacity(), 2000u);
}

TEST_F(SkinnedMeshCombinerTest, SourcesEndAsToldAndBrokenOnesAreLeftOut) {
    SkinnedMeshRenderer& good = Part("Body", 6);
    SkinnedMeshRenderer& broken = Part("Cape", 6);
    broken.sharedMesh->SetBindposes(std::vector<Matrix4x4>(5));  // fewer poses than bones
    SkinnedMeshRenderer& hidden = Part("Hat", 6);
    Util util(Util::CombineMode::SharedBoneBindpose, Util::EndCombine::DeactiveChild, 2000, 64);
    util.Combine(*target, {&good, &broken, &hidden});
    EXPECT_EQ(target->sharedMesh->vertexCount(), 12);
    EXPECT_EQ(target->sharedMesh->subMeshCount(), 2);
    EXPECT_FALSE(good.gameObject().activeSelf());
    EXPECT_TRUE(broken.gameObject().activeSelf());
    EXPECT_FALSE(hidden.gameObject().activeSelf());

    // A source of two sub-meshes brings its vertices and weights once; both sub-meshes index
    // that one block.
    SkinnedMeshRenderer& two = Part("Coat", 6);
    two.sharedMesh->SetTriangles({0, 4, 5}, 1);
    Util again(Util::CombineMode::DuplicateBoneBindpose, Util::EndCombine::DisableRenderer, 2000,
               64);
    again.Combine(*target, {&Part("Head", 4), &two});
    const engine::Mesh& mesh = *target->sharedMesh;
    EXPECT_EQ(mesh.vertexCount(), 10);
    EXPECT_EQ(mesh.boneWeights().size(), 10u);
    ASSERT_EQ(mesh.subMeshCount(), 3);
    EXPECT_EQ(mesh.GetTriangles(2), (std::vector<std::int32_t>{4, 8, 9}));
    EXPECT_FALSE(two.enabled());

    Util empty(Util::CombineMode::DuplicateBoneBindpose, Util::EndCombine::Nothing, 0, 0);
    const auto before = target->sharedMesh;
    empty.Combine(*target, {});
    EXPECT_EQ(target->sharedMesh, before);
}

}  // namespace

namespace {

using engine::SkinnedMeshRenderer;

// A character under a combiner: textured parts merge once after the delay; filters and
// untextured materials keep parts out; no parts left removes the merged renderer.
TEST(SkinnedMeshesCombinerTest, PartsUnderTheObjectMergeOnceAfterTheDelay) {
    engine::TestWorld tw;
    auto& body = engine::GameObject::Create("Character");
    body.SetActive(false);
    auto& combiner = body.AddComponent<SkinnedMeshesCombiner>();
    combiner.delay = 0.5f;
    combiner.endCombine = SkinnedMeshCombinerUtility::EndCombine::Nothing;
    combiner.startNameFilters = {"Body", "Hat"};
    auto texture = std::make_shared<engine::Sprite>();
    texture->name = "Skin";
    auto part = [&](const char* name, bool textured) -> SkinnedMeshRenderer& {
        auto& go = engine::GameObject::Create(name);
        go.transform().SetParent(&body.transform(), false);
        auto& r = go.AddComponent<SkinnedMeshRenderer>();
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->SetVertices(std::vector<engine::Vector3>(4));
        mesh->SetTriangles({0, 1, 2});
        r.sharedMesh = mesh;
        auto m = std::make_shared<engine::Material>();
        if (textured) m->SetMainTexture(texture);
        r.SetSharedMaterials({m});
        return r;
    };
    part("BodyMain", true);
    part("HatTall", true);
    part("Shoes", true);    // not in the filters
    part("bodyAlt", true);  // the filters compare case too
    SkinnedMeshRenderer& plain = part("BodyPlain", false);
    body.SetActive(true);
    tw.StepSeconds(0.4);
    EXPECT_EQ(body.GetComponent<SkinnedMeshRenderer>(), nullptr);
    tw.StepSeconds(0.2);
    auto* merged = body.GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->sharedMesh->vertexCount(), 8);
    const auto mesh = merged->sharedMesh;
    tw.StepSeconds(2);
    EXPECT_EQ(body.GetComponent<SkinnedMeshRenderer>()->sharedMesh, mesh);  // merged once

    // Nothing left to merge: the merged renderer goes.
    for (auto* r : body.GetComponentsInChildren<SkinnedMeshRenderer>(true))
        if (r != merged && r != &plain) r->sharedMesh.reset();
    combiner.Combine(false);
    tw.Step();
    EXPECT_EQ(body.GetComponent<SkinnedMeshRenderer>(), nullptr);
}

}  // namespace
