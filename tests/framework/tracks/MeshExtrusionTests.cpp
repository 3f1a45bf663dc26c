/*
 * Checks how a cross-section mesh is swept along a path: finding its border edges, adding rings of
 * doubled vertices, joining them with triangles, mapping UVs and reading back the borders at both
 * ends. Some tests append rings by hand to buffers that grow together and need no path; others set
 * a path first and then call UpdateMesh, which builds the mesh they read. The last test writes a
 * built mesh to files for external tools to judge, and is skipped when they are not installed.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "framework/tracks/rendering/MeshExtrusionRenderer.h"
#include "tests/framework/tracks/MeshFileSupport.h"
#include "tests/framework/tracks/TrackTestSupport.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Tamsel::Gameplay::Tracks::Track::ExtrusionUvMapping;
using Tamsel::Gameplay::Tracks::Track::MeshExtrusionRenderer;
using Tamsel::Gameplay::Tracks::Track::TrackPathRenderer;

/// Reaches the protected ring helpers.
class ProbeExtrusion : public MeshExtrusionRenderer {
public:
    using MeshExtrusionRenderer::AddVertices;
    using MeshExtrusionRenderer::GetQuadCount;
    // The qualified call goes to the base class and bypasses the extrusion's own naming, which
    // uses the piece name.
    std::string DefaultMeshName() const { return TrackPathRenderer::GetMeshName(); }
    void CallRibbon(int index, float ratio, std::vector<Vector3>& v, std::vector<int>& t, std::vector<Vector2>& uv,
                    std::vector<Vector3>& n) {
        // Reaches the base class's two-vertex ribbon past the extrusion's own AddVertices. The
        // frame is fixed: origin, forward +z, sideways +x, up +y.
        TrackPathRenderer::AddVertices(index, ratio, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, v, t, uv, n);
    }
};

// The buffers that ring calls append to. One object can collect several rings in a row, because
// the triangles of a later ring refer to vertices added by the earlier one.
struct Ring {
    std::vector<Vector3> vertices, normals;
    std::vector<int> triangles;
    std::vector<Vector2> uvs;
};

std::shared_ptr<Engine::Mesh> MakeSilhouette(std::vector<Vector3> vertices, std::vector<int> triangles,
                                             std::vector<Vector2> uvs = {}) {
    auto mesh = std::make_shared<Engine::Mesh>();
    // The count is taken before the vector is moved away; normals and default UVs are sized by it.
    const std::size_t n = vertices.size();
    mesh->setVertices(std::move(vertices));
    mesh->setNormals(std::vector<Vector3>(n, Vector3{0, 1, 0}));
    // The default V is 0.25, which shows up as a constant offset in the mapped values: 0.25 and
    // 1.25 in the mapping test.
    if (uvs.empty()) uvs.assign(n, Vector2{0.5f, 0.25f});
    mesh->setUv(std::move(uvs));
    mesh->setTriangles(std::move(triangles));
    return mesh;
}

/// A 3-wide flat road cross-section in z = 0: two triangles sharing a diagonal,
/// wound counter-clockwise seen from +z.
std::shared_ptr<Engine::Mesh> Quad(bool reversed = false) {
    // Reversing swaps two corners of each triangle, which flips the winding and keeps the shared
    // edge 0-2.
    std::vector<int> tris = reversed ? std::vector<int>{0, 2, 1, 0, 3, 2} : std::vector<int>{0, 1, 2, 0, 2, 3};
    return MakeSilhouette({{-1.5f, 0, 0}, {1.5f, 0, 0}, {1.5f, 0.2f, 0}, {-1.5f, 0.2f, 0}}, tris);
}

class MeshExtrusionTest : public TrackTesting::TrackTest {
protected:
    ProbeExtrusion* MakeRenderer(std::shared_ptr<Engine::Mesh> silhouette) {
        Engine::GameObject* go = Engine::GameObject::Create("Road");
        go->SetActive(false);
        auto* renderer = go->AddComponent<ProbeExtrusion>();
        // Set while the object is inactive, so that activation already finds the shape. A null
        // silhouette is allowed, as the ribbon test needs none.
        renderer->SilhouetteShape = std::move(silhouette);
        go->SetActive(true);
        return renderer;
    }
    static void AddRing(ProbeExtrusion* r, int index, Ring& ring, Vector3 position = {0, 0, 0}) {
        r->AddVertices(index, 0.0f, position, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, ring.vertices, ring.triangles, ring.uvs,
                       ring.normals);
    }
};

TEST_F(MeshExtrusionTest, RibbonAddsTwoVerticesPerRingAndJoinsFromTheSecond) {
    ProbeExtrusion* r = MakeRenderer(nullptr);
    Ring ring;
    r->CallRibbon(0, 0.0f, ring.vertices, ring.triangles, ring.uvs, ring.normals);
    EXPECT_EQ(ring.vertices.size(), 2u);
    EXPECT_TRUE(ring.triangles.empty());
    r->CallRibbon(1, 0.5f, ring.vertices, ring.triangles, ring.uvs, ring.normals);
    // Ring 0 has vertices 0 and 1, ring 1 has 2 and 3; the quad between them is split along 0-3.
    EXPECT_EQ(ring.triangles, (std::vector<int>{0, 1, 3, 0, 3, 2}));
    EXPECT_FLOAT_EQ(ring.vertices[0].x, 0.75f);
    EXPECT_FLOAT_EQ(ring.vertices[1].x, -0.75f);
    EXPECT_FLOAT_EQ(ring.uvs[2].x, 0.5f);
    EXPECT_FLOAT_EQ(ring.uvs[2].y, 1.0f);
    // An index of 1 with no previous pair adds no triangles pointing before the list.
    Ring lone;
    r->CallRibbon(1, 0.0f, lone.vertices, lone.triangles, lone.uvs, lone.normals);
    EXPECT_TRUE(lone.triangles.empty());
}

TEST_F(MeshExtrusionTest, QuadCountRoundsUpAndMeshNameCarriesPieceName) {
    ProbeExtrusion* r = MakeRenderer(Quad());
    EXPECT_EQ(r->GetQuadCount(0.5f), 0);  // no path yet
    r->SetPath(MakeStraight("P", {0, 0, 0}, {0, 0, 3.2f}, 3.2f, {}));
    // 3.2 × 0.5 = 1.6, rounded up to 2 quads.
    EXPECT_EQ(r->GetQuadCount(0.5f), 2);
    EXPECT_EQ(r->DefaultMeshName(), "TrackMesh" + std::to_string(r->GetInstanceID()));
    r->SetPieceName("Straight");
    EXPECT_EQ(r->GetMeshName(), "Straight_Road");
}

TEST_F(MeshExtrusionTest, SharedDiagonalCancelsAndBorderChainsFromTheLowEnd) {
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        ProbeExtrusion* r = MakeRenderer(Quad(reversed));
        // Two triangles have six sides. The diagonal 0-2 belongs to both and cancels, which leaves
        // four border edges.
        ASSERT_EQ(r->Edges().Count(), 4);
        EXPECT_EQ(r->IsSilhouetteReversed(), reversed);
        const auto chain = r->Edges().InOrder();
        // Each edge has to start where the one before it ended, and the last has to lead back to
        // the first, so the border is one closed loop.
        for (std::size_t i = 1; i < chain.size(); ++i) EXPECT_EQ(chain[i].A(), chain[i - 1].B()) << i;
        EXPECT_EQ(chain.back().B(), chain.front().A());
        // Keys put the lower index first, so this one key covers the diagonal in both directions.
        for (const auto& e : chain) EXPECT_NE(e.GetKey(), "0-2");
    }
    // The reversed silhouette walks the same loop the other way.
    const auto forward = MakeRenderer(Quad(false))->Edges().InOrder();
    const auto backward = MakeRenderer(Quad(true))->Edges().InOrder();
    EXPECT_NE(forward.front().B(), backward.front().B());
}

TEST_F(MeshExtrusionTest, EdgeMapReusesTheLastFreedSlot) {
    MeshExtrusionRenderer::EdgeMap map;
    map.Add({0, 1});
    map.Add({1, 2});
    map.Add({2, 3});
    map.Remove("0-1");
    map.Remove("1-2");
    // Slots are reused last freed first. Edges 0-1 and 1-2 gave up slots 0 and 1, so 4-5 takes
    // slot 1 and 6-7 takes slot 0. InOrder follows the slots and not the order of insertion.
    map.Add({5, 4});
    map.Add({7, 6});
    std::vector<std::string> keys;
    for (const auto& e : map.InOrder()) keys.push_back(e.GetKey());
    EXPECT_EQ(keys, (std::vector<std::string>{"6-7", "4-5", "2-3"}));
    MeshExtrusionRenderer::Edge edge(5, 4);
    edge.FlipEdgePoints();
    EXPECT_EQ(edge.A(), 4);
    // A is 4 here and the answer is still false, so IsEven is not the parity of A alone.
    EXPECT_FALSE(edge.IsEven());
}

TEST_F(MeshExtrusionTest, DuplicatedSeamVerticesDropTheOverlappingBorder) {
    // Two quads side by side that duplicate the middle seam's vertices: both
    // copies of the seam lie on top of each other and are not border.
    auto shape =
        MakeSilhouette({{-1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {-1, 1, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
                       {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
    ProbeExtrusion* r = MakeRenderer(shape);
    // By index each quad has four border edges. Edge 1-2 of the first and 4-7 of the second share
    // their positions, so both go: 8 − 2 = 6. Indices alone would not show this, as vertices 1 and
    // 4 differ in number but not in place, and so do 2 and 7.
    EXPECT_EQ(r->Edges().Count(), 6);
    EXPECT_EQ(r->GetSilhouetteDuplicateVerticesIndexes(), (std::vector<int>{1, 2, 4, 7}));
}

TEST_F(MeshExtrusionTest, RingsDoubleVerticesAndJoinAlongBorderEdges) {
    ProbeExtrusion* r = MakeRenderer(Quad());
    Ring ring;
    AddRing(r, 0, ring);
    EXPECT_EQ(ring.vertices.size(), 8u);
    EXPECT_EQ(ring.uvs.size(), 8u);
    EXPECT_EQ(ring.normals.size(), 8u);
    EXPECT_TRUE(ring.triangles.empty());
    // Scaled by 1.5 / 3 so the road spans the track width.
    EXPECT_FLOAT_EQ(r->GetMeshScale(), 0.5f);
    // x = 1.5 on the silhouette becomes 1.5 × 0.5 = 0.75, half the track width.
    EXPECT_NEAR(ring.vertices[2].x, 0.75f, 1e-5f);
    AddRing(r, 1, ring, {0, 0, 1});
    ASSERT_EQ(ring.triangles.size(), 4u * 6u);
    // Each corner's two copies are used once each over the ring's faces.
    std::vector<int> uses(16, 0);
    // 16 is two rings of 8. A count of 0 would mean a copy that no face uses.
    for (int index : ring.triangles) uses[static_cast<std::size_t>(index)]++;
    for (int i = 0; i < 16; ++i) EXPECT_GT(uses[static_cast<std::size_t>(i)], 0) << i;
}

TEST_F(MeshExtrusionTest, LegacyAndDistanceMappingsOfV) {
    ProbeExtrusion* r = MakeRenderer(Quad());
    r->SetPath(MakeStraight("P", {0, 0, 0}, {0, 0, 10}, 10.0f, {}));
    r->UpdateMesh();
    // 10 units at the default density give 5 quads, so there are 6 rings of 8 vertices, and each
    // quad is 10 / 5 = 2 units long.
    EXPECT_EQ(r->GetQuadCount(r->TrackDefinition), 5);
    EXPECT_FLOAT_EQ(r->UvIncrement(), 2.0f);
    const auto& built = r->Mesh()->uv();
    ASSERT_EQ(built.size(), 6u * 8u);
    // Index ring × 8 is the first vertex of a ring. V alternates between 0.25 and 1.25, so a quad
    // spans one unit of V whatever its length.
    for (int ring = 0; ring < 6; ++ring) EXPECT_FLOAT_EQ(built[ring * 8u].y, 0.25f + (ring % 2)) << ring;
    r->SetUvMapping(ExtrusionUvMapping::Distance);
    r->UpdateMesh();
    // Fetched again, because the mesh was rebuilt. V now grows with the distance along the path:
    // 0.25, 2.25 and so on up to 10.25.
    const auto& distance = r->Mesh()->uv();
    for (int ring = 0; ring < 6; ++ring) EXPECT_FLOAT_EQ(distance[ring * 8u].y, 0.25f + 2.0f * ring) << ring;
}

TEST_F(MeshExtrusionTest, MissingEmptyOrFlatSilhouettesCountAsNone) {
    // In order: no mesh, no triangles, a shape of zero width, for which the scale 1.5 / width has
    // no value, and a triangle that names vertex 9 of three.
    const std::vector<std::shared_ptr<Engine::Mesh>> shapes = {
        nullptr,
        MakeSilhouette({{-1, 0, 0}, {1, 0, 0}}, {}),
        MakeSilhouette({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, {0, 1, 2}),
        MakeSilhouette({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {0, 1, 9}),
    };
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        SCOPED_TRACE(i);
        ProbeExtrusion* r = MakeRenderer(shapes[i]);
        const std::string n = std::to_string(i);
        // The paths of earlier rounds still exist, so each round uses an id of its own.
        r->SetPath(MakeStraight("P" + n, {0, 0, 0}, {0, 0, 4}, 4.0f, {}));
        r->UpdateMesh();
        EXPECT_FALSE(r->IsSilhouetteShapeProcessed());
        Ring ring;
        AddRing(r, 0, ring);
        EXPECT_TRUE(ring.vertices.empty());
        EXPECT_TRUE(r->GetBorderVertices(false, true).empty());
    }
}

TEST_F(MeshExtrusionTest, BorderVerticesAtBothEndsOfTheSweep) {
    ProbeExtrusion* r = MakeRenderer(Quad());
    r->SetPath(MakeStraight("P", {0, 0, 0}, {0, 0, 4}, 4.0f, {}));
    r->UpdateMesh();
    const int l = r->Mesh()->vertexCount();
    ASSERT_EQ(l, 3 * 8);
    const auto start = r->GetBorderVertices(false, true);
    EXPECT_EQ(start.size(), 8u);  // indices 0..15 with index mod 4 below 2
    // 13 qualifies because 13 mod 4 is 1, while 2 does not. As the second ring begins at 8, the
    // start border takes vertices from the first two rings.
    EXPECT_TRUE(start.contains(0) && start.contains(13) && !start.contains(2));
    const auto end = r->GetBorderVertices(false, false);
    ASSERT_EQ(end.size(), 8u);
    // The end border is the last ring alone, indices 16 to 23 of 24.
    EXPECT_EQ(end.begin()->first, l - 8);
    for (const auto& [index, p] : end) EXPECT_NEAR(p.z, 4.0f, 1e-3f) << index;
}

TEST_F(MeshExtrusionTest, ExtrudedMeshIsReadByMeshTools) {
    if (std::system("command -v admesh >/dev/null 2>&1 && command -v assimp >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "admesh or assimp not installed";
    ProbeExtrusion* r = MakeRenderer(Quad());
    r->SetPath(MakeStraight("P", {0, 0, 0}, {0, 0, 10}, 10.0f, {}));
    r->UpdateMesh();
    const Engine::Mesh& mesh = *r->Mesh();
    const int triangles = static_cast<int>(mesh.triangles().size() / 3);
    // 5 quads along the path, 4 border edges and 2 triangles per face make 40. Checked before the
    // directory is created, so a failure here leaves no files behind.
    ASSERT_EQ(triangles, 5 * 4 * 2);
    // The process id keeps test runs at the same time out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("rallux_extrusion_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    MeshFiles::WriteMeshFiles(mesh, dir / "road.stl", dir / "road.obj");
    // admesh checks the STL exactly as written: the facet count, no facet
    // turned against its neighbours and no degenerate facet.
    const std::string admesh = MeshFiles::RunCapture("admesh --exact " + (dir / "road.stl").string() + " 2>&1");
    // The word boundary stops 40 from matching a count of 400.
    EXPECT_TRUE(std::regex_search(admesh, std::regex("Number of facets\\s*:\\s*" + std::to_string(triangles) + "\\b")))
        << admesh;
    EXPECT_TRUE(std::regex_search(admesh, std::regex("Backwards edges\\s*:\\s*0\\b"))) << admesh;
    EXPECT_TRUE(std::regex_search(admesh, std::regex("Degenerate facets\\s*:\\s*0\\b"))) << admesh;
    const std::string info = MeshFiles::RunCapture("assimp info " + (dir / "road.obj").string() + " 2>&1");
    EXPECT_TRUE(std::regex_search(info, std::regex("Faces:\\s*" + std::to_string(triangles) + "\\b"))) << info;
    // Every ring vertex is written twice at one position; the importer joins
    // the copies, so it reports half the mesh's vertices.
    EXPECT_TRUE(std::regex_search(info, std::regex("Vertices:\\s*" + std::to_string(mesh.vertexCount() / 2) + "\\b")))
        << info;
    // The checks on the reports are EXPECTs, which do not return early, so the files are removed
    // after a mismatch too.
    std::filesystem::remove_all(dir);
}

}  // namespace
