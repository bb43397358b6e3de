/*
 * Keeps a mesh under construction as optional per-channel arrays and one index list, edited
 * through a vertex cursor and an index cursor. A begin method sets the format, counts, arrays and
 * cursors and locks the builder; the caller then writes values, calls end() to unlock, and commit
 * copies the arrays to an engine mesh. Reads and writes at a cursor are bounds-checked in Slot, so
 * moving a cursor may leave it outside its array without an error until it is used. Indices
 * written through SetIndex are relative to firstVertexIndex, which lets a piece be appended with
 * its own numbering from 0.
 */
#include "framework/MeshBuilder.h"

#include <algorithm>
#include <stdexcept>

namespace GFramework {
namespace {

template <typename T>
T& Slot(std::optional<std::vector<T>>& channel, int idx) {
    // The cursor can hold -1 or one past the end, so both sides are tested here before the cast to
    // an unsigned size.
    if (!channel || idx < 0 || idx >= static_cast<int>(channel->size()))
        throw std::out_of_range("MeshBuilder: no element at the cursor");
    return (*channel)[static_cast<std::size_t>(idx)];
}

template <typename T>
const T& Slot(const std::optional<std::vector<T>>& channel, int idx) {
    // The cast selects the overload above, which holds the bounds check; without it this function
    // would call itself. The result is const again, so nothing can be changed through it.
    return Slot(const_cast<std::optional<std::vector<T>>&>(channel), idx);
}

template <typename T>
T ReadOr(const std::optional<std::vector<T>>& channel, int idx, T fallback) {
    // The fallback stands in for an absent channel alone; a present channel with a cursor outside
    // it still throws.
    return channel ? Slot(channel, idx) : fallback;
}

template <typename T>
void Write(std::optional<std::vector<T>>& channel, int idx, const T& value) {
    if (channel) Slot(channel, idx) = value;
}

// Stops at the last element.
int ClampToLast(int value, int count) {
    // There is no lower bound: a negative value passes through, and a count of 0 gives -1. Slot
    // rejects both when the cursor is used.
    return value >= count ? count - 1 : value;
}

}  // namespace

// Brings one channel to numVertices elements, so numVertices must be set beforehand. A channel
// whose flag is missing from vertFormat_ is left as it is. With fresh false the old elements stay
// and the added ones are value-initialised.
template <typename T>
void MeshBuilder::Resize(std::optional<std::vector<T>>& channel, VertexFormat flag, bool fresh) {
    if (!vertexHasComponent(flag)) return;
    if (fresh || !channel) channel.emplace();
    channel->resize(static_cast<std::size_t>(numVertices));
}

void MeshBuilder::beginOverwrite(VertexFormat vertFormat, int numVerts, int numTriangles) {
    // Position is always added, so the Resize call for positions below cannot skip them.
    vertFormat_ = vertFormat | VertexFormat::Position;
    isLocked = true;
    firstVertexIndex = 0;
    numVertices = std::max(0, numVerts);
    numIndices = std::max(0, 3 * numTriangles);
    vertices = VertexData{};
    Resize(vertices.positions, VertexFormat::Position, true);
    Resize(vertices.normals, VertexFormat::Normal, true);
    Resize(vertices.boneWeights, VertexFormat::BoneWeight, true);
    Resize(vertices.colors, VertexFormat::Color, true);
    Resize(vertices.uv, VertexFormat::UV, true);
    Resize(vertices.uv1, VertexFormat::UV1, true);
    Resize(vertices.uv2, VertexFormat::UV2, true);
    Resize(vertices.tangents, VertexFormat::Tangent, true);
    indices.emplace(static_cast<std::size_t>(numIndices), 0);
    reset(0, 0);
}

// Grows a build that already has vertices. With 4 vertices and 6 indices held, appending 4
// vertices and 2 triangles leaves firstVertexIndex at 4, the cursors at 4 and 6, and the counts at
// 8 and 12; SetIndex(0) then stores 4.
void MeshBuilder::beginAppend(VertexFormat vertFormat, int numVerts, int numTriangles) {
    if (numVertices == 0) {
        beginOverwrite(vertFormat, numVerts, numTriangles);
        return;
    }
    isLocked = true;
    // This must run before the counts grow: the old counts are the positions of the first new
    // vertex and the first new index.
    reset(numVertices, numIndices);
    firstVertexIndex = numVertices;
    numVertices += std::max(0, numVerts);
    numIndices += std::max(0, 3 * numTriangles);
    // Positions are handled without Resize because beginUpdate leaves the Position flag unset, and
    // Resize would then skip them.
    if (!vertices.positions) vertices.positions.emplace();
    vertices.positions->resize(static_cast<std::size_t>(numVertices));
    Resize(vertices.normals, VertexFormat::Normal, false);
    Resize(vertices.boneWeights, VertexFormat::BoneWeight, false);
    Resize(vertices.colors, VertexFormat::Color, false);
    Resize(vertices.uv, VertexFormat::UV, false);
    Resize(vertices.uv1, VertexFormat::UV1, false);
    Resize(vertices.uv2, VertexFormat::UV2, false);
    Resize(vertices.tangents, VertexFormat::Tangent, false);
    if (!indices) indices.emplace();
    indices->resize(static_cast<std::size_t>(numIndices), 0);
}

// Loads copies of the mesh's arrays, so the same mesh can later be cleared and refilled by commit.
// firstVertexIndex is 0, so SetIndex stores values unchanged.
void MeshBuilder::beginUpdate(const engine::Mesh& mesh, int firstVertex, int firstIndex) {
    vertFormat_ = VertexFormat::None;
    isLocked = true;
    firstVertexIndex = 0;
    vertices = VertexData{};
    vertices.positions = mesh.vertices();
    auto take = [this](auto& channel, const auto& fromMesh, VertexFormat flag) {
        // An empty mesh array leaves the channel absent and its flag unset, so later writes to
        // that channel are ignored.
        if (fromMesh.empty()) return;
        channel = fromMesh;
        vertFormat_ = vertFormat_ | flag;
    };
    take(vertices.normals, mesh.normals(), VertexFormat::Normal);
    take(vertices.boneWeights, mesh.boneWeights(), VertexFormat::BoneWeight);
    take(vertices.colors, mesh.colors(), VertexFormat::Color);
    take(vertices.uv, mesh.uv(), VertexFormat::UV);
    take(vertices.uv1, mesh.uv2(), VertexFormat::UV1);
    take(vertices.uv2, mesh.uv2(), VertexFormat::UV2);
    take(vertices.tangents, mesh.tangents(), VertexFormat::Tangent);
    indices = mesh.triangles();
    numVertices = static_cast<int>(vertices.positions->size());
    numIndices = static_cast<int>(indices->size());
    reset(firstVertex, firstIndex);
}

bool MeshBuilder::commit(engine::Mesh* mesh) const {
    // The checks come before Clear, so a refused commit leaves the mesh as it was. Missing
    // positions are tested before the mesh pointer, so an empty builder answers true even for a
    // null mesh.
    if (isLocked) return false;
    if (!vertices.positions) return true;
    if (!mesh) return false;
    mesh->Clear();
    mesh->SetVertices(*vertices.positions);
    auto put = [this](const auto& channel, VertexFormat flag, auto setter) {
        // Both the flag and the array are needed: dropping a flag with SetVertFormat withholds a
        // channel from the mesh while its array stays in the builder.
        if (vertexHasComponent(flag) && channel) setter(*channel);
    };
    put(vertices.normals, VertexFormat::Normal, [mesh](const auto& v) { mesh->SetNormals(v); });
    put(vertices.boneWeights, VertexFormat::BoneWeight,
        [mesh](const auto& v) { mesh->SetBoneWeights(v); });
    put(vertices.colors, VertexFormat::Color, [mesh](const auto& v) { mesh->SetColors(v); });
    put(vertices.uv, VertexFormat::UV, [mesh](const auto& v) { mesh->SetUV(v); });
    // UV1 and UV2 share the mesh's second coordinates: UV2 is written last and wins.
    put(vertices.uv1, VertexFormat::UV1, [mesh](const auto& v) { mesh->SetUV2(v); });
    put(vertices.uv2, VertexFormat::UV2, [mesh](const auto& v) { mesh->SetUV2(v); });
    put(vertices.tangents, VertexFormat::Tangent, [mesh](const auto& v) { mesh->SetTangents(v); });
    mesh->SetTriangles(indices ? *indices : std::vector<std::int32_t>{});
    return true;
}

// The upper limit is the count itself, so a cursor may rest one past the last element; beginAppend
// relies on this.
void MeshBuilder::reset(int vertIdx, int indexIdx) {
    curVertex = std::clamp(vertIdx, 0, numVertices);
    curIndex = std::clamp(indexIdx, 0, numIndices);
}

// Does not touch isLocked: a build cleared before end() still needs end() for commit to succeed.
void MeshBuilder::clear() {
    vertices = VertexData{};
    indices.reset();
    numVertices = numIndices = firstVertexIndex = curVertex = curIndex = 0;
    vertFormat_ = VertexFormat::None;
}

bool MeshBuilder::vertexHasComponent(VertexFormat format) const {
    // A combined format needs each of its bits: LitDiffuse (11 = 1 + 2 + 8) asks for position,
    // normal and colour together. None gives true for any format.
    return (vertFormat_ & format) == format;
}

engine::Vector3 MeshBuilder::Position() const {
    return Slot(vertices.positions, curVertex);
}
engine::Vector3 MeshBuilder::Normal() const {
    return ReadOr(vertices.normals, curVertex, engine::Vector3());
}
engine::BoneWeight MeshBuilder::BoneWeight() const {
    return ReadOr(vertices.boneWeights, curVertex, engine::BoneWeight());
}
engine::Color MeshBuilder::Color() const {
    return ReadOr(vertices.colors, curVertex, engine::Color::white());
}
engine::Vector2 MeshBuilder::UV() const {
    return ReadOr(vertices.uv, curVertex, engine::Vector2());
}
engine::Vector2 MeshBuilder::UV1() const {
    return ReadOr(vertices.uv1, curVertex, engine::Vector2());
}
engine::Vector2 MeshBuilder::UV2() const {
    return ReadOr(vertices.uv2, curVertex, engine::Vector2());
}
engine::Vector3 MeshBuilder::Tangent() const {
    const engine::Vector4 t = ReadOr(vertices.tangents, curVertex, engine::Vector4());
    return {t.x, t.y, t.z};
}

void MeshBuilder::position(const engine::Vector3& v) {
    Write(vertices.positions, curVertex, v);
}
void MeshBuilder::normal(const engine::Vector3& v) {
    Write(vertices.normals, curVertex, v);
}
void MeshBuilder::uv(const engine::Vector2& v) {
    Write(vertices.uv, curVertex, v);
}
void MeshBuilder::uv1(const engine::Vector2& v) {
    Write(vertices.uv1, curVertex, v);
}
void MeshBuilder::uv2(const engine::Vector2& v) {
    Write(vertices.uv2, curVertex, v);
}
void MeshBuilder::color(const engine::Color& c) {
    Write(vertices.colors, curVertex, c);
}

void MeshBuilder::color255(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    color(engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f));
}

