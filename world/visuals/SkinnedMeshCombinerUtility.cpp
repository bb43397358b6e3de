/*
 * Merges several skinned meshes into one mesh on one renderer. Combine walks the sources,
 * collecting materials, sub-meshes, bones with bind poses, and a weight for each vertex, and then
 * Build assembles the mesh and hands everything to the target. The combine mode decides whether
 * bones are repeated for each source or shared, and the bone indexes in the weights are rewritten
 * to match. Vertices and weights are gathered separately, so both must follow the same source
 * order.
 */
#include "world/visuals/SkinnedMeshCombinerUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using engine::BoneWeight;

// Lets the four separate index fields be looped over by slot; k is expected to be 0 to 3, and
// anything else lands on the last.
int& Index(BoneWeight& w, int k) {
    switch (k) {
        case 0:
            return w.boneIndex0;
        case 1:
            return w.boneIndex1;
        case 2:
            return w.boneIndex2;
        default:
            return w.boneIndex3;
    }
}

// Copies a channel of `count` entries at `offset`; a missing or short channel stays zero.
template <typename T>
void CopyChannel(const std::vector<T>& from, std::vector<T>& to, std::size_t offset,
                 std::size_t count) {
    // Stopping at count as well keeps a channel that is too long from running into the next mesh's
    // block.
    for (std::size_t i = 0; i < count && i < from.size(); ++i)
        to[offset + i] = from[i];
}

}  // namespace

// Compares column by column with a small tolerance, since equal poses may differ by rounding. One
// element off by 0.001 gives 1e-6 and counts as different; off by 0.000001 it gives about 1e-12
// and counts as the same.
bool SkinnedMeshCombinerUtility::SameBindpose(const engine::Matrix4x4& a,
                                              const engine::Matrix4x4& b) {
    for (int i = 0; i < 4; ++i) {
        const engine::Vector4 p = a.GetColumn(i), q = b.GetColumn(i);
        const float dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z, dw = p.w - q.w;
        if (dx * dx + dy * dy + dz * dz + dw * dw >= 1e-10f) return false;
    }
    return true;
}

SkinnedMeshCombinerUtility::SharedBoneBindpose*
SkinnedMeshCombinerUtility::SharedBoneBindposeGroups::Find(const engine::Transform* bone,
                                                           const engine::Matrix4x4& bindpose) {
    const auto it = lookup.find(bone);
    if (it == lookup.end()) return nullptr;
    // A bone can have several entries, one for each distinct bind pose. They are searched in turn
    // because a comparison with a tolerance cannot serve as a map key.
    for (SharedBoneBindpose& e : it->second)
        if (SameBindpose(e.bindpose, bindpose)) return &e;
    return nullptr;
}

SkinnedMeshCombinerUtility::SharedBoneBindpose&
SkinnedMeshCombinerUtility::SharedBoneBindposeGroups::Create(engine::Transform* bone,
                                                             const engine::Matrix4x4& bindpose,
                                                             int index) {
    SharedBoneBindpose* entry = Find(bone, bindpose);
    // A pair already present is updated in place, so a bone never gets two entries for the same
    // pose.
    if (!entry) entry = &lookup[bone].emplace_back();
    entry->bone = engine::Ref<engine::Transform>(bone);
    entry->bindpose = bindpose;
    entry->index = index;
    return *entry;
}

SkinnedMeshCombinerUtility::SkinnedMeshCombinerUtility(CombineMode optimizeType,
                                                       EndCombine endCombine, int vertexHint,
                                                       int boneHint)
    : optimizeType_(optimizeType), endCombine_(endCombine) {
    // Each lookup table exists only in the mode that uses it; the other methods dereference it
    // without a check, relying on the mode staying the same.
    if (optimizeType == CombineMode::SharedBoneBindpose)
        boneIndexLookup = std::make_unique<std::map<const engine::Transform*, int>>();
    if (optimizeType == CombineMode::CalculateOverlappedBoneBindpose)
        sharedGroups = std::make_unique<SharedBoneBindposeGroups>();
    // The hints only reserve room. A negative one is raised to zero, as the cast would turn it
    // into a huge size.
    bones.reserve(static_cast<std::size_t>(std::max(boneHint, 0)));
    bindposes.reserve(static_cast<std::size_t>(std::max(boneHint, 0)));
    boneWeights.reserve(static_cast<std::size_t>(std::max(vertexHint, 0)));
}

