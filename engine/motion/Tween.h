// Handles to running tweens and sequences. A tween animates one value from
// where it is when it starts to an end value over a duration, through a getter
// and a setter; a sequence plays tweens, intervals and callbacks on one time
// line. Both are created by `Tweens` (or the shortcuts), play at once, update
// with the frame (or by hand, see `UpdateType::Manual`) and are forgotten once
// complete or killed. A handle stays valid after that and simply answers
// `IsActive() == false`; an empty handle does nothing and answers false.
//
// Settings return the handle, so they chain:
//   Tweens::To(getter, setter, 1.0f, 0.5f).SetEase(Ease::OutBack).OnComplete(done);
#pragma once

#include <functional>
#include <memory>

#include "engine/math/AnimationCurve.h"
#include "engine/motion/Ease.h"

namespace Engine {
class Object;
}

namespace Engine::Tweening {

/// How a tween or sequence repeats.
enum class LoopType {
    Restart = 0,      // each loop starts again from the start
    Yoyo = 1,         // every other loop plays backwards
    Incremental = 2,  // each loop continues from where the last one ended
};

/// Which update advances a tween.
enum class UpdateType {
    Normal = 0,  // the engine's frame, after the components' Update
    Late = 1,    // the engine's frame, after the components' LateUpdate
    Manual = 2,  // only `Tweens::ManualUpdate` / `Tweens::Update(Manual, ...)`
};

/// How the rotation shortcuts read their end value.
enum class RotateMode {
    Fast = 0,           // Euler end angles, each axis the shortest way (at most 180 degrees)
    FastBeyond360 = 1,  // Euler end angles, the full difference (may spin more than once)
    WorldAxisAdd = 2,   // Euler angles added to the start rotation about the world axes
    LocalAxisAdd = 3,   // Euler angles added to the start rotation about its own axes
};

using TweenCallback = std::function<void()>;

namespace detail {
class TweenBase;
class SequenceImpl;
}  // namespace detail

class Sequence;

/// What tweens and sequences share: queries and controls.
class TweenHandle {
public:
    TweenHandle() = default;

    /// Set and not yet killed or completed (an auto-killed tween ends at completion).
    bool IsActive() const;
    /// Active and advancing (not paused, not waiting on its sequence's pause).
    bool IsPlaying() const;
    /// Reached its end (only visible on tweens that are not auto-killed).
    bool IsComplete() const;
    /// Duration of one loop, or of all loops when asked (infinite for endless loops).
    float Duration(bool includeLoops = true) const;
    /// Time played so far, without the delay.
    float Elapsed(bool includeLoops = true) const;
    /// Elapsed over duration, in [0, 1].
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;
    int Loops() const;
    float Delay() const;
    float TimeScale() const;
    const void* Target() const;

    /// Kills the tween. With `complete` it first jumps to its end (running
    /// its completion); without, no completion callback runs. OnKill runs in
    /// both cases. Tweens inside a sequence are killed with their sequence.
    void Kill(bool complete = false);
    /// Jumps to the end and completes (OnUpdate, OnStepComplete, OnComplete run).
    /// `withCallbacks` also runs the callbacks inside a sequence that are
    /// passed over. Endless loops have no end: nothing happens.
    void Complete(bool withCallbacks = false);
    void Pause();
    void Play();
    void TogglePause();
    /// Back to the start (start values applied) and playing.
    void Restart(bool includeDelay = true);
    /// Back to the start (start values applied) and paused.
    void Rewind(bool includeDelay = true);
    /// Jumps to a time (without delay, loops included) without callbacks.
    void Goto(float elapsed, bool andPlay = false);

    explicit operator bool() const { return static_cast<bool>(m_Impl); }
    friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a.m_Impl == b.m_Impl; }

protected:
    explicit TweenHandle(std::shared_ptr<detail::TweenBase> impl) : m_Impl(std::move(impl)) {}

    void ApplyEase(Ease ease, float overshoot, float period);
    void ApplyEaseCurve(const AnimationCurve& curve);
    void ApplyEaseFunction(EaseFunction function);
    void ApplyLoops(int loops, LoopType loopType);
    void ApplyDelay(float delay);
    void ApplyUpdate(UpdateType type, bool isIndependentUpdate);
    void ApplyIndependentUpdate(bool isIndependentUpdate);
    void ApplyAutoKill(bool autoKill);
    void ApplyTimeScale(float timeScale);
    void ApplyTarget(const void* target);
    void ApplyTargetObject(const Object* target);
    enum class Hook { Start, Play, Pause, Update, StepComplete, Complete, Kill, Rewind };
    void ApplyCallback(Hook hook, TweenCallback callback);

    friend class Tweens;
    friend class Sequence;
    std::shared_ptr<detail::TweenBase> m_Impl;
};

/// The chainable settings, returning the handle's own type.
template <typename Self>
class TweenSettings : public TweenHandle {
public:
    TweenSettings() = default;

