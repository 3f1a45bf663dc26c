/*
 * Blends the states of the child cameras into this camera's own state by weight. OnEnable collects
 * the children, and each update then walks them, updates those that take part and folds their
 * states together. Weights are tied to a child's index in the collected list, so the order of the
 * children matters.
 */
#include "engine/rig/MixingCamera.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/rig/ClearShot.h"

namespace Engine::Rig {

// Empty references are left out, so a position in this result may differ from the child's weight
// index.
std::vector<VirtualCameraBase*> MixingCamera::ChildCameras() const {
    std::vector<VirtualCameraBase*> out;
    for (const auto& child : m_Children)
        if (VirtualCameraBase* camera = child.get()) out.push_back(camera);
    return out;
}

// Searches the full list, empty references included, so that losing one child does not shift the
// weights of the others.
int MixingCamera::IndexOf(const VirtualCameraBase* child) const {
    for (std::size_t i = 0; i < m_Children.size(); ++i)
        if (child != nullptr && m_Children[i].get() == child) return static_cast<int>(i);
    return -1;
}

float MixingCamera::GetWeight(const VirtualCameraBase* child) const {
    const int index = IndexOf(child);
    return index >= 0 && static_cast<std::size_t>(index) < m_Weights.size() ? m_Weights[static_cast<std::size_t>(index)]
                                                                            : 0.0f;
}

void MixingCamera::SetWeight(const VirtualCameraBase* child, float weight) {
    const int index = IndexOf(child);
    if (index < 0 || !std::isfinite(weight)) return;
    // Grows the list only as far as needed, with zeros in between: setting child 2 on an empty
    // list gives 0, 0, weight.
    if (m_Weights.size() <= static_cast<std::size_t>(index))
        m_Weights.resize(static_cast<std::size_t>(index) + 1, 0.0f);
    m_Weights[static_cast<std::size_t>(index)] = weight;
}

bool MixingCamera::IsLiveChild(const VirtualCameraBase& child) const { return GetWeight(&child) > 0.0f; }

void MixingCamera::OnEnable() {
    VirtualCameraBase::OnEnable();
    // The weights are left alone here, so if the children were reordered, each weight now applies
    // to whichever child holds its index.
    m_Children = ReadChildCameras(*transform());
}

void MixingCamera::InternalUpdateCameraState(Vector3 worldUp, float deltaTime, bool) {
    bool any = false;
    float total = 0.0f;
    CameraState mixed;
    for (VirtualCameraBase* child : ChildCameras()) {
        const float weight = GetWeight(child);
        // Skipped children are not updated either. The negated comparison also rejects a NaN
        // weight, which would otherwise spoil the total.
        if (!child->isActiveAndEnabled() || !(weight > 0.0f)) continue;
        child->UpdateCameraState(worldUp, deltaTime);
        total += weight;
        // A running weighted mean, so the weights need not add up to 1. Weights 1, 1 and 2 blend
        // by 1/2 and then by 2/4, leaving shares of 0.25, 0.25 and 0.5. The first child is copied
        // because there is nothing to blend with yet.
        mixed = any ? CameraState::Lerp(mixed, child->State(), weight / total) : child->State();
        any = true;
    }
    if (any) m_State = mixed;
}

void MixingCamera::DescribeFields(FieldTable<MixingCamera>& f) { f.Field("m_Weights", &MixingCamera::m_Weights); }

}  // namespace Engine::Rig