// Checks that a source can be merged without reading outside its lists; it must have a mesh, which
// Combine tests first.
bool SkinnedMeshCombinerUtility::Mergeable(const engine::SkinnedMeshRenderer& r) {
    const engine::Mesh& mesh = *r.sharedMesh;
    const int boneCount = static_cast<int>(r.bones.size());
    if (static_cast<int>(mesh.bindposes().size()) < boneCount) return false;
    // Without bones there is nothing a weight could refer to, so such a mesh passes only if it has
    // no weights.
    if (boneCount == 0) return mesh.boneWeights().empty();
    // Each weight is taken by value because Index needs one it can modify. All four slots are
    // checked, including those with no influence, as all four are remapped later.
    for (BoneWeight w : mesh.boneWeights())
        for (int k = 0; k < 4; ++k)
            if (Index(w, k) < 0 || Index(w, k) >= boneCount) return false;
    return true;
}

void SkinnedMeshCombinerUtility::GatherBones(const engine::SkinnedMeshRenderer& r) {
    const auto& poses = r.sharedMesh->bindposes();
    for (std::size_t k = 0; k < r.bones.size(); ++k) {
        engine::Transform* bone = r.bones[k].get();
        const engine::Matrix4x4& pose = poses[k];
        // Read before the bone is added, so this is the position it will get.
        const int index = static_cast<int>(bones.size());
        switch (optimizeType_) {
            case CombineMode::DuplicateBoneBindpose:
                break;
            case CombineMode::SharedBoneBindpose:
                // A known bone is skipped together with its bind pose, so the pose of the first
                // source that uses it holds for all. This mode therefore needs sources that agree
                // on their bind poses.
                if (boneIndexLookup->contains(bone)) continue;
                (*boneIndexLookup)[bone] = index;
                break;
            case CombineMode::CalculateOverlappedBoneBindpose:
                // The bone is shared only when its pose matches too; with another pose it is added
                // again as a separate entry.
                if (sharedGroups->Find(bone, pose)) continue;
                sharedGroups->Create(bone, pose, index);
                break;
        }
        // Bones and bind poses are added together, as entry i of one belongs to entry i of the
        // other.
        bones.push_back(r.bones[k]);
        bindposes.push_back(pose);
    }
}

BoneWeight SkinnedMeshCombinerUtility::RecalculateBoneIndexes(
    BoneWeight weight, const std::map<const engine::Transform*, int>& lookup,
    const std::vector<engine::Ref<engine::Transform>>& sourceBones,
    const std::vector<engine::Matrix4x4>&) {
    for (int k = 0; k < 4; ++k) {
        int& index = Index(weight, k);
        // A negative index becomes a very large number here and so fails the size check below.
        const auto bone = static_cast<std::size_t>(index);
        const auto it =
            bone < sourceBones.size() ? lookup.find(sourceBones[bone].get()) : lookup.end();
        // A bone that cannot be found falls back to merged bone 0, which keeps the index within
        // the list.
        index = it != lookup.end() ? it->second : 0;
    }
    return weight;
}

