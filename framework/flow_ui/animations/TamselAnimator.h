// Plays the animations of an animator by name: at once, queued, or as a
// crossfade, with a speed and a wrap mode per play, a callback when an
// animation ends, default (idle) animations that play by themselves, an
// animation played whenever the component is enabled, and clips supplied at
// run time that take the reserved "Custom" places of the controller.
//
// The controller follows a few conventions: every playable state is entered
// from any state by a trigger named like the state's clip; the float
// parameter "__Speed__" multiplies the states' speed; the clips send
// "OnAnimationClipStart" at their start and "OnAnimationClipEnd" at their end
// (through which the wrap modes are emulated); runtime slots are placeholder
// clips named "Custom000", "Custom001", ... each in a state of its own.
//
// It tells its observers when an animation starts and ends with a
// Notification whose Args are [the scene object, the animation name]. The
// component needs an animator on its object and adds one when there is none.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/AnimationCurve.h"
#include "framework/core/patterns/observer/Subject.h"
#include "framework/flow_ui/animations/AnimationParameters.h"

namespace Tamsel::Animations {

class TamselAnimator : public Patterns::Observer::Subject {
public:
    using ParameterTable = std::shared_ptr<AnimationParameterTable>;
    using ClipPointer = std::shared_ptr<Engine::AnimationClip>;

    static constexpr std::string_view OnPlayAnimation = "ON_PLAY_ANIMATION";
    static constexpr std::string_view OnAnimationEnded = "ON_ANIMATION_ENDED";
    static constexpr std::string_view OnAnimationDestroyed = "ON_ANIMATION_DESTROYED";
    static constexpr std::string_view IdleStateId = "__Idle__";
    static constexpr std::string_view SpeedParameterId = "__Speed__";
    static constexpr std::string_view OnAnimationStartCallbackName = "OnAnimationClipStart";
    static constexpr std::string_view OnAnimationEndCallbackName = "OnAnimationClipEnd";
    static constexpr std::string_view RuntimeClipNameFormat = "Custom{0:D3}";
    /// The tag this component logs under.
    static constexpr std::string_view LogTag = "TamselAnimator";

    TamselAnimator() = default;
    ~TamselAnimator() override;

    // ---- playing -----------------------------------------------------------
    /// Plays (or, with Queue, queues) the animation; see the table's keys.
    void Play(const std::string& animationName, ParameterTable parameters = nullptr);
    /// Ends the play in progress and stops the animator's playback.
    void Stop(const ParameterTable& parameters = nullptr);
    void PlayDefaultAnimation();
    void PlayOnEnableAnimation();
    /// Plays a clip directly (no queueing), adding it as a runtime clip first
    /// when asked and it is not held yet.
    void PlayAnimationClip(const ClipPointer& clip, ParameterTable parameters, bool autoAddMissingClips);

    // ---- runtime clips -----------------------------------------------------
    /// Puts the clip in the lowest free "Custom" slot (warns when all are full).
    void AddAnimationClip(const ClipPointer& clip);
    /// Frees the slot of a runtime clip; KeyNotFoundException for a name that is none.
    void RemoveAnimationClip(const std::string& name);

    // ---- queries -----------------------------------------------------------
    bool HasAnimation(const std::string& name);
    bool HasAnimationClip(const ClipPointer& clip);
    ClipPointer GetAnimationClip(const std::string& name, bool inChildren);
    /// The controller's clips (empty, with a logged error, without a controller).
    std::vector<ClipPointer> GetAnimationClips();
    /// The length of the first controller clip of the name; 0 when none.
    float GetAnimationClipLength(const std::string& name);
    bool IsPlaying() const { return _isPlaying; }
    /// Whether the current state of some layer has the name.
    bool IsPlaying(const std::string& name) const;

    // ---- set-up ------------------------------------------------------------
    /// Sets the animator's controller (replacing the installed override controller).
    void SetAnimationController(std::shared_ptr<Engine::RuntimeAnimatorController> controller);
    void SetIdleAnimations(std::vector<ClipPointer> clips, const ParameterTable& parameters = nullptr);
    void SetIdleAnimations(std::vector<std::string> names, const ParameterTable& parameters = nullptr);
    void PauseAnimation();
    void ResumeAnimation();
    /// Shows or hides the descendant named "Root"; nothing when there is none.
    void ToggleRoot(bool active);

