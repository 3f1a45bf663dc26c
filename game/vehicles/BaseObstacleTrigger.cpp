/*
 * Detects cars touching an obstacle's box and applies the effect of the hit. Initialize must run
 * first: it looks up the vehicle manager, fixes the reference position and arms the trigger, and
 * until then Update does nothing. Each Update then tests a snapshot of the cars, and a touching
 * car is passed with the side of the hit to OnCollisionRegistered, where the boost pad and the
 * static obstacle differ. The collided flag shared by these steps stops further checks after the
 * first frame with a hit.
 */
#include "game/vehicles/BaseObstacleTrigger.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/BoxCollider.h"
#include "game/framework/events/ObstacleCollidedGameEvent.h"
#include "game/framework/services/RacingServices.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/VehicleStateSets.h"

namespace Tamsel::Racing {

namespace {

constexpr float kMinimumDirectionLength = 1e-5f;
constexpr std::string_view kCloneSuffix = "(Clone)";

// Removes every occurrence of the suffix, not just the last, so "Cone(Clone)(Clone)" becomes
// "Cone".
std::string WithoutClone(std::string name) {
    for (std::size_t at = name.find(kCloneSuffix); at != std::string::npos; at = name.find(kCloneSuffix))
        name.erase(at, kCloneSuffix.size());
    return name;
}

}  // namespace

void BaseObstacleTrigger::DescribeFields(Engine::FieldTable<BaseObstacleTrigger>& fields) {
    fields.Field("m_StatsModifier", &BaseObstacleTrigger::m_StatsModifier);
    fields.Field("m_SideHitSensitivity", &BaseObstacleTrigger::m_SideHitSensitivity);
    fields.Field("m_BoxCollider", &BaseObstacleTrigger::m_BoxCollider);
    fields.Field("m_SendCollisionEvent", &BaseObstacleTrigger::m_SendCollisionEvent);
}

Engine::Vector3 BaseObstacleTrigger::VisualPosition(const VehicleComponent& car) {
    const Engine::GameObject* visual = car.Visual();
    return visual != nullptr ? visual->transform()->position() : car.transform()->position();
}

void BaseObstacleTrigger::Initialize() {
    m_VehicleManager = RacingServices::Get<VehicleManager>();
    // Taken once, so the trigger must already be in place when this runs; the side of a hit is
    // measured from this point.
    m_CurrentPosition = transform()->position();
    if (const Engine::BoxCollider* box = m_BoxCollider.get()) m_CurrentPosition += box->center();
    m_HasCollided = false;
    m_Initialized = true;
}

void BaseObstacleTrigger::Update() {
    if (m_Initialized) UpdateTrigger();
}

// Side stays FRONT unless the car is near enough to measure, and it may be set even when the
// result is false, so callers should read it only after true.
bool BaseObstacleTrigger::IsVehicleColliding(const VehicleComponent* vehicle, eObstacleCollisionDirection& side) const {
    side = eObstacleCollisionDirection::FRONT;
    const std::span<const eVehicleStateID> states = CompatibleCollisionVehicleStates();
    if (!IsVehicleInState(vehicle, states) || !m_BoxCollider) return false;
    const Engine::Vector3 position = VisualPosition(*vehicle);
    const float distanceSquared = (m_BoxCollider->ClosestPoint(position) - position).sqrMagnitude();
    if (distanceSquared < SIDE_MEASURE_DISTANCE_SQUARED) {
        const Engine::Vector3 offset = position - m_CurrentPosition;
        const float length = offset.magnitude();
        // Dividing by a near-zero length would give a meaningless direction; the zero vector gives
        // alignment 0 instead.
        const Engine::Vector3 direction = length < kMinimumDirectionLength ? Engine::Vector3{} : offset / length;
        const float alignment = Engine::Vector3::Dot(transform()->forward(), direction);
        // Alignment is the cosine between the trigger's forward axis and the direction to the car.
        // With a sensitivity of 0.5, 0.3 gives LEFT, -0.3 gives RIGHT and 0.8 stays FRONT.
        if (std::fabs(alignment) < m_SideHitSensitivity)
            side = alignment >= 0.0f ? eObstacleCollisionDirection::LEFT : eObstacleCollisionDirection::RIGHT;
    }
    return distanceSquared < INSIDE_DISTANCE_SQUARED;
}

void BaseObstacleTrigger::UpdateTrigger() {
    if (m_HasCollided || m_VehicleManager == nullptr) return;
    // A hit can destroy a car: walk the list as it was (in a buffer reused frame after frame).
    m_VehicleSnapshot.assign(m_VehicleManager->Vehicles().begin(), m_VehicleManager->Vehicles().end());
    for (const Engine::Ref<VehicleComponent>& listed : m_VehicleSnapshot) {
        VehicleComponent* car = listed.get();
        eObstacleCollisionDirection side = eObstacleCollisionDirection::FRONT;
        if (car == nullptr || !IsVehicleColliding(car, side)) continue;
        // Set without leaving the loop, so other cars touching in this same frame are registered
        // too; later frames return early.
        m_HasCollided = true;
        OnCollisionRegistered(car, side);
    }
}

void BoostPadObstacleTrigger::OnCollisionRegistered(VehicleComponent* vehicle,
                                                    eObstacleCollisionDirection /*sideHit*/) {
    vehicle->GetVehicleContext()->SetState(eVehicleStateID::ZIPPER_BOOST);
    vehicle->GetVehicleStatsHandler().AddModifier(m_StatsModifier, true);
}

void StaticObstacleTrigger::OnCollisionRegistered(VehicleComponent* vehicle, eObstacleCollisionDirection sideHit) {
    // Invulnerability is used up by the hit and replaces all of its effects: no state change, no
    // sparks and no collision event.
    if (vehicle->GetVehicleStatsHandler().IsInvulnerable()) {
        vehicle->GetVehicleStatsHandler().UseInvulnerability();
        return;
    }
    if (sideHit == eObstacleCollisionDirection::FRONT) {
        vehicle->GetVehicleContext()->SetState(eVehicleStateID::CRASH);
    } else {
        vehicle->GetVehicleContext()->SetState(eVehicleStateID::COLLISION_WOBBLE);
        vehicle->GetVehicleParticleSystemHandler().PlayParticles(sideHit == eObstacleCollisionDirection::LEFT
                                                                     ? GameEnums::eVFXType::SPARKS_LEFT
                                                                     : GameEnums::eVFXType::SPARKS_RIGHT,
                                                                 {1, 1, 1, 1}, std::nullopt);
    }
    if (m_SendCollisionEvent)
        ObstacleCollidedGameEvent::SendEvent(sideHit, WithoutClone(gameObject()->name()), gameObject());
}

}  // namespace Tamsel::Racing