void MeshBuilder::tangent(float tx, float ty, float tz) {
    // Slot throws for an absent channel, so absence is tested first to keep the write a silent
    // no-op.
    if (!vertices.tangents) return;
    engine::Vector4& t = Slot(vertices.tangents, curVertex);
    t.x = tx;
    t.y = ty;
    t.z = tz;
}

void MeshBuilder::tangent(const engine::Vector3& t) {
    Write(vertices.tangents, curVertex, engine::Vector4{t.x, t.y, t.z, 0});
}

void MeshBuilder::boneWeight(int i, float weight) {
    if (!vertices.boneWeights || i < 0 || i > 3) return;
    engine::BoneWeight& w = Slot(vertices.boneWeights, curVertex);
    // The four weights are separate fields, so a table of their addresses turns i into a field.
    // The other weights and the bone indices keep their values.
    float* weights[] = {&w.weight0, &w.weight1, &w.weight2, &w.weight3};
    *weights[i] = weight;
}

void MeshBuilder::boneIndex(int i, int boneIndex) {
    if (!vertices.boneWeights || i < 0 || i > 3) return;
    engine::BoneWeight& w = Slot(vertices.boneWeights, curVertex);
    int* bones[] = {&w.boneIndex0, &w.boneIndex1, &w.boneIndex2, &w.boneIndex3};
    *bones[i] = boneIndex;
}

