/*
 * Checks how a road mesh is swept from a flat silhouette along a track path, and how the object
 * that owns the baked layers names and rebuilds them. A renderer makes a mesh only once it is
 * enabled for authoring, which AuthoringRenderer does; the tests then give it a path and a
 * definition, call UpdateMesh and read the result. The owner needs its own initialisation before
 * it rebuilds a layer. Further tests cover the reference marker and the scaling of an item into a
 * box. The last one sweeps a real curve and has admesh and assimp inspect the written files.
 */
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "framework/tracks/TrackTypes.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/tracks/meshes/BakedTrackMeshes.h"
#include "game/tracks/meshes/TRMeshExtrusionRenderer.h"
#include "game/tracks/utility/TrackPieceUtility.h"
#include "tests/framework/tracks/MeshFileSupport.h"
#include "tests/game/tracks/RoadPieceTestScene.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Vector3;
using Tamsel::Gameplay::Tracks::Track::TrackAnchor;
using Tamsel::Gameplay::Tracks::Track::TrackPath;
using Tamsel::Gameplay::Tracks::TrackRendering::TrackDefinition;
using Tamsel::Racing::BakedDynamicTrackMesh;
using Tamsel::Racing::BakedTrackMeshData;
using Tamsel::Racing::TrackPieceGenerator;
using Tamsel::Racing::TrackPieceUtility;
using Tamsel::Racing::TRMeshExtrusionRenderer;

// The section is a closed box 0.2 high with four border edges; the diagonal from 0 to 2 is shared
// by both triangles and so is not part of the border. Vertex 1 is the lower corner at x =
// halfWidth, which the width checks read. The V values are not zero, so a test can see them being
// cleared.
std::shared_ptr<Engine::Mesh> RoadSection(float halfWidth) {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->setVertices({{-halfWidth, 0, 0}, {halfWidth, 0, 0}, {halfWidth, 0.2f, 0}, {-halfWidth, 0.2f, 0}});
    mesh->setNormals(std::vector<Vector3>(4, Vector3{0, 1, 0}));
    mesh->setUv({{0, 0.7f}, {1, 0.7f}, {1, 0.9f}, {0, 0.9f}});
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

/// Exposes the bake owner's layer list.
class OpenBakedMesh : public BakedDynamicTrackMesh {
public:
    using DynamicTrackMesh::SetMeshExtrusionRenderers;
};

class TrackMeshBakeTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Gameplay::Tracks::RegisterTrackTypes();
    }

    static TrackPath* Straight(float length) {
        Engine::GameObject* go = Engine::GameObject::Create("Path");
        // The object stays inactive until its points are set, so the path wakes with its data
        // complete.
        go->SetActive(false);
        auto* path = go->AddComponent<TrackPath>();
        path->ID = "Road";
        // The four points are evenly spaced along z; for a length of 4 they lie at 0, 1.33, 2.67
        // and 4.
        path->SetPoints({{0, 0, 0}, {0, 0, length / 3}, {0, 0, 2 * length / 3}, {0, 0, length}});
        go->SetActive(true);
        return path;
    }

    /// A renderer as the authoring tools set one up: woken (idle), then given
    /// its silhouette and enabled.
    static TRMeshExtrusionRenderer* AuthoringRenderer(std::shared_ptr<Engine::Mesh> silhouette) {
        Engine::GameObject* go = Engine::GameObject::Create("Road");
        go->AddComponent<Engine::MeshFilter>();
        go->AddComponent<Engine::MeshRenderer>();
        auto* renderer = go->AddComponent<TRMeshExtrusionRenderer>();
        // The silhouette is set after the component has woken, because waking drops it, as the
        // first test shows. The authoring flag comes before Initialize for the renderer to start
        // up enabled.
        renderer->SilhouetteShape = std::move(silhouette);
        renderer->SetInitializedForEditor(true);
        renderer->Initialize();
        return renderer;
    }
};

