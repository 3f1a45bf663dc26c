/*
 * Turns the animator's per-state callbacks into events tagged with m_StateID. Entry clears the
 * marks of the progression points, each update compares the normalised time with every point's
 * threshold in the current loop, and exit only reports. The marks in m_ProgressionCallbackDatas
 * carry the state between updates.
 */
#include "game/framework/animation/AnimationStateBehaviour.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace KOVA::Animation {

void AnimationStateBehaviour::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                           int layerIndex) {
    LoopableStateBehaviour::OnStateEnter(animator, stateInfo, layerIndex);
    // Marks are cleared before OnStateEntered is raised, so its subscribers already see every
    // point as not triggered.
    ResetDataTriggerStatus();
    OnStateEntered.Invoke(m_StateID);
}

void AnimationStateBehaviour::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                            int layerIndex) {
    LoopableStateBehaviour::OnStateUpdate(animator, stateInfo, layerIndex);
    const float time = stateInfo.normalizedTime;
    const float offset = static_cast<float>(LoopOffset(stateInfo));
    for (ProgressionCallbackData& point : m_ProgressionCallbackDatas) {
        // Thresholds lie within one loop while `time` keeps growing, hence the shift: with an
        // offset of 2, a point at 0.25 is reached once time is 2.25.
        if (time < point.m_ThresholdRatio + offset) continue;
        // Nothing is raised or marked while nobody listens.
        if (OnProgressionReached.Empty()) return;
        // A point without m_TriggerOnce is raised on every update that finds time past its
        // threshold, not just once per loop.
        if (point.m_TriggerOnce && point.m_HasTriggered) continue;
        point.m_HasTriggered = true;
        OnProgressionReached.Invoke(m_StateID, point.m_CallBackID, time);
    }
}

void AnimationStateBehaviour::OnStateExit(Engine::Animator& /*animator*/,
                                          const Engine::AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
    // The marks stay as they are, so HasTriggered still describes the finished visit until the
    // next entry.
    OnStateExited.Invoke(m_StateID);
}

bool AnimationStateBehaviour::HasCallback(std::string_view callbackID) const {
    for (const ProgressionCallbackData& point : m_ProgressionCallbackDatas)
        if (point.m_CallBackID == callbackID) return true;
    return false;
}

void AnimationStateBehaviour::ResetDataTriggerStatus() {
    m_LastNormalizedTime = 0.0f;
    for (ProgressionCallbackData& point : m_ProgressionCallbackDatas) point.m_HasTriggered = false;
}

void AnimationStateBehaviour::CleanUp() {
    OnStateEntered.Clear();
    OnStateExited.Clear();
    OnProgressionReached.Clear();
}

void AnimationStateBehaviour::ProgressionCallbackData::DescribeFields(Engine::FieldTable<ProgressionCallbackData>& f) {
    // m_HasTriggered is left out because it is run-time state, rebuilt at each entry.
    f.Field("m_CallBackID", &ProgressionCallbackData::m_CallBackID);
    f.Field("m_ThresholdRatio", &ProgressionCallbackData::m_ThresholdRatio);
    f.Field("m_TriggerOnce", &ProgressionCallbackData::m_TriggerOnce);
}

void AnimationStateBehaviour::DescribeFields(Engine::FieldTable<AnimationStateBehaviour>& f) {
    f.Field("m_StateID", &AnimationStateBehaviour::m_StateID);
    f.Field("m_ProgressionCallbackDatas", &AnimationStateBehaviour::m_ProgressionCallbackDatas);
}

}  // namespace KOVA::Animation
