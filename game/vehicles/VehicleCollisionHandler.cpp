/*
 * Decides what a contact between two cars does to this one. HandleCollision reads the contact, the
 * boosts and the places on the track and picks at most one reaction; it returns a sideways
 * velocity for the caller, while speed drops, camera shakes and state changes are applied on the
 * spot. The numbers come from the properties asset, the speed drops from run-time copies of one
 * modifier template. That template has to be set before Initialize makes the copies, and CleanUp
 * must run while the car can still be reached, so that they leave its stats.
 */
#include "game/vehicles/VehicleCollisionHandler.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "framework/tracks/track/TrackPath.h"
#include "framework/tracks/track/TrackPiece.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/vehicles/IVehicleToVehicleCollider.h"
#include "game/vehicles/SpeedBoostController.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

namespace {

using Gameplay::Tracks::Track::TrackPath;
using Gameplay::Tracks::Track::TrackPiece;

bool IsBoosting(const VehicleComponent* car) {
    const SpeedBoostController* boost = car != nullptr ? car->BoostController() : nullptr;
    return boost != nullptr && boost->IsBoostStarted();
}

bool IsMonsterTruck(const VehicleComponent* car) {
    return car != nullptr && car->GetVehicleDefinition() && car->GetVehicleDefinition()->IsMonsterTruck();
}

// The limits themselves belong to the edge: 1.0 and -1.0 count, 0.99 does not.
bool IsAtOrBeyondEdge(float widthRatio) { return widthRatio <= -1.0f || widthRatio >= 1.0f; }

// A path with no track piece above it gives null, so two such paths compare as being on the same
// piece.
const TrackPiece* PieceOf(const TrackPath* path) {
    return path != nullptr ? path->GetComponentInParent<TrackPiece>() : nullptr;
}

}  // namespace

void VehicleCollisionProperties::sCollisionData::DescribeFields(Engine::FieldTable<sCollisionData>& fields) {
    fields.Field("m_KnockBackForce", &sCollisionData::m_KnockBackForce);
    fields.Field("m_SpeedDropPercentage", &sCollisionData::m_SpeedDropPercentage);
    fields.Field("m_SpeedDropDuration", &sCollisionData::m_SpeedDropDuration);
    fields.Field("m_DoCameraShake", &sCollisionData::m_DoCameraShake);
    fields.Field("m_CameraShakeStrength", &sCollisionData::m_CameraShakeStrength);
    fields.Field("m_CameraShakeDuration", &sCollisionData::m_CameraShakeDuration);
}

void VehicleCollisionProperties::DescribeFields(Engine::FieldTable<VehicleCollisionProperties>& fields) {
    fields.Field("m_NormalCollisionData", &VehicleCollisionProperties::m_NormalCollisionData);
    fields.Field("m_MonsterTruckCollisionData", &VehicleCollisionProperties::m_MonsterTruckCollisionData);
    fields.Field("m_BoostSpinOutCollsionData", &VehicleCollisionProperties::m_BoostSpinOutCollsionData);
    fields.Field("m_OutOfBoundsCollisionData", &VehicleCollisionProperties::m_OutOfBoundsCollisionData);
}

void VehicleCollisionHandler::DescribeFields(Engine::FieldTable<VehicleCollisionHandler>& fields) {
    fields.Field("m_BaseModifierAsset", &VehicleCollisionHandler::m_BaseModifierAsset);
    fields.Field("m_VehicleCollisionProperties", &VehicleCollisionHandler::m_VehicleCollisionProperties);
}

// The car is stored first, then the copies are made. A second call without CleanUp in between
// changes the car but keeps the existing copies.
void VehicleCollisionHandler::Initialize(VehicleComponent* owner) {
    m_VehicleComponent = owner;
    CreateAllModifiers();
}

void VehicleCollisionHandler::CleanUp() {
    // The copies leave the car's stats while the car is still known, so no stats handler keeps a
    // destroyed modifier.
    CleanUpAllModifiers();
    m_VehicleComponent = nullptr;
}

// Picks one record of the asset through a pointer to member. Without an asset it returns a record
// of zeros, static so that the reference stays valid, and contacts then give no knock-back, speed
// drop or shake.
const VehicleCollisionHandler::sCollisionData& VehicleCollisionHandler::Record(
    sCollisionData VehicleCollisionProperties::*record) const {
    static const sCollisionData s_None;
    return m_VehicleCollisionProperties ? (*m_VehicleCollisionProperties).*record : s_None;
}

