/*
 * Replaces the reference up in the camera state after each pipeline stage, whichever stage it was.
 */
#include "game/rendering/WorldUpOverrideExtension.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing::Cameras {

void WorldUpOverrideExtension::PostPipelineStageCallback(Engine::Rig::VirtualCameraBase& /*camera*/,
                                                         Engine::Rig::eStage /*stage*/, Engine::Rig::CameraState& state,
                                                         float /*deltaTime*/) {
    // While switched off, ReferenceUp keeps whatever value the state already holds.
    if (!m_ApplyOverride) return;
    const Engine::Transform* up = m_WorldUpOverride.get();
    // Read afresh on each call, so the camera follows a transform that is turning.
    state.ReferenceUp = up != nullptr ? up->up() : Engine::Vector3::up;
}

void WorldUpOverrideExtension::DescribeFields(Engine::FieldTable<WorldUpOverrideExtension>& fields) {
    fields.Field("m_WorldUpOverride", &WorldUpOverrideExtension::m_WorldUpOverride);
    fields.Field("m_ApplyOverride", &WorldUpOverrideExtension::m_ApplyOverride);
}

}  // namespace Tamsel::Racing::Cameras
