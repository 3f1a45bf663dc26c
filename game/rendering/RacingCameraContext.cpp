/*
 * Feeds one player's camera states with what they share and decides when they may run or change.
 * Initialize takes the camera, rig brain, shake source and car from a parameter dictionary; the
 * states then reach the car and the brain through this context. Updates pass to the base state
 * machine only while the context is active. Some settings go to the current state alone, others to
 * all racing states. The ground-plane history is kept in two parallel lists that must grow and
 * shrink together.
 */
#include "game/rendering/RacingCameraContext.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/ImpulseSource.h"
#include "engine/rig/VirtualCamera.h"
#include "game/framework/states/MachineContextInitKeys.h"
#include "game/rendering/IRacingCameraTarget.h"
#include "game/rendering/MarketingRacingCameraState.h"
#include "game/rendering/RacingCameraState.h"
#include "game/rendering/eRacingCameraMode.h"

namespace Tamsel::Racing {

namespace {

using Keys = MachineContextInitKeys::RacingCameraContext;

// Gives null when the key is absent, so an incomplete dictionary leaves that member empty and the
// methods that use it check for null.
template <typename T>
T* ReadObject(const ParameterDictionary& parameters, std::string_view key) {
    if (T* const* value = FindParameter<T*>(parameters, key)) return *value;
    return nullptr;
}

// The cast skips empty references as well as states that are not racing camera states, so the
// action receives a valid object.
template <typename F>
void ForEachState(const std::vector<Engine::Ref<MachineState>>& states, F&& action) {
    for (const auto& ref : states)
        if (auto* state = dynamic_cast<RacingCameraState*>(ref.get())) action(*state);
}

}  // namespace

Engine::Camera* RacingCameraContext::MainCamera() const { return m_MainCamera.get(); }
Engine::Rig::CameraBrain* RacingCameraContext::ViewRig() const { return m_ViewRig.get(); }
Engine::Rig::ImpulseSource* RacingCameraContext::ShakeSource() const { return m_ShakeSource.get(); }

void RacingCameraContext::Initialize(const ParameterDictionary& parameters) {
    m_MainCamera = ReadObject<Engine::Camera>(parameters, Keys::INIT_MAIN_CAMERA_KEY);
    m_ViewRig = ReadObject<Engine::Rig::CameraBrain>(parameters, Keys::INIT_VIEWRIG_KEY);
    m_ShakeSource = ReadObject<Engine::Rig::ImpulseSource>(parameters, Keys::INIT_IMPULSE_SOURCE_KEY);
    m_Vehicle = ReadObject<IRacingCameraTarget>(parameters, Keys::INIT_VEHICLE_COMPONENT);
    if (const int* layer = FindParameter<int>(parameters, Keys::INIT_LAYER_NUMBER)) {
        const int* shake = FindParameter<int>(parameters, Keys::INIT_SHAKE_LAYER_NUMBER);
        // Without a shake layer the listeners get layer 0, a channel mask of 1 << 0 = 1. Without a
        // layer number this block is skipped and both settings stay as they were.
        const int shakeLayer = shake != nullptr ? *shake : 0;
        ForEachState(m_States, [&](RacingCameraState& state) { state.SetVirtualCameraLayer(*layer, shakeLayer); });
    }
    // The brain takes its up direction from the same transform that the states make their cameras
    // follow.
    if (Engine::Rig::CameraBrain* brain = m_ViewRig.get(); brain != nullptr && m_Vehicle != nullptr)
        brain->m_WorldUpOverride = m_Vehicle->FollowParent();
    // Runs last so that a state initialised from here already finds the car:
    // RacingCameraState::Initialize reads its follow target and top speed through Vehicle().
    MachineContext::Initialize(parameters);
}

// The states are cleaned while the car is still set, and the borrowed pointer is dropped
// afterwards. The camera, brain and shake source references are kept.
void RacingCameraContext::Cleanup() {
    m_StatesInBlending.clear();
    for (const auto& ref : m_States)
        if (MachineState* state = ref.get()) state->CleanUp();
    m_Vehicle = nullptr;
}

void RacingCameraContext::UpdateContext(float deltaTime) {
    if (m_IsActive) MachineContext::UpdateContext(deltaTime);
}

void RacingCameraContext::LateUpdateContext(float deltaTime) {
    if (m_IsActive) MachineContext::LateUpdateContext(deltaTime);
}

// A refused change is silent: the current state stays and the caller is not told. With no current
// state the cast gives null, so a first state passes the marketing test.
void RacingCameraContext::SetState(MachineState* state) {
    if (m_StateLocked) return;
    if (const auto* marketing = dynamic_cast<const MarketingRacingCameraState*>(CurrentState());
        marketing != nullptr && marketing->IsStateActive())
        return;
    MachineContext::SetState(state);
}

// Normal racing is requested before updates are switched on. Switching off does not end the
// current state; it merely stops being updated.
void RacingCameraContext::SetContextActive(bool active) {
    if (active) SetState(std::string_view(eRacingCameraMode::NORMAL_RACING.Value()));
    m_IsActive = active;
}

void RacingCameraContext::TriggerCameraShake(Engine::Vector3 velocity, float customDuration) {
    Engine::Rig::ImpulseSource* source = m_ShakeSource.get();
    if (source == nullptr) return;
    // Written on each shake because the value stays on the source; a long shake would otherwise
    // stretch the next one. A NaN duration fails the comparison and also gets the default.
    source->m_ImpulseDefinition.m_TimeEnvelope.m_SustainTime =
        customDuration > 0.0f ? customDuration : DEFAULT_CAMERA_SHAKE_SUSTAINED_TIME;
    // One NaN component is enough to discard the whole velocity.
    if (std::isnan(velocity.x) || std::isnan(velocity.y) || std::isnan(velocity.z))
        source->GenerateImpulse();
    else
        source->GenerateImpulse(velocity);
}

// Reaches the current state alone, and does not outlast it: RacingCameraState resets its
// multipliers when it starts, ends or is cancelled.
void RacingCameraContext::SetLookAheadMultiplier(float multiplier) {
    if (auto* state = dynamic_cast<RacingCameraState*>(CurrentState())) state->SetLookAheadMultiplier(multiplier);
}

void RacingCameraContext::ResetCameraMultipliers() {
    if (auto* state = dynamic_cast<RacingCameraState*>(CurrentState())) state->ResetMultipliers();
    // This multiplier belongs to the context, so it is reset even when the current state is not a
    // racing camera state.
    m_FOVMultiplier = 1.0f;
}

void RacingCameraContext::SetAdjustments(Engine::Vector3 lookAtDelta, float lerpTime) {
    if (auto* state = dynamic_cast<RacingCameraState*>(CurrentState())) state->SetAdjustments(lookAtDelta, lerpTime);
}

void RacingCameraContext::SetViewportRotationValue(float value) {
    ForEachState(m_States, [value](RacingCameraState& state) { state.SetViewportRotationValue(value); });
}

void RacingCameraContext::ResetRacingCam() {
    if (auto* state = dynamic_cast<RacingCameraState*>(CurrentState())) state->ResetRacingCamera();
    m_AvoidancePlanes.clear();
    m_PlaneCenters.clear();
    m_HasMoved = false;
}

void RacingCameraContext::AddOnGroundPlane() {
    const Engine::Transform* ground = m_Vehicle != nullptr ? m_Vehicle->GridObjectTransform() : nullptr;
    if (ground == nullptr) return;
    const Engine::Vector3 p = ground->position();
    // The distance is measured from the last stored centre, not from the last call, so slow
    // movement adds up. With steps of 0.04 m the squared distances are 0.0016, 0.0064 and 0.0144,
    // and the third passes 0.01.
    if (!m_PlaneCenters.empty() &&
        (p - m_PlaneCenters.back()).sqrMagnitude() <= MINIMUM_DELTA_CAR_DISTANCE_SQR_FOR_PLANE) {
        m_HasMoved = false;
        return;
    }
    m_HasMoved = true;
    // While reversing, the car counts as moved but stores no plane, so the last centre stays the
    // point that later distances are measured from.
    if (m_Vehicle->CurrentVelocity() < 0.0f) return;
    const Engine::Vector3 up = ground->up();
    const Engine::Vector3 n = up.magnitude() > 0.00001f ? up.normalized() : Engine::Vector3::zero;
    Engine::Plane plane;
    plane.normal = n;
    // Puts p on the plane, where Dot(normal, point) + distance is 0. With normal (0, 1, 0) and p
    // (3, 2, 5) the distance is -2, and a point at height 5 gives 3, its height above the ground.
    plane.distance = -Engine::Vector3::Dot(n, p);
    m_AvoidancePlanes.push_back(plane);
    m_PlaneCenters.push_back(p);
    // A call adds at most one plane, so removing one is enough to return to the limit. Both lists
    // lose their first entry, which keeps each centre at the index of its plane.
    if (static_cast<int>(m_AvoidancePlanes.size()) > MAXIMUM_HISTORY_SIZE) {
        m_AvoidancePlanes.erase(m_AvoidancePlanes.begin());
        m_PlaneCenters.erase(m_PlaneCenters.begin());
    }
}

void RacingCameraContext::ResetCameraContextOnInitialize() { ClearPreviousStateID(); }

void RacingCameraContext::SetViewRigActive(bool active) {
    if (Engine::Rig::CameraBrain* brain = m_ViewRig.get()) {
        brain->setEnabled(active);
        brain->gameObject()->SetActive(active);
    }
}

bool RacingCameraContext::IsCameraLive(const Engine::Rig::VirtualCameraBase* camera) const {
    const Engine::Rig::CameraBrain* brain = m_ViewRig.get();
    return brain != nullptr && brain->IsLive(camera);
}

Engine::Vector3 RacingCameraContext::GetScreenPosition(Engine::Vector3 viewportPosition) const {
    const Engine::Camera* camera = m_MainCamera.get();
    return camera != nullptr ? camera->ViewportToScreenPoint(viewportPosition) : Engine::Vector3::zero;
}

// A missing brain counts as not blending here, whereas RacingCameraState::UpdateState treats it as
// still blending.
bool RacingCameraContext::IsBlending() const {
    const Engine::Rig::CameraBrain* brain = m_ViewRig.get();
    return brain != nullptr && brain->IsBlending();
}

Engine::Rig::VirtualCamera* RacingCameraContext::ActiveVirtualCamera() const {
    const Engine::Rig::CameraBrain* brain = m_ViewRig.get();
    // Also null when the brain's active camera is of another kind than VirtualCamera.
    return brain != nullptr ? dynamic_cast<Engine::Rig::VirtualCamera*>(brain->ActiveVirtualCamera()) : nullptr;
}

// The camera, brain, shake source and car are not listed because Initialize supplies them.
void RacingCameraContext::DescribeFields(Engine::FieldTable<RacingCameraContext>& fields) {
    fields.Field("m_SpeedBasedFOV", &RacingCameraContext::m_SpeedBasedFOV);
    fields.Field("m_IsActive", &RacingCameraContext::m_IsActive);
}

}  // namespace Tamsel::Racing