TEST_F(TrackMeshBakeTest, WhileTheGameRunsTheRendererDropsItsSilhouetteAndStaysIdle) {
    Engine::GameObject* go = Engine::GameObject::Create("Road");
    // The object is inactive so that the silhouette is already there when the renderer wakes on
    // activation.
    go->SetActive(false);
    auto* renderer = go->AddComponent<TRMeshExtrusionRenderer>();
    renderer->SilhouetteShape = RoadSection(0.75f);
    renderer->SetPath(Straight(4));
    go->SetActive(true);
    EXPECT_EQ(renderer->SilhouetteShape, nullptr);
    // The silhouette is given again, so that its absence cannot be the reason why UpdateMesh
    // builds nothing.
    renderer->SilhouetteShape = RoadSection(0.75f);
    renderer->UpdateMesh();
    EXPECT_EQ(renderer->Mesh(), nullptr);  // not enabled for authoring
}

TEST_F(TrackMeshBakeTest, WideSilhouetteBlendsInByItsCurve) {
    TRMeshExtrusionRenderer* renderer = AuthoringRenderer(RoadSection(0.75f));
    EXPECT_EQ(renderer->GetWideRatio(0.5f), 0.0f);
    EXPECT_EQ(renderer->GetMeshScale(), 1.0f);  // the silhouette's own size
    renderer->m_WideSilhoutte = RoadSection(1.5f);
    // A wide shape alone is not enough; it counts once there is a curve to blend it in.
    EXPECT_FALSE(renderer->HasWideSilhouette());
    renderer->m_WideRatio = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_TRUE(renderer->HasWideSilhouette());
    // This clears V in the silhouette meshes themselves, here from 0.9 to 0, so a mesh that is
    // used elsewhere should be copied before it is given to a renderer.
    renderer->ProcessSilhouetteShape();
    EXPECT_EQ(renderer->SilhouetteShape->uv()[2].y, 0.0f);  // v is the sweep's, not the silhouette's
    EXPECT_EQ(renderer->m_WideSilhoutte->uv()[2].y, 0.0f);
    EXPECT_FLOAT_EQ(renderer->GetVertex(0.0f, 1).x, 0.75f);
    // Halfway along, the linear curve gives 0.5, so the corner lies at 0.75 + 0.5 × (1.5 - 0.75) =
    // 1.125.
    EXPECT_FLOAT_EQ(renderer->GetVertex(0.5f, 1).x, 1.125f);
    EXPECT_FLOAT_EQ(renderer->GetVertex(1.0f, 1).x, 1.5f);
}

TEST_F(TrackMeshBakeTest, CapsCloseBothEndsFacingOutwardAndVRunsPerVertex) {
    TRMeshExtrusionRenderer* renderer = AuthoringRenderer(RoadSection(0.75f));
    renderer->SetUvMapping(Tamsel::Gameplay::Tracks::Track::ExtrusionUvMapping::Distance);
    // The definition is the number of sections per unit of length: 4 × 0.5 gives 2 sections, hence
    // 3 rings.
    renderer->SetTrackDefinition(0.5f);
    renderer->SetPath(Straight(4));
    renderer->SetCaps(true, true);
    renderer->UpdateMesh();
    ASSERT_NE(renderer->Mesh(), nullptr);
    const Engine::Mesh& mesh = *renderer->Mesh();
    // 2 quads: 3 rings of 8, then two caps of 4 vertices; 2 × 4 × 2 side triangles and 2 per cap.
    EXPECT_EQ(mesh.vertexCount(), 3 * 8 + 2 * 4);
    const std::vector<int> t = mesh.triangles();
    ASSERT_EQ(t.size(), static_cast<std::size_t>((16 + 4) * 3));
    const auto& v = mesh.vertices();
    // The sign of the cross product's z tells which way a triangle faces along the path, which
    // runs toward positive z.
    const auto faceZ = [&](std::size_t tri) {
        return Vector3::Cross(v[t[tri * 3 + 1]] - v[t[tri * 3]], v[t[tri * 3 + 2]] - v[t[tri * 3]]).z;
    };
    // Triangles 0 to 15 are the sides, 16 and 17 the start cap, 18 and 19 the end cap.
    EXPECT_LT(faceZ(16), 0.0f);  // the start cap faces back along the path
    EXPECT_GT(faceZ(18), 0.0f);  // the end cap faces ahead
    // Each vertex's V is the distance it travelled: 2 units per ring here.
    EXPECT_NEAR(mesh.uv()[2 * 8 + 1].y, 4.0f, 1e-3f);
    std::vector<int> pair{0, 1, 2, 3, 4};
    // Whole triples are reversed by swapping their first and third index. The 3 and 4 left over do
    // not make a triangle and stay as they are.
    TRMeshExtrusionRenderer::ReverseTriangles(pair);
    EXPECT_EQ(pair, (std::vector<int>{2, 1, 0, 3, 4}));
}

