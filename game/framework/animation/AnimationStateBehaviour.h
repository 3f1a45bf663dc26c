// A state behaviour that names its state (m_StateID) and raises entry, exit
// and progression events for it. Progression points sit at fractions of one
// loop of the state; a point is raised, and marked, only while someone
// listens, so a late subscriber still gets a point already passed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/animation/LoopableStateBehaviour.h"

namespace KOVA::Animation {

class AnimationStateBehaviour : public LoopableStateBehaviour {
public:
    struct ProgressionCallbackData {
        std::string m_CallBackID;       // id of the point, passed with the event
        float m_ThresholdRatio = 0.0f;  // position within one loop, as a fraction of its length
        bool m_TriggerOnce = true;      // at most once per entry of the state
        bool m_HasTriggered = false;    // run time

        bool HasTriggered() const { return m_HasTriggered; }
        static void DescribeFields(Engine::FieldTable<ProgressionCallbackData>& f);
    };

    using StateEvent = Tamsel::Event<const std::string&>;
    using ProgressionEvent = Tamsel::Event<const std::string&, const std::string&, float>;

    /// Raised with the state id at entry and at exit.
    StateEvent OnStateEntered;
    StateEvent OnStateExited;
    /// Raised with the state id, the point's id and the normalised time.
    ProgressionEvent OnProgressionReached;

    const std::string& StateID() const { return m_StateID; }
    void SetStateID(std::string id) { m_StateID = std::move(id); }
    std::vector<ProgressionCallbackData>& ProgressionCallbackDatas() { return m_ProgressionCallbackDatas; }

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    /// A progression point has exactly this id.
    bool HasCallback(std::string_view callbackID) const;
    /// Forgets the loop fraction and every point's mark.
    void ResetDataTriggerStatus();
    /// Drops every subscriber of the three events.
    void CleanUp();

    static void DescribeFields(Engine::FieldTable<AnimationStateBehaviour>& f);

private:
    std::string m_StateID;
    std::vector<ProgressionCallbackData> m_ProgressionCallbackDatas;
};

}  // namespace KOVA::Animation
