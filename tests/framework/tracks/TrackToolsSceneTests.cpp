/*
 * Runs the track tools together on one loaded scene: road meshes, route search, follow camera and
 * autopilot zone. The fixture registers the track types, loads the scene, runs a frame and looks
 * up the car, and each test then drives one tool through its public calls. Roads are found by id
 * through the shared controller and everything else by object name or singleton, so renaming
 * something in the scene breaks these tests.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/render/Mesh.h"
#include "framework/tracks/camera3d/Camera3DManager.h"
#include "framework/tracks/camera3d/CameraStates.h"
#include "framework/tracks/navigation/AutoPilotZone.h"
#include "framework/tracks/navigation/NavigationManager.h"
#include "framework/tracks/rendering/DynamicMeshTrackPath.h"
#include "framework/tracks/rendering/DynamicTrackMesh.h"
#include "framework/tracks/vehicle/Player.h"
#include "framework/tracks/vehicle/VehicleBase.h"
#include "tests/framework/tracks/MeshFileSupport.h"
#include "tests/framework/tracks/TrackTestSupport.h"

namespace {

using Engine::Vector3;
using Tamsel::Gameplay::Tracks::Camera3D::Camera3DManager;
using Tamsel::Gameplay::Tracks::Navigation::NavigationManager;
using Tamsel::Gameplay::Tracks::Navigation::AutoPilot::AutoPilotZone;
using Tamsel::Gameplay::Tracks::TrackRendering::DynamicMeshTrackPath;
using Tamsel::Gameplay::Tracks::TrackRendering::DynamicTrackMesh;
using Tamsel::Gameplay::Tracks::Vehicle::Player;
using Tamsel::Gameplay::Tracks::Vehicle::VehicleBase;
using TrackTesting::TrackController;

class TrackToolsSceneTest : public TrackTesting::TrackTest {
protected:
    void SetUp() override {
        // The base step registers the track types and has to come before the scene is loaded,
        // since the scene's components are made from them.
        TrackTest::SetUp();
        Engine::SceneManager::LoadScene("TrackToolsSample");
        Frame();
        car = Engine::GameObject::Find("Car");
        ASSERT_NE(car, nullptr);
        vehicle = car->GetComponent<VehicleBase>();
        player = car->GetComponent<Player>();
        // A fatal failure here makes the test framework skip the test body, so tests can use the
        // three pointers unchecked.
        ASSERT_TRUE(vehicle && player);
    }

    /// Every road piece's mesh, built (and welded) as the authoring tools do.
    std::vector<DynamicTrackMesh*> BuildRoads() {
        std::vector<DynamicTrackMesh*> meshes;
        // The order of these ids fixes the indexes used by callers: 3 is P3 and 4 is P4.
        for (const char* id : {"P1", "P2a", "P2b", "P3", "P4"}) {
            auto* path = dynamic_cast<DynamicMeshTrackPath*>(TrackController::Instance()->GetTrackPath(id));
            // A non-fatal check, because fatal ones can't be used in a function that returns a
            // value; the caller notices a missing road by the size of the list.
            EXPECT_NE(path, nullptr) << id;
            if (path == nullptr) continue;
            path->OnValidate();
            meshes.push_back(dynamic_cast<DynamicTrackMesh*>(path->PathRenderer()));
        }
        // A second pass, after every road has been validated, so that each mesh is updated when
        // its neighbours are there to weld to.
        for (DynamicTrackMesh* mesh : meshes) mesh->UpdateMesh();
        return meshes;
    }

    // Borrowed from the scene, which owns the objects; the fixture never deletes them.
    Engine::GameObject* car = nullptr;
    VehicleBase* vehicle = nullptr;
    Player* player = nullptr;
};

TEST_F(TrackToolsSceneTest, EveryRoadPieceIsSweptFromTheSilhouetteAndWeldedToItsNeighbours) {
    const std::vector<DynamicTrackMesh*> roads = BuildRoads();
    ASSERT_EQ(roads.size(), 5u);
    for (DynamicTrackMesh* road : roads) {
        ASSERT_EQ(road->MeshExtrusionRenderers().size(), 1u);
        const auto* renderer = road->MeshExtrusionRenderers()[0]->MeshExtrusionRenderer();
        ASSERT_NE(renderer->Mesh(), nullptr);
        // 8 silhouette vertices, 8 border edges, Mid density (0.25 per unit).
        const int rings = static_cast<int>(std::ceil(road->Path()->Length() * 0.25f)) + 1;
        // A road of length 10 gives ceil(2.5) + 1 = 4 rings and 4 x 16 = 64 vertices, as each of
        // the 8 edges keeps its own two ends. Its 3 gaps hold 3 x 8 x 2 = 48 triangles, or 144
        // indices.
        EXPECT_EQ(renderer->Mesh()->vertexCount(), rings * 16) << road->Path()->ID;
        EXPECT_EQ(renderer->Mesh()->triangles().size(), static_cast<std::size_t>((rings - 1) * 8 * 2 * 3));
    }
    // P3 ends where P4 starts: the welded borders meet.
    const auto* p3 = roads[3]->MeshExtrusionRenderers()[0]->MeshExtrusionRenderer();
    const auto* p4 = roads[4]->MeshExtrusionRenderers()[0]->MeshExtrusionRenderer();
    const auto end = p3->GetBorderVertices(true, false);
    const auto start = p4->GetBorderVertices(true, true);
    ASSERT_EQ(end.size(), start.size());
    // The two borders are numbered one step apart: the first vertex at P3's end meets the second
    // at P4's start.
    EXPECT_LT((end.begin()->second - std::next(start.begin())->second).magnitude(), 1e-4f);

    // Skipping leaves the test here, after the checks on the mesh itself, so only the comparison
    // with the external tools depends on what is installed.
    if (!MeshFiles::MeshToolsInstalled()) GTEST_SKIP() << "admesh or assimp not installed";
    const Engine::Mesh& mesh = *roads[0]->MeshExtrusionRenderers()[0]->MeshExtrusionRenderer()->Mesh();
    const long triangles = static_cast<long>(mesh.triangles().size() / 3);
    // The process id keeps test runs going on at the same time from writing into each other's
    // directory.
    const auto dir =
        std::filesystem::temp_directory_path() / (std::string("rallux_scene_road_") + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    MeshFiles::WriteMeshFiles(mesh, dir / "p1.stl", dir / "p1.obj");
    // Error output is merged into the captured text, so a tool's complaint shows up in the failure
    // message.
    const std::string admesh = MeshFiles::RunCapture("admesh --exact " + (dir / "p1.stl").string() + " 2>&1");
    EXPECT_TRUE(MeshFiles::ReportsCount(admesh, "Number of facets", triangles)) << admesh;
    EXPECT_TRUE(MeshFiles::ReportsCount(admesh, "Backwards edges", 0)) << admesh;
    EXPECT_TRUE(MeshFiles::ReportsCount(admesh, "Degenerate facets", 0)) << admesh;
    const std::string info = MeshFiles::RunCapture("assimp info " + (dir / "p1.obj").string() + " 2>&1");
    EXPECT_TRUE(MeshFiles::ReportsCount(info, "Faces", triangles)) << info;
    // Every position is stored twice, 16 vertices for the 8 corners of a ring, so 64 mesh vertices
    // are reported as 32.
    EXPECT_TRUE(MeshFiles::ReportsCount(info, "Vertices", mesh.vertexCount() / 2)) << info;
    // The checks on the tools' reports are non-fatal, so a wrong count still reaches this cleanup.
    std::filesystem::remove_all(dir);
}

TEST_F(TrackToolsSceneTest, RouteToThePointsOfInterestTakesTheShorterBranch) {
    NavigationManager* navigation = NavigationManager::Instance();
    ASSERT_NE(navigation, nullptr);
    ASSERT_EQ(navigation->PointsOfInterest.size(), 2u);  // found by their tag
    ASSERT_TRUE(navigation->SearchBestPath("Finish", vehicle));
    EXPECT_TRUE(navigation->HasFoundBestRoute);
    EXPECT_EQ(navigation->DestinationPathIds(), (std::vector<std::string>{"P2a", "P3"}));
    // A second search replaces the earlier route instead of extending it, and no probe stays
    // active afterwards.
    ASSERT_TRUE(navigation->SearchBestPath("Home", vehicle));
    EXPECT_EQ(navigation->DestinationPathIds(), (std::vector<std::string>{"P2a", "P3", "P4"}));
    EXPECT_TRUE(navigation->ActiveProbes().empty());
}

TEST_F(TrackToolsSceneTest, TheCameraFollowsTheCarAndStaysBehindIt) {
    Camera3DManager* camera = Camera3DManager::Instance();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->CameraContext(), nullptr);
    // The camera settles behind the car waiting on the line, then rides with it.
    player->SetTargetVelocityRatio(0.0f);
    // The ratio only sets the speed to aim for; clearing the current velocity as well stops the
    // car at once, without a stretch of slowing down.
    player->CurrentVelocity = 0.0f;
    camera->CameraContext()->SetCurrentState("FollowState");
    // Waits at most 300 frames for the camera to settle. The loop also ends on a timeout, so the
    // flag is asserted again below.
    for (int i = 0; i < 300 && !camera->SnapToPosition(); ++i) Frame();
    ASSERT_TRUE(camera->SnapToPosition());
    player->SetTargetVelocityRatio(0.5f);
    Frames(30);
    // Proves that the car really drove off, otherwise a camera that never moved would pass the
    // checks below.
    EXPECT_GT(car->transform()->position().x, 4.0f);
    const Vector3 eye = camera->CameraTransform()->position();
    const Vector3 target = car->transform()->position();
    EXPECT_NEAR(Vector3::Distance(eye, target), 12.0f, 0.5f);
    EXPECT_GT(eye.y, target.y + 5.0f);
    // A dot product above 0.99 keeps the view within about 8 degrees of the line to the car.
    EXPECT_GT(Vector3::Dot(camera->CameraTransform()->forward(), (target - eye).normalized()), 0.99f);
}

TEST_F(TrackToolsSceneTest, AutopilotZoneSlowsTheCarAtItsGateAndStopsItAtTheLine) {
    auto* zone = Engine::GameObject::Find("Zone")->GetComponent<AutoPilotZone>();
    ASSERT_NE(zone, nullptr);
    zone->ActivateSlowGate();
    Player* arrived = nullptr;
    // Must be set before the frames run, or the arrival could pass unnoticed. The local it writes
    // to outlives every frame of this test.
    zone->OnPlayerArrived = [&](Player* p) { arrived = p; };
    bool slowed = false;
    for (int frame = 0; frame < 60 * 10 && arrived == nullptr; ++frame) {
        Frame();
        // Remembers that the flag was up in any frame, since it needn't still be up when the car
        // arrives.
        slowed = slowed || zone->SlowDownTrain;
    }
    EXPECT_TRUE(slowed);
    ASSERT_EQ(arrived, player);
    EXPECT_EQ(zone->EnterFromGate(), Tamsel::Gameplay::Tracks::Navigation::AutoPilot::AutoPilotGateName::Gate1);
    EXPECT_EQ(vehicle->CurrentTrackPath()->ID, "P3");
    EXPECT_NEAR(car->transform()->position().x, 3.0f, 1.0f);
    const Vector3 stoppedAt = car->transform()->position();
    Frames(30);
    // Arrival alone could mean passing the line at speed; staying within 0.3 for 30 more frames
    // shows that the car has stopped.
    EXPECT_LT(Vector3::Distance(car->transform()->position(), stoppedAt), 0.3f);
}

}  // namespace
