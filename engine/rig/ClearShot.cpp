/*
 * Keeps one child camera on show and publishes its picture as the rig's own state. Each update
 * first refreshes the enabled children, then either holds the live child for its minimum time or
 * chooses again, and starts a blend when the choice changes. The result copied into the rig's
 * state comes from the running blend if there is one, otherwise from the live child. The child
 * list is read on enable, and children are held by Ref, so each use has to allow for one that has
 * gone.
 */
#include "engine/rig/ClearShot.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/rig/CollisionExtension.h"

namespace Engine::Rig {

std::vector<Ref<VirtualCameraBase>> ReadChildCameras(const Transform& parent) {
    std::vector<Ref<VirtualCameraBase>> children;
    for (int i = 0; i < parent.childCount(); ++i)
        if (VirtualCameraBase* camera = parent.GetChild(i)->gameObject()->GetComponent<VirtualCameraBase>())
            children.emplace_back(camera);
    return children;
}

std::vector<VirtualCameraBase*> ClearShot::ChildCameras() const {
    std::vector<VirtualCameraBase*> out;
    for (const auto& child : m_Children)
        if (VirtualCameraBase* camera = child.get()) out.push_back(camera);
    return out;
}

// During a blend the cameras it mixes count as live too, so the outgoing child stays live until
// the blend ends.
bool ClearShot::IsLiveChild(const VirtualCameraBase& child) const {
    return &child == m_LiveChild.get() || (m_Blend && m_Blend->Uses(&child));
}

void ClearShot::OnEnable() {
    VirtualCameraBase::OnEnable();
    m_Children = ReadChildCameras(*transform());
    m_LiveChild.reset();
    m_Blend.reset();
    m_LiveTime = 0.0f;
}

// Tracks two winners in one pass: the best child overall and the best with a clear view. With an
// obscured child of priority 10 and a clear one of priority 5, the second is returned; if both are
// obscured, the first is. The strict comparison keeps the earlier child on a tie. Returns null
// when no child is enabled.
VirtualCameraBase* ClearShot::ChooseChild() const {
    VirtualCameraBase* best = nullptr;
    VirtualCameraBase* bestClear = nullptr;
    for (VirtualCameraBase* child : ChildCameras()) {
        if (!child->isActiveAndEnabled()) continue;
        if (best == nullptr || child->Priority() > best->Priority()) best = child;
        const auto* collision = child->gameObject()->GetComponent<CollisionExtension>();
        // A switched-off extension counts as clear, whatever it last recorded.
        const bool clear = collision == nullptr || !collision->enabled() || !collision->IsTargetObscured();
        if (clear && (bestClear == nullptr || child->Priority() > bestClear->Priority())) bestClear = child;
    }
    return bestClear ? bestClear : best;
}

void ClearShot::InternalUpdateCameraState(Vector3 worldUp, float deltaTime, bool) {
    // This has to run before ChooseChild, which reads the obscured flags recorded during the
    // children's updates.
    for (VirtualCameraBase* child : ChildCameras())
        if (child->isActiveAndEnabled()) child->UpdateCameraState(worldUp, deltaTime);

    VirtualCameraBase* live = m_LiveChild.get();
    // With a minimum of 2, a child is held until 2 seconds have accumulated; with 0 the choice is
    // made afresh each update.
    const bool keep = live != nullptr && live->isActiveAndEnabled() && m_LiveTime < m_MinDuration;
    VirtualCameraBase* best = keep ? live : ChooseChild();
    if (best != live) {
        if (live != nullptr && best != nullptr) {
            const BlendDefinition blend = FindBlend(m_CustomBlends, live->Name(), best->Name(), m_DefaultBlend);
            // A blend still running is handed to the new one instead of being dropped; a cut
            // discards it.
            m_Blend = blend.IsCut() ? nullptr : std::make_unique<CameraBlend>(live, std::move(m_Blend), best, blend);
        } else {
            // With no camera on one side there is nothing to blend between.
            m_Blend.reset();
        }
        m_LiveChild = best;
        m_LiveTime = 0.0f;
    } else if (deltaTime > 0.0f) {
        m_LiveTime += deltaTime;
    }
    if (m_Blend) {
        // Checked before advancing, because a camera in the blend may have been destroyed since
        // the last update.
        if (m_Blend->LostACamera()) {
            m_Blend.reset();
        } else {
            m_Blend->Advance(deltaTime);
            if (m_Blend->IsComplete()) m_Blend.reset();
        }
    }
    // With neither a blend nor a live child, the rig keeps its last state.
    if (m_Blend)
        m_State = m_Blend->State();
    else if (VirtualCameraBase* shown = m_LiveChild.get())
        m_State = shown->State();
}

void ClearShot::DescribeFields(FieldTable<ClearShot>& f) {
    f.Field("m_MinDuration", &ClearShot::m_MinDuration);
    f.Field("m_DefaultBlend", &ClearShot::m_DefaultBlend);
    f.Field("m_CustomBlends", &ClearShot::m_CustomBlends);
}

}  // namespace Engine::Rig