BoneWeight SkinnedMeshCombinerUtility::RecalculateBoneIndexes(
    BoneWeight weight, SharedBoneBindposeGroups& groups,
    const std::vector<engine::Ref<engine::Transform>>& sourceBones,
    const std::vector<engine::Matrix4x4>& sourceBindposes) {
    for (int k = 0; k < 4; ++k) {
        int& index = Index(weight, k);
        const auto bone = static_cast<std::size_t>(index);
        // The search uses the bone and its pose together, because the same bone may stand in the
        // merged list once for each pose.
        const SharedBoneBindpose* entry =
            bone < sourceBones.size() && bone < sourceBindposes.size()
                ? groups.Find(sourceBones[bone].get(), sourceBindposes[bone])
                : nullptr;
        index = entry ? entry->index : 0;
    }
    return weight;
}

// Translates a source's bone indexes into positions in the merged list. GatherBones must have run
// for that source, or the shared modes would not find its bones.
BoneWeight SkinnedMeshCombinerUtility::MergedWeight(BoneWeight weight, int bonesBefore,
                                                    const engine::SkinnedMeshRenderer& r) {
    switch (optimizeType_) {
        case CombineMode::SharedBoneBindpose:
            return RecalculateBoneIndexes(weight, *boneIndexLookup, r.bones,
                                          r.sharedMesh->bindposes());
        case CombineMode::CalculateOverlappedBoneBindpose:
            return RecalculateBoneIndexes(weight, *sharedGroups, r.bones,
                                          r.sharedMesh->bindposes());
        case CombineMode::DuplicateBoneBindpose:
            break;
    }
    // The source's bones were appended as one block in their own order, so a shift is enough: with
    // 20 bones gathered before, index 3 becomes 23.
    for (int k = 0; k < 4; ++k)
        Index(weight, k) += bonesBefore;
    return weight;
}

// The gathered lists are not emptied here, so another call on the same object adds to the sources
// it already holds.
void SkinnedMeshCombinerUtility::Combine(
    engine::SkinnedMeshRenderer& resultTarget,
    const std::vector<engine::SkinnedMeshRenderer*>& smRenderers) {
    if (smRenderers.empty()) {
        engine::Log::Warning("Combine skinned mesh: child renderers are null or empty");
        return;
    }
    for (engine::SkinnedMeshRenderer* r : smRenderers) {
        if (!r) continue;
        // Checked before anything is collected, so a source left out leaves no materials, bones or
        // weights behind.
        if (r->sharedMesh && !Mergeable(*r)) {
            engine::Log::Warning(
                "Combine skinned mesh: " + r->gameObject().name() +
                " has weights or bind poses that do not match its bones, left out");
            continue;
        }
        for (const auto& m : r->sharedMaterials())
            materials.push_back(m);
        if (!r->sharedMesh) continue;
        const engine::Mesh& mesh = *r->sharedMesh;
        // Each sub-mesh stays separate in the result. Those of one mesh are listed in a row
        // starting from 0, which CombineMeshInstance relies on to find where a vertex block
        // begins.
        for (int i = 0; i < mesh.subMeshCount(); ++i)
            meshInstances.push_back({r->sharedMesh, i});
        // Taken before GatherBones lengthens the list, as it is the shift for this source's
        // indexes.
        const int bonesBefore = static_cast<int>(bones.size());
        GatherBones(*r);
        // One weight per vertex: the vertex set is merged once per source, whatever its
        // number of sub-meshes. A boneless source keeps its (empty) weights as they are.
        for (int v = 0; v < mesh.vertexCount(); ++v) {
            // A vertex without a weight still gets a default one, so that the weights after it
            // stay in line with their vertices.
            const BoneWeight w = v < static_cast<int>(mesh.boneWeights().size())
                                     ? mesh.boneWeights()[static_cast<std::size_t>(v)]
                                     : BoneWeight{};
            boneWeights.push_back(r->bones.empty() ? w : MergedWeight(w, bonesBefore, *r));
        }
        // Comes last because it may destroy the object whose bones and mesh have just been read.
        EndCombineChildRenderer(*r);
    }
    Build(resultTarget);
}

