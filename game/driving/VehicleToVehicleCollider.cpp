/*
 * Turns a received cast into one stored contact between two cars. The cast passes checks on the
 * cars, the air state, the race state and both capsules before anything is written, and then the
 * other car, the depth and the direction are set together. The track follower reads them through
 * the getters, and ClearData empties them for the next step.
 */
#include "game/driving/VehicleToVehicleCollider.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/grid/GridObject.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleStateSets.h"

namespace Tamsel::Racing {

namespace {

// Closer than this, the two positions count as one point and the direction stays zero instead of
// being divided by almost nothing.
constexpr float kMinimumDirectionLength = 1e-5f;

bool IsRacePlaying() {
    const GameSceneContext* scene = GameSceneContextWrapperService::SceneContext();
    const IRaceModeQueries* race = scene != nullptr ? scene->RaceModeQueries() : nullptr;
    return race != nullptr && race->RaceStateId() == eRacingModeStateID::PLAY;
}

// Null when the car has no receiver or one of another class; the contact is then dropped.
const Engine::Collider* CapsuleOf(const VehicleComponent& car) {
    const auto* receiver = dynamic_cast<const VehicleToVehicleCollider*>(car.VehicleToVehicleCollider());
    return receiver != nullptr ? receiver->Collider() : nullptr;
}

}  // namespace

void VehicleToVehicleCollider::Initialize(GridObject* associatedGridObject) {
    CollisionCastReceiver::Initialize(associatedGridObject);
    m_ThisVehicleComponent =
        associatedGridObject != nullptr ? associatedGridObject->GetGridObjectComponent<VehicleComponent>() : nullptr;
}

// The capsule is set first, so it is already in place when Initialize runs the base's
// registration.
void VehicleToVehicleCollider::InitializeVehicleCollider(Engine::Collider* capsule, GridObject* gridObject) {
    SetCollider(capsule);
    Initialize(gridObject);
}

void VehicleToVehicleCollider::CleanUp() {
    if (m_HasCleanedUp) return;
    CollisionCastReceiver::CleanUp();
    m_Collider = nullptr;
    m_ThisVehicleComponent = nullptr;
    m_OtherVehicleComponent = nullptr;
}

void VehicleToVehicleCollider::ClearData() {
    m_OtherVehicleComponent = nullptr;
    m_Interception = 0.0f;
    m_ThemToMeDirection = Engine::Vector3{};
}

void VehicleToVehicleCollider::ProcessCollsionCastReceived(CollisionCasterData* casterData) {
    CollisionCastReceiver::ProcessCollsionCastReceived(casterData);
    VehicleComponent* self = m_ThisVehicleComponent.get();
    VehicleComponent* other = GetCastVehicleComponent(casterData);
    // A cast without a car behind it, or from this car itself, is no contact.
    if (self == nullptr || other == nullptr || other == self) return;
    if (self->GetVehicleContext() && self->GetVehicleContext()->InAirState()) return;
    if (!IsRacePlaying()) return;
    const Engine::Vector3 mine = VehicleFollowerPosition(*self);
    const Engine::Vector3 theirs = VehicleFollowerPosition(*other);
    const Engine::Vector3 between = mine - theirs;
    const float length = between.magnitude();
    const Engine::Vector3 themToMe = length > kMinimumDirectionLength ? between / length : Engine::Vector3{};
    const Engine::Collider* myCapsule = Collider();
    const Engine::Collider* theirCapsule = CapsuleOf(*other);
    if (myCapsule == nullptr || theirCapsule == nullptr) return;
    // With cars at 0 and 3 on a line and capsules reaching 2 each way, the nearest points are 2
    // and 1, so the depth is 1.
    const float depth = Engine::Vector3::Distance(myCapsule->ClosestPoint(theirs), theirCapsule->ClosestPoint(mine));
    if (depth <= 0.0f) return;
    // A later hit replaces an earlier one until ClearData runs, while the early returns above
    // leave the stored contact as it was.
    m_OtherVehicleComponent = other;
    m_Interception = depth;
    m_ThemToMeDirection = themToMe;
}

}  // namespace Tamsel::Racing
