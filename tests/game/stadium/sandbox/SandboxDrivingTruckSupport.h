// A truck that really drives for the pad, ramp and arena tests: idle,
// moving, boost and carried states, its driving parts, a car-status
// controller with a tar trail and a zone sensor, initialised active.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/stadium/sandbox/characters/CarStatusController.h"
#include "game/stadium/sandbox/characters/states/CharacterBoostState.h"
#include "game/stadium/sandbox/characters/states/CharacterIdleState.h"
#include "game/stadium/sandbox/characters/states/CharacterMoveByOtherState.h"
#include "game/stadium/sandbox/characters/states/CharacterMovingState.h"
#include "game/stadium/sandbox/collisions/ZoneDetectionCasterController.h"
#include "tests/game/stadium/sandbox/SandboxCharacterTestSupport.h"

namespace CharacterTesting {

// Handles to the pieces a test steers or inspects. They are plain pointers, null until
// MakeDrivingTruck fills them in.
struct DrivingTruck {
    Character* Truck = nullptr;
    DrivingParts Parts;
    KOVA::Characters::CarStatusController* Status = nullptr;
    Engine::ParticleSystem* Tar = nullptr;
    KOVA::Characters::ZoneDetectionCasterController* Caster = nullptr;
};

/// The truck under `parent` at the point, heading `yaw` degrees, initialised active.
inline DrivingTruck MakeDrivingTruck(Engine::Transform* parent, Engine::Vector3 position, float yaw = 0.0f) {
    using namespace KOVA::Characters;
    DrivingTruck made;
    Engine::GameObject* root = Engine::GameObject::Create("Truck");
    root->transform()->SetParent(parent, false);
    // Position and heading are set after parenting, because SetParent with false keeps the local
    // values and would otherwise shift a pose set earlier along with the parent.
    root->transform()->setPosition(position);
    root->transform()->setEulerAngles({0, yaw, 0});
    made.Truck = root->AddComponent<Character>();
    auto definition = std::make_shared<CharacterDefinition>();
    definition->m_CharacterName = eCharacterName::Trundax;
    definition->m_TarColour = {0.1f, 0.2f, 0.3f, 1.0f};
    made.Truck->SetCharacterDefinition(definition);
    auto* context = root->AddComponent<CharacterContext>();
    // Truck and context are linked in both directions before any state is added.
    context->SetCharacter(made.Truck);
    made.Truck->SetCharacterContext(context);
    // Idle becomes the initial state here, so the context has somewhere to start when the truck is
    // initialised at the end.
    context->SetInitialState(AddTruckState<CharacterIdleState>(root, eCharacterStateID::IDLE, {"MOVING", "BOOST"}));
    AddTruckState<CharacterMovingState>(root, eCharacterStateID::MOVING, {"BOOST"});
    AddTruckState<CharacterBoostState>(root, eCharacterStateID::BOOST, {"BOOST"});
    AddTruckState<CharacterMoveByOtherState>(root, eCharacterStateID::MOVE_BY_OTHER, {});
    made.Parts = AddDrivingParts(made.Truck);
    made.Status = root->AddComponent<CarStatusController>();
    made.Tar = Engine::GameObject::Create("Tar")->AddComponent<Engine::ParticleSystem>();
    // Stopped at once, so that a trail seen playing later was started by something in the test.
    made.Tar->Stop();
    made.Status->TrailParticleSystems(CarStatusController::eCarStatus::TAR)->emplace_back(made.Tar);
    made.Caster = root->AddComponent<ZoneDetectionCasterController>();
    // The list's type is spelled out because the five pointers have different types, and a bare
    // braced list could not deduce a common one.
    for (BaseCharacterController* controller : std::initializer_list<BaseCharacterController*>{
             made.Parts.Navigation, made.Parts.Speed, made.Parts.Body, made.Status, made.Caster})
        made.Truck->AddCharacterController(controller);
    // Initialising comes last, once the definition, context, states, tar trail and controllers are
    // all in place. A controller added after this line would miss this call.
    made.Truck->Initialize(true, false);
    return made;
}

}  // namespace CharacterTesting
