#pragma once
// Mesh data: vertex channels and triangle index lists, one per sub-mesh (at least one), with
// the bind poses of a skinned mesh. An absent channel is an empty array.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct BoneWeight {
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0;
    friend bool operator==(const BoneWeight&, const BoneWeight&) = default;
};

// A 4 x 4 matrix by its columns (a bind pose).
struct Matrix4x4 {
    Vector4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    static Matrix4x4 identity() { return {}; }
    Vector4 GetColumn(int i) const { return columns[i]; }
    void SetColumn(int i, const Vector4& c) { columns[i] = c; }
};

class Mesh {
  public:
    void Clear() { *this = Mesh(); }

    std::string name;
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // Fewer drops the last sub-meshes; more adds empty ones. At least one stays.
    void SetSubMeshCount(int count) {
        subMeshes_.resize(static_cast<std::size_t>(count < 1 ? 1 : count));
    }
    // Empty for a sub-mesh that does not exist.
    const std::vector<std::int32_t>& GetTriangles(int subMesh) const {
        static const std::vector<std::int32_t> none;
        return subMesh >= 0 && subMesh < subMeshCount()
                   ? subMeshes_[static_cast<std::size_t>(subMesh)]
                   : none;
    }
    void SetTriangles(std::vector<std::int32_t> v, int subMesh) {
        if (subMesh >= subMeshCount()) SetSubMeshCount(subMesh + 1);
        if (subMesh >= 0) subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(v);
    }
    const std::vector<Matrix4x4>& bindposes() const { return bindposes_; }
    void SetBindposes(std::vector<Matrix4x4> v) { bindposes_ = std::move(v); }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Vector2>& uv2() const { return uv2_; }  // the second texture coordinates
    const std::vector<Vector4>& tangents() const { return tangents_; }
    // Sub-mesh 0.
    const std::vector<std::int32_t>& triangles() const { return subMeshes_[0]; }

    void SetVertices(std::vector<Vector3> v) { vertices_ = std::move(v); }
    void SetNormals(std::vector<Vector3> v) { normals_ = std::move(v); }
    void SetBoneWeights(std::vector<BoneWeight> v) { boneWeights_ = std::move(v); }
    void SetColors(std::vector<Color> v) { colors_ = std::move(v); }
    void SetUV(std::vector<Vector2> v) { uv_ = std::move(v); }
    void SetUV2(std::vector<Vector2> v) { uv2_ = std::move(v); }
    void SetTangents(std::vector<Vector4> v) { tangents_ = std::move(v); }
    void SetTriangles(std::vector<std::int32_t> v) { subMeshes_[0] = std::move(v); }

  private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<BoneWeight> boneWeights_;
    std::vector<Color> colors_;
    std::vector<Vector2> uv_;
    std::vector<Vector2> uv2_;
    std::vector<Vector4> tangents_;
    std::vector<std::vector<std::int32_t>> subMeshes_ = std::vector<std::vector<std::int32_t>>(1);
    std::vector<Matrix4x4> bindposes_;
};

}  // namespace engine
