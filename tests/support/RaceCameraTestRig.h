// A player's race camera built in code, for the tests of what drives it: a
// controller with a camera context (a plain state for every mode), a shake
// source per player and a door-impact vignette of one circle, following a
// car and switched on.
#pragma once

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/ImpulseSource.h"
#include "engine/rig/VirtualCamera.h"
#include "game/rendering/DoorImpactVignettesHandler.h"
#include "game/rendering/PoliceSirenVignettesHandler.h"
#include "game/rendering/RacingCameraContext.h"
#include "game/rendering/RacingCameraState.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/rendering/WhiteFlashVignettesHandler.h"
#include "game/rendering/eRacingCameraMode.h"
#include "game/vehicles/VehicleCameraTarget.h"

namespace EngineTesting {

// Builds a race camera as a tree of objects under one root, then hands the car and player numbers
// to the controller and switches the camera on. The tree is put together while the root is
// inactive, and only then activated, initialised and started, in that order. The variant with
// screen effects calls this builder first and hangs its overlays on the finished camera, while the
// mode query reads the current state of the context wired here. The returned pointer is a plain
// one to a component on the root object, so the caller doesn't delete it.
inline Tamsel::Racing::RacingModeCameraController* MakeTestRaceCamera(Tamsel::Racing::VehicleComponent* car,
                                                                      int playerIndex = 0) {
    using namespace Tamsel::Racing;
    // The camera reads its car through the car's own target, as the vehicles' type registration sets.
    SetRacingCameraTargetMaker(&VehicleCameraTarget::Make);
    Engine::GameObject* root = Engine::GameObject::Create("RaceCamera");
    // Inactive until the references below are set, so nothing in the tree becomes active half
    // wired.
    root->SetActive(false);
    auto* controller = root->AddComponent<RacingModeCameraController>();
    Engine::GameObject* main = Engine::GameObject::Create("Main", root->transform());
    controller->SetMainCamera(main->AddComponent<Engine::Camera>());
    controller->SetViewRig(main->AddComponent<Engine::Rig::CameraBrain>());
    // Two sources whatever `playerIndex` is, so indices 0 and 1 each have one; a higher index
    // would find none at its own position.
    for (int i = 0; i < 2; ++i)
        controller->m_ShakeSources.emplace_back(
            Engine::GameObject::Create("Shake", root->transform())->AddComponent<Engine::Rig::ImpulseSource>());
    auto* context = Engine::GameObject::Create("Context", root->transform())->AddComponent<RacingCameraContext>();
    // Both switches are set before the root is activated and before Initialize.
    context->SetUseEngineUpdate(false);
    context->SetStartMachineOnInitialize(false);
    controller->m_RacingCameraContext = context;
    using M = eRacingCameraMode;
    // The list holds pointers, so the mode objects are not copied. A mode left out of it gets no
    // state in this context.
    for (const M* mode :
         {&M::INTRO, &M::INTRO_FRONT_CAR, &M::INTRO_BEHIND_START, &M::NORMAL_RACING, &M::SPEED_BOOST,
          &M::JUMP_ANTICIPATION, &M::JUMP, &M::JUMP_BACKWARDS, &M::AIRBORN, &M::CRASH, &M::WIN, &M::BOUNCE,
          &M::MARKETING, &M::VORTEX_RACE_END, &M::BARREL_ROLL, &M::JUMP_LANDING, &M::KNOCKED_OUT}) {
        Engine::GameObject* node = Engine::GameObject::Create(mode->Value(), context->transform());
        auto* state = node->AddComponent<RacingCameraState>();
        // The same value names the node and marks the state; mode and camera are both set before
        // the context receives the state.
        state->m_RacingCameraMode = mode->Value();
        state->m_VirtualCamera =
            Engine::GameObject::Create("Camera", node->transform())->AddComponent<Engine::Rig::VirtualCamera>();
        context->AddState(state);
    }
    Engine::GameObject* door = Engine::GameObject::Create("DoorImpact", root->transform());
    auto* doorImpact = door->AddComponent<DoorImpactVignettesHandler>();
    doorImpact->m_CircleVignettes.emplace_back(
        Engine::GameObject::Create("Circle", door->transform())->AddComponent<Engine::MeshRenderer>());
    controller->m_DoorImpactVignettesHandler = doorImpact;
    root->SetActive(true);
    ParameterDictionary parameters;
    parameters["VehicleComponent"] = car;
    parameters["PlayerIndex"] = playerIndex;
    // The smallest total that makes the index valid: index 0 gives 1 player, index 1 gives 2.
    parameters["TotalPlayers"] = playerIndex + 1;
    controller->Initialize(parameters);
    controller->ActivateCamera();
    return controller;
}

/// The same camera with a police-siren overlay and the white flashes, each
/// flash played by its own director.
inline Tamsel::Racing::RacingModeCameraController* MakeTestRaceCameraWithScreenEffects(
    Tamsel::Racing::VehicleComponent* car) {
    using namespace Tamsel::Racing;
    // Player 0's camera, already initialised and active, so the effects below join it after its
    // Initialize has run.
    RacingModeCameraController* camera = MakeTestRaceCamera(car);
    Engine::GameObject* effects = Engine::GameObject::Create("ScreenEffects", camera->transform());
    camera->m_PoliceSirenVignettesHandler = effects->AddComponent<PoliceSirenVignettesHandler>();
    auto* flashes = effects->AddComponent<WhiteFlashVignettesHandler>();
    // The additive flash's director sits on a child object, so the two flashes share neither
    // director nor object.
    flashes->m_SequenceDirector = effects->AddComponent<Engine::Director>();
    flashes->m_AdditiveSequenceDirector =
        Engine::GameObject::Create("Additive", effects->transform())->AddComponent<Engine::Director>();
    flashes->m_PositiveFlashAsset = std::make_shared<Engine::SequenceAsset>("Positive");
    flashes->m_AdditiveFlashAsset = std::make_shared<Engine::SequenceAsset>("Additive");
    // The list copies shared pointers, not assets, so the duration reaches the very assets the
    // handler holds.
    for (const auto& asset : {flashes->m_PositiveFlashAsset, flashes->m_AdditiveFlashAsset})
        asset->setFixedDuration(10.0);
    camera->m_WhiteFlashVignettesHandler = flashes;
    return camera;
}

/// The mode the race camera shows now ("" for none).
inline std::string TestRaceCameraMode(const Tamsel::Racing::RacingModeCameraController* controller) {
    // A missing context and a context without a current state both end in the empty string;
    // `controller` itself must not be null.
    const auto* context = controller->m_RacingCameraContext.get();
    const auto* state = context != nullptr ? context->CurrentState() : nullptr;
    return state != nullptr ? state->StateID() : std::string();
}

}  // namespace EngineTesting