TEST_F(TrackMeshBakeTest, ReferenceMarkerIsAnExtraMeshThatBakeCleanUpRemoves) {
    Engine::GameObject* parent = Engine::GameObject::Create("Piece");
    TRMeshExtrusionRenderer* renderer = AuthoringRenderer(RoadSection(0.75f));
    renderer->transform()->SetParent(parent->transform(), false);
    renderer->transform()->setLocalPosition({1, 0, 2});
    renderer->AddReferenceMesh();
    ASSERT_EQ(renderer->MeshFilters().size(), 1u);
    Engine::MeshFilter* marker = renderer->MeshFilters()[0].get();
    EXPECT_EQ(marker->gameObject()->name(), "ReferencePoint");
    // The marker is a sibling of the renderer, not its child, and takes over its local position.
    EXPECT_EQ(marker->transform()->parent(), parent->transform());
    EXPECT_EQ(marker->transform()->localPosition(), (Vector3{1, 0, 2}));
    EXPECT_EQ(marker->sharedMesh()->vertexCount(), 5);
    EXPECT_EQ(marker->sharedMesh()->triangles(), (std::vector<int>{0, 2, 1, 0, 4, 3}));
    // The reference turns false when the object is destroyed, so it can be tested after the
    // clean-up, whereas the plain marker pointer must not be used from then on.
    const Engine::Ref<Engine::GameObject> markerObject(marker->gameObject());
    renderer->CleanUpBaking();
    EXPECT_FALSE(markerObject);
    EXPECT_TRUE(renderer->MeshFilters().empty());
    // The clean-up removes the extra meshes but leaves the renderer's own object alone.
    EXPECT_NE(renderer->gameObject(), nullptr);
}

TEST_F(TrackMeshBakeTest, BakedNamesComeFromThePieceIdIndexAndDefinition) {
    auto* owner = Engine::GameObject::Create("Owner")->AddComponent<OpenBakedMesh>();
    std::vector<Engine::Ref<Tamsel::Gameplay::Tracks::TrackRendering::Data::TrackMeshData>> layers;
    for (int i = 0; i < 3; ++i)
        layers.emplace_back(Engine::GameObject::Create("Layer")->AddComponent<BakedTrackMeshData>());
    owner->SetMeshExtrusionRenderers(layers);
    owner->SetPieceID("P");
    owner->SetTrackPieceIndex("2");
    const std::vector<TrackPieceGenerator::sSilhouetteSetting> settings{{nullptr, {0, 1, 0}, {1, 1, 1}},
                                                                        {nullptr, {0, 2, 0}, {2, 2, 2}}};
    EXPECT_EQ(owner->InitializeForAutoGeneration("Gen", settings, 2), 3);
    EXPECT_TRUE(owner->IsInitializedForEditor());
    // All three layers take their offset from the second setting, {0, 2, 0}.
    for (const auto& layer : layers) EXPECT_EQ(layer->TrackOffset(), (Vector3{0, 2, 0}));
    // The name is the piece ID, the piece index, the definition and the layer number: P, 2, Mid
    // and _1.
    EXPECT_EQ(owner->GetFilename(TrackDefinition::Mid, 1), "P2Mid_1");
    EXPECT_EQ(owner->GetMeshFilename(TrackDefinition::Mid, 1), BakedDynamicTrackMesh::MESH_PATH + "/P/Gen/P2Mid_1");
    // The folders are nested the other way round here: meshes lie under the piece and then Gen,
    // visuals under Gen and then the piece.
    EXPECT_EQ(owner->GetAssetVisualFilename(TrackDefinition::High, 0),
              BakedDynamicTrackMesh::ASSET_VISUALS_PATH + "/Gen/P/P2High_0.json");
    EXPECT_EQ(BakedDynamicTrackMesh::MESH_PATH, "Assets/OtherResources/GameScene/BakedMeshes");
    owner->SetMeshExtrusionRenderers({layers[0]});
    owner->SetTrackPieceIndex("");
    // With a single layer the number is dropped, and an empty index adds nothing, which leaves P
    // and Low.
    EXPECT_EQ(owner->GetFilename(TrackDefinition::Low, 0), "PLow");
    // A name that would leave its folder is left out of the path.
    owner->SetPieceID("../x");
    EXPECT_EQ(owner->MeshPath(), BakedDynamicTrackMesh::MESH_PATH + "/Gen");
}

