/*
 * Plays the wall's vehicle sound and flips its objects as one group; each half has its own switch,
 * and the rest afterwards is left to OneShotCollider.
 */
#include "game/tracks/collision/SFXCollider.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel {

void SFXCollider::Play(Racing::VehicleComponent& car) {
    if (m_TriggerEventOnCollision) Racing::Audio::RacingAudioEvents::TriggerVehicleEvent(m_EventToPlay, &car);
    // A null first entry ends it here too, since the first object decides for the group.
    if (!m_ActivateObjectOnCollision || m_Objects.empty() || !m_Objects.front()) return;
    // Read once before the loop, because the loop changes the first object as well: on, off, on
    // all become off.
    const bool active = !m_Objects.front()->activeSelf();
    for (const auto& object : m_Objects)
        if (object) object->SetActive(active);
}

void SFXCollider::DescribeFields(Engine::FieldTable<SFXCollider>& f) {
    f.Field("m_TriggerEventOnCollision", &SFXCollider::m_TriggerEventOnCollision);
    f.Field("m_EventToPlay", &SFXCollider::m_EventToPlay);
    f.Field("m_ActivateObjectOnCollision", &SFXCollider::m_ActivateObjectOnCollision);
    f.Field("m_Objects", &SFXCollider::m_Objects);
}

}  // namespace Tamsel
