/*
 * Turns the builder camera to look straight down on the level and back again. The resting angles
 * are recorded before the turn and written back when the mode is switched off. The camera, its
 * virtual camera and the follow target are turned together while the camera brain is disabled, so
 * that it does not drive the camera halfway through; the framing goes to the builder camera
 * controller as camera data. Scene objects are looked up on each use, and a missing one only skips
 * its own step in most places.
 */
#include "tools/level_editor/TopDownCameraMode.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/VirtualCamera.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/Tile.h"
#include "game/grid/files/GridDataManager.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "tools/level_editor/LevelEditorScene.h"

namespace Tamsel::Racing::LevelEditor {

namespace {

Engine::Transform* BuilderCameraTransform() {
    const DynamicCameraHandler* handler = BuilderCameraHandler();
    Engine::Camera* camera = handler != nullptr ? handler->MainCamera() : nullptr;
    return camera != nullptr ? camera->transform() : nullptr;
}

// Found by node name on each call, so a node renamed in the scene is simply no longer turned.
Engine::Transform* FollowTargetTransform() {
    Engine::GameObject* node = Engine::GameObject::Find(TopDownCameraMode::FOLLOW_TARGET_NODE);
    return node != nullptr ? node->transform() : nullptr;
}

void SetBrainEnabled(bool enabled) {
    const DynamicCameraHandler* handler = BuilderCameraHandler();
    if (Engine::Rig::CameraBrain* brain = handler != nullptr ? handler->CameraBrain() : nullptr)
        brain->setEnabled(enabled);
}

}  // namespace

// The lower bound also absorbs the -1 that stands for missing grid data: max(-1, 14) x 10 + 10 =
// 150, the same as for a width of 8.
float TopDownCameraMode::CameraWidthAtMinimumZoom(int overrideWidth) {
    return static_cast<float>(std::max(overrideWidth, MIN_FRAMED_COLUMNS)) * COLUMN_WIDTH + FRAME_MARGIN;
}

void TopDownCameraMode::Initialize() {
    if (const Engine::Transform* camera = BuilderCameraTransform())
        m_OriginalCameraLocalEulerAngles = camera->localEulerAngles();
    // This is the only place the follow target's angles are recorded, and DisableMode writes them
    // back, so Initialize has to run before the mode is first enabled.
    if (const Engine::Transform* target = FollowTargetTransform())
        m_OriginalFollowTargetLocalEulerAngles = target->localEulerAngles();
}

void TopDownCameraMode::EnableMode() {
    if (Engine::GameObject* on = m_TopDownOnButton.get()) on->SetActive(false);
    if (Engine::GameObject* off = m_TopDownOffButton.get()) off->SetActive(true);
    // Read again because the camera may have turned since Initialize. It must precede
    // SetUpTopDownCamera, which overwrites the angles, and the mode must be off at this point, or
    // the top-down angles would be recorded as the original ones.
    if (const Engine::Transform* camera = BuilderCameraTransform())
        m_OriginalCameraLocalEulerAngles = camera->localEulerAngles();
    SetUpTopDownCamera();
    m_ModeEnabled = true;
}

void TopDownCameraMode::DisableMode() {
    if (Engine::GameObject* on = m_TopDownOnButton.get()) on->SetActive(true);
    if (Engine::GameObject* off = m_TopDownOffButton.get()) off->SetActive(false);
    DynamicCameraHandler* handler = BuilderCameraHandler();
    if (Engine::Transform* camera = BuilderCameraTransform())
        camera->setLocalEulerAngles(m_OriginalCameraLocalEulerAngles);
    // No separate angles are recorded for the virtual camera; it takes those of the main camera,
    // so the two agree when the brain runs again.
    if (Engine::Rig::VirtualCamera* virtualCamera = handler != nullptr ? handler->VirtualCamera() : nullptr)
        virtualCamera->transform()->setLocalEulerAngles(m_OriginalCameraLocalEulerAngles);
    if (Engine::Transform* target = FollowTargetTransform())
        target->setLocalEulerAngles(m_OriginalFollowTargetLocalEulerAngles);
    if (BuilderModeCameraController* controller = RacingServices::Get<BuilderModeCameraController>())
        controller->SetDynamicCameraData(nullptr);
    SetBrainEnabled(true);
    m_ModeEnabled = false;
}

void TopDownCameraMode::SetUpTopDownCamera() {
    DynamicCameraHandler* handler = BuilderCameraHandler();
    if (handler == nullptr) return;
    // While enabled, the brain drives the camera from the virtual camera, so it is off until all
    // three transforms hold the new angle.
    SetBrainEnabled(false);
    const Engine::Vector3 topDown{TOP_DOWN_ANGLE, 0.0f, 0.0f};
    if (Engine::Transform* target = FollowTargetTransform()) target->setLocalEulerAngles(topDown);
    if (Engine::Rig::VirtualCamera* virtualCamera = handler->VirtualCamera())
        virtualCamera->transform()->setLocalEulerAngles(topDown);
    if (Engine::Transform* camera = BuilderCameraTransform()) camera->setLocalEulerAngles(topDown);

    const Grids::GridDataManager* data = RacingServices::Get<Grids::GridDataManager>();
    const int width = data != nullptr ? data->OverrideWidth : -1;
    const int left = data != nullptr ? data->LeftOverrideBoundsColumn : -1;
    DynamicCameraData topDownData;
    topDownData.m_ZoomMultiplier = 1.0f;
    topDownData.m_CameraWidthAtMinimumZoom = CameraWidthAtMinimumZoom(width);
    topDownData.m_GridAdditionalWidth = 0.0f;
    topDownData.m_GridAdditionalDepth = 0.0f;
    // The screen offsets are carried over from the current data, so the switch changes the framing
    // width but not where the target sits on the screen.
    topDownData.m_ScreenOffsetX = handler->CurrentCameraData().m_ScreenOffsetX;
    topDownData.m_ScreenOffsetY = handler->CurrentCameraData().m_ScreenOffsetY;
    if (BuilderModeCameraController* controller = RacingServices::Get<BuilderModeCameraController>())
        controller->SetDynamicCameraData(&topDownData);

    const GridHandler* grid = RacingServices::Get<GridHandler>();
    const Engine::Vector3 centre = grid != nullptr ? grid->GetCenterPosition() : Engine::Vector3::zero;
    // The playable columns start one past the left bound. A bound of 2 picks tile index 3, and the
    // -1 used without grid data picks index 0.
    const Tile* tile =
        grid != nullptr && grid->GetGrid() != nullptr ? grid->GetGrid()->GetTileFromIndex(left + 1) : nullptr;
    Engine::Vector3 targetPosition = tile != nullptr ? tile->transform()->position() : centre;
    // The tile only supplies the column. Depth comes from the grid's centre, as the tile's own z
    // would aim the camera at its row.
    targetPosition.z = centre.z;
    // Moves from the first playable column by half the playable width: 8 columns give 8 x 10 x 0.5
    // = 40 units.
    targetPosition.x += static_cast<float>(width) * COLUMN_WIDTH * 0.5f;

    SetBrainEnabled(true);
    // Damping is switched off before the target moves, so that the view jumps to the new position
    // instead of gliding there.
    handler->SetDampingEnabled(false, 0.0f, 0.0f, 0.0f);
    handler->SetCameraTargetPosition(targetPosition, true);
}

// Only the button references are listed as content fields; the recorded angles and the mode flag
// are run-time state.
void TopDownCameraMode::DescribeFields(Engine::FieldTable<TopDownCameraMode>& f) {
    f.Field("m_TopDownOnButton", &TopDownCameraMode::m_TopDownOnButton);
    f.Field("m_TopDownOffButton", &TopDownCameraMode::m_TopDownOffButton);
}

}  // namespace Tamsel::Racing::LevelEditor
