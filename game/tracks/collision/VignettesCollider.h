// A splash on the player's screen: a human car driving through it shows a
// track-effect vignette (water by default) over its camera; the octopus
// hides its splash again when the car leaves the piece.
#pragma once

#include "game/tracks/collision/CollisionCastReceiver.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

/// Shows a track-effect vignette on the camera of a human car.
class VignettesCollider : public CollisionCastReceiver {
public:
    using eTrackEffectVignette = VehicleComponent::eTrackEffectVignette;

    void ProcessCollsionCastReceived(CollisionCasterData* casterData) override;
    bool CanTrigger(const VehicleBase* vehicle) const override;
    /// Hides this receiver's vignette again on a human car.
    void StopVignette(VehicleComponent* vehicleComponent) const;

    eTrackEffectVignette Vignette() const { return m_Vignette; }
    void SetVignette(eTrackEffectVignette vignette) { m_Vignette = vignette; }

    static void DescribeFields(Engine::FieldTable<VignettesCollider>& f);

private:
    eTrackEffectVignette m_Vignette = eTrackEffectVignette::WATER;
};

}  // namespace Tamsel::Racing
