#pragma once
// Mesh data: vertex channels and a triangle index list. An absent channel is an empty array.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct BoneWeight {
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0;
    friend bool operator==(const BoneWeight&, const BoneWeight&) = default;
};

class Mesh {
  public:
    void Clear() { *this = Mesh(); }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Vector2>& uv2() const { return uv2_; }  // the second texture coordinates
    const std::vector<Vector4>& tangents() const { return tangents_; }
    const std::vector<std::int32_t>& triangles() const { return triangles_; }

    void SetVertices(std::vector<Vector3> v) { vertices_ = std::move(v); }
    void SetNormals(std::vector<Vector3> v) { normals_ = std::move(v); }
    void SetBoneWeights(std::vector<BoneWeight> v) { boneWeights_ = std::move(v); }
    void SetColors(std::vector<Color> v) { colors_ = std::move(v); }
    void SetUV(std::vector<Vector2> v) { uv_ = std::move(v); }
    void SetUV2(std::vector<Vector2> v) { uv2_ = std::move(v); }
    void SetTangents(std::vector<Vector4> v) { tangents_ = std::move(v); }
    void SetTriangles(std::vector<std::int32_t> v) { triangles_ = std::move(v); }

  private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<BoneWeight> boneWeights_;
    std::vector<Color> colors_;
    std::vector<Vector2> uv_;
    std::vector<Vector2> uv2_;
    std::vector<Vector4> tangents_;
    std::vector<std::int32_t> triangles_;
};

}  // namespace engine
