// Moves an anchor under a new parent, resetting and offsetting its local
// pose and, when asked, putting it back under its old parent where it now
// stands; it can also put the current truck back under the trucks' anchor.
#pragma once

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace KOVA::WorldObjects {

class ChangeParentBehaviour : public WorldObjectBehavior {
public:
    void SetTriggerOnActivate(bool value) { m_TriggerOnActivate = value; }
    void SetTriggerOnDeactivate(bool value) { m_TriggerOnDeactivate = value; }
    void SetAnchorChangingParent(Engine::Transform* anchor, Engine::Transform* newParent) {
        m_AnchorChangingParent = anchor;
        m_NewParent = newParent;
    }
    void SetResets(bool position, bool rotation, bool scale) {
        m_ResetLocalPosition = position;
        m_ResetLocalRotation = rotation;
        m_ResetLocalScale = scale;
    }
    void SetOffsets(Engine::Vector3 position, Engine::Vector3 rotation, Engine::Vector3 scale) {
        m_LocalPositionOffset = position;
        m_LocalRotationOffset = rotation;
        m_LocalScaleOffset = scale;
    }
    void SetRevertParentAfterPositionReset(bool value) { m_RevertParentAfterPositionReset = value; }
    void SetSetParentToCharacterService(bool value) { m_SetParentToCharacterService = value; }
    Engine::Transform* InitialParent() const { return m_InitialParent.get(); }

    void ActivateBehavior() override;
    void DeactivateBehavior() override;
    void TriggerBehavior() override;

    static void DescribeFields(Engine::FieldTable<ChangeParentBehaviour>& fields);

private:
    bool m_TriggerOnActivate = true;
    bool m_TriggerOnDeactivate = false;
    Engine::Ref<Engine::Transform> m_AnchorChangingParent;
    Engine::Ref<Engine::Transform> m_NewParent;
    bool m_ResetLocalPosition = true;
    bool m_ResetLocalRotation = true;
    bool m_ResetLocalScale = false;
    Engine::Vector3 m_LocalPositionOffset;
    Engine::Vector3 m_LocalRotationOffset;  // Euler degrees
    Engine::Vector3 m_LocalScaleOffset;
    bool m_RevertParentAfterPositionReset = false;
    bool m_SetParentToCharacterService = false;
    Engine::Ref<Engine::Transform> m_InitialParent;
};

}  // namespace KOVA::WorldObjects
