/*
 * Turns a racing camera around the car by feeding its orbital transposer. The base class handles
 * each step first; then the start sets the heading and each update supplies the turning input. The
 * transposer is looked up once in Initialize, and without one the heading steps do nothing.
 */
#include "game/rendering/CinematicCameraState.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/rig/OrbitalTransposer.h"
#include "engine/rig/VirtualCamera.h"
#include "game/rendering/IRacingCameraTarget.h"

namespace Tamsel::Racing {

void CinematicCameraState::Initialize(MachineContext* context) {
    RacingCameraState::Initialize(context);
    const Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get();
    m_OrbitalTransposer = camera != nullptr ? camera->GetRigComponent<Engine::Rig::OrbitalTransposer>() : nullptr;
}

void CinematicCameraState::StartState() {
    RacingCameraState::StartState();
    // Written at every start, so re-entering the state begins from the same heading and not from
    // where the last orbit ended.
    if (Engine::Rig::OrbitalTransposer* orbital = m_OrbitalTransposer.get()) orbital->m_XAxis.Value = m_StartAngle;
}

void CinematicCameraState::UpdateState(float deltaTime) {
    RacingCameraState::UpdateState(deltaTime);
    UpdateCameraRotation();
}

// Sets the axis input, not the heading itself, so a changed m_RotationSpeed counts from the next
// update.
void CinematicCameraState::UpdateCameraRotation() {
    if (Engine::Rig::OrbitalTransposer* orbital = m_OrbitalTransposer.get())
        orbital->m_XAxis.m_InputAxisValue = m_RotationSpeed;
}

void CinematicCameraState::CreateLookAt() {
    const IRacingCameraTarget* car = PlayerVehicle();
    m_LookAt = car != nullptr ? car->FollowParent() : nullptr;
}

// Only forgets the pointer: the transform belongs to the car, so destroying it here would take
// away the car's own anchor.
void CinematicCameraState::DestroyLookAt() { m_LookAt = nullptr; }

void CinematicCameraState::DescribeFields(Engine::FieldTable<CinematicCameraState>& fields) {
    fields.Field("m_RotationSpeed", &CinematicCameraState::m_RotationSpeed);
    fields.Field("m_StartAngle", &CinematicCameraState::m_StartAngle);
}

}  // namespace Tamsel::Racing
