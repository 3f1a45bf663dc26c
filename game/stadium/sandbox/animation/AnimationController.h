// The animator of a world object, as one of its controllers: it sets the
// animator's triggers (resetting the one it set before) and parameters,
// plays states, and republishes the entry, exit and progression events of
// the animator's state behaviours as its own three events. Without an
// animator every operation does nothing. A trigger or parameter the
// animator's controller lacks is reported once per name and skipped.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBaseController.h"

namespace KOVA::Animation {
class AnimationStateBehaviour;
}  // namespace KOVA::Animation

namespace KOVA::WorldObjects {

class AnimationController : public WorldObjectBaseController {
public:
    using StateEvent = Tamsel::Event<const std::string&>;
    using ProgressionEvent = Tamsel::Event<const std::string&, const std::string&, float>;

    Engine::Animator* Animator() const { return m_Animator.get(); }
    void SetAnimator(Engine::Animator* animator) { m_Animator = animator; }
    bool KeepAnimatorControllerStateOnDisable() const;
    void SetKeepAnimatorControllerStateOnDisable(bool keep);
    const std::string& PreviousTrigger() const { return m_PreviousTrigger; }
    const std::vector<Animation::AnimationStateBehaviour*>& AnimationBehaviours() const {
        return m_AnimationBehaviours;
    }

    void AddOnAnimationEntered(StateEvent::Handler handler) { m_OnAnimationEntered.Add(std::move(handler)); }
    void RemoveOnAnimationEntered(const StateEvent::Handler& handler) { m_OnAnimationEntered.Remove(handler); }
    void AddOnAnimationExited(StateEvent::Handler handler) { m_OnAnimationExited.Add(std::move(handler)); }
    void RemoveOnAnimationExited(const StateEvent::Handler& handler) { m_OnAnimationExited.Remove(handler); }
    void AddOnAnimationProgressionReached(ProgressionEvent::Handler handler) {
        m_OnAnimationProgressionReached.Add(std::move(handler));
    }
    void RemoveOnAnimationProgressionReached(const ProgressionEvent::Handler& handler) {
        m_OnAnimationProgressionReached.Remove(handler);
    }

    /// Once until CleanUp: the base set-up, then listens to the animator's state behaviours.
    void Initialize(WorldObject* worldObject) override;
    void CleanUp() override;

    void SetTrigger(const std::string& triggerName) { SetTrigger(triggerName, true); }
    /// With `resetPrevious`, resets the trigger set before first.
    void SetTrigger(const std::string& triggerName, bool resetPrevious);
    void SetFloat(const std::string& id, float value);
    void SetInt(const std::string& id, int value);
    void SetBool(const std::string& id, bool value);
    void SetLayerWeight(int layerIndex, float weight);
    void SetAnimatorEnabled(bool enabled);
    /// Resets every trigger, then plays the state from its start.
    void PlayState(const std::string& stateName);
    void ResetAllTriggers();
    void ValidateInitialize() {}

    static void DescribeFields(Engine::FieldTable<AnimationController>& fields);

protected:
    /// Re-enabled while initialised: listens again to the animator's (maybe new) state behaviours.
    void OnEnable() override;
    void OnDestroy() override { CleanUp(); }

private:
    void Subscribe();
    void Unsubscribe();
    /// The animator when it has the parameter; otherwise null, reported once per name.
    Engine::Animator* AnimatorWithParameter(const std::string& name);

    void OnEntered(const std::string& id) { m_OnAnimationEntered.Invoke(id); }
    void OnExited(const std::string& id) { m_OnAnimationExited.Invoke(id); }
    void OnProgression(const std::string& stateID, const std::string& callbackID, float progress) {
        m_OnAnimationProgressionReached.Invoke(stateID, callbackID, progress);
    }

    Engine::Ref<Engine::Animator> m_Animator;
    std::string m_PreviousTrigger;
    std::vector<Animation::AnimationStateBehaviour*> m_AnimationBehaviours;
    StateEvent m_OnAnimationEntered;
    StateEvent m_OnAnimationExited;
    ProgressionEvent m_OnAnimationProgressionReached;
    bool m_HasInitialized = false;
    std::set<std::string, std::less<>> m_ReportedMissing;
};

}  // namespace KOVA::WorldObjects