// An early return leaves the answer empty, so no new sideways velocity is to be taken; this covers
// a missing follower or path, no contact depth, and a boost that only this car has.
VehicleCollisionHandler::CollisionHandlerData VehicleCollisionHandler::HandleCollision(float currentWidthRatio) {
    CollisionHandlerData data;
    VehicleComponent* car = m_VehicleComponent.get();
    const TRVehicleBase* follower = car != nullptr ? car->VehicleBase() : nullptr;
    if (follower == nullptr || follower->CurrentTrackPath() == nullptr) return data;
    const IVehicleToVehicleCollider* contact = car->VehicleToVehicleCollider();
    const float depth = contact != nullptr ? contact->IntersectionDistance() : 0.0f;
    const bool boosting = IsBoosting(car);
    VehicleComponent* other = contact != nullptr ? contact->OtherVehicle() : nullptr;
    const bool otherBoosting = IsBoosting(other);
    const bool otherIsMonsterTruck = IsMonsterTruck(other);
    // A missing contact has depth 0 and ends here, so contact is not null below. The other car
    // still can be, and then counts as neither boosting nor a monster truck.
    if (depth <= 0.0f) return data;
    // A boosting car is not disturbed by a normal one.
    if (boosting && !otherBoosting) return data;
    if (!IsAtOrBeyondEdge(currentWidthRatio)) {
        if (!otherBoosting) {
            if (otherIsMonsterTruck)
                ProcessNormalHitByMonsterTruck(data);
            else
                DoNormalCollision(data);
        } else if (boosting) {
            // Two boosting cars cancel each other out: both get the normal bump and neither spins
            // out.
            DoNormalCollision(data);
        } else {
            ProcessHitBySpeedBoostCar(otherIsMonsterTruck, data);
        }
        return data;
    }
    const TRVehicleBase* otherFollower = other != nullptr ? other->VehicleBase() : nullptr;
    bool pressedFromBehind = false;
    if (otherFollower != nullptr && otherFollower->CurrentTrackPath() != nullptr &&
        IsAtOrBeyondEdge(otherFollower->WidthRatio())) {
        const float mine = follower->GetCurrentTrackPathRatio();
        const float theirs = otherFollower->GetCurrentTrackPathRatio();
        const bool samePiece = PieceOf(follower->CurrentTrackPath()) == PieceOf(otherFollower->CurrentTrackPath());
        // The other car is behind when, on the same piece, its ratio is smaller: 0.2 against 0.3
        // here. On different pieces the test turns round, because a car at 0.95 of the previous
        // piece is behind one at 0.05 of the next. Pressed from behind, this car is bumped as in
        // mid-track; otherwise the hit counts as one against the edge.
        pressedFromBehind = samePiece ? theirs < mine : theirs > mine;
    }
    if (pressedFromBehind)
        DoNormalCollision(data);
    else
        ProcessHitOnTrackEdge(data, currentWidthRatio);
    return data;
}

void VehicleCollisionHandler::ProcessNormalHitByMonsterTruck(CollisionHandlerData& data) {
    if (IsMonsterTruck(m_VehicleComponent.get()))
        DoNormalCollision(data);
    else
        DoCollidedByMonsterTruck(data);
}

// A boosting monster truck crushes only cars that are not monster trucks themselves. Every other
// pairing ends in the spin-out.
void VehicleCollisionHandler::ProcessHitBySpeedBoostCar(bool otherVehicleIsMonsterTruck, CollisionHandlerData& data) {
    if (otherVehicleIsMonsterTruck && !IsMonsterTruck(m_VehicleComponent.get()))
        DoCrushedCollision();
    else
        DoHitByBoostCollision(data);
}

// Clears the answer so that no sideways knock-back is passed on; at the edge the car is only
// slowed and its camera shaken.
void VehicleCollisionHandler::ProcessHitOnTrackEdge(CollisionHandlerData& data, float currentWidthRatio) {
    data.Reset();
    DoOutOfEdgeCollision(currentWidthRatio);
}

void VehicleCollisionHandler::DoNormalCollision(CollisionHandlerData& data) {
    const sCollisionData& record = Record(&VehicleCollisionProperties::m_NormalCollisionData);
    ApplyNormalLateralVelocity(data, record.m_KnockBackForce);
    TryDoCameraShake(record);
}

void VehicleCollisionHandler::DoCollidedByMonsterTruck(CollisionHandlerData& data) {
    const sCollisionData& record = Record(&VehicleCollisionProperties::m_MonsterTruckCollisionData);
    ApplyNormalLateralVelocity(data, record.m_KnockBackForce);
    TryApplyModifier(m_MonsterTruckCollisionStatsModifier, record);
    TryDoCameraShake(record);
}

// Mixes two records: the knock-back force is that of a normal collision, while the speed drop and
// the shake come from the spin-out record.
void VehicleCollisionHandler::DoHitByBoostCollision(CollisionHandlerData& data) {
    if (VehicleComponent* car = m_VehicleComponent.get())
        car->GetVehicleContext()->SetState(eVehicleStateID::COLLISION_SPIN_OUT);
    ApplyNormalLateralVelocity(data, Record(&VehicleCollisionProperties::m_NormalCollisionData).m_KnockBackForce);
    const sCollisionData& record = Record(&VehicleCollisionProperties::m_BoostSpinOutCollsionData);
    TryApplyModifier(m_SpinOutCollisionStatsModifier, record);
    TryDoCameraShake(record);
}

