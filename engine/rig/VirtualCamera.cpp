/*
 * Computes a camera's state by seeding a fresh CameraState from the lens and the object's
 * transform, then passing it through the body, aim and noise components in turn. After each stage
 * the extensions may change the same state. Only the finished result is stored in m_State and
 * written to the transform, which is where the next update, and so its damping, starts.
 */
#include "engine/rig/VirtualCamera.h"

#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/rig/RigComponentBase.h"

namespace Engine::Rig {

RigComponentBase* VirtualCamera::GetComponentOfStage(eStage stage) const {
    if (gameObject() == nullptr) return nullptr;
    // The first enabled match in the object's component order wins; a second component of the same
    // stage is not run.
    for (RigComponentBase* component : gameObject()->GetComponents<RigComponentBase>())
        if (component->enabled() && component->Stage() == stage) return component;
    return nullptr;
}

void VirtualCamera::InternalUpdateCameraState(Vector3 worldUp, float deltaTime, bool previousStateIsValid) {
    if (!m_Lens.IsValid()) {
        if (!m_ReportedBadLens)
            Debug::LogError("[Rig] The lens of " + Name() + " is not valid; the camera holds its last state.", this);
        m_ReportedBadLens = true;
        return;
    }
    // Cleared by a valid lens, so a lens that breaks again later is logged again.
    m_ReportedBadLens = false;

    CameraState state;
    state.Lens = m_Lens;
    // The output camera decides aspect and projection kind, so the values m_Lens holds for these
    // two are overridden.
    state.Lens.Aspect = OutputAspect();
    state.Lens.Orthographic = OutputOrthographic();
    state.ReferenceUp = worldUp;
    state.RawPosition = transform()->position();
    state.RawOrientation = transform()->rotation();
    if (Transform* lookAt = ResolveLookAt()) {
        const Vector3 point = lookAt->position();
        // A look-at point with a NaN or infinite coordinate is left out, which keeps it from
        // spreading into the aim's rotation.
        if (std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z)) {
            state.ReferenceLookAt = point;
            state.HasLookAt = true;
        }
    }

    // The order matters: the aim turns the camera from the position the body has just set. A stage
    // without a component still calls the extensions.
    for (const eStage stage : {eStage::Body, eStage::Aim, eStage::Noise}) {
        if (RigComponentBase* component = GetComponentOfStage(stage))
            component->MutateCameraState(state, deltaTime, previousStateIsValid);
        InvokePostPipelineStageCallback(*this, stage, state, deltaTime);
    }
    InvokePostPipelineStageCallback(*this, eStage::Finalize, state, deltaTime);

    m_State = state;
    transform()->SetPositionAndRotation(state.RawPosition, state.RawOrientation);
}

void VirtualCamera::DescribeFields(FieldTable<VirtualCamera>& f) { f.Field("m_Lens", &VirtualCamera::m_Lens); }

}  // namespace Engine::Rig