    /// The ease; back eases read `overshoot`, elastic ones it as amplitude with `period`.
    Self SetEase(Ease ease, float overshoot = Easing::DefaultOvershoot, float period = Easing::DefaultPeriod) {
        ApplyEase(ease, overshoot, period);
        return self();
    }
    /// A curve over [0, 1] as the ease.
    Self SetEase(const AnimationCurve& curve) {
        ApplyEaseCurve(curve);
        return self();
    }
    Self SetEase(EaseFunction function) {
        ApplyEaseFunction(std::move(function));
        return self();
    }
    /// Number of loops (-1: endless; 0 counts as 1) and how they repeat.
    Self SetLoops(int loops, LoopType loopType = LoopType::Restart) {
        ApplyLoops(loops, loopType);
        return self();
    }
    /// Seconds to wait before starting (inside a sequence it moves the tween later).
    Self SetDelay(float delay) {
        ApplyDelay(delay);
        return self();
    }
    /// The update that advances it; independent updates ignore the engine's time scale.
    Self SetUpdate(UpdateType type, bool isIndependentUpdate = false) {
        ApplyUpdate(type, isIndependentUpdate);
        return self();
    }
    Self SetUpdate(bool isIndependentUpdate) {
        ApplyIndependentUpdate(isIndependentUpdate);
        return self();
    }
    /// Whether it is killed when it completes (default true).
    Self SetAutoKill(bool autoKill = true) {
        ApplyAutoKill(autoKill);
        return self();
    }
    /// Speed multiplier of this tween alone (negative counts as 0).
    Self SetTimeScale(float timeScale) {
        ApplyTimeScale(timeScale);
        return self();
    }
    /// The object this tween animates, for `Tweens::Kill(target)`. An engine
    /// object is also watched: once it is destroyed the tween is killed.
    Self SetTarget(const void* target) {
        ApplyTarget(target);
        return self();
    }
    Self SetTarget(const Object* target) {
        ApplyTargetObject(target);
        return self();
    }

    /// Once, when it first starts (after its delay).
    Self OnStart(TweenCallback callback) { return Hooked(Hook::Start, std::move(callback)); }
    /// When it starts and each time it resumes from a pause.
    Self OnPlay(TweenCallback callback) { return Hooked(Hook::Play, std::move(callback)); }
    Self OnPause(TweenCallback callback) { return Hooked(Hook::Pause, std::move(callback)); }
    /// After every update that moved it.
    Self OnUpdate(TweenCallback callback) { return Hooked(Hook::Update, std::move(callback)); }
    /// At the end of every loop.
    Self OnStepComplete(TweenCallback callback) { return Hooked(Hook::StepComplete, std::move(callback)); }
    /// At the end of the last loop (never for a tween killed without completing).
    Self OnComplete(TweenCallback callback) { return Hooked(Hook::Complete, std::move(callback)); }
    /// When it is killed, by hand or at completion.
    Self OnKill(TweenCallback callback) { return Hooked(Hook::Kill, std::move(callback)); }
    Self OnRewind(TweenCallback callback) { return Hooked(Hook::Rewind, std::move(callback)); }

protected:
    explicit TweenSettings(std::shared_ptr<detail::TweenBase> impl) : TweenHandle(std::move(impl)) {}

private:
    Self& self() { return static_cast<Self&>(*this); }
    Self Hooked(Hook hook, TweenCallback callback) {
        ApplyCallback(hook, std::move(callback));
        return self();
    }
};

/// A tween of one value (or a sequence, when taken as a plain tween).
class Tween : public TweenSettings<Tween> {
public:
    Tween() = default;
    Tween(const Sequence& sequence);  // NOLINT: a sequence is a tween

    /// The end value is added to the start value.
    Tween SetRelative(bool relative = true);
    /// The duration is a speed instead: units (degrees, colour steps) per second.
    Tween SetSpeedBased(bool speedBased = true);
    /// Values are rounded to whole numbers.
    Tween SetSnapping(bool snapping = true);

private:
    friend class Tweens;
    friend class Sequence;
    explicit Tween(std::shared_ptr<detail::TweenBase> impl) : TweenSettings<Tween>(std::move(impl)) {}
};

/// Tweens, intervals and callbacks on one time line. Content can be added
/// until the sequence first updates; an added tween belongs to the sequence
/// from then on and is controlled through it.
class Sequence : public TweenSettings<Sequence> {
public:
    Sequence() = default;

    /// Adds the tween at the end.
    Sequence Append(const Tween& tween);
    /// Adds the tween at the start, moving everything else later by its length.
    Sequence Prepend(const Tween& tween);
    /// Adds the tween at the time of the last appended, prepended or inserted tween.
    Sequence Join(const Tween& tween);
    /// Adds the tween at a time (the sequence grows when it ends later).
    Sequence Insert(float atTime, const Tween& tween);
    Sequence AppendInterval(float interval);
    Sequence PrependInterval(float interval);
    Sequence AppendCallback(TweenCallback callback);
    Sequence PrependCallback(TweenCallback callback);
    Sequence InsertCallback(float atTime, TweenCallback callback);

private:
    friend class Tweens;
    friend class Tween;
    explicit Sequence(std::shared_ptr<detail::TweenBase> impl) : TweenSettings<Sequence>(std::move(impl)) {}
    detail::SequenceImpl* Impl() const;
};

inline Tween::Tween(const Sequence& sequence) : TweenSettings<Tween>(sequence.m_Impl) {}

}  // namespace Engine::Tweening
