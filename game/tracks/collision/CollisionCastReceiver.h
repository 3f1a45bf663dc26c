// The base of everything on the road a car's collision cast can reach: it
// registers its collider with the race's CollisionManager from Initialize to
// the first CleanUp and raises OnCollision for the cars allowed to trigger it.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "framework/core/types/MinMax.h"

namespace Tamsel::Gameplay::Tracks::Vehicle {
class VehicleBase;
}

namespace Tamsel::Racing {

class CollisionCasterData;
class CollisionPhysicsMaterial;
class GridObject;
class TrackPieceComponent;
class VehicleComponent;

class CollisionCastReceiver : public Engine::Behaviour {
public:
    using VehicleBase = Gameplay::Tracks::Vehicle::VehicleBase;

    bool IsPhysicsObstacle() const { return m_IsPhysicsObstacle; }
    Engine::Collider* AssociatedCollider() const { return m_Collider.get(); }
    void SetAssociatedCollider(Engine::Collider* collider) { m_Collider = collider; }
    CollisionPhysicsMaterial* GetCollisionPhysicsMaterial() const { return m_CollisionPhysicsMaterial.get(); }
    GridObject* AssociatedGridObject() const { return m_AssociatedGridObject.get(); }
    void SetTrigger(TrackPieceComponent* piece, Types::MinMaxFloat range);
    /// The path ratios of the trigger piece on which cars trigger the receiver, both ends included.
    Types::MinMaxFloat TriggerRange() const { return m_TriggerRange; }
    void SetTriggerRange(Types::MinMaxFloat range) { m_TriggerRange = range; }

    /// Raised when a cast from a car allowed to trigger the receiver reaches it.
    Tamsel::Event<> OnCollision;

    /// Stores the grid object and registers with the race's CollisionManager (when there is one).
    virtual void Initialize(GridObject* associatedGridObject = nullptr);
    /// The first call after Initialize unregisters and drops the grid object; later calls do nothing.
    virtual void CleanUp();
    /// Raises OnCollision when the cast's car may trigger the receiver.
    virtual void ProcessCollsionCastReceived(CollisionCasterData* casterData);
    virtual void UpdateCollisionCastReceiver(float /*deltaTime*/) {}
    /// False: the caller bounces plainly. A receiver answering true has written the new velocity.
    virtual bool CalculatePostCollisionBounceVelocityVector(Engine::Vector3& /*currentVelocity*/,
                                                            Engine::Vector3 /*collisionNormal*/,
                                                            VehicleBase* /*vehicleBase*/, float /*gravity*/) {
        return false;
    }
    virtual bool CanCollide(Engine::Vector3 /*vehicleVelocity*/) const { return m_AlwaysCollide; }
    /// Without a trigger piece every car triggers; else only a car on one of its lanes with the path
    /// ratio inside the trigger window, both ends included.
    virtual bool CanTrigger(const VehicleBase* vehicle) const;

    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<CollisionCastReceiver>& f);

protected:
    bool m_IsPhysicsObstacle = true;
    bool m_AlwaysCollide = false;
    Engine::Ref<Engine::Collider> m_Collider;
    Engine::Ref<CollisionPhysicsMaterial> m_CollisionPhysicsMaterial;
    Engine::Ref<TrackPieceComponent> m_TriggerTrackPiece;
    Types::MinMaxFloat m_TriggerRange;
    Engine::Ref<GridObject> m_AssociatedGridObject;
    bool m_HasCleanedUp = false;
    bool m_IsRegistered = false;
};

/// The car behind a cast: the vehicle component of the caster's grid object, or none.
VehicleComponent* GetCastVehicleComponent(const CollisionCasterData* casterData);

}  // namespace Tamsel::Racing