std::vector<std::int32_t>& MeshBuilder::IndexList() {
    if (!indices) throw std::out_of_range("MeshBuilder: no index list");
    return *indices;
}

const std::vector<std::int32_t>& MeshBuilder::IndexList() const {
    if (!indices) throw std::out_of_range("MeshBuilder: no index list");
    return *indices;
}

std::int32_t MeshBuilder::Index() const {
    return Slot(indices, curIndex);
}
void MeshBuilder::SetIndex(std::int32_t value) {
    Slot(indices, curIndex) = value + firstVertexIndex;
}

// Unlike nextIndex, this can move the cursor one past the end: after three calls on a list of 3 it
// is 3, and a fourth call throws in SetIndex before the cursor moves.
void MeshBuilder::SetIndexAuto(std::int32_t value) {
    SetIndex(value);
    ++curIndex;
}

std::vector<std::int32_t> MeshBuilder::Indices() const {
    return IndexList();
}

// Overwrites from the start of the list whatever the cursor was, storing the values as given. A
// shorter input leaves the remaining entries unchanged and puts the cursor just after the copied
// ones.
void MeshBuilder::SetIndices(const std::vector<std::int32_t>& values) {
    auto& list = IndexList();
    if (values.size() > list.size())
        throw std::out_of_range("MeshBuilder: more indices than the list holds");
    std::copy(values.begin(), values.end(), list.begin());
    curIndex = std::min(numIndices, static_cast<int>(values.size()));
}

