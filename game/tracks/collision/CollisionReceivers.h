// The plain reactions of a piece to a car's collision cast: the crusher, the
// stop barrier, the ricochet wall and the camera vignette. Each runs the base
// processing first (OnCollision), then asks its own CanTrigger again and acts
// only on a car with a vehicle component.
#pragma once

#include "game/tracks/collision/CollisionCastReceiver.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

/// The car behind a cast: the vehicle component of the caster's grid object, or none.
VehicleComponent* GetCastVehicleComponent(const CollisionCasterData* casterData);

/// Crushes a car on a path that is not in a timed stop; a crushed car's state is extended.
class CrushingCollider : public CollisionCastReceiver {
public:
    CrushingCollider() { m_IsPhysicsObstacle = true; }
    void ProcessCollsionCastReceived(CollisionCasterData* casterData) override;
    bool CanTrigger(const VehicleBase* vehicle) const override;

    static void DescribeFields(Engine::FieldTable<CrushingCollider>&) {}
};

/// Stops a car on a path that is not crushed, for a while; a stopped car's stop is extended.
class StopCollider : public CollisionCastReceiver {
public:
    StopCollider() { m_IsPhysicsObstacle = true; }
    void ProcessCollsionCastReceived(CollisionCasterData* casterData) override;
    bool CanTrigger(const VehicleBase* vehicle) const override;

    static void DescribeFields(Engine::FieldTable<StopCollider>&) {}
};

/// Throws a car moving forward back the way it came, faster.
class RicochetCollider : public CollisionCastReceiver {
public:
    void ProcessCollsionCastReceived(CollisionCasterData* casterData) override;

    float VelocityMultiplier() const { return m_VelocityMultiplier; }
    float MinVelocity() const { return m_MinVelocity; }

    static void DescribeFields(Engine::FieldTable<RicochetCollider>& f);

private:
    float m_VelocityMultiplier = -1.4f;
    float m_MinVelocity = -2.0f;
};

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
