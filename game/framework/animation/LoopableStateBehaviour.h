// The base of the game's animator state behaviours that follow the loops of
// their state. At entry it remembers the entry time; at every update it keeps
// the whole passes in m_LoopCount and, when the fraction of the normalised
// time went down on a looping state, reports the loop point through
// OnLoopReached before the subclass does its own update work (subclasses call
// the base's OnStateEnter and OnStateUpdate first).
#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/content/FieldTable.h"

namespace KOVA::Animation {

class LoopableStateBehaviour : public Engine::StateMachineBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    /// A looping state passed a loop point in this update.
    virtual void OnLoopReached(Engine::Animator& /*animator*/) {}

    int LoopCount() const { return m_LoopCount; }
    bool LoopReachedThisUpdate() const { return m_LoopReachedThisUpdate; }

    /// Run-time state only: no editor fields.
    static void DescribeFields(Engine::FieldTable<LoopableStateBehaviour>& /*f*/) {}

protected:
    /// The loop offset of this update's checks: the previous loop on the
    /// update that passed a loop point (so a point the last update of that
    /// loop skipped still counts), the current loop of a looping state, and 0
    /// for a state that plays once.
    int LoopOffset(const Engine::AnimatorStateInfo& stateInfo) const;

    float m_LastNormalizedTime = 0.0f;  // fraction of the previous update (the entry time right after entry)
    int m_LoopCount = 0;                // whole passes at the latest update
    bool m_LoopReachedThisUpdate = false;
};

}  // namespace KOVA::Animation