void MeshBuilder::appendIndices(int offset, const std::vector<std::int32_t>& values) {
    auto& list = IndexList();
    // The cursor is compared with the size first, so the unsigned subtraction cannot wrap. With 6
    // entries and the cursor at 4, three values exceed the 2 places left and throw before anything
    // is written.
    if (curIndex < 0 || static_cast<std::size_t>(curIndex) > list.size() ||
        values.size() > list.size() - static_cast<std::size_t>(curIndex))
        throw std::out_of_range("MeshBuilder: the indices do not fit after the cursor");
    auto at = list.begin() + curIndex;
    for (const std::int32_t v : values)
        *at++ = offset != 0 ? v + offset : v;
    curIndex = std::min(numIndices, curIndex + static_cast<int>(values.size()));
}

// Numbers the whole list from 0, including entries from before an append, and leaves the cursor
// where it is.
void MeshBuilder::generateSequentialIndices() {
    if (!indices) return;
    for (int i = 0; i < numIndices && i < static_cast<int>(indices->size()); ++i)
        (*indices)[static_cast<std::size_t>(i)] = i;
}

void MeshBuilder::nextVertex(int step) {
    curVertex = ClampToLast(curVertex + step, numVertices);
}
void MeshBuilder::nextIndex(int step) {
    curIndex = ClampToLast(curIndex + step, numIndices);
}
void MeshBuilder::selectVertex(int idx) {
    curVertex = ClampToLast(idx, numVertices);
}
void MeshBuilder::selectIndex(int idx) {
    curIndex = ClampToLast(idx, numIndices);
}

std::string MeshBuilder::dumpIndices() const {
    const auto& list = IndexList();
    std::string out = "[" + std::to_string(list.size()) + "] { ";
    for (const std::int32_t i : list)
        out += std::to_string(i) + ", ";
    return out + " }";
}

// Returns false with nothing changed when there are no indices, vertices or normals channel.
// Otherwise it recomputes the normals of the whole build, not just those of an appended piece.
bool MeshBuilder::computeNormals() {
    if (numIndices < 1 || numVertices < 1 || !vertices.normals) return false;
    const auto& positions = *vertices.positions;
    auto& normals = *vertices.normals;
    const auto& list = IndexList();
    // Leftover indices that do not complete a triangle are ignored: 7 indices give 6.
    const std::size_t whole = static_cast<std::size_t>(numIndices / 3) * 3;
    // Check every corner first, so a bad index changes nothing.
    for (std::size_t i = 0; i < whole; ++i) {
        const std::int32_t v = list.at(i);
        if (v < 0 || static_cast<std::size_t>(v) >= positions.size() ||
            static_cast<std::size_t>(v) >= normals.size())
            throw std::out_of_range("MeshBuilder: an index names no vertex");
    }
    // The normals serve as running sums below, so old values must be cleared first.
    std::fill(normals.begin(), normals.end(), engine::Vector3());
    for (std::size_t t = 0; t < whole; t += 3) {
        const auto i0 = static_cast<std::size_t>(list[t]);
        const auto i1 = static_cast<std::size_t>(list[t + 1]);
        const auto i2 = static_cast<std::size_t>(list[t + 2]);
        const engine::Vector3& p0 = positions[i0];
        // The second edge runs from the third corner to the first, so n points opposite to
        // Cross(p1 - p0, p2 - p0). Its length is twice the triangle's area, so larger triangles
        // weigh more in the shared vertices' sums.
        const engine::Vector3 n = engine::Vector3::Cross(positions[i1] - p0, p0 - positions[i2]);
        normals[i0] += n;
        normals[i1] += n;
        normals[i2] += n;
    }
    for (auto& n : normals) {
        const float length = n.magnitude();
        // A vertex in no triangle, or one whose face vectors cancel out, gets a zero normal
        // instead of a division by a near-zero length.
        n = length > 0.00001f ? n / length : engine::Vector3();
    }
    return true;
}

}  // namespace GFramework
