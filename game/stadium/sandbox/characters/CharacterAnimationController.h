// The truck's animators: the named animation events of the truck bound to
// its animators by index, fired by name by world objects, keyframed
// sequences and other controllers; code listeners per event; the animators
// paused with the game; and the per-frame updaters that turn the truck's
// movement into animator parameters.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/animation/AnimationEventData.h"
#include "game/stadium/sandbox/characters/BaseCharacterController.h"
#include "game/stadium/sandbox/characters/CharacterAnimationUpdaters.h"
#include "game/stadium/sandbox/characters/eAnimationEvent.h"

namespace KOVA::Characters {

class CharacterAnimationController : public BaseCharacterController {
public:
    using Callback = KOVA::Animation::AnimationEventData::Callback;
    using ProgressionCallbacks = std::vector<KOVA::Animation::NamedCallback>;
    /// A listener of one event: (event, state-ended callback, progression callbacks or null).
    using AnimationEventListener =
        Tamsel::Event<const Animation::eAnimationEvent&, Callback, const ProgressionCallbacks*>;
    using ListenerHandler = AnimationEventListener::Handler;

    /// One named animation event of the truck.
    class CharacterAnimationData : public KOVA::Animation::AnimationEventData {
    public:
        std::string m_AnimationEvent;  // the name it fires under
        const std::string& AnimationEvent() const { return m_AnimationEvent; }
        static void DescribeFields(Engine::FieldTable<CharacterAnimationData>& f);
    };

    // Template data (tests set it before Initialize).
    std::vector<Engine::Ref<Engine::Animator>>& Animators() { return m_Animators; }
    std::vector<Engine::Ref<CharacterAnimationUpdater>>& AnimationUpdaters() { return m_AnimationUpdaters; }
    std::vector<CharacterAnimationData>& AnimationEvents() { return m_AnimationEvents; }
    std::vector<CharacterAnimationData>& AdditionalAnimationEvents() { return m_AdditionalAnimationEvents; }
    const std::vector<CharacterAnimationData*>& RuntimeAnimationEvents() const { return m_RuntimeAnimationEvents; }

    bool UpdateAnimationRunners() const { return m_UpdateAnimationRunners; }
    /// Switching off first resets every updater.
    void SetUpdateAnimationRunners(bool value);

    void Initialize(Character* character) override;
    void CleanUp() override;
    void UpdateController(float deltaTime) override;

    void AssignAnimators(bool forceSetAnimator);
    void SetAnimators(bool forceSet);
    void CreateRuntimeAnimationEvents();
    /// The animator at `id` clamped to the array; null without animators.
    Engine::Animator* GetAnimator(int id) const;

    /// Fires every runtime event of that name, then the listeners of the
    /// event of that name. A name that is no animation event is logged and
    /// its listener part skipped.
    void TriggerAnimationEvent(std::string_view animationEvent, Callback stateEndedCallback = {},
                               const ProgressionCallbacks* progressionCallbacks = nullptr);
    /// Holds the listener once per event.
    void RegisterAnimationEventListener(const Animation::eAnimationEvent& animationEvent,
                                        const ListenerHandler& eventListener);
    void UnregisterAnimationEventListener(const Animation::eAnimationEvent& animationEvent,
                                          const ListenerHandler& eventListener);
    /// Whether the event has an entry (also an empty one after unregistering).
    bool HasListenerEntry(const Animation::eAnimationEvent& animationEvent) const {
        return m_DynamicAnimationEventListeners.contains(&animationEvent);
    }
    std::size_t ListenerCount(const Animation::eAnimationEvent& animationEvent) const;
    void ClearAnimationEventCallbacks(std::string_view animationEvent);
    void ResetAnimationEvent(std::string_view animationEvent);
    void ResetAllTriggers();
    /// On every active and enabled animator.
    void SetAnimatorFloat(std::string_view parameterName, float parameterValue);
    void SetAnimatorInt(std::string_view parameterName, int parameterValue);
    void Pause();
    void Resume();
    void ReplaceAnimator(Engine::Animator* animator, int index);

    static void DescribeFields(Engine::FieldTable<CharacterAnimationController>& fields);

private:
    /// Logs the events whose name is no animation event.
    void CheckAnimationEventNames() const;
    KOVA::Animation::AnimationEventData::AnimatorGetter AnimatorGetter() const;

    std::vector<Engine::Ref<Engine::Animator>> m_Animators;
    std::vector<Engine::Ref<CharacterAnimationUpdater>> m_AnimationUpdaters;
    std::vector<CharacterAnimationData> m_AnimationEvents;
    std::vector<CharacterAnimationData> m_AdditionalAnimationEvents;
    std::vector<CharacterAnimationData*> m_RuntimeAnimationEvents;
    bool m_UpdateAnimationRunners = true;
    std::map<const Animation::eAnimationEvent*, std::unique_ptr<AnimationEventListener>>
        m_DynamicAnimationEventListeners;
};

}  // namespace KOVA::Characters
