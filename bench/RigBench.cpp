// One frame step of the virtual-camera rig of a two-player race: two brains
// (each seeing its player's layer), twelve virtual cameras (six a player:
// framing, composing a target group, orbiting, riding a dolly path, all
// listening to their player's shake channel), one blend running, two
// impulses under way, and the cars moving each frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/Composer.h"
#include "engine/rig/FramingTransposer.h"
#include "engine/rig/GroupComposer.h"
#include "engine/rig/ImpulseListener.h"
#include "engine/rig/ImpulseSource.h"
#include "engine/rig/OrbitalTransposer.h"
#include "engine/rig/SmoothPath.h"
#include "engine/rig/TargetGroup.h"
#include "engine/rig/TrackedDolly.h"
#include "engine/rig/Transposer.h"
#include "engine/rig/VirtualCamera.h"

namespace {

using namespace Engine;
using namespace Engine::Rig;

// What the frame loop needs of one player, as borrowed pointers to components that live on their
// game objects. MakePlayer fills it and builds the player's cameras and brain in the scene. The
// loop then moves the car, updates the target group and lets the brains evaluate the cameras. The
// cameras are stored as normal, boost, jump, orbit, intro, marketing, and the benchmark relies on
// index 1 being boost.
struct Player {
    Transform* car = nullptr;
    TargetGroup* lookAt = nullptr;
    std::vector<VirtualCamera*> cameras;
};

// Makes a virtual camera without any body or aim component, which the caller adds to suit the
// shot. The layer decides both which brain sees the camera and which shake channel it hears.
VirtualCamera* Camera(const std::string& name, int layer, int priority, Transform* follow, Transform* lookAt) {
    GameObject* object = GameObject::Create(name);
    object->setLayer(layer);
    object->transform()->setPosition(Vector3(0, 3, -6));
    auto* camera = object->AddComponent<VirtualCamera>();
    camera->SetPriority(priority);
    camera->SetFollow(follow);
    camera->SetLookAt(lookAt);
    auto* listener = object->AddComponent<ImpulseListener>();
    // Layer 8 gives 1 << 1 = 2 and layer 9 gives 1 << 2 = 4, the same bits the impulse sources use
    // below. Changing the base layer in MakePlayer means changing the 7 here too.
    listener->m_ChannelMask = 1 << (layer - 7);
    return camera;
}

// Builds everything for one player. The index sets the layer, the names and the half of the
// screen, and the path is shared by both players, so it has to exist first.
Player MakePlayer(int index, SmoothPath* path) {
    const int layer = 8 + index;
    Player player;
    GameObject* car = GameObject::Create("Car" + std::to_string(index));
    player.car = car->transform();
    // A child of the car, so this look-ahead point moves and turns with it and needs no update of
    // its own.
    Transform* ahead = GameObject::Create("Ahead", player.car)->transform();
    ahead->setLocalPosition(Vector3(0, 0.5f, 4));
    auto* group = GameObject::Create("LookAt" + std::to_string(index))->AddComponent<TargetGroup>();
    group->AddMember(player.car, 1.0f, 1.0f);
    group->AddMember(ahead, 0.5f, 0.5f);
    group->m_UpdateMethod = eGroupUpdateMethod::Update;
    player.lookAt = group;

    const std::string p = std::string("P").append(std::to_string(index)).append(".");
    // With priority 15 against 10 for the other five, this is the camera each player starts on.
    VirtualCamera* normal = Camera(p + "Normal", layer, 15, player.car, group->transform());
    normal->gameObject()->AddComponent<FramingTransposer>()->m_DeadZoneWidth = 0.2f;
    normal->gameObject()->AddComponent<GroupComposer>();
    VirtualCamera* boost = Camera(p + "Boost", layer, 10, player.car, player.car);
    boost->gameObject()->AddComponent<Transposer>();
    boost->gameObject()->AddComponent<Composer>();
    VirtualCamera* jump = Camera(p + "Jump", layer, 10, player.car, ahead);
    jump->gameObject()->AddComponent<Transposer>()->m_BindingMode = eBindingMode::LockToTarget;
    jump->gameObject()->AddComponent<Composer>();
    VirtualCamera* orbit = Camera(p + "Win", layer, 10, player.car, player.car);
    orbit->gameObject()->AddComponent<OrbitalTransposer>()->m_XAxis.m_InputAxisValue = 0.2f;
    orbit->gameObject()->AddComponent<Composer>();
    VirtualCamera* intro = Camera(p + "Intro", layer, 10, player.car, player.car);
    auto* dolly = intro->gameObject()->AddComponent<TrackedDolly>();
    dolly->m_Path = path;
    dolly->m_AutoDolly.m_Enabled = true;
    intro->gameObject()->AddComponent<Composer>();
    VirtualCamera* marketing = Camera(p + "Marketing", layer, 10, player.car, group->transform());
    // Its priority of 10 never makes it the chosen camera, but it is still updated each frame, so
    // its group framing is part of the cost.
    marketing->SetStandbyUpdate(eStandbyUpdateMode::Always);
    marketing->gameObject()->AddComponent<Transposer>()->m_BindingMode = eBindingMode::SimpleFollowWithWorldUp;
    marketing->gameObject()->AddComponent<GroupComposer>()->m_AdjustmentMode = eAdjustmentMode::DollyThenZoom;
    player.cameras = {normal, boost, jump, orbit, intro, marketing};

    GameObject* view = GameObject::Create(p + "MainCamera");
    auto* camera = view->AddComponent<Engine::Camera>();
    // The mask holds just this player's layer, which keeps one brain from picking the other
    // player's cameras.
    camera->cullingMask = 1 << layer;
    // Index 0 gets the left half of the screen and index 1 the right half.
    camera->rect = Rect(0.5f * static_cast<float>(index), 0.0f, 0.5f, 1.0f);
    auto* brain = view->AddComponent<CameraBrain>();
    brain->m_DefaultBlend = {eBlendStyle::EaseInOut, 1e9f};  // the blend runs all along
    return player;
}

// Builds the path, the players, the blend and the impulses in that order, then times the frame
// step on its own.
void BM_TwoPlayerRacingRigFrameStep(benchmark::State& state) {
    Application::Reset();
    auto* path = GameObject::Create("TrackPath")->AddComponent<SmoothPath>();
    path->m_Looped = true;
    // Twelve points 30 degrees apart on a circle of radius 40 at height 2; point 3, for instance,
    // lies at about (0, 2, 40). The path is looped, so the first point is not repeated.
    for (int i = 0; i < 12; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 12.0f;
        path->m_Waypoints.push_back({Vector3(40.0f * std::cos(a), 2.0f, 40.0f * std::sin(a)), 0.0f});
    }
    std::vector<Player> players = {MakePlayer(0, path), MakePlayer(1, path)};
    // This first pass lets each brain settle on its normal camera, so the priority change that
    // follows starts a blend from a live camera.
    CameraBrain::UpdateAllBrains();
    // 20 beats the normal camera's 15. Player two is left alone, so just one blend runs.
    players[0].cameras[1]->SetPriority(20);  // player one starts a boost blend
    for (int i = 0; i < 2; ++i) {
        auto* shake = GameObject::Create("Shake")->AddComponent<ImpulseSource>();
        // Source 0 uses channel 2 and source 1 channel 4, so each shake reaches one player's
        // listeners.
        shake->m_ImpulseDefinition.m_ImpulseChannel = 1 << (i + 1);
        // The long sustain keeps the impulses from fading out while the benchmark runs.
        shake->m_ImpulseDefinition.m_TimeEnvelope.m_SustainTime = 1e9f;
        shake->GenerateImpulse(Vector3(0, -3, 0));
    }
    float t = 0.0f;
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        // The cars circle at the path's radius, one radian apart. The factor 57.3 turns radians
        // into degrees, and the minus sign turns the first car with its motion: at t = 0 it is at
        // (40, 0, 0) and faces along z.
        for (std::size_t i = 0; i < players.size(); ++i)
            players[i].car->SetPositionAndRotation(
                Vector3(40.0f * std::cos(t + static_cast<float>(i)), 0, 40.0f * std::sin(t + static_cast<float>(i))),
                Quaternion::Euler(0, -t * 57.3f, 0));
        // Groups follow the cars and brains follow the groups, so the cameras aim at this frame's
        // positions and not the last one's.
        for (const Player& player : players) player.lookAt->DoUpdate();
        CameraBrain::UpdateAllBrains();
        benchmark::ClobberMemory();
    }
    Application::Reset();
}
BENCHMARK(BM_TwoPlayerRacingRigFrameStep);

}  // namespace
