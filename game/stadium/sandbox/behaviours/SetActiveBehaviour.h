// Switches scene nodes on or off (all of its list, or one picked at random)
// and its colliders with them, when triggered; by default when its state
// begins.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/physics/Collider.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace KOVA::WorldObjects {

class SetActiveBehaviour : public WorldObjectBehavior {
public:
    void SetActiveTrue(bool value) { m_ActiveTrue = value; }
    std::vector<Engine::Ref<Engine::GameObject>>& ToSet() { return m_ToSet; }
    std::vector<Engine::Ref<Engine::Collider>>& CollidersToSet() { return m_CollidersToSet; }
    void SetActivateRandom(bool value) { m_ActivateRandom = value; }
    void SetTriggerOnActivate(bool value) { m_TriggerOnActivate = value; }
    void SetTriggerOnDeactivate(bool value) { m_TriggerOnDeactivate = value; }

    void ActivateBehavior() override;
    void DeactivateBehavior() override;
    void TriggerBehavior() override;

    static void DescribeFields(Engine::FieldTable<SetActiveBehaviour>& fields);

private:
    bool m_ActiveTrue = true;
    std::vector<Engine::Ref<Engine::Collider>> m_CollidersToSet;
    std::vector<Engine::Ref<Engine::GameObject>> m_ToSet;
    bool m_ActivateRandom = false;
    bool m_TriggerOnActivate = true;
    bool m_TriggerOnDeactivate = false;
};

}  // namespace KOVA::WorldObjects
