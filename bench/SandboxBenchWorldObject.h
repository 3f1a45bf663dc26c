// The plain world object the sandbox benchmarks fill their services with:
// one IDLE state of two empty behaviours, tagged for the stadium, not yet
// initialised.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectContext.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectState.h"

namespace Bench {

inline KOVA::WorldObjects::WorldObject* MakeIdleWorldObject(const std::string& name,
                                                            Engine::Vector3 position = Engine::Vector3::zero) {
    using namespace KOVA::WorldObjects;
    Engine::GameObject* node = Engine::GameObject::Create(name);
    node->transform()->setPosition(position);
    auto* worldObject = node->AddComponent<WorldObject>();
    auto* context = node->AddComponent<WorldObjectContext>();
    auto* idle = node->AddComponent<WorldObjectState>();
    idle->SetMachineStateID("IDLE");
    idle->AddBehaviour(node->AddComponent<WorldObjectBehavior>());
    idle->AddBehaviour(node->AddComponent<WorldObjectBehavior>());
    context->AddState(idle);
    context->SetInitialState(idle);
    worldObject->SetContext(context);
    worldObject->AddTag(eWorldObjectTag::MT_STADIUM_WO);
    return worldObject;
}

}  // namespace Bench
