/*
 * Keeps the list of enabled cameras and the counters shared by all of them, and gates each
 * camera's update. UpdateCameraState lets a camera through once per pass, decides whether its
 * previous state can still be damped from, reports lost targets and then calls the derived class's
 * InternalUpdateCameraState. BeginUpdatePass opens the next pass by raising the shared counter.
 * Targets are resolved through the parent rig when a camera has none of its own.
 */
#include "engine/rig/VirtualCameraBase.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/rig/RigExtension.h"

namespace Engine::Rig {

namespace {

// Plain pointers, not owners: OnDisable and the destructor both remove the camera, so no entry
// outlives its object.
std::vector<VirtualCameraBase*> s_Cameras;
std::uint64_t s_Stamp = 0;
// Starts at 1 while a camera's m_LastUpdatePass starts at 0, so a first update goes through even
// before any BeginUpdatePass.
std::uint64_t s_UpdatePass = 1;
float s_OutputAspect = 16.0f / 9.0f;
bool s_OutputOrthographic = false;

}  // namespace

VirtualCameraBase::~VirtualCameraBase() { std::erase(s_Cameras, this); }

void VirtualCameraBase::SetPriority(int priority) {
    // Setting the value it already has is not a raise: the stamp stays, and so does the camera's
    // place among ties.
    if (priority == m_Priority) return;
    m_Priority = priority;
    m_ActivationStamp = ++s_Stamp;
}

Transform* VirtualCameraBase::Follow() const { return m_Follow.get(); }
// A target let go of by hand is no loss to report; only one destroyed under the camera is.
void VirtualCameraBase::SetFollow(Transform* target) {
    m_Follow = target;
    m_HadFollow = target != nullptr;
}
Transform* VirtualCameraBase::LookAt() const { return m_LookAt.get(); }
void VirtualCameraBase::SetLookAt(Transform* target) {
    m_LookAt = target;
    m_HadLookAt = target != nullptr;
}

Transform* VirtualCameraBase::ResolveFollow() const {
    // A destroyed target reads as null here, just like one never set, so the search moves on to
    // the parent rig and, by recursion, to that rig's own parent.
    if (Transform* own = m_Follow.get()) return own;
    const VirtualCameraBase* parent = ParentCamera();
    return parent ? parent->ResolveFollow() : nullptr;
}

Transform* VirtualCameraBase::ResolveLookAt() const {
    if (Transform* own = m_LookAt.get()) return own;
    const VirtualCameraBase* parent = ParentCamera();
    return parent ? parent->ResolveLookAt() : nullptr;
}

// Looks at the immediate parent object only; a plain object in between ends the chain.
VirtualCameraBase* VirtualCameraBase::ParentCamera() const {
    if (gameObject() == nullptr) return nullptr;
    Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponent<VirtualCameraBase>() : nullptr;
}

bool VirtualCameraBase::IsLiveChild(const VirtualCameraBase&) const { return false; }

const std::string& VirtualCameraBase::Name() const {
    // The function returns a reference, so the empty name needs storage that outlives the call.
    static const std::string kNone;
    return gameObject() ? gameObject()->name() : kNone;
}

void VirtualCameraBase::AddExtension(RigExtension* extension) {
    if (extension == nullptr) return;
    for (const auto& e : m_Extensions)
        if (e.get() == extension) return;
    m_Extensions.emplace_back(extension);
}

void VirtualCameraBase::RemoveExtension(RigExtension* extension) {
    // Entries whose extension has been destroyed are swept out at the same time.
    std::erase_if(m_Extensions, [extension](const Ref<RigExtension>& e) { return !e || e.get() == extension; });
}

std::vector<RigExtension*> VirtualCameraBase::Extensions() const {
    std::vector<RigExtension*> out;
    for (const auto& e : m_Extensions)
        if (RigExtension* extension = e.get()) out.push_back(extension);
    return out;
}

void VirtualCameraBase::InvokePostPipelineStageCallback(VirtualCameraBase& camera, eStage stage, CameraState& state,
                                                        float deltaTime) {
    // A copy: an extension may add or remove extensions from its callback.
    for (RigExtension* extension : Extensions())
        if (extension->enabled()) extension->PostPipelineStageCallback(camera, stage, state, deltaTime);
}

void VirtualCameraBase::NoteLostTargets() {
    const bool hasFollow = static_cast<bool>(m_Follow);
    const bool hasLookAt = static_cast<bool>(m_LookAt);
    // The flag says a target was there at the last look and the reference is now empty, so it was
    // destroyed. Storing the new values below makes the warning appear once. It also picks up
    // targets that were set through the described fields, without SetFollow or SetLookAt.
    if (m_HadFollow && !hasFollow)
        Debug::LogWarning("[Rig] The follow target of " + Name() + " was destroyed; the camera holds its pose.", this);
    if (m_HadLookAt && !hasLookAt)
        Debug::LogWarning("[Rig] The look-at target of " + Name() + " was destroyed; the camera holds its aim.", this);
    m_HadFollow = hasFollow;
    m_HadLookAt = hasLookAt;
}

void VirtualCameraBase::UpdateCameraState(Vector3 worldUp, float deltaTime) {
    if (m_LastUpdatePass == s_UpdatePass) return;
    // Refused before the pass is marked, so another call with a usable time can still update the
    // camera in this pass.
    if (std::isnan(deltaTime)) {
        Debug::LogError("[Rig] " + Name() + " was given a frame time that is not a number; its state is held.", this);
        return;
    }
    // Marked before the work starts, so a request for the same camera from within its own update
    // returns at once.
    m_LastUpdatePass = s_UpdatePass;
    const int frame = Time::frameCount();
    // The previous state counts only if it is from this frame or the one before. Last updated in
    // frame 100, a camera damps in frame 101 but snaps in frame 105, as one that was left on
    // standby would.
    const bool previousValid = !m_ForceSnap && m_LastUpdateFrame >= 0 && frame - m_LastUpdateFrame <= 1;
    m_ForceSnap = false;
    m_LastUpdateFrame = frame;
    NoteLostTargets();
    InternalUpdateCameraState(worldUp, deltaTime, previousValid);
}

void VirtualCameraBase::OnEnable() {
    if (std::find(s_Cameras.begin(), s_Cameras.end(), this) == s_Cameras.end()) s_Cameras.push_back(this);
    // Switching on counts as raising, so among equal priorities the camera enabled last has the
    // largest stamp.
    m_ActivationStamp = ++s_Stamp;
    // Extensions already on the object join.
    for (RigExtension* extension : gameObject()->GetComponents<RigExtension>())
        if (extension->enabled()) AddExtension(extension);
}

void VirtualCameraBase::OnDisable() { std::erase(s_Cameras, this); }

const std::vector<VirtualCameraBase*>& VirtualCameraBase::AllCameras() { return s_Cameras; }
void VirtualCameraBase::BeginUpdatePass() { ++s_UpdatePass; }
std::uint64_t VirtualCameraBase::UpdatePass() { return s_UpdatePass; }

void VirtualCameraBase::SetOutputLens(float aspect, bool orthographic) {
    // A zero, negative or non-finite aspect falls back to 16:9, so updates always have a usable
    // ratio.
    s_OutputAspect = std::isfinite(aspect) && aspect > 0.0f ? aspect : 16.0f / 9.0f;
    s_OutputOrthographic = orthographic;
}
float VirtualCameraBase::OutputAspect() { return s_OutputAspect; }
bool VirtualCameraBase::OutputOrthographic() { return s_OutputOrthographic; }

void VirtualCameraBase::ResetRegistry() {
    // The stamp and pass counters are left running, so values cameras already hold stay older than
    // new ones.
    s_Cameras.clear();
    s_OutputAspect = 16.0f / 9.0f;
    s_OutputOrthographic = false;
}

void VirtualCameraBase::DescribeFields(FieldTable<VirtualCameraBase>& f) {
    // Goes through the setter, so a changed priority also renews the activation stamp.
    f.Property("m_Priority", &VirtualCameraBase::Priority, &VirtualCameraBase::SetPriority);
    f.Field("m_StandbyUpdate", &VirtualCameraBase::m_StandbyUpdate);
    f.Field("m_Follow", &VirtualCameraBase::m_Follow);
    f.Field("m_LookAt", &VirtualCameraBase::m_LookAt);
}

}  // namespace Engine::Rig
