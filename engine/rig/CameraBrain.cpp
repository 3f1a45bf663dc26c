/*
 * Drives one engine camera from the virtual cameras. UpdateBrain is the single path: it drops a
 * blend that lost a camera, chooses by priority, starts a blend or cuts, updates the cameras,
 * advances the blend, lays the shots over the result, writes it out and raises the event. Enabled
 * brains stand in s_Brains, and all brains share the frame-time override and the round-robin
 * cursor. The public update calls begin a new update pass before UpdateBrain, and shot requests
 * must arrive before it to count.
 */
#include "engine/rig/CameraBrain.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/rig/VirtualCameraBase.h"

namespace Engine::Rig {

namespace {

std::vector<CameraBrain*> s_Brains;
// Negative means no override; 0 is a real value that freezes the rig.
float s_DeltaTimeOverride = -1.0f;
std::uint64_t s_RoundRobinCursor = 0;

}  // namespace

CameraBrain::~CameraBrain() { std::erase(s_Brains, this); }

Camera* CameraBrain::OutputCamera() const { return gameObject() ? gameObject()->GetComponent<Camera>() : nullptr; }

// A shot's camera answers only if shots played at the last update and it still exists; otherwise
// the choice by priority does.
VirtualCameraBase* CameraBrain::ActiveVirtualCamera() const {
    if (!m_Shots.empty()) {
        if (VirtualCameraBase* shown = m_Shown.get()) return shown;
    }
    return m_ActiveCamera.get();
}

bool CameraBrain::IsBlending() const {
    if (m_Blend) return true;
    if (m_Shots.size() >= 2) return true;
    // A single shot blends only when it is below full weight and there is a chosen camera beneath
    // it to mix with.
    return m_Shots.size() == 1 && m_Shots[0].weight < 1.0f && m_ActiveCamera;
}

bool CameraBrain::IsLive(const VirtualCameraBase* camera) const {
    if (camera == nullptr) return false;
    if (camera == m_ActiveCamera.get()) return true;
    if (m_Blend && m_Blend->Uses(camera)) return true;
    for (const ShotRequest& shot : m_Shots)
        if (shot.camera.get() == camera) return true;
    // A child is live only if its parent shows it and the parent is itself live, so the check
    // climbs through nested rigs.
    const VirtualCameraBase* parent = camera->ParentCamera();
    return parent != nullptr && parent->IsLiveChild(*camera) && IsLive(parent);
}

Vector3 CameraBrain::DefaultWorldUp() const {
    const Transform* up = m_WorldUpOverride.get();
    return up ? up->up() : Vector3::up;
}

float CameraBrain::FrameTime() const {
    if (s_DeltaTimeOverride >= 0.0f) return s_DeltaTimeOverride;
    return m_IgnoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
}

void CameraBrain::ManualUpdate() {
    VirtualCameraBase::BeginUpdatePass();
    ++s_RoundRobinCursor;
    UpdateBrain(FrameTime());
}

// The uniform override still wins over the given time. NaN is turned away here because it would
// stay in the blend's running time for good.
void CameraBrain::ManualUpdate(float deltaTime) {
    if (std::isnan(deltaTime)) {
        Debug::LogError("[Rig] A brain was given a frame time that is not a number; the view holds.", this);
        return;
    }
    VirtualCameraBase::BeginUpdatePass();
    ++s_RoundRobinCursor;
    UpdateBrain(s_DeltaTimeOverride >= 0.0f ? s_DeltaTimeOverride : deltaTime);
}

void CameraBrain::AddShotRequest(VirtualCameraBase* camera, float weight) {
    // Keeps weights above 0 and at most 1, so ApplyShots never divides by a zero sum. NaN fails
    // the comparison and is dropped too.
    if (camera != nullptr && weight > 0.0f) m_ShotRequests.push_back({camera, Mathf::Min(weight, 1.0f)});
}

void CameraBrain::SetUniformDeltaTimeOverride(float deltaTime) {
    if (std::isnan(deltaTime)) {
        Debug::LogError("[Rig] The rig's frame-time override must be a number; it stays " +
                        std::to_string(s_DeltaTimeOverride) + ".");
        return;
    }
    s_DeltaTimeOverride = deltaTime;
}

float CameraBrain::UniformDeltaTimeOverride() { return s_DeltaTimeOverride; }

void CameraBrain::UpdateAllBrains() {
    VirtualCameraBase::BeginUpdatePass();
    ++s_RoundRobinCursor;
    // Works on a copy, because listeners run during an update and may enable, disable or destroy
    // brains. The search in s_Brains comes before the pointer is used, so a brain that has left
    // the list is skipped, and one that joins waits for the next pass.
    const std::vector<CameraBrain*> brains = s_Brains;
    for (CameraBrain* brain : brains)
        if (std::find(s_Brains.begin(), s_Brains.end(), brain) != s_Brains.end() &&
            brain->m_UpdateMethod == eBrainUpdateMethod::FrameStep)
            brain->UpdateBrain(brain->FrameTime());
}

void CameraBrain::ResetRegistry() {
    s_Brains.clear();
    s_DeltaTimeOverride = -1.0f;
    s_RoundRobinCursor = 0;
}

bool CameraBrain::InMask(const VirtualCameraBase& camera, int cullingMask) const {
    const int layer = camera.gameObject()->layer();
    // Layer 3 tests bit 8. The range check keeps the shift within the 32 bits of the mask.
    return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0;
}

// Cameras with a parent are left out, as their rig stands for them. On equal priority the later
// activation stamp wins; if that is equal too, the first in the list stays.
VirtualCameraBase* CameraBrain::ChooseCamera(int cullingMask) const {
    VirtualCameraBase* best = nullptr;
    for (VirtualCameraBase* camera : VirtualCameraBase::AllCameras()) {
        if (!camera->isActiveAndEnabled() || camera->ParentCamera() != nullptr || !InMask(*camera, cullingMask))
            continue;
        if (best == nullptr || camera->Priority() > best->Priority() ||
            (camera->Priority() == best->Priority() && camera->ActivationStamp() > best->ActivationStamp()))
            best = camera;
    }
    return best;
}

void CameraBrain::EndBlendOnLostCamera() {
    if (!m_Blend || !m_Blend->LostACamera()) return;
    // The view ends at once on the camera that is left.
    VirtualCameraBase* incoming = m_Blend->CamB();
    // Read before the reset, since the blend is destroyed there. The camera left becomes the
    // active one, so UpdateBrain can start a new blend from it if the choice differs.
    VirtualCameraBase* outgoing = m_Blend->CamA();
    m_Blend.reset();
    m_ActiveCamera = incoming ? incoming : outgoing;
}

// Updates the live cameras first, then the standby ones. Shots are read from m_ShotRequests,
// because m_Shots still holds the last update's until ApplyShots runs.
void CameraBrain::UpdateCameras(int cullingMask, Vector3 worldUp, float deltaTime) {
    auto update = [&](VirtualCameraBase* camera) {
        if (camera != nullptr && camera->isActiveAndEnabled()) camera->UpdateCameraState(worldUp, deltaTime);
    };
    std::vector<VirtualCameraBase*> live;
    if (m_Blend) m_Blend->Cameras(live);
    for (VirtualCameraBase* camera : live) update(camera);
    update(m_ActiveCamera.get());
    for (const ShotRequest& shot : m_ShotRequests) update(shot.camera.get());

    std::vector<VirtualCameraBase*> roundRobin;
    const std::vector<VirtualCameraBase*> cameras = VirtualCameraBase::AllCameras();
    for (VirtualCameraBase* camera : cameras) {
        if (!camera->isActiveAndEnabled() || camera->ParentCamera() != nullptr || !InMask(*camera, cullingMask) ||
            IsLive(camera))
            continue;
        if (camera->StandbyUpdate() == eStandbyUpdateMode::Always) update(camera);
        if (camera->StandbyUpdate() == eStandbyUpdateMode::RoundRobin) roundRobin.push_back(camera);
    }
    // One round-robin camera is updated per pass: with three waiting, cursor 7 picks index 1 and
    // cursor 8 picks index 2.
    if (!roundRobin.empty()) update(roundRobin[s_RoundRobinCursor % roundRobin.size()]);
}

// Requests last for one update, so a playing clip must ask again each time. On entry `shown` is
// the chosen camera; it changes only when a shot plays.
CameraState CameraBrain::ApplyShots(const CameraState& chosen, bool hasChosen, VirtualCameraBase*& shown) {
    m_Shots.clear();
    for (ShotRequest& request : m_ShotRequests)
        if (request.camera) m_Shots.push_back(request);
    m_ShotRequests.clear();
    if (m_Shots.empty()) return chosen;

    const ShotRequest& last = m_Shots.back();
    CameraState shot = last.camera->State();
    float weight = last.weight;
    shown = last.camera.get();
    if (m_Shots.size() >= 2) {
        // Two overlapping clips: from the earlier to the later by their weights.
        const ShotRequest& earlier = m_Shots[m_Shots.size() - 2];
        // Weights 0.2 and 0.6 give t = 0.75 between the two shots and a total of 0.8 over the
        // chosen state. Below 0.5 the earlier shot's camera counts as the one shown.
        const float t = last.weight / (earlier.weight + last.weight);
        shot = CameraState::Lerp(earlier.camera->State(), shot, t);
        weight = Mathf::Min(earlier.weight + last.weight, 1.0f);
        if (t < 0.5f) shown = earlier.camera.get();
    }
    // With no chosen camera there is nothing to mix with, so the shot shows in full whatever its
    // weight.
    return hasChosen ? CameraState::Lerp(chosen, shot, weight) : shot;
}

void CameraBrain::WriteToCamera(const CameraState& state) {
    const LensSettings& lens = state.Lens;
    transform()->SetPositionAndRotation(state.FinalPosition(),
                                        state.FinalOrientation() * Quaternion::AngleAxis(lens.Dutch, Vector3::forward));
    Camera* camera = OutputCamera();
    if (camera == nullptr) return;
    if (camera->orthographic)
        camera->orthographicSize = lens.OrthographicSize;
    else
        camera->fieldOfView = lens.FieldOfView;
    camera->nearClipPlane = lens.NearClipPlane;
    camera->farClipPlane = lens.FarClipPlane;
    if (lens.LensShift.x != 0.0f || lens.LensShift.y != 0.0f) {
        // Starts from a fresh projection built after the lens values are set; otherwise the shift
        // would add up with each update.
        camera->ResetProjectionMatrix();
        Matrix4x4 projection = camera->projectionMatrix();
        if (camera->orthographic) {
            projection.m03 -= 2.0f * lens.LensShift.x;
            projection.m13 -= 2.0f * lens.LensShift.y;
        } else {
            projection.m02 += 2.0f * lens.LensShift.x;
            projection.m12 += 2.0f * lens.LensShift.y;
        }
        camera->setProjectionMatrix(projection);
        m_SetProjection = true;
    } else if (m_SetProjection) {
        // Resets once after the brain's own shift ends, so a projection set by other code is not
        // wiped at each update.
        camera->ResetProjectionMatrix();
        m_SetProjection = false;
    }
}

void CameraBrain::UpdateBrain(float deltaTime) {
    if (!isActiveAndEnabled()) return;
    const Camera* output = OutputCamera();
    // Without an engine camera the mask is -1, all bits set, so every valid layer passes.
    const int cullingMask = output ? output->cullingMask : -1;
    // Set before the cameras update, as it belongs to the class and another brain may have set its
    // own values.
    VirtualCameraBase::SetOutputLens(output ? output->aspect() : 16.0f / 9.0f, output ? output->orthographic : false);
    const Vector3 worldUp = DefaultWorldUp();

    EndBlendOnLostCamera();
    VirtualCameraBase* best = ChooseCamera(cullingMask);
    VirtualCameraBase* previous = m_ActiveCamera.get();
    if (best != previous) {
        if (previous != nullptr && best != nullptr) {
            const BlendDefinition blend = FindBlend(m_CustomBlends, previous->Name(), best->Name(), m_DefaultBlend);
            // A blend still running moves into the new one as its outgoing side, so the view does
            // not jump. A cut drops it.
            m_Blend =
                blend.IsCut() ? nullptr : std::make_unique<CameraBlend>(previous, std::move(m_Blend), best, blend);
        } else {
            // The first camera chosen, or the loss of the last one, has no pair to blend between.
            m_Blend.reset();
        }
        m_ActiveCamera = best;
    }

    UpdateCameras(cullingMask, worldUp, deltaTime);
    if (m_Blend) {
        m_Blend->Advance(deltaTime);
        if (m_Blend->IsComplete()) m_Blend.reset();
    }

    CameraState chosen;
    bool hasChosen = true;
    if (m_Blend)
        chosen = m_Blend->State();
    else if (VirtualCameraBase* active = m_ActiveCamera.get())
        chosen = active->State();
    else
        hasChosen = false;
    VirtualCameraBase* shown = m_ActiveCamera.get();
    const CameraState state = ApplyShots(chosen, hasChosen, shown);
    // With neither a camera nor a shot, the engine camera keeps its last pose.
    if (hasChosen || !m_Shots.empty()) {
        m_CurrentState = state;
        WriteToCamera(state);
    }
    if (shown != m_Shown.get()) {
        VirtualCameraBase* outgoing = m_Shown.get();
        // Stored before the event, so a listener that asks the brain already sees the new camera.
        m_Shown = shown;
        m_CameraActivatedEvent.Invoke(shown, outgoing);
    }
}

void CameraBrain::OnEnable() {
    if (std::find(s_Brains.begin(), s_Brains.end(), this) == s_Brains.end()) s_Brains.push_back(this);
    // The choice starts afresh: the next update cuts to the live camera.
    m_ActiveCamera.reset();
    m_Blend.reset();
    m_Shown.reset();
    m_Shots.clear();
}

void CameraBrain::OnDisable() { std::erase(s_Brains, this); }

void CameraBrain::DescribeFields(FieldTable<CameraBrain>& f) {
    f.Field("m_IgnoreTimeScale", &CameraBrain::m_IgnoreTimeScale);
    f.Field("m_WorldUpOverride", &CameraBrain::m_WorldUpOverride);
    f.Field("m_UpdateMethod", &CameraBrain::m_UpdateMethod);
    f.Field("m_DefaultBlend", &CameraBrain::m_DefaultBlend);
    f.Field("m_CustomBlends", &CameraBrain::m_CustomBlends);
}

}  // namespace Engine::Rig
