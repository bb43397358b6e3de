#pragma once
// Builds or edits a mesh vertex by vertex: choose the channels (VertexFormat), size the
// arrays, write values through a vertex cursor and indices through an index cursor, then
// commit to an engine mesh. A value written or read at a cursor outside its array is an
// out-of-range error. A colour value (GColor) converts to an engine colour for color().
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace GFramework {

enum class VertexFormat : std::int64_t {
    None = 0,
    Position = 1,
    Normal = 2,
    BoneWeight = 4,
    Color = 8,
    UV = 16,
    UV1 = 32,
    UV2 = 64,  // on the engine mesh it shares the second coordinates with UV1
    Tangent = 128,
    LitDiffuse = 11,
    UnlitDiffuse = 9,
    LitTexture = 19,
    UnlitTexture = 17,
    LitDiffuseTexture = 27,
    UnlitDiffuseTexture = 25,
};

constexpr VertexFormat operator|(VertexFormat a, VertexFormat b) {
    return static_cast<VertexFormat>(static_cast<std::int64_t>(a) | static_cast<std::int64_t>(b));
}
constexpr VertexFormat operator&(VertexFormat a, VertexFormat b) {
    return static_cast<VertexFormat>(static_cast<std::int64_t>(a) & static_cast<std::int64_t>(b));
}

// The channel arrays; an absent channel has no array.
struct VertexData {
    std::optional<std::vector<engine::Vector3>> positions;
    std::optional<std::vector<engine::Vector3>> normals;
    std::optional<std::vector<engine::BoneWeight>> boneWeights;
    std::optional<std::vector<engine::Color>> colors;
    std::optional<std::vector<engine::Vector2>> uv;
    std::optional<std::vector<engine::Vector2>> uv1;
    std::optional<std::vector<engine::Vector2>> uv2;
    std::optional<std::vector<engine::Vector4>> tangents;
};

class MeshBuilder {
  public:
    // Set-up and life cycle.
    void beginOverwrite(VertexFormat vertFormat, int numVertices, int numTriangles);
    // Extends the build, keeping what it holds; the format argument counts only when the
    // builder is empty.
    void beginAppend(VertexFormat vertFormat, int numVertices, int numTriangles);
    void beginUpdate(const engine::Mesh& mesh, int firstVertex, int firstIndex);
    void end() { isLocked = false; }
    // False while locked or without a mesh; true without writing when there are no positions.
    bool commit(engine::Mesh* mesh) const;
    void reset(int vertIdx, int indexIdx);
    bool isEmpty() const { return !vertices.positions || vertices.positions->empty(); }
    void clear();
    bool vertexHasComponent(VertexFormat format) const;
    int CurVertexPos() const { return curVertex; }
    int CurIndexPos() const { return curIndex; }
    VertexFormat VertFormat() const { return vertFormat_; }
    void SetVertFormat(VertexFormat format) { vertFormat_ = format; }
    bool IsLocked() const { return isLocked; }
    int NumVertices() const { return numVertices; }
    int NumIndices() const { return numIndices; }
    int FirstVertexIndex() const { return firstVertexIndex; }

    // Values at the vertex cursor. Readers of an absent channel answer its default.
    engine::Vector3 Position() const;
    engine::Vector3 Normal() const;
    engine::BoneWeight BoneWeight() const;
    engine::Color Color() const;
    engine::Vector2 UV() const;
    engine::Vector2 UV1() const;
    engine::Vector2 UV2() const;
    engine::Vector3 Tangent() const;

    // Writers do nothing when the channel is absent.
    void position(float x, float y, float z) { position(engine::Vector3(x, y, z)); }
    void position(const engine::Vector3& v);
    void normal(float nx, float ny, float nz) { normal(engine::Vector3(nx, ny, nz)); }
    void normal(const engine::Vector3& v);
    void uv(float u, float v) { uv(engine::Vector2(u, v)); }
    void uv(const engine::Vector2& v);
    void uv1(float u, float v) { uv1(engine::Vector2(u, v)); }
    void uv1(const engine::Vector2& v);
    void uv2(float u, float v) { uv2(engine::Vector2(u, v)); }
    void uv2(const engine::Vector2& v);
    void color(float r, float g, float b) { color(engine::Color(r, g, b, 1)); }
    void color(float r, float g, float b, float a) { color(engine::Color(r, g, b, a)); }
    void color255(std::uint8_t r, std::uint8_t g, std::uint8_t b) { color255(r, g, b, 255); }
    void color255(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    void color(const engine::Color& c);
    // Writes x, y and z and keeps w.
    void tangent(float tx, float ty, float tz);
    // Writes x, y and z and sets w to 0.
    void tangent(const engine::Vector3& t);
    // i from 0 to 3; any other i does nothing.
    void boneWeight(int i, float weight);
    void boneIndex(int i, int boneIndex);

    // Indices. Written values get `firstVertexIndex` added.
    std::int32_t Index() const;
    void SetIndex(std::int32_t value);
    std::int32_t IndexAuto() const { return Index(); }
    void SetIndexAuto(std::int32_t value);
    std::vector<std::int32_t> Indices() const;
    void SetIndices(const std::vector<std::int32_t>& values);
    void appendIndices(const std::vector<std::int32_t>& values) {
        appendIndices(firstVertexIndex, values);
    }
    void appendIndices(int offset, const std::vector<std::int32_t>& values);
    void generateSequentialIndices();

    // Cursor moves stop at the last element.
    void nextVertex() { nextVertex(1); }
    void nextIndex() { nextIndex(1); }
    void nextVertex(int step);
    void nextIndex(int step);
    void selectVertex(int idx);
    void selectIndex(int idx);

    // "[3] { 0, 1, 2,  }"
    std::string dumpIndices() const;
    // Smooth normals: each vertex gets the normalised sum of the face vectors of its triangles.
    bool computeNormals();
    bool computeTangents() { return true; }

  private:
    template <typename T>
    void Resize(std::optional<std::vector<T>>& channel, VertexFormat flag, bool fresh);
    std::vector<std::int32_t>& IndexList();
    const std::vector<std::int32_t>& IndexList() const;

    VertexData vertices;
    std::optional<std::vector<std::int32_t>> indices;
    int numVertices = 0;
    int numIndices = 0;
    int firstVertexIndex = 0;
    int curVertex = 0;
    int curIndex = 0;
    VertexFormat vertFormat_ = VertexFormat::None;
    bool isLocked = false;
};

}  // namespace GFramework
