// The car's collision: its set-up and the sweep after each track-based step.
// Stand-in: the car's own initialisation and step calling these (they come with the vehicles).
// At its set-up the car takes the first capsule caster of its visual, puts
// the capsule on the collision layer, initialises the caster with its grid
// object and keeps the scene's CollisionManager; each track-based step
// remembers where its grid anchor was, lets the controller move the car and
// sweeps the caster over the step, so a car reversing or pushed sideways
// meets what lies in its way.
#pragma once

#include <functional>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/tracks/collision/CollisionCastReceiver.h"
#include "game/tracks/collision/CollisionCaster.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/tracks/collision/CollisionManager.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

struct VehicleCollision {
    /// Takes the caster of the car's visual (the car's own object without one) and the scene's manager.
    static void SetUp(VehicleComponent& vehicle) {
        Engine::GameObject* visual = vehicle.m_Visual ? vehicle.m_Visual.get() : vehicle.gameObject();
        vehicle.m_CollisionCapsuleCaster =
            visual != nullptr ? visual->GetComponentInChildren<CollisionCapsuleCaster>(true) : nullptr;
        vehicle.m_CollisionManager = RacingServices::Get<CollisionManager>();
        CollisionCapsuleCaster* caster = vehicle.m_CollisionCapsuleCaster.get();
        if (caster == nullptr) return;
        caster->Initialize(std::make_shared<CollisionCasterData>(vehicle.OwnerGridObject()));
        // The capsule is also the car's own target for other cars' casts.
        if (Engine::Collider* capsule = caster->GetCollider())
            capsule->gameObject()->setLayer(GameConstants::LayerInfo::Layers::COLLISION_DETECTION());
    }

    static void CleanUp(VehicleComponent& vehicle) {
        if (vehicle.m_CollisionCapsuleCaster) vehicle.m_CollisionCapsuleCaster->CleanUp();
        vehicle.m_CollisionCapsuleCaster = nullptr;
        vehicle.m_CollisionManager = nullptr;
    }

    /// One track-based step: the controller's update moves the car; the caster then sweeps from
    /// where the grid anchor was to where it is.
    static void MoveOnTrack(VehicleComponent& vehicle, const std::function<void()>& updateController) {
        GridObject* owner = vehicle.OwnerGridObject();
        const Engine::Transform* anchor = owner != nullptr ? owner->GridAnchor() : nullptr;
        if (anchor != nullptr) vehicle.m_PreviousGridAnchorPosition = anchor->position();
        if (updateController) updateController();
        if (anchor != nullptr && vehicle.m_CollisionCapsuleCaster)
            vehicle.m_CollisionCapsuleCaster->CastPostMovement(
                anchor->position() - vehicle.m_PreviousGridAnchorPosition, vehicle.m_CollisionManager);
    }
};

/// The car behind a cast: the VehicleComponent of the caster's grid object, looked up on each read.
inline VehicleComponent* GetVehicleComponent(const CollisionCasterData& casterData) {
    return GetCastVehicleComponent(&casterData);
}

}  // namespace Tamsel::Racing
