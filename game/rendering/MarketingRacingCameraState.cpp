/*
 * Shows prepared poses through two virtual cameras, one placed in the world and one attached to
 * the car's follow target, with buttons to switch between them. A flag and one index for each kind
 * select the pose; the button handlers change these and SetCurrentCamera applies them. Starting
 * the state turns the interface camera off, and ending, cancelling or cleaning up turns it on
 * again through ResetCameras. Initialize hooks up the buttons only if a player preference is set,
 * and m_IsSubscribed pairs that with their removal.
 */
#include "game/rendering/MarketingRacingCameraState.h"

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/rig/VirtualCamera.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/rendering/BaseCameraController.h"
#include "game/rendering/IRacingCameraTarget.h"
#include "game/rendering/MarketingCameraData.h"
#include "game/rendering/RacingCameraContext.h"
#include "game/rendering/eRacingCameraMode.h"

namespace Tamsel::Racing {

namespace {

// A missing preference reads as 0, and any value other than 1 counts as off.
bool IsMarketingCameraEnabled() {
    return Engine::PlayerPrefs::GetInt(MarketingRacingCameraState::MARKETING_CAMERA_PREFERENCE, 0) == 1;
}

Engine::Camera* InterfaceCamera() {
    // Asks whether an instance exists first, so Instance is not called when there is no manager.
    Tamsel::Cameras::CameraManager* manager =
        Tamsel::Cameras::CameraManager::IsInstanceNull() ? nullptr : Tamsel::Cameras::CameraManager::Instance();
    return manager != nullptr ? manager->GUICamera() : nullptr;
}

void SetPriority(const Engine::Ref<Engine::Rig::VirtualCamera>& camera, int priority) {
    if (Engine::Rig::VirtualCamera* c = camera.get()) c->SetPriority(priority);
}

}  // namespace

void MarketingRacingCameraState::Initialize(MachineContext* context) {
    RacingCameraState::Initialize(context);
    Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get();
    // Makes the local poses in SetCurrentCamera relative to the follow target. It comes before the
    // preference check because the state can also be entered through the context, without the
    // buttons.
    if (camera != nullptr) camera->transform()->SetParent(camera->Follow());
    if (!IsMarketingCameraEnabled()) return;
    // Drops the handlers of an earlier Initialize. Registered twice, one press could step two
    // poses on.
    RemoveButtonHandlers();
    if (UI::UIButton* button = m_ToggleStateButton.get())
        button->ButtonFiredResponse.Add({this, &MarketingRacingCameraState::OnToggleStatePressed});
    if (UI::UIButton* button = m_ToggleStaticCameraButton.get())
        button->ButtonFiredResponse.Add({this, &MarketingRacingCameraState::OnToggleStaticCameraPressed});
    if (UI::UIButton* button = m_ToggleCarCameraButton.get())
        button->ButtonFiredResponse.Add({this, &MarketingRacingCameraState::OnToggleCarCameraPressed});
    m_IsSubscribed = true;
    PlaceTouchAreas();
}

void MarketingRacingCameraState::PlaceTouchAreas() {
    const RacingCameraContext* context = CurrentRacingCameraContext();
    const Engine::Camera* main = context != nullptr ? context->MainCamera() : nullptr;
    const Engine::Camera* gui = InterfaceCamera();
    if (main == nullptr || gui == nullptr) return;
    // Goes from the main camera's viewport to screen pixels and on into the interface camera's
    // world, so the touch areas line up with the main view's left edge (a) and middle (b) even if
    // that view does not fill the screen.
    const float a = gui->ScreenToWorldPoint(main->ViewportToScreenPoint({0, 0, 0})).x;
    const float b = gui->ScreenToWorldPoint(main->ViewportToScreenPoint({0.5f, 0, 0})).x;
    if (Engine::BoxCollider2D* left = m_BottomLeftButton.get()) {
        const Engine::Bounds bounds = left->bounds();
        Engine::Transform* node = left->transform();
        Engine::Vector3 p = node->position();
        // Moves the node by the gap between the collider's left edge and the view's: with a = -10,
        // centre -6 and half-width 2 the edge is at -8, so the node moves by -2. Working with the
        // gap allows for a collider that is not centred on its node.
        p.x += a - (bounds.center.x - bounds.extents.x);
        node->setPosition(p);
    }
    if (Engine::BoxCollider2D* middle = m_BottomMiddleButton.get()) {
        Engine::Transform* node = middle->transform();
        Engine::Vector3 p = node->position();
        p.x = b;
        node->setPosition(p);
    }
}

void MarketingRacingCameraState::StartState() {
    RacingCameraState::StartState();
    // Gives both cameras a starting field of view. SetCurrentCamera then overwrites the live one's
    // with the pose's, so this value lasts where no pose applies.
    for (const auto* camera : {&m_VirtualCamera, &m_StaticCamera})
        if (Engine::Rig::VirtualCamera* c = camera->get()) c->m_Lens.FieldOfView = m_SpeedBasedFOV.Min;
    SetCurrentCamera();
    if (Engine::Camera* gui = InterfaceCamera()) gui->setEnabled(false);
}

void MarketingRacingCameraState::SetCurrentCamera() {
    if (m_StaticCameraActive) {
        // Priorities change before the early returns below, so the chosen camera goes live even
        // without pose data and keeps the placement it has.
        SetPriority(m_VirtualCamera, BaseCameraController::VIEWRIG_VIRTUAL_CAMERA_DEFAULT_PRIORITY);
        SetPriority(m_StaticCamera, BaseCameraController::VIEWRIG_VIRTUAL_CAMERA_LIVE_PRIORITY);
        Engine::Rig::VirtualCamera* camera = m_StaticCamera.get();
        if (m_CameraData == nullptr || camera == nullptr) return;
        const auto& poses = m_CameraData->StaticData();
        // Also covers an empty list, where index 0 is already past the end.
        if (m_CurrentStaticCameraIndex >= static_cast<int>(poses.size())) return;
        const auto& pose = poses[static_cast<std::size_t>(m_CurrentStaticCameraIndex)];
        camera->transform()->setPosition(pose.WorldPosition);
        camera->transform()->setRotation(pose.WorldRotation);
        camera->m_Lens.FieldOfView = pose.FOV;
    } else {
        SetPriority(m_VirtualCamera, BaseCameraController::VIEWRIG_VIRTUAL_CAMERA_LIVE_PRIORITY);
        SetPriority(m_StaticCamera, BaseCameraController::VIEWRIG_VIRTUAL_CAMERA_DEFAULT_PRIORITY);
        Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get();
        if (m_CameraData == nullptr || camera == nullptr) return;
        const auto& poses = m_CameraData->CarData();
        if (m_CurrentCarCameraIndex >= static_cast<int>(poses.size())) return;
        const auto& pose = poses[static_cast<std::size_t>(m_CurrentCarCameraIndex)];
        // Local values here, against world values for the static camera, because Initialize made
        // this camera a child of its follow target.
        camera->transform()->setLocalPosition(pose.LocalPosition);
        camera->transform()->setLocalRotation(pose.LocalRotation);
        camera->m_Lens.FieldOfView = pose.FOV;
    }
}

void MarketingRacingCameraState::NextCamera() {
    if (m_CameraData != nullptr) {
        const int count =
            static_cast<int>(m_StaticCameraActive ? m_CameraData->StaticData().size() : m_CameraData->CarData().size());
        // Refers to the index of the kind being shown, so the other kind keeps its place. Three
        // poses run 0, 1, 2, 0; the count check avoids a remainder by zero.
        int& index = m_StaticCameraActive ? m_CurrentStaticCameraIndex : m_CurrentCarCameraIndex;
        if (count > 0) index = (index + 1) % count;
    }
    SetCurrentCamera();
}

void MarketingRacingCameraState::OnToggleStatePressed() {
    if (IsStateActive()) {
        EndState();
    } else if (RacingCameraContext* context = CurrentRacingCameraContext()) {
        context->SetState(std::string_view(eRacingCameraMode::MARKETING.Value()));
    }
}

void MarketingRacingCameraState::OnToggleStaticCameraPressed() {
    // The handlers stay registered while another camera mode runs. Without this check a press
    // would raise one of these cameras over that mode's own.
    if (!IsStateActive()) return;
    if (m_StaticCameraActive) {
        NextCamera();
    } else {
        // The first press only changes to the static camera, at the pose it last showed; further
        // presses step on.
        m_StaticCameraActive = true;
        SetCurrentCamera();
    }
}

void MarketingRacingCameraState::OnToggleCarCameraPressed() {
    if (!IsStateActive()) return;
    // Mirrors the static button: coming from the static camera it returns to the last car pose,
    // and otherwise it steps to the next.
    if (m_StaticCameraActive) {
        m_StaticCameraActive = false;
        SetCurrentCamera();
    } else {
        NextCamera();
    }
}

// Sets fixed values, so a repeated call, as when CleanUp follows EndState, changes nothing more.
void MarketingRacingCameraState::ResetCameras() {
    if (Engine::Camera* gui = InterfaceCamera()) gui->setEnabled(true);
    SetPriority(m_StaticCamera, BaseCameraController::VIEWRIG_VIRTUAL_CAMERA_DEFAULT_PRIORITY);
    SetPriority(m_VirtualCamera, BaseCameraController::VIEWRIG_VIRTUAL_CAMERA_DEFAULT_PRIORITY);
}

void MarketingRacingCameraState::EndState() {
    RacingCameraState::EndState();
    // Belongs to a regular end alone; this class's CancelState and CleanUp do not take the car out
    // of autopilot.
    if (IRacingCameraTarget* car = PlayerVehicle()) car->LeaveAutopilot();
    ResetCameras();
}

void MarketingRacingCameraState::CancelState() {
    RacingCameraState::CancelState();
    ResetCameras();
}

void MarketingRacingCameraState::CleanUp() {
    RacingCameraState::CleanUp();
    ResetCameras();
    RemoveButtonHandlers();
}

void MarketingRacingCameraState::OnDestroy() {
    RacingCameraState::OnDestroy();
    // Covers destruction without a CleanUp before it. After one, the cleared flag makes this
    // return at once.
    RemoveButtonHandlers();
}

void MarketingRacingCameraState::RemoveButtonHandlers() {
    if (!m_IsSubscribed) return;
    m_IsSubscribed = false;
    // Each removal names the same object and method as its Add. A pair that did not match would
    // leave a handler pointing at a state that may be gone.
    if (UI::UIButton* button = m_ToggleStateButton.get())
        button->ButtonFiredResponse.Remove({this, &MarketingRacingCameraState::OnToggleStatePressed});
    if (UI::UIButton* button = m_ToggleStaticCameraButton.get())
        button->ButtonFiredResponse.Remove({this, &MarketingRacingCameraState::OnToggleStaticCameraPressed});
    if (UI::UIButton* button = m_ToggleCarCameraButton.get())
        button->ButtonFiredResponse.Remove({this, &MarketingRacingCameraState::OnToggleCarCameraPressed});
}

void MarketingRacingCameraState::SetVirtualCameraLayer(int layer, int shakeLayer) {
    RacingCameraState::SetVirtualCameraLayer(layer, shakeLayer);
    // The static camera is this class's own field, so the base call does not reach it.
    if (Engine::Rig::VirtualCamera* camera = m_StaticCamera.get()) camera->gameObject()->setLayer(layer);
}

void MarketingRacingCameraState::DescribeFields(Engine::FieldTable<MarketingRacingCameraState>& fields) {
    using S = MarketingRacingCameraState;
    // The active kind and the two pose indices are not listed, so they are run-time state and not
    // part of the stored set-up.
    fields.Field("m_StaticCamera", &S::m_StaticCamera);
    fields.Field("m_CameraData", &S::m_CameraData);
    fields.Field("m_ToggleStateButton", &S::m_ToggleStateButton);
    fields.Field("m_ToggleStaticCameraButton", &S::m_ToggleStaticCameraButton);
    fields.Field("m_ToggleCarCameraButton", &S::m_ToggleCarCameraButton);
    fields.Field("m_BottomLeftButton", &S::m_BottomLeftButton);
    fields.Field("m_BottomMiddleButton", &S::m_BottomMiddleButton);
    fields.Field("m_ButtonRect", &S::m_ButtonRect);
}

}  // namespace Tamsel::Racing
