/*
 * Drives two virtual cameras at the end of a vortex race. Initialize reads the puzzle flag and
 * fetches the transposer. StartState uses the flag to decide whether the vortex camera goes live
 * at once, and UpdateState then moves the follow point and the transposer's offset each step. The
 * cameras are swapped purely by priority, and both EndState and CancelState lower the vortex
 * camera again.
 */
#include "game/rendering/VortexRaceEndCameraState.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/rig/Transposer.h"
#include "engine/rig/VirtualCamera.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/BaseCameraController.h"
#include "game/rendering/IRaceCameraScene.h"
#include "game/rendering/IRacingCameraTarget.h"

namespace Tamsel::Racing {

// Takes both points from the end piece's visual. Without a visual, m_LookAt keeps its former
// value; with a visual that lacks the point, UpdateState has nothing to measure against and leaves
// the rig alone.
void VortexRaceEndCameraState::CreateLookAt() {
    const IRaceCameraScene* scene = RaceCameraScene();
    const AssetVisual* visual = scene != nullptr ? scene->EndPieceVisual() : nullptr;
    if (visual == nullptr) return;
    m_LookAt = visual->GetAsset<Engine::Transform>(LOOK_AT_NAME);
    Engine::Rig::VirtualCamera* vortex = m_VortexCamera.get();
    const Engine::Transform* anchor = visual->GetAsset<Engine::Transform>(VORTEX_CAMERA_ANCHOR_NAME);
    if (vortex != nullptr && anchor != nullptr) {
        // The anchor's pose is copied once, so the vortex camera does not track an anchor that
        // moves later.
        vortex->transform()->setPosition(anchor->position());
        vortex->transform()->setRotation(anchor->rotation());
    }
}

void VortexRaceEndCameraState::Initialize(MachineContext* context) {
    const GameSceneContext* scene = GameSceneContextWrapperService::SceneContext();
    // Without a scene or race queries the flag keeps its value, false by default, and StartState
    // then switches to the vortex camera itself.
    if (const IRaceModeQueries* race = scene != nullptr ? scene->RaceModeQueries() : nullptr)
        m_IsFromPuzzleMode = race->IsFromPuzzleMode();
    RacingCameraState::Initialize(context);
    Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get();
    if (camera != nullptr) camera->SetFollow(m_Follow.get());
    // Only the heading is taken here; the position is set in UpdateState.
    if (Engine::Transform* follow = m_Follow.get(); follow != nullptr && m_LookAt.get() != nullptr)
        follow->setForward(m_LookAt.get()->forward());
    // Fetched once and kept, so UpdateState need not search the rig. Without a camera it is null
    // and the offset step is skipped.
    m_Transposer = camera != nullptr ? camera->GetRigComponent<Engine::Rig::Transposer>() : nullptr;
}

void VortexRaceEndCameraState::StartState() {
    RacingCameraState::StartState();
    if (Engine::Rig::VirtualCamera* vortex = m_VortexCamera.get())
        vortex->SetStandbyUpdate(Engine::Rig::eStandbyUpdateMode::RoundRobin);
    // In a race from a puzzle the state's own camera keeps its priority until SwitchToVortexCamera
    // is called from outside.
    if (!m_IsFromPuzzleMode) SwitchToVortexCamera();
}

void VortexRaceEndCameraState::SwitchToVortexCamera() {
    if (Engine::Rig::VirtualCamera* vortex = m_VortexCamera.get())
        vortex->SetPriority(BaseCameraController::VIEWRIG_VIRTUAL_CAMERA_LIVE_PRIORITY);
    if (Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get())
        camera->SetPriority(BaseCameraController::VIEWRIG_VIRTUAL_CAMERA_DEFAULT_PRIORITY);
}

// Sets the offset and follow point from the height h between the car's centre path point and the
// look point. With the look point at 10, the path point at 4 and a range of -10 to -5, h is 6, the
// ratio 0.6, the offset z -7 and the follow height 7.
void VortexRaceEndCameraState::UpdateState(float deltaTime) {
    RacingCameraState::UpdateState(deltaTime);
    const Engine::Transform* lookAt = m_LookAt.get();
    const IRacingCameraTarget* car = PlayerVehicle();
    const IRaceCameraScene* scene = RaceCameraScene();
    if (lookAt == nullptr || car == nullptr || scene == nullptr) return;
    const std::optional<Engine::Vector3> point = scene->CenterPathPoint(car->VehicleBase());
    if (!point) return;
    const float lookAtHeight = lookAt->position().y;
    const float h = lookAtHeight - point->y;
    if (Engine::Rig::Transposer* transposer = m_Transposer.get()) {
        // A look point at height 0 gives the ratio 0 rather than a division by zero.
        const float ratio = lookAtHeight != 0.0f ? std::clamp(h / lookAtHeight, 0.0f, 1.0f) : 0.0f;
        const Types::MinMaxFloat& range = m_CameraFollowOffsetRange;
        transposer->m_FollowOffset.z = range.Min + ratio * (range.Max - range.Min);
    }
    // Halfway in height between path point and look point. Here h is not clamped, so a car above
    // the look point still gets the midpoint: 12 against 10 gives 11.
    if (Engine::Transform* follow = m_Follow.get()) follow->setPosition({point->x, point->y + h / 2.0f, point->z});
}

void VortexRaceEndCameraState::LowerVortexCamera() {
    if (Engine::Rig::VirtualCamera* vortex = m_VortexCamera.get())
        vortex->SetPriority(BaseCameraController::VIEWRIG_VIRTUAL_CAMERA_DEFAULT_PRIORITY);
}

// Shares LowerVortexCamera with CancelState, so neither way out leaves the vortex camera at live
// priority.
void VortexRaceEndCameraState::EndState() {
    RacingCameraState::EndState();
    LowerVortexCamera();
}

void VortexRaceEndCameraState::CancelState() {
    RacingCameraState::CancelState();
    LowerVortexCamera();
}

void VortexRaceEndCameraState::DisableCameraUpdate() {
    RacingCameraState::DisableCameraUpdate();
    if (Engine::Rig::VirtualCamera* vortex = m_VortexCamera.get())
        vortex->SetStandbyUpdate(Engine::Rig::eStandbyUpdateMode::Never);
}

void VortexRaceEndCameraState::SetVirtualCameraLayer(int layer, int shakeLayer) {
    RacingCameraState::SetVirtualCameraLayer(layer, shakeLayer);
    // The vortex camera takes the main layer; shakeLayer goes to the base class alone.
    if (Engine::Rig::VirtualCamera* vortex = m_VortexCamera.get()) vortex->gameObject()->setLayer(layer);
}

// Lists only the authored fields; m_Transposer and m_IsFromPuzzleMode are filled by Initialize.
void VortexRaceEndCameraState::DescribeFields(Engine::FieldTable<VortexRaceEndCameraState>& fields) {
    using S = VortexRaceEndCameraState;
    fields.Field("m_Follow", &S::m_Follow);
    fields.Field("m_CameraFollowOffsetRange", &S::m_CameraFollowOffsetRange);
    fields.Field("m_VortexCamera", &S::m_VortexCamera);
}

}  // namespace Tamsel::Racing
