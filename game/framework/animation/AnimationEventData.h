// A record through which gameplay fires animator triggers and waits for an
// animator state to end or to pass a named progression point. The owner (a
// character's animation controller) binds the record to its animators by id,
// fires it with the callbacks to run, and clears it on clean-up.
//
// A slot waiting on a state subscribes one handler of its own to that
// state's AnimationStateBehaviour; clearing the slot removes only that
// handler, so other records waiting on the same state keep theirs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/animation/AnimationStateBehaviour.h"

namespace KOVA::Animation {

/// A callback without arguments that carries a name: a progression slot
/// takes only a callback named like its m_CallbackID.
struct NamedCallback {
    std::string Name;
    std::function<void()> Run;

    NamedCallback() = default;
    NamedCallback(std::string name, std::function<void()> run) : Name(std::move(name)), Run(std::move(run)) {}
    explicit operator bool() const { return static_cast<bool>(Run); }
};

class AnimationEventData {
public:
    using Callback = std::function<void()>;
    /// Maps one of the owner's animator ids to its animator (null: none).
    using AnimatorGetter = std::function<Engine::Animator*(int)>;

    struct AnimationLayerWeightData {
        int m_LayerIndex = 0;
        float m_LayerWeight = 0.0f;

        int Index() const { return m_LayerIndex; }
        float Weight() const { return m_LayerWeight; }
        static void DescribeFields(Engine::FieldTable<AnimationLayerWeightData>& f);
    };

    struct AnimationTrigger {
        std::string m_TriggerName;
        Engine::Ref<Engine::Animator> m_Animator;  // run time
        int m_AnimatorId = 0;
        std::vector<AnimationLayerWeightData> m_LayerWeights;

        const std::string& TriggerName() const { return m_TriggerName; }
        Engine::Animator* Animator() const { return m_Animator.get(); }
        /// Sets the layer weights in order, then the trigger; nothing without an animator.
        void Trigger();
        void ResetTrigger();
        void SetAnimator(const AnimatorGetter& getAnimator, bool forceSet);
        static void DescribeFields(Engine::FieldTable<AnimationTrigger>& f);
    };

    class AnimationEndedCallback {
    public:
        std::string m_CallbackStateID;  // the StateID whose exit is awaited
        Engine::Ref<Engine::Animator> m_Animator;
        int m_AnimatorId = 0;
        std::vector<AnimationLayerWeightData> m_LayerWeights;  // applied when the state exits

        AnimationEndedCallback() = default;
        AnimationEndedCallback(const AnimationEndedCallback& other);
        AnimationEndedCallback& operator=(const AnimationEndedCallback& other);
        ~AnimationEndedCallback();

        /// Waits for the exit of m_CallbackStateID; ignored while one is pending.
        void SetCallback(Callback callback);
        void ClearCallback();
        void CleanUp() { ClearCallback(); }
        void SetAnimator(const AnimatorGetter& getAnimator, bool forceSet);
        void OnStateExited(const std::string& stateID);

        bool IsPending() const { return static_cast<bool>(m_Callback); }
        static void DescribeFields(Engine::FieldTable<AnimationEndedCallback>& f);

    private:
        void Forget();

        Callback m_Callback;                                       // run time: pending callback
        Engine::Ref<AnimationStateBehaviour> m_CallbackBehaviour;  // run time: the state waited on
    };

    class AnimationProgressCallback {
    public:
        std::string m_CallbackID;  // the point's id and the name a callback must carry
        Engine::Ref<Engine::Animator> m_Animator;
        int m_AnimatorId = 0;
        std::string m_StateID;

        AnimationProgressCallback() = default;
        AnimationProgressCallback(const AnimationProgressCallback& other);
        AnimationProgressCallback& operator=(const AnimationProgressCallback& other);
        ~AnimationProgressCallback();

        /// True when this slot took the callback and now waits for its point.
        bool SetCallback(const NamedCallback& callback);
        void ClearCallback();
        void CleanUp() { ClearCallback(); }
        void SetAnimator(const AnimatorGetter& getAnimator, bool forceSet);
        void OnProgressionReached(const std::string& stateID, const std::string& callbackID, float progressRatio);

        bool IsPending() const { return static_cast<bool>(m_Callback); }
        static void DescribeFields(Engine::FieldTable<AnimationProgressCallback>& f);

    private:
        void Forget();

        Callback m_Callback;
        Engine::Ref<AnimationStateBehaviour> m_CallbackBehaviour;
    };

    /// A float eased toward a target by critically damped smoothing.
    struct sSmoothDampParameter {
        std::string ParameterName;
        float m_SmoothDampTime = 0.0f;
        float m_CurrentValue = 0.0f;
        float m_CurrentVelocity = 0.0f;

        /// Moves the current value toward `target` over this frame's delta time.
        float GetSmoothDampedValue(float target);
        static void DescribeFields(Engine::FieldTable<sSmoothDampParameter>& f);
    };

    std::string m_Name;
    std::vector<AnimationTrigger> m_AnimationTriggers;
    AnimationEndedCallback m_AnimationEndedCallback;
    std::vector<AnimationProgressCallback> m_ProgressionCallbacks;

    AnimationEventData() = default;
    virtual ~AnimationEventData() = default;

    /// Binds the triggers, the end-of-state slot and the progression slots
    /// to getAnimator(id): those without an animator, or all with forceSet.
    void SetAnimators(const AnimatorGetter& getAnimator, bool forceSet);
    /// Arms the end-of-state slot, offers each progression callback to the
    /// slots in order (the first that accepts takes it), then fires every trigger.
    void TriggerEvent(Callback stateEndedCallback, const std::vector<NamedCallback>* progressionCallbacks = nullptr);
    void ClearCallbacks();
    void CleanUp() { ClearCallbacks(); }
    void ResetTrigger();

    static void DescribeFields(Engine::FieldTable<AnimationEventData>& f);
};

}  // namespace KOVA::Animation
