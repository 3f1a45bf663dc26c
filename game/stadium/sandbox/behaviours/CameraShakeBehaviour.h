// Shakes the gameplay camera when triggered: the camera service's own
// impulse, or an impulse of its own.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "engine/rig/ImpulseDefinition.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace KOVA::WorldObjects {

class CameraShakeBehaviour : public WorldObjectBehavior {
public:
    void SetOverrideImpulse(bool value, Engine::Rig::ImpulseDefinition definition = {}) {
        m_OverrideImpulse = value;
        m_ImpulseDefinition = definition;
    }

    void TriggerBehavior() override;

    static void DescribeFields(Engine::FieldTable<CameraShakeBehaviour>& fields);

private:
    bool m_OverrideImpulse = false;
    Engine::Rig::ImpulseDefinition m_ImpulseDefinition;
};

}  // namespace KOVA::WorldObjects