    // ---- properties --------------------------------------------------------
    const std::vector<ClipPointer>& DefaultAnimations() const { return _defaultAnimations; }
    void SetDefaultAnimations(std::vector<ClipPointer> clips);
    /// The clips of the animator's current controller (after initialisation).
    std::vector<ClipPointer> AllAnimations() const;
    const ClipPointer& OnEnabledAnimation() const { return _onEnabledAnimation; }
    void SetOnEnabledAnimation(ClipPointer clip) { _onEnabledAnimation = std::move(clip); }
    bool PlayAutomatically() const { return _playAutomatically; }
    void SetPlayAutomatically(bool value) { _playAutomatically = value; }
    bool PlayDefaultAtRandom() const { return _playDefaultAtRandom; }
    void SetPlayDefaultAtRandom(bool value) { _playDefaultAtRandom = value; }
    float CrossFadeDuration() const { return _crossFadeDuration; }
    void SetCrossFadeDuration(float seconds) { _crossFadeDuration = seconds; }
    Engine::WrapMode CurrentWrapMode() const { return _wrapMode; }
    void SetWrapMode(Engine::WrapMode mode) { _wrapMode = mode; }
    /// The speed: reloaded from "__Speed__" while the animator plays.
    float Speed() { return GetSpeed(); }
    /// Sets the speed of this and later plays, and "__Speed__" while the animator plays.
    void SetSpeed(float value);
    bool IsRootActive();
    const std::string& CurrentAnimation() const { return _currentAnimation; }
    bool IsRuntimeControllerNull() const;
    /// Initialises, then the animator played through.
    Engine::Animator* InternalAnimator();
    /// Runtime clip names with the slot each one takes.
    const std::map<std::string, std::string>& RuntimeSlots() const { return _runtimeOverrideTriggers; }
    int QueuedCount() const { return static_cast<int>(_animationQueue.size()); }

    // ---- clip events -------------------------------------------------------
    void OnAnimationClipStart();
    void OnAnimationClipEnd();

    // Life cycle.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<TamselAnimator>& f);

private:
    void Initialize();
    void InitializeAnimator();
    void UpdateDefaultAnimationNames();
    Engine::Transform* GetRootTransform();
    float GetSpeed();
    void PlayAnimation(std::string animationName, const ParameterTable& parameters);
    void QueueAnimation(const std::string& animationName, ParameterTable parameters);
    void PlayNextAnimation();
    bool IsPlayingDefaultAnimation() const;
    void ResetTriggers();
    void ResetParameters();
    bool AnimationExists(const std::string& name) const;
    int GetMaxRuntimeAnimationClipCount() const;
    static void AddEventsToAnimationClip(Engine::AnimationClip& clip);
    void Notify(std::string_view key, const std::string& animationName);
    /// The slot a runtime clip name takes, or the name itself.
    const std::string& TriggerOf(const std::string& clipName) const;
    const std::vector<ClipPointer>& ControllerClips() const;
    bool HasSpeedParameter() const;

    // Set in the editor.
    std::vector<ClipPointer> _defaultAnimations;             // default (idle) animations
    bool _playDefaultAtRandom = false;                       // pick defaults at random instead of in turn
    Engine::WrapMode _wrapMode = Engine::WrapMode::Default;  // wrap mode of the current play
    bool _playAutomatically = true;                          // play defaults when enabled and when nothing is queued
    ClipPointer _onEnabledAnimation;                         // played each time the component is enabled
    float _crossFadeDuration = 0.1f;                         // crossfade seconds when a request gives none
    float _speed = 1.0f;                                     // last speed written or read

    // Run time.
    std::map<std::string, ClipPointer> _runtimeOverrideAnimationClips;   // runtime clips by clip name
    std::map<std::string, std::string> _runtimeOverrideTriggers;         // slot (trigger) by runtime clip name
    std::deque<std::pair<std::string, ParameterTable>> _animationQueue;  // queued play requests
    std::map<std::string, ClipEndedCallback> _onClipEnded;               // clip-ended callbacks by animation name
    Engine::Ref<Engine::Animator> _animator;                             // the animator played through
    std::shared_ptr<Engine::AnimatorOverrideController> _animatorOverrideController;  // made at initialisation
    ParameterTable _lastAnimationParameters;                                          // table of the current play
    Engine::WrapMode _initialWrapMode = Engine::WrapMode::Default;   // restored at the start of every play
    float _initialSpeed = 1.0f;                                      // restored at the start of every play
    bool _isPlaying = false;                                         // a play request is in progress
    Engine::Ref<Engine::Transform> _rootTransform;                   // the descendant named "Root"
    int _defaultAnimationIndex = 0;                                  // next default when played in turn
    std::vector<std::optional<std::string>> _defaultAnimationNames;  // names of the defaults (null stays null)
    bool _isInitialized = false;                                     // lazy initialisation done
    std::string _currentAnimation;                                   // current animation (slot name for runtime clips)
};

}  // namespace Tamsel::Animations