void SkinnedMeshCombinerUtility::Build(engine::SkinnedMeshRenderer& target) {
    // The mesh is built from the sub-meshes alone; bind poses and weights are added afterwards, in
    // the order Combine gathered them.
    auto mesh = CombineMeshInstance(meshInstances);
    mesh->SetBindposes(bindposes);
    mesh->SetBoneWeights(boneWeights);
    target.sharedMesh = std::move(mesh);
    target.bones = bones;
    target.SetSharedMaterials(materials);
}

std::shared_ptr<engine::Mesh> SkinnedMeshCombinerUtility::CombineMeshInstance(
    const std::vector<MeshInstance>& instances) {
    // Sub-mesh 0 of a mesh starts its vertex block; its other sub-meshes index that same block.
    std::vector<std::size_t> blockOf(instances.size());
    std::size_t total = 0;
    for (std::size_t i = 0; i < instances.size(); ++i) {
        // A source used twice in a row starts a second block at its sub-mesh 0, matching the
        // second run of weights. For a mesh of 100 vertices with two sub-meshes followed by one of
        // 50, the blocks start at 0, 0 and 100, and the total is 150.
        const bool starts =
            i == 0 || instances[i].subMeshIndex == 0 || instances[i].mesh != instances[i - 1].mesh;
        if (starts && instances[i].mesh) {
            blockOf[i] = total;
            total += static_cast<std::size_t>(instances[i].mesh->vertexCount());
        } else {
            blockOf[i] = i > 0 ? blockOf[i - 1] : 0;
        }
    }
    std::vector<engine::Vector3> positions(total), normals(total);
    std::vector<engine::Vector4> tangents(total);
    std::vector<engine::Vector2> uv(total), uv2(total);
    auto out = std::make_shared<engine::Mesh>();
    out->name = "Combined Mesh";
    out->SetSubMeshCount(static_cast<int>(instances.size()));
    for (std::size_t i = 0; i < instances.size(); ++i) {
        const engine::Mesh* m = instances[i].mesh.get();
        // The result's sub-mesh i is left without triangles here, so the others keep their
        // numbers.
        if (!m) continue;
        const std::size_t offset = blockOf[i];
        const auto count = static_cast<std::size_t>(m->vertexCount());
        // Sub-meshes of one mesh share an offset, so they write the same values to the same block
        // again.
        CopyChannel(m->vertices(), positions, offset, count);
        CopyChannel(m->normals(), normals, offset, count);
        CopyChannel(m->tangents(), tangents, offset, count);
        CopyChannel(m->uv(), uv, offset, count);
        CopyChannel(m->uv2(), uv2, offset, count);
        std::vector<std::int32_t> triangles = m->GetTriangles(instances[i].subMeshIndex);
        // Triangles count vertices from the start of their own mesh: in a block starting at 100,
        // vertex 7 becomes 107.
        for (std::int32_t& t : triangles)
            t += static_cast<std::int32_t>(offset);
        out->SetTriangles(std::move(triangles), static_cast<int>(i));
    }
    out->SetVertices(std::move(positions));
    out->SetNormals(std::move(normals));
    out->SetTangents(std::move(tangents));
    out->SetUV(std::move(uv));
    out->SetUV2(std::move(uv2));
    return out;
}

// Applies the chosen treatment to a source once it has been merged, so that it need not be drawn
// beside the result.
void SkinnedMeshCombinerUtility::EndCombineChildRenderer(engine::SkinnedMeshRenderer& r) const {
    switch (endCombine_) {
        case EndCombine::DestroyChild:
            r.gameObject().world().Destroy(r.gameObject());
            break;
        case EndCombine::DeactiveChild:
            r.gameObject().SetActive(false);
            break;
        case EndCombine::DisableRenderer:
            r.SetEnabled(false);
            break;
        case EndCombine::Nothing:
            break;
    }
}

// Empties the renderer only; the lists gathered for merging are not touched.
void SkinnedMeshCombinerUtility::Clear(engine::SkinnedMeshRenderer& r) {
    r.sharedMesh.reset();
    r.bones.clear();
    r.SetSharedMaterials({});
}
