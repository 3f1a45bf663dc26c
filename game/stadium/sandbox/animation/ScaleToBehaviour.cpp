/*
 * Runs a scale interpolation for a world object. TriggerBehavior picks the item and both ends and
 * starts m_ScalePath, UpdateBehaviour advances it until it is done, and CleanUp is passed on to
 * it.
 */
#include "game/stadium/sandbox/animation/ScaleToBehaviour.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stadium/sandbox/animation/TransformBehaviourHelpers.h"

namespace KOVA::WorldObjects {

void ScaleToBehaviour::ActivateBehavior() {
    if (m_TriggerOnActivate) TriggerBehavior();
}

void ScaleToBehaviour::CleanUp() {
    WorldObjectBehavior::CleanUp();
    m_ScalePath.CleanUp();
}

void ScaleToBehaviour::TriggerBehavior() {
    WorldObjectBehavior::TriggerBehavior();
    Engine::Transform* item =
        TransformBehaviourHelpers::ItemOf(*this, m_ScaleWorldObject, m_OverrideTransformToScale.get());
    // Without an item the path is left untouched, so a run started by an earlier trigger goes on.
    if (item == nullptr) return;
    const Engine::Vector3 start = m_OverrideStartScale ? m_StartingScale : item->localScale();
    const Engine::Transform* target = m_ScaleToTransform.get();
    const Engine::Vector3 end = target != nullptr ? target->localScale() : m_EndScale;
    // The target's scale was sampled above and null is passed here, so the end stays fixed for the
    // run; passing the target would make EndScale follow it.
    m_ScalePath.Initialize(start, end, item, nullptr);
}

void ScaleToBehaviour::UpdateBehaviour(float deltaTime) {
    if (!m_ScalePath.IsInitialized() || m_ScalePath.IsDone()) return;
    m_ScalePath.UpdateScale(deltaTime);
    // The guard above returns once the path is done, so the state is ended at most once per run,
    // on the update that finishes it.
    if (m_ScalePath.IsDone() && m_EndStateOnDone) TransformBehaviourHelpers::EndCurrentState(*this);
}

void ScaleToBehaviour::DescribeFields(Engine::FieldTable<ScaleToBehaviour>& fields) {
    fields.Field("m_ScalePath", &ScaleToBehaviour::m_ScalePath);
    fields.Field("m_OverrideStartScale", &ScaleToBehaviour::m_OverrideStartScale);
    fields.Field("m_StartingScale", &ScaleToBehaviour::m_StartingScale);
    fields.Field("m_EndScale", &ScaleToBehaviour::m_EndScale);
    fields.Field("m_ScaleToTransform", &ScaleToBehaviour::m_ScaleToTransform);
    fields.Field("m_EndStateOnDone", &ScaleToBehaviour::m_EndStateOnDone);
    fields.Field("m_TriggerOnActivate", &ScaleToBehaviour::m_TriggerOnActivate);
    fields.Field("m_ScaleWorldObject", &ScaleToBehaviour::m_ScaleWorldObject);
    fields.Field("m_OverrideTransformToScale", &ScaleToBehaviour::m_OverrideTransformToScale);
}

}  // namespace KOVA::WorldObjects
