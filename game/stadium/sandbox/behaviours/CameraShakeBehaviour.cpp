/*
 * Each trigger looks the camera service up afresh and passes it the stored impulse definition, or
 * nothing when the override is off, so that the service uses its own.
 */
#include "game/stadium/sandbox/behaviours/CameraShakeBehaviour.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stadium/sandbox/cameras/SandboxCameraService.h"
#include "game/stadium/sandbox/services/Locator.h"

namespace KOVA::WorldObjects {

void CameraShakeBehaviour::DescribeFields(Engine::FieldTable<CameraShakeBehaviour>& fields) {
    fields.Field("m_OverrideImpulse", &CameraShakeBehaviour::m_OverrideImpulse);
    fields.Field("m_ImpulseDefinition", &CameraShakeBehaviour::m_ImpulseDefinition);
}

void CameraShakeBehaviour::TriggerBehavior() {
    WorldObjectBehavior::TriggerBehavior();
    SandboxCameraService* service = Services::Locator::Get<SandboxCameraService>();
    // Without a camera service the trigger still counts for the base class but shakes nothing.
    if (service == nullptr) return;
    if (m_OverrideImpulse)
        service->TriggerCameraShake(m_ImpulseDefinition);
    else
        service->TriggerCameraShake();
}

}  // namespace KOVA::WorldObjects
