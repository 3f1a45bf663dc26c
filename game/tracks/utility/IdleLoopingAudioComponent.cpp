/*
 * Sends one audio event when race mode is initialised and another at clean-up, both chosen by the
 * piece's data.
 */
#include "game/tracks/utility/IdleLoopingAudioComponent.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/grid/GridObject.h"

namespace Tamsel::Racing {

void IdleLoopingAudioComponent::OnRaceModeInitialized() {
    GridObjectComponent::OnRaceModeInitialized();
    GridObject* owner = OwnerGridObject();
    // The owner's game object carries the sound, and the component's own stands in when there is
    // no owner. The stop event picks its target by the same rule.
    Audio::StadiumAudioEvents::TriggerEvent(m_StartEventType, owner != nullptr ? owner->gameObject() : gameObject());
}

void IdleLoopingAudioComponent::CleanUp() {
    GridObjectComponent::CleanUp();
    GridObject* owner = OwnerGridObject();
    Audio::StadiumAudioEvents::TriggerEvent(m_StopEventType, owner != nullptr ? owner->gameObject() : gameObject());
}

void IdleLoopingAudioComponent::DescribeFields(Engine::FieldTable<IdleLoopingAudioComponent>& fields) {
    fields.Field("m_StartEventType", &IdleLoopingAudioComponent::m_StartEventType);
    fields.Field("m_StopEventType", &IdleLoopingAudioComponent::m_StopEventType);
}

}  // namespace Tamsel::Racing
