/*
 * Places a bouncing car's virtual camera by writing its position directly, on top of what the
 * cinematic base state does. StartState fixes the height that UpdateState reuses in each later
 * frame, so it must run first. Without a car or a virtual camera both leave the position alone.
 */
#include "game/rendering/BounceRacingCameraState.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/rig/VirtualCamera.h"
#include "game/rendering/IRacingCameraTarget.h"

namespace Tamsel::Racing {

namespace {

// Prefers the vehicle object's transform and falls back to the grid object's; null only reaches
// the callers' own checks.
const Engine::Transform* CarTransform(const IRacingCameraTarget* car) {
    if (car == nullptr) return nullptr;
    if (const Engine::Component* vehicle = car->VehicleObject()) return vehicle->transform();
    return car->GridObjectTransform();
}

}  // namespace

void BounceRacingCameraState::StartState() {
    CinematicCameraState::StartState();
    const Engine::Transform* car = CarTransform(PlayerVehicle());
    Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get();
    if (car == nullptr || camera == nullptr) return;
    const Engine::Vector3 p = car->position();
    Engine::Vector3 f = car->forward();
    f.y = 0.0f;
    // A car pointing straight up or down has no level heading; the zero vector then puts the
    // camera directly above or below it instead of dividing by nearly zero.
    f = f.magnitude() > 0.00001f ? f.normalized() : Engine::Vector3::zero;
    m_Height = p.y + m_DeltaDistanceY;
    camera->transform()->setPosition({p.x + f.x * m_DeltaDistanceZ, m_Height, p.z + f.z * m_DeltaDistanceZ});
}

void BounceRacingCameraState::UpdateState(float deltaTime) {
    // The cinematic update turns the camera; then it is kept behind the car.
    CinematicCameraState::UpdateState(deltaTime);
    const Engine::Transform* car = CarTransform(PlayerVehicle());
    Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get();
    if (car == nullptr || camera == nullptr) return;
    const Engine::Vector3 p = car->position();
    const Engine::Vector3 f = car->forward();
    // Only x and z follow the car. With a distance of 10, a car at x 50 heading along +x gets the
    // camera at x 40.
    camera->transform()->setPosition({p.x - f.x * m_DeltaDistanceZ, m_Height, p.z - f.z * m_DeltaDistanceZ});
}

void BounceRacingCameraState::DescribeFields(Engine::FieldTable<BounceRacingCameraState>& fields) {
    fields.Field("m_DeltaDistanceZ", &BounceRacingCameraState::m_DeltaDistanceZ);
    fields.Field("m_DeltaDistanceY", &BounceRacingCameraState::m_DeltaDistanceY);
}

}  // namespace Tamsel::Racing
