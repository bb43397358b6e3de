/*
 * Follows a mesh builder through its life: a begin call sizes the buffers, cursors walk over
 * vertices and indices to fill them, end unlocks the builder, and commit copies the result into a
 * mesh. The format chosen at the start decides which vertex channels exist. Three begin calls are
 * covered: overwriting, appending to earlier contents and updating an existing mesh. Counts are
 * given in vertices and triangles, so two triangles mean six indices.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/Mesh.h"
#include "framework/MeshBuilder.h"

using namespace GFramework;
using engine::Vector2;
using engine::Vector3;

namespace {

// Four vertices, two triangles of a unit quad, written through the cursors.
void Quad(MeshBuilder& b, VertexFormat format) {
    b.beginOverwrite(format, 4, 2);
    const Vector3 corners[] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    for (const auto& c : corners) {
        // The writers do not move the cursor; all channels of a corner are written before
        // nextVertex steps on.
        b.position(c);
        b.uv(c.x, c.y);
        b.nextVertex();
    }
    for (int i : {0, 1, 2, 0, 2, 3})
        b.SetIndexAuto(i);
}

}  // namespace

TEST(MeshBuilder, OverwriteSizesTheChosenChannels) {
    MeshBuilder b;
    Quad(b, VertexFormat::UnlitTexture);
    EXPECT_TRUE(b.vertexHasComponent(VertexFormat::UV));
    EXPECT_TRUE(b.vertexHasComponent(VertexFormat::Position));
    EXPECT_FALSE(b.vertexHasComponent(VertexFormat::Normal));
    EXPECT_EQ(b.NumVertices(), 4);
    EXPECT_EQ(b.NumIndices(), 6);
    EXPECT_EQ(b.CurVertexPos(), 3);  // nextVertex stays on the last vertex
    EXPECT_EQ(b.dumpIndices(), "[6] { 0, 1, 2, 0, 2, 3,  }");

    b.selectVertex(0);
    b.normal(1, 2, 3);  // no normals: nothing happens
    // Reading a missing channel gives a default, the zero vector here and white for the colour
    // below.
    EXPECT_EQ(b.Normal(), Vector3());
    EXPECT_EQ(b.Color(), engine::Color::white());
    // Positions past the end are clamped to one past the last element, 4 and 6, where reads and
    // writes throw.
    b.reset(99, 99);
    EXPECT_EQ(b.CurVertexPos(), 4);
    EXPECT_EQ(b.CurIndexPos(), 6);
    EXPECT_THROW(b.Position(), std::out_of_range);
    EXPECT_THROW(b.position(1, 1, 1), std::out_of_range);
    EXPECT_THROW(b.SetIndex(0), std::out_of_range);
}

TEST(MeshBuilder, AppendKeepsContentsAndOffsetsIndices) {
    MeshBuilder b;
    Quad(b, VertexFormat::UnlitTexture);
    b.end();
    b.beginAppend(VertexFormat::LitDiffuse, 4, 2);  // the format is ignored now
    EXPECT_EQ(b.NumVertices(), 8);
    EXPECT_EQ(b.NumIndices(), 12);
    // The cursors and the index base start at the new part: 4 old vertices and 6 old indices
    // precede it.
    EXPECT_EQ(b.FirstVertexIndex(), 4);
    EXPECT_EQ(b.CurVertexPos(), 4);
    EXPECT_EQ(b.CurIndexPos(), 6);
    EXPECT_FALSE(b.vertexHasComponent(VertexFormat::Normal));
    // The index is relative to the appended part, so 0 is stored as 0 + 4.
    b.SetIndexAuto(0);
    b.selectIndex(6);
    EXPECT_EQ(b.Index(), 4);
    b.selectVertex(2);
    EXPECT_EQ(b.Position(), Vector3(1, 1, 0));  // old contents stay

    b.selectIndex(7);
    // Slots 7 and 8 receive 1 + 4 and 2 + 4, and the cursor moves to 9.
    b.appendIndices({1, 2});
    EXPECT_EQ(b.Indices()[8], 6);
    // An explicit offset of 0 replaces the base of 4, so 5 is stored as it is.
    b.appendIndices(0, {5});
    EXPECT_EQ(b.Indices()[9], 5);
    EXPECT_EQ(b.CurIndexPos(), 10);
    // Three more would need slots 10 to 12, but 11 is the last; the size is checked before
    // anything is written.
    EXPECT_THROW(b.appendIndices({1, 2, 3}), std::out_of_range);
    EXPECT_EQ(b.Indices()[10], 0);  // unchanged by the failed append
    // Writes from slot 0 without adding the base, and leaves the cursor after the last value.
    b.SetIndices({9, 9});
    EXPECT_EQ(b.CurIndexPos(), 2);
    EXPECT_THROW(b.SetIndices(std::vector<std::int32_t>(13, 0)), std::out_of_range);
    // Fills all 12 slots with their own number, whatever the cursor.
    b.generateSequentialIndices();
    EXPECT_EQ(b.Indices()[11], 11);
}

TEST(MeshBuilder, ChannelWriters) {
    MeshBuilder b;
    // The formats are flags that can be combined, and a build with no triangles is allowed.
    b.beginOverwrite(VertexFormat::Color | VertexFormat::Tangent | VertexFormat::BoneWeight, 2, 0);
    b.color255(255, 128, 0);
    EXPECT_EQ(b.Color(), engine::Color(1, 128 / 255.0f, 0, 1));
    b.color(0.5f, 0.25f, 0);
    EXPECT_EQ(b.Color(), engine::Color(0.5f, 0.25f, 0, 1));
    b.tangent(Vector3(1, 2, 3));
    b.tangent(4, 5, 6);
    EXPECT_EQ(b.Tangent(), Vector3(4, 5, 6));
    b.boneWeight(2, 0.75f);
    b.boneIndex(3, 7);
    b.boneWeight(4, 1.0f);  // out of 0..3: nothing
    EXPECT_FLOAT_EQ(b.BoneWeight().weight2, 0.75f);
    EXPECT_EQ(b.BoneWeight().boneIndex3, 7);
    EXPECT_EQ(b.dumpIndices(), "[0] {  }");
}

TEST(MeshBuilder, SmoothNormals) {
    MeshBuilder b;
    b.beginOverwrite(VertexFormat::LitDiffuse, 4, 1);
    for (const Vector3& p :
         {Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(1, 0, 0), Vector3(5, 5, 5)}) {
        b.position(p);
        b.nextVertex();
    }
    // With room for one triangle this gives 0, 1, 2, which leaves the fourth vertex unused.
    b.generateSequentialIndices();
    ASSERT_TRUE(b.computeNormals());
    for (int v = 0; v < 3; ++v) {
        b.selectVertex(v);
        // Winding decides the side: the normal is (p2 - p0) x (p1 - p0) = (1, 0, 0) x (0, 1, 0) =
        // (0, 0, 1). Reversing the order would flip it.
        EXPECT_EQ(b.Normal(), Vector3(0, 0, 1));
    }
    b.selectVertex(3);
    EXPECT_EQ(b.Normal(), Vector3());  // used by no triangle

    // Two triangles folded along an edge: the shared vertices get the normalised sum.
    b.beginOverwrite(VertexFormat::LitDiffuse, 4, 2);
    for (const Vector3& p :
         {Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(1, 0, 0), Vector3(0, 0, 1)}) {
        b.position(p);
        b.nextVertex();
    }
    // The second triangle faces (1, 0, 0) and shares vertices 0 and 1 with the first, so their sum
    // is (1, 0, 1) before scaling to length 1.
    b.SetIndices({0, 1, 2, 0, 3, 1});
    ASSERT_TRUE(b.computeNormals());
    b.selectVertex(0);
    const float h = 1 / std::sqrt(2.0f);
    EXPECT_EQ(b.Normal(), Vector3(h, 0, h));

    // Only the first three slots change; 9 is out of range for 4 vertices and is detected when the
    // normals are computed, not when it is stored.
    b.SetIndices({0, 1, 9});
    EXPECT_THROW(b.computeNormals(), std::out_of_range);
    MeshBuilder noNormals;
    noNormals.beginOverwrite(VertexFormat::Position, 3, 1);
    EXPECT_FALSE(noNormals.computeNormals());
}

TEST(MeshBuilder, CommitAndUpdate) {
    MeshBuilder b;
    engine::Mesh mesh;
    EXPECT_TRUE(b.commit(&mesh));  // nothing built: nothing written
    b.beginOverwrite(VertexFormat::UV1 | VertexFormat::UV2, 1, 0);
    b.uv1(1, 1);
    b.uv2(2, 2);
    EXPECT_FALSE(b.commit(&mesh));  // still locked
    b.end();
    EXPECT_FALSE(b.commit(nullptr));
    ASSERT_TRUE(b.commit(&mesh));
    ASSERT_EQ(mesh.uv2().size(), 1u);
    EXPECT_EQ(mesh.uv2()[0], Vector2(2, 2));

    MeshBuilder quad;
    Quad(quad, VertexFormat::UnlitTexture);
    quad.end();
    ASSERT_TRUE(quad.commit(&mesh));
    EXPECT_TRUE(mesh.uv2().empty());  // the mesh was cleared first
    EXPECT_EQ(mesh.triangles().size(), 6u);

    MeshBuilder edit;
    // The last two arguments place the cursors: vertex 2, whose UV is (1, 1), and index slot 3,
    // which holds 0. The update brings in the UVs but not the positions.
    edit.beginUpdate(mesh, 2, 3);
    EXPECT_FALSE(edit.vertexHasComponent(VertexFormat::Position));
    EXPECT_TRUE(edit.vertexHasComponent(VertexFormat::UV));
    EXPECT_EQ(edit.CurVertexPos(), 2);
    EXPECT_EQ(edit.Index(), 0);
    EXPECT_EQ(edit.UV(), Vector2(1, 1));
    edit.uv(0.5f, 0.5f);
    edit.end();
    ASSERT_TRUE(edit.commit(&mesh));
    EXPECT_EQ(mesh.uv()[2], Vector2(0.5f, 0.5f));

    edit.clear();
    EXPECT_TRUE(edit.isEmpty());
    EXPECT_EQ(edit.VertFormat(), VertexFormat::None);
}
