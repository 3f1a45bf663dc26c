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

void PutOnCollisionLayer(Engine::Transform* node) {
    if (node == nullptr) return;
    node->gameObject()->setLayer(GameConstants::LayerInfo::Layers::COLLISION_DETECTION());
    for (int i = 0; i < node->childCount(); ++i) PutOnCollisionLayer(node->GetChild(i));
}

}  // namespace

void VehicleCollision::SetUp(VehicleComponent& vehicle) {
    Engine::GameObject* visual = vehicle.m_Visual ? vehicle.m_Visual.get() : vehicle.gameObject();
    vehicle.m_CollisionCapsuleCaster =
        visual != nullptr ? visual->GetComponentInChildren<CollisionCapsuleCaster>(true) : nullptr;
    CollisionCapsuleCaster* caster = vehicle.m_CollisionCapsuleCaster.get();
    if (caster != nullptr) {
        caster->Initialize(std::make_shared<CollisionCasterData>(vehicle.OwnerGridObject()));
        // The capsule is also the car's own target for other cars' casts.
        Engine::Collider* capsule = caster->GetCollider();
        if (IVehicleToVehicleCollider* receiver = vehicle.VehicleToVehicleCollider())
            receiver->InitializeVehicleCollider(capsule, vehicle.OwnerGridObject());
        if (capsule != nullptr) PutOnCollisionLayer(capsule->transform());
    }
    if (auto* own = dynamic_cast<CollisionCastReceiver*>(vehicle.m_CollisionCastReceiver.get()))
        own->Initialize(vehicle.OwnerGridObject());
    vehicle.m_CollisionManager = RacingServices::Get<CollisionManager>();
}

void VehicleCollision::CleanUp(VehicleComponent& vehicle) {
    if (IVehicleToVehicleCollider* receiver = vehicle.VehicleToVehicleCollider()) receiver->CleanUpVehicleCollider();
    if (vehicle.m_CollisionCapsuleCaster) vehicle.m_CollisionCapsuleCaster->CleanUp();
    vehicle.m_CollisionCapsuleCaster = nullptr;
    vehicle.m_CollisionManager = nullptr;
}

void VehicleCollision::CastPostMovement(VehicleComponent& vehicle, Engine::Vector3 movement) {
    if (vehicle.m_CollisionCapsuleCaster)
        vehicle.m_CollisionCapsuleCaster->CastPostMovement(movement, vehicle.m_CollisionManager);
}

void VehicleCollision::MoveOnTrack(VehicleComponent& vehicle, const std::function<void()>& updateController) {
    GridObject* owner = vehicle.OwnerGridObject();
    const Engine::Transform* anchor = owner != nullptr ? owner->GridAnchor() : nullptr;
    if (anchor != nullptr) vehicle.m_PreviousGridAnchorPosition = anchor->position();
    if (updateController) updateController();
    if (anchor != nullptr) CastPostMovement(vehicle, anchor->position() - vehicle.m_PreviousGridAnchorPosition);
}

VehicleComponent* GetVehicleComponent(const CollisionCasterData& casterData) {
    return GetCastVehicleComponent(&casterData);
}

}  // namespace Tamsel::Racing
