/*
 * Frames a whole target group by dollying, zooming or both, on top of the ordinary aim. The
 * group's sphere and the framing size give a wanted view height; the dolly turns that into a
 * distance, the aim then runs from the new position, and the zoom makes up what the dolly's limits
 * or damping left over. Distance, field of view and orthographic size are each remembered, so
 * damping continues from the last result.
 */
#include "engine/rig/GroupComposer.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/rig/Damper.h"
#include "engine/rig/TargetGroup.h"

namespace Engine::Rig {

void GroupComposer::MutateCameraState(CameraState& state, float deltaTime, bool previousStateIsValid) {
    Vector3 point;
    if (!AimPoint(state, deltaTime, previousStateIsValid, point)) return;
    Transform* target = LookAtTarget();
    const TargetGroup* group = target ? target->gameObject()->GetComponent<TargetGroup>() : nullptr;
    // A plain target or an empty group has no size to frame, so this falls back to the ordinary
    // aim with the lens untouched.
    if (group == nullptr || group->IsEmpty()) {
        Compose(state, point, deltaTime, previousStateIsValid);
        return;
    }

    // The view height that makes the group's sphere fill the framing size.
    const float framing = Mathf::Clamp(m_GroupFramingSize, 0.01f, 100.0f);
    const float diameter = group->SphereRadius() * 2.0f;
    const float aspect = Mathf::Max(state.Lens.Aspect, 0.01f);
    // A sphere 4 across at framing 0.8 needs a view 5 high. To fill the width at aspect 2 it needs
    // 2.5, and fitting both ways takes the larger, 5.
    float height = diameter / framing;
    if (m_FramingMode == eFramingMode::Horizontal) height = diameter / (framing * aspect);
    if (m_FramingMode == eFramingMode::HorizontalAndVertical)
        height = Mathf::Max(height, diameter / (framing * aspect));
    const auto damp = [&](float previous, float wanted) {
        // Without a valid previous state the remembered value means nothing, so the wanted one is
        // taken whole.
        return previousStateIsValid ? previous + Damper::Damp(wanted - previous, m_FrameDamping, deltaTime) : wanted;
    };

    // Dolly first: move along the view toward or away from the group.
    const Vector3 forward = (point - state.RawPosition).normalized();
    float distance = Vector3::Distance(point, state.RawPosition);
    // Distance does not change the size of things in an orthographic view, so there the zoom does
    // all the framing.
    if (m_AdjustmentMode != eAdjustmentMode::ZoomOnly && !state.Lens.Orthographic) {
        const float halfTan = std::tan(state.Lens.FieldOfView * 0.5f * Mathf::Deg2Rad);
        // The distance at which the view is as high as wanted: a height of 5 in a 60 degree view
        // gives about 4.33.
        float wanted = halfTan > 0.0f ? height * 0.5f / halfTan : distance;
        // The dolly limits are relative to the distance the camera has now. The absolute limits
        // come second, so they win where the two disagree.
        wanted = Mathf::Clamp(wanted, distance - m_MaxDollyIn, distance + m_MaxDollyOut);
        wanted = Mathf::Clamp(wanted, Mathf::Max(m_MinimumDistance, 0.0f), m_MaximumDistance);
        const float next = damp(previousStateIsValid ? m_PreviousDistance : distance, wanted);
        m_PreviousDistance = next;
        // Measured back from the point along the original line, so the dolly changes the distance
        // but not the side the camera looks from.
        state.RawPosition = point - forward * next;
        distance = next;
    }
    // Has to follow the dolly, because the aim is worked out from the raw position.
    Compose(state, point, deltaTime, previousStateIsValid);

    // Then zoom for what is left.
    if (m_AdjustmentMode == eAdjustmentMode::DollyOnly) return;
    if (state.Lens.Orthographic) {
        // The orthographic size is half the view height.
        const float size = Mathf::Clamp(height * 0.5f, m_MinimumOrthoSize, m_MaximumOrthoSize);
        m_PreviousOrthoSize = damp(m_PreviousOrthoSize, size);
        state.Lens.OrthographicSize = m_PreviousOrthoSize;
        return;
    }
    // The reverse of the dolly's formula, using the distance actually reached: a height of 5 from
    // 5 away needs about 53.1 degrees. At distance 0 no angle is enough, so the widest allowed is
    // used.
    const float fov = distance > 0.0f ? 2.0f * std::atan(height * 0.5f / distance) * Mathf::Rad2Deg : m_MaximumFOV;
    // Damps from the last result, not from the lens's incoming value, which is overwritten below.
    m_PreviousFOV = damp(m_PreviousFOV, Mathf::Clamp(fov, m_MinimumFOV, m_MaximumFOV));
    state.Lens.FieldOfView = m_PreviousFOV;
}

void GroupComposer::DescribeFields(FieldTable<GroupComposer>& f) {
    f.Field("m_GroupFramingSize", &GroupComposer::m_GroupFramingSize);
    f.Field("m_FramingMode", &GroupComposer::m_FramingMode);
    f.Field("m_FrameDamping", &GroupComposer::m_FrameDamping);
    f.Field("m_AdjustmentMode", &GroupComposer::m_AdjustmentMode);
    f.Field("m_MaxDollyIn", &GroupComposer::m_MaxDollyIn);
    f.Field("m_MaxDollyOut", &GroupComposer::m_MaxDollyOut);
    f.Field("m_MinimumDistance", &GroupComposer::m_MinimumDistance);
    f.Field("m_MaximumDistance", &GroupComposer::m_MaximumDistance);
    f.Field("m_MinimumFOV", &GroupComposer::m_MinimumFOV);
    f.Field("m_MaximumFOV", &GroupComposer::m_MaximumFOV);
    f.Field("m_MinimumOrthoSize", &GroupComposer::m_MinimumOrthoSize);
    f.Field("m_MaximumOrthoSize", &GroupComposer::m_MaximumOrthoSize);
}

}  // namespace Engine::Rig
