/*
 * Connects a car to the collision casts and sweeps its capsule along each step it takes. The
 * functions keep nothing themselves: SetUp stores the caster and the manager on the vehicle, the
 * sweeps read them back from there, and CleanUp clears them. A car without a caster goes through
 * the same calls, and its sweeps do nothing.
 */
#include "game/driving/VehicleCollision.h"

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
#include "game/vehicles/IVehicleToVehicleCollider.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

namespace {

// Walks the whole subtree depth first, so child objects of the capsule change layer too; a null
// node ends the walk.
void PutOnCollisionLayer(Engine::Transform* node) {
    if (node == nullptr) return;
    node->gameObject()->setLayer(GameConstants::LayerInfo::Layers::COLLISION_DETECTION());
    for (int i = 0; i < node->childCount(); ++i) PutOnCollisionLayer(node->GetChild(i));
}

}  // namespace

void VehicleCollision::SetUp(VehicleComponent& vehicle) {
    Engine::GameObject* visual = vehicle.Visual() != nullptr ? vehicle.Visual() : vehicle.gameObject();
    // The result is stored even when it is null, which replaces a caster left from an earlier
    // set-up.
    vehicle.SetCollisionCapsuleCaster(visual != nullptr ? visual->GetComponentInChildren<CollisionCapsuleCaster>(true)
                                                        : nullptr);
    CollisionCapsuleCaster* caster = vehicle.GetCollisionCapsuleCaster();
    if (caster != nullptr) {
        caster->Initialize(std::make_shared<CollisionCasterData>(vehicle.OwnerGridObject()));
        // The capsule is also the car's own target for other cars' casts.
        Engine::Collider* capsule = caster->GetCollider();
        if (IVehicleToVehicleCollider* receiver = vehicle.VehicleToVehicleCollider())
            receiver->InitializeVehicleCollider(capsule, vehicle.OwnerGridObject());
        if (capsule != nullptr) PutOnCollisionLayer(capsule->transform());
    }
    // Stands outside the caster block, so a car without a capsule still has its own receiver
    // initialised.
    if (auto* own = dynamic_cast<CollisionCastReceiver*>(vehicle.GetCollisionCastReceiver()))
        own->Initialize(vehicle.OwnerGridObject());
    vehicle.SetCollisionManager(RacingServices::Get<CollisionManager>());
}

void VehicleCollision::CleanUp(VehicleComponent& vehicle) {
    if (IVehicleToVehicleCollider* receiver = vehicle.VehicleToVehicleCollider()) receiver->CleanUpVehicleCollider();
    // The caster is cleaned up before its pointer is cleared below, since the vehicle is the only
    // way to reach it here.
    if (CollisionCapsuleCaster* caster = vehicle.GetCollisionCapsuleCaster()) caster->CleanUp();
    vehicle.SetCollisionCapsuleCaster(nullptr);
    vehicle.SetCollisionManager(nullptr);
}

void VehicleCollision::CastPostMovement(VehicleComponent& vehicle, Engine::Vector3 movement) {
    if (CollisionCapsuleCaster* caster = vehicle.GetCollisionCapsuleCaster())
        caster->CastPostMovement(movement, vehicle.GetCollisionManager());
}

void VehicleCollision::MoveOnTrack(VehicleComponent& vehicle, const std::function<void()>& updateController) {
    GridObject* owner = vehicle.OwnerGridObject();
    const Engine::Transform* anchor = owner != nullptr ? owner->GridAnchor() : nullptr;
    // Must be recorded before the update, which moves the anchor; afterwards the start of the
    // sweep would be lost.
    if (anchor != nullptr) vehicle.SetPreviousGridAnchorPosition(anchor->position());
    // Runs even without an anchor: the car still moves, only the sweep is left out.
    if (updateController) updateController();
    // The movement is new minus old position: an anchor going from (2, 0, 5) to (2, 0, 4) sweeps
    // (0, 0, -1).
    if (anchor != nullptr) CastPostMovement(vehicle, anchor->position() - vehicle.PreviousGridAnchorPosition());
}

VehicleComponent* GetVehicleComponent(const CollisionCasterData& casterData) {
    return GetCastVehicleComponent(&casterData);
}

}  // namespace Tamsel::Racing