TEST_F(TrackMeshBakeTest, AnIdleOwnerBuildsNothing) {
    auto* owner = Engine::GameObject::Create("Owner")->AddComponent<OpenBakedMesh>();
    TRMeshExtrusionRenderer* renderer = AuthoringRenderer(RoadSection(0.75f));
    auto* layer = renderer->gameObject()->AddComponent<BakedTrackMeshData>();
    layer->SetMeshExtrusionRenderer(renderer);
    owner->SetMeshExtrusionRenderers({layer});
    owner->SetPath(Straight(4));
    // The renderer is enabled and the path is set, so the owner's missing initialisation is what
    // stops the build here.
    owner->UpdateMesh();
    EXPECT_FALSE(owner->IsInitialized);
    EXPECT_EQ(renderer->Mesh(), nullptr);
    owner->InitializeForUpdateBaking();
    // The piece ID is set before the update, which passes it on to the renderer as its piece name.
    owner->SetPieceID("Straight");
    owner->UpdateMesh();
    EXPECT_TRUE(owner->IsInitialized);
    // The layer never hands the renderer its settings, but the owner rebuilds it.
    ASSERT_NE(renderer->Mesh(), nullptr);
    EXPECT_EQ(renderer->PieceName(), "Straight");
}

TEST_F(TrackMeshBakeTest, AutoScaleFitsTheLargerGroundSizeAndTheHeight) {
    auto box = Engine::GameObject::Create("Box")->AddComponent<Engine::BoxCollider2D>();
    box->setSize({2, 3});
    Engine::GameObject* anchor = Engine::GameObject::Create("Anchor");
    const Engine::Quaternion turned = Engine::Quaternion::Euler(0, 30, 0);
    anchor->transform()->setRotation(turned);
    // There is no visual under the anchor yet, so the scale must stay at one instead of being
    // divided by a size of zero.
    TrackPieceUtility::AutoScaleItem(box, anchor->transform());
    EXPECT_EQ(anchor->transform()->localScale(), Vector3::one);  // nothing to measure

    Engine::GameObject* visual = Engine::GameObject::Create("Visual", anchor->transform());
    auto mesh = std::make_shared<Engine::Mesh>();
    // The mesh measures 2 in x, 1 in y and 4 in z.
    mesh->setVertices({{-1, 0, -2}, {1, 1, 2}, {1, 0, -2}});
    mesh->setTriangles({0, 1, 2});
    visual->AddComponent<Engine::MeshFilter>()->setSharedMesh(mesh);
    visual->AddComponent<Engine::MeshRenderer>();
    const Engine::Bounds bounds = TrackPieceUtility::GetVisualBounds(anchor);
    // Turned by 30 degrees, the bounds are 2 × cos 30 + 4 × sin 30 wide, about 3.73. Scaling by
    // these would make the item too small, so AutoScaleItem has to measure it unturned.
    EXPECT_GT(bounds.size().x, 2.0f);  // turned: wider than its own 2
    TrackPieceUtility::AutoScaleItem(box, anchor->transform());
    // 2 wide, 4 deep, 1 high into 2 × 3: min(2 / 4, 3 / 1).
    EXPECT_NEAR(anchor->transform()->localScale().x, 0.5f, 1e-5f);
    EXPECT_NEAR(anchor->transform()->localScale().y, 0.5f, 1e-5f);
    // Whatever is done to measure the item, the anchor must have its own rotation back afterwards.
    EXPECT_NEAR(Engine::Quaternion::Angle(anchor->transform()->rotation(), turned), 0.0f, 1e-3f);
    EXPECT_EQ(TrackPieceUtility::GetVisualBounds(nullptr).size(), Vector3::zero);
}

}  // namespace