// Only the state changes here. The caller's data stays as it was, so a crush gives no sideways
// velocity.
void VehicleCollisionHandler::DoCrushedCollision() {
    if (VehicleComponent* car = m_VehicleComponent.get())
        car->GetVehicleContext()->SetState(eVehicleStateID::MT_CRUSHED_COLLISION);
}

void VehicleCollisionHandler::DoOutOfEdgeCollision(float /*currentWidthRatio*/) {
    const sCollisionData& record = Record(&VehicleCollisionProperties::m_OutOfBoundsCollisionData);
    TryApplyModifier(m_OutOfBoundsStatsModifier, record);
    TryDoCameraShake(record);
}

// Only the side of the contact matters, not its angle. With the other car on the left, themToMe
// points right, the dot product is positive and a force of 0.2 gives +0.2; from the right it gives
// -0.2. A dot product of exactly 0 counts as a push to the right. The flag is set even for a force
// of 0, which then replaces the sideways velocity with 0.
void VehicleCollisionHandler::ApplyNormalLateralVelocity(CollisionHandlerData& data, float force) {
    data.m_HandleNewCollision = true;
    const VehicleComponent* car = m_VehicleComponent.get();
    const IVehicleToVehicleCollider* contact = car != nullptr ? car->VehicleToVehicleCollider() : nullptr;
    const Engine::Vector3 themToMe = contact != nullptr ? contact->ThemToMeDirection().normalized() : Engine::Vector3{};
    const TRVehicleBase* follower = car != nullptr ? car->VehicleBase() : nullptr;
    const Engine::Transform* body = follower != nullptr ? follower->transform() : nullptr;
    const Engine::Vector3 right = body != nullptr ? body->right() : Engine::Vector3{1.0f, 0.0f, 0.0f};
    data.m_LateralVelocity = Engine::Vector3::Dot(right, themToMe) >= 0.0f ? force : -force;
}

void VehicleCollisionHandler::TryDoCameraShake(const sCollisionData& collisionData) {
    if (!collisionData.m_DoCameraShake) return;
    const GameSceneContext* scene = GameSceneContextWrapperService::SceneContext();
    if (scene == nullptr || !scene->IsRacingMode()) return;
    RacingModeCameraController* camera = RacingModeCameraController::GetByVehicle(m_VehicleComponent.get());
    if (camera == nullptr) return;
    const float strength = collisionData.m_CameraShakeStrength;
    camera->TriggerCameraShake({strength, strength, strength}, collisionData.m_CameraShakeDuration);
}

void VehicleCollisionHandler::TryApplyModifier(const ModifierPtr& modifier, const sCollisionData& collisionData) {
    VehicleComponent* car = m_VehicleComponent.get();
    if (!modifier || car == nullptr) return;
    // The percentage is a fraction, and std::fabs makes the change a loss whatever its sign: 0.3
    // or -0.3 of a raw maximum of 50 both give -15. The values are written into the handler's own
    // copy before it is added, so a later hit of the same kind overwrites them.
    modifier->m_VelocityDifference = -std::fabs(collisionData.m_SpeedDropPercentage * car->GetRawMaxVelocity());
    modifier->m_Duration = collisionData.m_SpeedDropDuration;
    car->GetVehicleStatsHandler().AddModifier(modifier, true);
}

void VehicleCollisionHandler::CreateAllModifiers() {
    CreateModifier(m_NormalCollisionStatsModifier);
    CreateModifier(m_MonsterTruckCollisionStatsModifier);
    CreateModifier(m_SpinOutCollisionStatsModifier);
    CreateModifier(m_OutOfBoundsStatsModifier);
}

void VehicleCollisionHandler::CleanUpAllModifiers() {
    CleanUpModifier(m_NormalCollisionStatsModifier);
    CleanUpModifier(m_MonsterTruckCollisionStatsModifier);
    CleanUpModifier(m_SpinOutCollisionStatsModifier);
    CleanUpModifier(m_OutOfBoundsStatsModifier);
}

// Each kind of contact needs its own copy, because TryApplyModifier writes into it; a shared one
// would mix up their drops. Without a template the pointer stays empty and TryApplyModifier skips
// it.
void VehicleCollisionHandler::CreateModifier(ModifierPtr& modifier) {
    if (modifier || !m_BaseModifierAsset) return;
    modifier = Engine::Instantiate(*m_BaseModifierAsset);
}

void VehicleCollisionHandler::CleanUpModifier(ModifierPtr& modifier) {
    if (!modifier) return;
    // The stats are told first, since the removal needs the modifier that the reset below lets go
    // of.
    if (VehicleComponent* car = m_VehicleComponent.get())
        car->GetVehicleStatsHandler().RemoveAllModifiersOfType(modifier);
    modifier.reset();
}

}  // namespace Tamsel::Racing
