/*
 * Drives one virtual camera for one racing camera mode, aiming it at a look-at node that is moved
 * to a predicted point ahead of the car. Starting a state raises its camera's priority and puts
 * the previous state on the context's blending list. From then on the new state's update also
 * moves the look-at nodes of the listed states, until the rig has settled on the new camera; then
 * it stops the old cameras and empties the list. The car is reached through the context, so
 * without one the look-at node stays where it is.
 */
#include "game/rendering/RacingCameraState.h"

#include <cmath>
#include <limits>

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/ImpulseListener.h"
#include "engine/rig/VirtualCamera.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/RacingCameraContextChangeStateEvent.h"
#include "game/rendering/BaseCameraController.h"
#include "game/rendering/IRacingCameraTarget.h"
#include "game/rendering/RacingCameraContext.h"
#include "game/rendering/TRCameraOffsetExtension.h"

namespace Tamsel::Racing {

namespace {

bool HasNaN(Engine::Vector3 v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }

}  // namespace

// Null without a context or with one of another type; the callers here test for it.
RacingCameraContext* RacingCameraState::CurrentRacingCameraContext() const {
    return dynamic_cast<RacingCameraContext*>(Context());
}

IRacingCameraTarget* RacingCameraState::PlayerVehicle() const {
    const RacingCameraContext* context = CurrentRacingCameraContext();
    return context != nullptr ? context->Vehicle() : nullptr;
}

float RacingCameraState::CurrentVehicleVelocity() const {
    const IRacingCameraTarget* car = PlayerVehicle();
    return car != nullptr ? car->CurrentVelocity() : 0.0f;
}

// The standby mode doubles as the mark of a state still in use: StartState sets RoundRobin,
// DisableCameraUpdate sets Never, and the blending code skips states set to Never.
bool RacingCameraState::IsCameraUpdating() const {
    const Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get();
    return camera != nullptr && camera->StandbyUpdate() != Engine::Rig::eStandbyUpdateMode::Never;
}

// Reads where the node is now; GetLookAtPosition works out where it should go next.
Engine::Vector3 RacingCameraState::LookAtPosition() const {
    const Engine::Transform* lookAt = m_LookAt.get();
    return lookAt != nullptr ? lookAt->position() : Engine::Vector3::zero;
}

void RacingCameraState::Initialize(MachineContext* context) {
    MachineState::Initialize(context);
    // Follows the base call so that the camera mode has the last word on the id.
    SetStateID(m_RacingCameraMode);
    InitializeCameraLookAt();
    InitializeCameraFollow();
    // Read once, so a later change of the car's top speed is not picked up here.
    if (const IRacingCameraTarget* car = PlayerVehicle()) m_MaxVehicleVelocity = car->MaxVelocity();
    if (Cameras::TRCameraOffsetExtension* extension = m_CameraOffsetExtension.get())
        extension->AddOnPostUpdate({this, &RacingCameraState::ProcessCameraOffsetExtensionOnUpdate});
}

// Both cases set a full value instead of adding to the current one, so repeated calls do not pile
// up.
void RacingCameraState::SetLivePriority(bool live) {
    if (Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get())
        camera->SetPriority(BaseCameraController::VIEWRIG_VIRTUAL_CAMERA_DEFAULT_PRIORITY +
                            (live ? BaseCameraController::VIEWRIG_VIRTUAL_CAMERA_PRIORITY_INCREASE : 0));
}

void RacingCameraState::StartState() {
    MachineState::StartState();
    // Needed when the state is entered again, since the end of an earlier blend may have left this
    // camera on Never.
    if (Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get())
        camera->SetStandbyUpdate(Engine::Rig::eStandbyUpdateMode::RoundRobin);
    SetLivePriority(true);
    ResetMultipliers();
    RacingCameraContext* context = CurrentRacingCameraContext();
    if (context == nullptr) return;
    const std::string& previousId = context->PreviousStateID();
    auto* previous = previousId.empty() ? nullptr : dynamic_cast<RacingCameraState*>(context->GetState(previousId));
    if (previous != nullptr && previous->IsCameraUpdating()) {
        auto& blending = context->MutableStatesInBlending();
        // Quick changes can offer the same state twice. Going A, B, A, B before a blend ends lists
        // A, then B, and the third change finds A already there.
        bool listed = false;
        for (const auto& ref : blending) listed = listed || ref.get() == previous;
        if (!listed) blending.emplace_back(previous);
    }
    const IRacingCameraTarget* car = context->Vehicle();
    // Sent last, so handlers find the priority and the blending list already updated. Without a
    // context the method has returned before this and no event goes out.
    RacingCameraContextChangeStateEvent changed(StateID(), car != nullptr ? car->Vehicle() : nullptr);
    Utilities::GameEventDispatcher::DispatchEvent(changed);
}

void RacingCameraState::UpdateState(float deltaTime) {
    MachineState::UpdateState(deltaTime);
    UpdateLookAtPosition(deltaTime);
    UpdateFOV();
    RacingCameraContext* context = CurrentRacingCameraContext();
    if (context == nullptr) return;
    auto& blending = context->MutableStatesInBlending();
    const Engine::Rig::CameraBrain* brain = context->ViewRig();
    // Comparing the active camera covers the time before the brain has taken up the new priority:
    // it is not blending yet, but still shows the old camera. Without that test the old camera
    // would be stopped too early. With no brain the blend never counts as finished, so the list is
    // kept.
    const bool stillBlending =
        brain == nullptr || brain->IsBlending() || brain->ActiveVirtualCamera() != m_VirtualCamera.get();
    for (std::size_t i = blending.size(); i-- > 0;) {
        RacingCameraState* state = blending[i].get();
        if (state == nullptr || !state->IsCameraUpdating()) continue;
        // During the blend the outgoing cameras keep tracking the car, so the picture being faded
        // out does not freeze its aim. Afterwards they are stopped, except this state, which can
        // be on its own list after a change from A to B and back to A.
        if (stillBlending)
            state->UpdateLookAtPosition(deltaTime);
        else if (state != this)
            state->DisableCameraUpdate();
    }
    if (!stillBlending) blending.clear();
}

// Lowers the priority but leaves the standby mode alone, because the camera may still be visible
// in a blend. The next state's UpdateState stops it once that is over.
void RacingCameraState::EndState() {
    MachineState::EndState();
    SetLivePriority(false);
    ResetMultipliers();
}

void RacingCameraState::CancelState() {
    MachineState::CancelState();
    SetLivePriority(false);
    ResetMultipliers();
}

void RacingCameraState::CleanUp() {
    MachineState::CleanUp();
    // Initialize makes a new node if the state is used again.
    DestroyLookAt();
}

void RacingCameraState::OnValidate() {
    if (!m_ShowStateIdInEditor) return;
    // Switched back off because Initialize takes the id from the camera mode, whatever is typed in
    // the editor.
    m_ShowStateIdInEditor = false;
    ShowDebugMessage(
        "[RacingCameraState] Racing camera states do not allow users to custom set their state id throught the "
        "parent's text field!");
}

void RacingCameraState::ResetRacingCamera() {
    m_CameraOffsetLocalSpace = Engine::Vector3::zero;
    SetViewportRotationValue(0.0f);
}

void RacingCameraState::SetCameraTransform(const Engine::Transform* reference) {
    Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get();
    if (camera == nullptr || reference == nullptr) return;
    camera->transform()->setPosition(reference->position());
    camera->transform()->setRotation(reference->rotation());
}

void RacingCameraState::DisableCameraUpdate() {
    if (Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get())
        camera->SetStandbyUpdate(Engine::Rig::eStandbyUpdateMode::Never);
}

void RacingCameraState::SetVirtualCameraLayer(int layer, int shakeLayer) {
    if (Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get()) camera->gameObject()->setLayer(layer);
    // The object takes the layer as an index, the listeners as a bit: shake layer 3 gives the mask
    // 1 << 3 = 8. The shake layer must lie between 0 and 31 for the shift to be valid.
    for (const auto& ref : m_ShakeListeners)
        if (Engine::Rig::ImpulseListener* listener = ref.get()) listener->m_ChannelMask = 1 << shakeLayer;
}

void RacingCameraState::UpdateLookAtPosition(float /*deltaTime*/) {
    Engine::Transform* lookAt = m_LookAt.get();
    if (lookAt == nullptr) return;
    const Engine::Vector3 position = GetLookAtPosition();
    // NaN means there is no prediction, and the node then keeps its last position instead of
    // jumping.
    if (!HasNaN(position)) lookAt->setPosition(position);
}

void RacingCameraState::SetViewportRotationValue(float value) {
    if (Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get()) camera->m_Lens.Dutch = value;
}

// Returns NaN in all three components when there is no car or it cannot predict a position, so
// callers must test the result before using it.
Engine::Vector3 RacingCameraState::GetLookAtPosition() const {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    const IRacingCameraTarget* car = PlayerVehicle();
    const std::optional<Engine::Vector3> ahead =
        car != nullptr ? car->PredictPosition(LookAheadDistance()) : std::nullopt;
    return ahead.value_or(Engine::Vector3(kNaN, kNaN, kNaN));
}

void RacingCameraState::InitializeCameraFollow() {
    Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get();
    const IRacingCameraTarget* car = PlayerVehicle();
    // Without a car the camera keeps the follow target it had.
    if (camera != nullptr && car != nullptr) camera->SetFollow(car->FollowParent());
}

void RacingCameraState::InitializeCameraLookAt() {
    CreateLookAt();
    if (Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get()) camera->SetLookAt(m_LookAt.get());
}

void RacingCameraState::CreateLookAt() {
    // Initialising twice reuses the existing node instead of leaving a second one behind.
    if (m_LookAt.get() != nullptr) return;
    Engine::GameObject* node =
        Engine::GameObject::Create(Format(LOOK_AT_SCENENODE_NAME_FORMAT, m_RacingCameraMode), transform());
    m_LookAt = node->transform();
}

void RacingCameraState::DestroyLookAt() {
    // Destroys the whole node, not just its transform. Clearing the reference lets CreateLookAt
    // build another, and makes a second call do nothing.
    if (Engine::Transform* lookAt = m_LookAt.get()) Engine::Object::Destroy(lookAt->gameObject());
    m_LookAt = nullptr;
}

// The look-at node is not listed because it is created at run time.
void RacingCameraState::DescribeFields(Engine::FieldTable<RacingCameraState>& fields) {
    fields.Field("m_RacingCameraMode", &RacingCameraState::m_RacingCameraMode);
    fields.Field("m_VirtualCamera", &RacingCameraState::m_VirtualCamera);
    fields.Field("m_OverrideFOV", &RacingCameraState::m_OverrideFOV);
    fields.Field("m_SpeedBasedFOV", &RacingCameraState::m_SpeedBasedFOV);
    fields.Field("m_ShakeListeners", &RacingCameraState::m_ShakeListeners);
    fields.Field("m_CameraOffsetExtension", &RacingCameraState::m_CameraOffsetExtension);
}

}  // namespace Tamsel::Racing
