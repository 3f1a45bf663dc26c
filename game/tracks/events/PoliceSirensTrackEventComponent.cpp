/*
 * Hands a car its own copy of the siren bar on entry and starts that car's lights on exit. The
 * piece's own bar is the template: entry hides it and exit shows it again. Both events reach the
 * car through its animation controller, which receives the copy.
 */
#include "game/tracks/events/PoliceSirensTrackEventComponent.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

void PoliceSirensTrackEventComponent::DescribeFields(Engine::FieldTable<PoliceSirensTrackEventComponent>& f) {
    f.Field("m_SirensTemplate", &PoliceSirensTrackEventComponent::m_SirensTemplate);
}

void PoliceSirensTrackEventComponent::SetSirensTemplate(PoliceSirensAnimation* sirens) { m_SirensTemplate = sirens; }

void PoliceSirensTrackEventComponent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    VehicleComponent* car = TrackEventCarOf(vehicleBase);
    PoliceSirensAnimation* sirens = m_SirensTemplate.get();
    if (car == nullptr || sirens == nullptr) return;
    // Copied before the template is hidden below, so this hiding does not carry over to the copy.
    Engine::GameObject* copy = Engine::Instantiate(sirens->gameObject());
    auto* copied = copy != nullptr ? copy->GetComponent<PoliceSirensAnimation>() : nullptr;
    car->GetVehicleTrackPieceAnimationController().AttachPoliceSirens(copied, sirens->transform()->position());
    sirens->gameObject()->SetActive(false);
}

void PoliceSirensTrackEventComponent::OnEndTrackAttachedEventTriggered(TrackEffectEvent* /*event*/,
                                                                       VehicleBase* vehicleBase) {
    if (VehicleComponent* car = TrackEventCarOf(vehicleBase))
        car->GetVehicleTrackPieceAnimationController().StartPoliceLightSequence();
    // Outside the car check, so the bar comes back even when the follower has no car.
    if (PoliceSirensAnimation* sirens = m_SirensTemplate.get()) sirens->gameObject()->SetActive(true);
}

}  // namespace Tamsel::Racing
