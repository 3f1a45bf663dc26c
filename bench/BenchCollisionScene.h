// The collision scene the collision benchmarks stand on: boxes on a 25-wide
// lattice 4 units apart on the collision-detection layer, and cars whose
// capsule body casts against them.
#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/framework/constants/GameConstants.h"
#include "game/grid/GridObject.h"
#include "game/tracks/collision/CollisionCaster.h"
#include "game/tracks/collision/CollisionCasterData.h"

namespace Bench {

/// The `index`th box of the lattice (rows of 25), under `parent` when one is given.
inline Engine::BoxCollider* MakeLatticeBox(const char* name, int index, Engine::Transform* parent = nullptr) {
    auto* go = Engine::GameObject::Create(name, parent);
    go->setLayer(Tamsel::Racing::GameConstants::LayerInfo::Layers::COLLISION_DETECTION());
    go->transform()->setPosition({4.0f * float(index % 25), 0.0f, 4.0f * float(index / 25)});
    return go->AddComponent<Engine::BoxCollider>();
}

/// A car's grid object and the capsule caster of its body.
struct CapsuleCar {
    Tamsel::Racing::GridObject* gridObject = nullptr;
    Tamsel::Racing::CollisionCapsuleCaster* caster = nullptr;
};

/// A car at `position`: an active grid object with a body whose capsule
/// (radius 0.5, 2 long along z) casts for it.
inline CapsuleCar MakeCapsuleCar(Engine::Vector3 position) {
    using namespace Tamsel::Racing;
    auto* root = Engine::GameObject::Create("Car");
    root->SetActive(false);
    CapsuleCar made;
    made.gridObject = root->AddComponent<GridObject>();
    made.gridObject->SetItemIDValue("Car");
    root->SetActive(true);
    auto* body = Engine::GameObject::Create("Body", root->transform());
    body->setLayer(GameConstants::LayerInfo::Layers::COLLISION_DETECTION());
    auto* capsule = body->AddComponent<Engine::CapsuleCollider>();
    capsule->setRadius(0.5f);
    capsule->setHeight(2.0f);
    capsule->setDirection(2);
    made.caster = body->AddComponent<CollisionCapsuleCaster>();
    made.caster->SetCollider(capsule);
    made.caster->Initialize(std::make_shared<CollisionCasterData>(made.gridObject));
    root->transform()->setPosition(position);
    return made;
}

}  // namespace Bench
