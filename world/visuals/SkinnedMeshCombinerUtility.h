#pragma once
// One merge of several skinned meshes into one: their sub-meshes, bones, bind poses, weights
// and materials gathered, built into one mesh on a target renderer, and each source then
// destroyed, deactivated, disabled or left as it is.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

class SkinnedMeshCombinerUtility {
  public:
    ENGINE_NESTED_ENUM(CombineMode, int, DuplicateBoneBindpose = 0, SharedBoneBindpose = 1,
                       CalculateOverlappedBoneBindpose = 2)
    ENGINE_NESTED_ENUM(EndCombine, int, DestroyChild = 0, DeactiveChild = 1, DisableRenderer = 2,
                       Nothing = 3)

    struct MeshInstance {
        std::shared_ptr<const engine::Mesh> mesh;
        int subMeshIndex = 0;
    };
    struct SharedBoneBindpose {
        int index = 0;
        engine::Ref<engine::Transform> bone;
        engine::Matrix4x4 bindpose;
    };
    class SharedBoneBindposeGroups {
      public:
        SharedBoneBindpose* Find(const engine::Transform* bone, const engine::Matrix4x4& bindpose);
        SharedBoneBindpose& Create(engine::Transform* bone, const engine::Matrix4x4& bindpose,
                                   int index);

      private:
        std::map<const engine::Transform*, std::vector<SharedBoneBindpose>> lookup;
    };

    // The hints only size the lists; the hint properties below are the caller's to set.
    SkinnedMeshCombinerUtility(CombineMode optimizeType, EndCombine endCombine, int vertexHint,
                               int boneHint);

    CombineMode optimizeType() const { return optimizeType_; }
    EndCombine endCombine() const { return endCombine_; }
    int maxVertexHint = 0;
    int maxBoneHint = 0;

    void Combine(engine::SkinnedMeshRenderer& resultTarget,
                 const std::vector<engine::SkinnedMeshRenderer*>& smRenderers);
    void Build(engine::SkinnedMeshRenderer& target);
    static std::shared_ptr<engine::Mesh> CombineMeshInstance(
        const std::vector<MeshInstance>& meshInstances);
    void EndCombineChildRenderer(engine::SkinnedMeshRenderer& renderer) const;
    static void Clear(engine::SkinnedMeshRenderer& renderer);
    // Equal when every column differs by a vector of squared length below 1e-10.
    static bool SameBindpose(const engine::Matrix4x4& a, const engine::Matrix4x4& b);
    // A source weight with its four bone indexes moved into the merged bone list, through the
    // shared-bone map or through the bind-pose groups (0 for a bone with no entry there);
    // its weights are kept.
    static engine::BoneWeight RecalculateBoneIndexes(
        engine::BoneWeight weight, const std::map<const engine::Transform*, int>& lookup,
        const std::vector<engine::Ref<engine::Transform>>& bones,
        const std::vector<engine::Matrix4x4>& bindposes);
    static engine::BoneWeight RecalculateBoneIndexes(
        engine::BoneWeight weight, SharedBoneBindposeGroups& groups,
        const std::vector<engine::Ref<engine::Transform>>& bones,
        const std::vector<engine::Matrix4x4>& bindposes);

    std::vector<engine::Ref<engine::Transform>> bones;
    std::vector<engine::Matrix4x4> bindposes;
    std::vector<engine::BoneWeight> boneWeights;
    std::vector<MeshInstance> meshInstances;
    std::vector<std::shared_ptr<engine::Material>> materials;

  private:
    // False (and nothing gathered) for a source whose bones, bind poses and weights disagree.
    static bool Mergeable(const engine::SkinnedMeshRenderer& renderer);
    void GatherBones(const engine::SkinnedMeshRenderer& renderer);
    engine::BoneWeight MergedWeight(engine::BoneWeight weight, int bonesBefore,
                                    const engine::SkinnedMeshRenderer& renderer);

    CombineMode optimizeType_;
    EndCombine endCombine_;
    std::unique_ptr<SharedBoneBindposeGroups> sharedGroups;
    std::unique_ptr<std::map<const engine::Transform*, int>> boneIndexLookup;
};
