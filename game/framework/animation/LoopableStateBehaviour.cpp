/*
 * Finds loop points by comparing the fraction of the normalised time with the one of the previous
 * update. OnStateEnter resets the tracking, and OnStateUpdate must run once per update for the
 * comparison to hold.
 */
#include "game/framework/animation/LoopableStateBehaviour.h"

#include <algorithm>
#include <cmath>

namespace KOVA::Animation {

void LoopableStateBehaviour::OnStateEnter(Engine::Animator& /*animator*/, const Engine::AnimatorStateInfo& stateInfo,
                                          int /*layerIndex*/) {
    m_LastNormalizedTime = std::isfinite(stateInfo.normalizedTime) ? stateInfo.normalizedTime : 0.0f;
    m_LoopCount = 0;
    m_LoopReachedThisUpdate = false;
}

void LoopableStateBehaviour::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                           int /*layerIndex*/) {
    const float time = stateInfo.normalizedTime;
    if (!std::isfinite(time)) {
        m_LoopReachedThisUpdate = false;
        return;
    }
    // Whole passes, kept inside an int however long the state plays.
    m_LoopCount = static_cast<int>(std::clamp(std::trunc(time), -2.0e9f, 2.0e9f));
    const float fraction = time - static_cast<float>(m_LoopCount);
    // A fraction that went down means a new pass began: 0.9 followed by a time of 1.1 gives count
    // 1 and fraction 0.1. The fields are updated before OnLoopReached, so the callback reads the
    // new count.
    if (m_LastNormalizedTime > fraction) {
        m_LoopReachedThisUpdate = stateInfo.loop;
        m_LastNormalizedTime = fraction;
        if (stateInfo.loop) OnLoopReached(animator);
    } else {
        m_LoopReachedThisUpdate = false;
        m_LastNormalizedTime = fraction;
    }
}

int LoopableStateBehaviour::LoopOffset(const Engine::AnimatorStateInfo& stateInfo) const {
    if (m_LoopReachedThisUpdate) return m_LoopCount - 1;
    return stateInfo.loop ? m_LoopCount : 0;
}

}  // namespace KOVA::Animation