namespace {

class RoadPieceMeshTest : public RoadTesting::RoadPieceTest {};

TEST_F(RoadPieceMeshTest, ACurvedRoadPieceSweptFromTheRoadSilhouetteIsAValidMesh) {
    Tamsel::Racing::TrackPieceComponent* piece = MakeRoadPiece("1x1_Curve");
    ASSERT_NE(piece, nullptr);
    TrackPath* base = piece->OriginalTrackPath();
    ASSERT_NE(base, nullptr);
    auto silhouette = Engine::RenderAssets::LoadMesh("Meshes/Tracks/RoadSilhouette");
    ASSERT_NE(silhouette, nullptr);
    Engine::GameObject* go = Engine::GameObject::Create("CurveRoad", piece->transform());
    go->AddComponent<Engine::MeshFilter>();
    go->AddComponent<Engine::MeshRenderer>();
    auto* renderer = go->AddComponent<TRMeshExtrusionRenderer>();
    // The renderer works on a copy, since processing a silhouette changes its UVs and the loaded
    // asset should keep its own.
    renderer->SilhouetteShape = std::make_shared<Engine::Mesh>(*silhouette);
    renderer->SetInitializedForEditor(true);
    renderer->Initialize();
    renderer->SetTrackDefinition(0.5f);
    renderer->SetPath(base);
    renderer->UpdateMesh();
    ASSERT_NE(renderer->Mesh(), nullptr);
    const Engine::Mesh& mesh = *renderer->Mesh();
    // This is the renderer's own rule for rings: sections are rounded up and one closing ring is
    // added. A path of length 3 gives 1.5, so 2 sections and 3 rings.
    const int rings = static_cast<int>(std::ceil(base->Length() * 0.5f)) + 1;
    EXPECT_EQ(mesh.vertexCount(), rings * 2 * silhouette->vertexCount());
    const long triangles = static_cast<long>(mesh.triangles().size() / 3);
    EXPECT_EQ(triangles, (rings - 1) * 8 * 2);  // the silhouette's 8 border edges

    // The counts above are checked on any machine. Without the tools the test ends here and is
    // reported as skipped.
    if (!MeshFiles::MeshToolsInstalled()) GTEST_SKIP() << "admesh or assimp not installed";
    const auto dir =
        std::filesystem::temp_directory_path() / (std::string("rallux_curve_road_") + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    MeshFiles::WriteMeshFiles(mesh, dir / "curve.stl", dir / "curve.obj");
    // The error output is captured too, so a failing check can print all that the tool said.
    const std::string admesh = MeshFiles::RunCapture("admesh --exact " + (dir / "curve.stl").string() + " 2>&1");
    EXPECT_TRUE(MeshFiles::ReportsCount(admesh, "Number of facets", triangles)) << admesh;
    // A backwards edge means two neighbouring triangles wound in opposite ways. A degenerate facet
    // is one without area, as could arise where rings crowd together on the inside of the bend.
    EXPECT_TRUE(MeshFiles::ReportsCount(admesh, "Backwards edges", 0)) << admesh;
    EXPECT_TRUE(MeshFiles::ReportsCount(admesh, "Degenerate facets", 0)) << admesh;
    const std::string info = MeshFiles::RunCapture("assimp info " + (dir / "curve.obj").string() + " 2>&1");
    EXPECT_TRUE(MeshFiles::ReportsCount(info, "Faces", triangles)) << info;
    // The mesh holds each corner of a ring twice, once for each border edge that meets there. The
    // file is expected to count it once, hence half the number.
    EXPECT_TRUE(MeshFiles::ReportsCount(info, "Vertices", mesh.vertexCount() / 2)) << info;
    // The checks on the files are EXPECT and not ASSERT, so the folder is removed even when one of
    // them fails.
    std::filesystem::remove_all(dir);
}

}  // namespace
