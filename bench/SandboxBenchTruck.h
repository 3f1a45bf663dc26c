// The truck the sandbox's sweep benchmarks drive: a character with a
// sideways capsule and its collision controller, not yet initialised, so a
// benchmark adds its own controllers before it starts the truck.
#pragma once

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/collisions/CollisionController.h"

namespace Bench {

struct SweepTruck {
    Engine::GameObject* Root = nullptr;
    KOVA::Characters::Character* Truck = nullptr;
    KOVA::Characters::CollisionController* Collisions = nullptr;
};

inline SweepTruck MakeSweepTruck(Engine::Vector3 position = Engine::Vector3::zero) {
    SweepTruck made;
    made.Root = Engine::GameObject::Create("Truck");
    made.Root->transform()->setPosition(position);
    made.Truck = made.Root->AddComponent<KOVA::Characters::Character>();
    auto* capsule = made.Root->AddComponent<Engine::CapsuleCollider>();
    capsule->setCenter({0, 0.9f, 0});
    capsule->setRadius(0.5f);
    capsule->setDirection(0);
    made.Collisions = made.Root->AddComponent<KOVA::Characters::CollisionController>();
    made.Collisions->SetCapsuleCollider(capsule);
    made.Truck->AddCharacterController(made.Collisions);
    return made;
}

}  // namespace Bench
