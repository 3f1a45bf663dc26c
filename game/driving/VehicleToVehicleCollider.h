// The car's receiver of other cars' casts: when another car's sweep after
// its move reaches this car's capsule during the race's play state, and
// this car is not in the air, it records who hit it, how deep (between the
// two capsules' nearest points) and from which side. The car's track
// follower reads the contact on its next step and clears it at the step's
// end.
#pragma once

#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "game/tracks/collision/CollisionCastReceiver.h"
#include "game/vehicles/IVehicleToVehicleCollider.h"

namespace Tamsel::Racing {

class VehicleToVehicleCollider : public CollisionCastReceiver, public IVehicleToVehicleCollider {
public:
    /// The receiver's registration, then the car of the grid object.
    void Initialize(GridObject* associatedGridObject = nullptr) override;
    /// The first time: the receiver's unregistration, then collider and both cars forgotten.
    void CleanUp() override;
    void ProcessCollsionCastReceived(CollisionCasterData* casterData) override;

    float IntersectionDistance() const override { return m_Interception; }
    Engine::Vector3 ThemToMeDirection() const override { return m_ThemToMeDirection; }
    VehicleComponent* OtherVehicle() const override { return m_OtherVehicleComponent.get(); }
    void ClearData() override;
    void InitializeVehicleCollider(Engine::Collider* capsule, GridObject* gridObject) override;
    void CleanUpVehicleCollider() override { CleanUp(); }

    Engine::Collider* Collider() const { return AssociatedCollider(); }
    void SetCollider(Engine::Collider* collider) { SetAssociatedCollider(collider); }
    VehicleComponent* ThisVehicle() const { return m_ThisVehicleComponent.get(); }

private:
    float m_Interception = 0.0f;
    Engine::Vector3 m_ThemToMeDirection;
    Engine::Ref<VehicleComponent> m_ThisVehicleComponent;
    Engine::Ref<VehicleComponent> m_OtherVehicleComponent;
};

}  // namespace Tamsel::Racing
