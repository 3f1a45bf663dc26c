// The cinematic camera's start: 50 piece cameras above a field of 2,000 box
// colliders, each checked against its stretch of track (up to five points,
// a ray from both ends of each) and adopted or switched off, then handed
// back, as one start and one clean-up.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rig/ClearShot.h"
#include "engine/rig/CollisionExtension.h"
#include "engine/rig/VirtualCamera.h"
#include "framework/tracks/curves/BezierPath.h"
#include "game/rendering/CinematicCamera.h"
#include "game/rendering/ClearShotChildCamera.h"
#include "tests/game/rendering/TestRaceCameraScene.h"
#include "tests/game/rendering/TestRacingCameraTarget.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using namespace Tamsel::Racing;

// Times CinematicCamera's Initialize and CleanUp as a pair. The set-up scatters the boxes, then
// gives every piece a stretch of track and a child camera and lists those cameras in a test scene,
// which is made available through SetRaceCameraScene. All of this is built once, and the loop
// reuses it.
constexpr int kCameras = 50;
constexpr int kColliders = 2000;

void BM_CinematicCameraStart(benchmark::State& state) {
    Bench::StartApplication();
    Engine::Debug::logger().setLogEnabled(false);
    // A fixed seed gives the same layout on each run, so timings can be compared. An extra random
    // call anywhere below would shift everything placed after it.
    Engine::Random::InitState(7);
    for (int i = 0; i < kColliders; ++i) {
        GameObject* box = GameObject::Create("Box");
        // Centres lie between heights 0 and 6 and the boxes are 2 units high, so their tops stay
        // at 7 or below, under the cameras at 8.
        box->transform()->setPosition({Engine::Random::Range(-100.0f, 100.0f), Engine::Random::Range(0.0f, 6.0f),
                                       Engine::Random::Range(-100.0f, 100.0f)});
        box->AddComponent<Engine::BoxCollider>()->setSize({2, 2, 2});
    }
    EngineTesting::TestRaceCameraScene scene;
    for (int i = 0; i < kCameras; ++i) {
        GameObject* piece = GameObject::Create("Piece");
        const Vector3 at(Engine::Random::Range(-90.0f, 90.0f), 0.0f, Engine::Random::Range(-90.0f, 90.0f));
        auto* path = GameObject::Create("Stretch", piece->transform())->AddComponent<Tamsel::Curves::BezierPath>();
        // Four points in a straight line, 4 units apart, which gives the length of 12 set below.
        path->SetPoints({at, at + Vector3(4, 0, 0), at + Vector3(8, 0, 0), at + Vector3(12, 0, 0)});
        path->PreCalculatePoints();
        path->SetLength(12.0f);
        GameObject* node = GameObject::Create("Camera", piece->transform());
        // Level with the middle of the stretch, 6 of its 12 units along, then 8 up and 10 back.
        node->transform()->setPosition(at + Vector3(6, 8, -10));
        auto* child = node->AddComponent<ClearShotChildCamera>();
        child->m_Camera = node->AddComponent<Engine::Rig::VirtualCamera>();
        child->m_Collider = node->AddComponent<Engine::Rig::CollisionExtension>();
        child->m_Path = path;
        scene.cameras.push_back(child);
    }
    SetRaceCameraScene(&scene);
    GameObject* rig = GameObject::Create("Cinematic");
    auto* cinematic = rig->AddComponent<CinematicCamera>();
    cinematic->m_ClearShot = GameObject::Create("ClearShot", rig->transform())->AddComponent<Engine::Rig::ClearShot>();
    EngineTesting::TestRacingCameraTarget car;
    std::size_t adopted = 0;
    for (auto _ : state) {
        cinematic->Initialize(car);
        // Read before CleanUp, which hands the cameras back.
        adopted = cinematic->ChildCameras().size();
        cinematic->CleanUp();
    }
    state.counters["adopted"] = static_cast<double>(adopted);
    state.SetItemsProcessed(state.iterations() * kCameras);
    // The registered pointer refers to a local variable, so it is cleared before the function
    // returns.
    SetRaceCameraScene(nullptr);
    Engine::Debug::logger().setLogEnabled(true);
    Engine::Application::Reset();
}
BENCHMARK(BM_CinematicCameraStart)->Unit(benchmark::kMillisecond);

}  // namespace
