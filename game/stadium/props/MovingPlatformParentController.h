// A moving platform's carrier volume: stadium world objects whose collider
// enters the volume ride under the platform, and go back under the world
// parent when they leave it, keeping their place in the world.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"

namespace RXN::WorldObjects {

class MovingPlatformParentController : public Engine::Behaviour {
public:
    void SetParents(Engine::Transform* platformParent, Engine::Transform* worldParent) {
        _platformParent = platformParent;
        _worldParent = worldParent;
    }

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

    static void DescribeFields(Engine::FieldTable<MovingPlatformParentController>& fields);

private:
    static void Reparent(Engine::Collider* other, Engine::Transform* parent);

    Engine::Ref<Engine::Transform> _platformParent;
    Engine::Ref<Engine::Transform> _worldParent;
};

}  // namespace RXN::WorldObjects
