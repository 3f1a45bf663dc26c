// The tween machinery behind the handles: the shared timing of tweens and
// sequences (delay, loops, callbacks, completion) and the kinds of tween that
// write values. Used by the tweening library's own sources only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"

namespace Engine::Tweening::detail {

class SequenceImpl;

/// Timing and callbacks common to tweens and sequences. Positions are kept per
/// loop: `loopIndex` is the loop being played, `position` the time into it.
class TweenBase {
public:
    explicit TweenBase(bool sequence) : isSequence(sequence) {}
    virtual ~TweenBase() = default;
    TweenBase(const TweenBase&) = delete;
    TweenBase& operator=(const TweenBase&) = delete;

    // Settings.
    const bool isSequence;
    float duration = 0.0f;  // one loop
    float delay = 0.0f;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = Easing::DefaultOvershoot;
    float period = Easing::DefaultPeriod;
    EaseFunction customEase;
    std::shared_ptr<const AnimationCurve> easeCurve;
    UpdateType updateType = UpdateType::Normal;
    bool independentUpdate = false;
    float timeScale = 1.0f;
    bool autoKill = true;
    const void* target = nullptr;
    std::shared_ptr<ObjectAnchor> targetAnchor;  // set when the target is an engine object

    TweenCallback onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onKill, onRewind;

    // State.
    bool active = true;
    bool playing = true;
    bool started = false;
    bool complete = false;
    bool delayComplete = false;
    float elapsedDelay = 0.0f;
    int loopIndex = 0;
    float position = 0.0f;
    SequenceImpl* parent = nullptr;
    unsigned generation = 0;  // bumped by every jump, so callbacks can tell they were overtaken

    bool TargetDead() const { return targetAnchor && targetAnchor->object == nullptr; }
    bool IsNested() const { return parent != nullptr; }
    /// All loops (infinite for endless loops).
    float FullDuration() const;
    /// Time played, loops included.
    float ElapsedTotal() const;
    int CompletedLoops() const;

    /// One update of a top-level tween by `delta` seconds of its clock.
    void Update(float delta);
    /// Moves to `elapsed` (loops included, clamped to the full duration).
    /// `callbacks`: its own callbacks; `inner`: those of a sequence's content.
    void GotoElapsed(float elapsed, bool callbacks, bool inner);
    /// Back to the start without callbacks (start values applied once started).
    void RewindSilently(bool includeDelay);

    void DoKill(bool runOnKill);
    /// False when there is no end to reach (endless loops) or it is inactive.
    bool DoComplete(bool withCallbacks);
    void DoPause();
    void DoPlay();
    void DoRestart(bool includeDelay);
    void DoRewind(bool includeDelay);
    void DoGoto(float elapsed, bool andPlay);

protected:
    /// Captures start values; false stops the tween (it is killed).
    virtual bool Startup() = 0;
    /// Shows the state between two positions of the current loop.
    virtual void Render(float fromPosition, float toPosition, bool inner) = 0;
    /// A new loop begins (loopIndex already advanced).
    virtual void BeginLoop() {}
    /// Puts content back to the start of loop 0 (before the counters are reset).
    virtual void ResetToStart() = 0;
    /// Extra killing work (a sequence kills its content).
    virtual void OnKilled() {}

    /// Time into the loop for a position, reversed on the backward loops of a yoyo.
    float LoopTime(float pos) const;
    /// The eased fraction for a time into the loop.
    float EasedFraction(float loopTime) const;

    /// Moves forward by `delta`; `reachEnd` forces the end of the last loop.
    void AdvanceBy(float delta, bool reachEnd, bool callbacks, bool inner);
    void Fire(const TweenCallback& callback) const {
        if (callback) callback();
    }
    bool Overtaken(unsigned gen) const { return !active || generation != gen; }
};

/// One item of a sequence's time line: a nested tween or a callback.
struct SequenceItem {
    float start = 0.0f;
    float length = 0.0f;
    std::shared_ptr<TweenBase> tween;  // null for a callback
    TweenCallback callback;
    bool fired = false;  // callback passed on the way forward
};

class SequenceImpl final : public TweenBase {
public:
    SequenceImpl() : TweenBase(true) { ease = Ease::Linear; }

    std::vector<SequenceItem> items;  // ordered by start, then by insertion
    float lastTweenInsertTime = 0.0f;

    /// False (with a logged reason) when the tween cannot be added.
    bool CanAdd(const TweenBase* tween) const;
    bool CanChange() const;
    void InsertTween(float atTime, std::shared_ptr<TweenBase> tween);
    void InsertCallbackAt(float atTime, TweenCallback callback);
    /// Moves every item later and grows the duration.
    void ShiftAll(float by);

protected:
    bool Startup() override { return true; }
    void Render(float fromPosition, float toPosition, bool inner) override;
    void BeginLoop() override;
    void ResetToStart() override;
    void OnKilled() override;

private:
    void PlaceItem(SequenceItem item);
    float ItemTime(float loopTime) const;
    void RenderItems(float from, float to, bool inner);
    void RenderForwardAt(float time, bool inner, unsigned gen);
    void RenderBackwardAt(float time, bool inner, unsigned gen);
};

/// Arithmetic for the value types a tween can animate.
template <typename T>
struct TweenValueTraits;

/// A tween of one value through a getter and a setter.
template <typename T>
class ValueTweener final : public TweenBase {
public:
    ValueTweener(std::function<T()> get, std::function<void(T)> set, T end)
        : TweenBase(false), getter(std::move(get)), setter(std::move(set)), endValue(end) {}

    std::function<T()> getter;
    std::function<void(T)> setter;
    T endValue;
    T startValue{};
    T change{};
    T loopOffset{};
    bool relative = false;
    bool speedBased = false;
    bool snapping = false;

protected:
    bool Startup() override;
    void Render(float fromPosition, float toPosition, bool inner) override;
    void BeginLoop() override;
    void ResetToStart() override;

private:
    T ValueAt(float fraction) const;
};

/// A rotation tween through Euler angles or added axis rotations.
class RotationTweener final : public TweenBase {
public:
    RotationTweener(std::function<Quaternion()> get, std::function<void(Quaternion)> set, Vector3 end, RotateMode mode)
        : TweenBase(false), getter(std::move(get)), setter(std::move(set)), endValue(end), rotateMode(mode) {}

    std::function<Quaternion()> getter;
    std::function<void(Quaternion)> setter;
    Vector3 endValue;
    RotateMode rotateMode;
    bool relative = false;
    bool speedBased = false;
    Quaternion startRotation;
    Vector3 startEuler;
    Vector3 change;
    Vector3 loopOffset;

protected:
    bool Startup() override;
    void Render(float fromPosition, float toPosition, bool inner) override;
    void BeginLoop() override;
    void ResetToStart() override;

private:
    Quaternion ValueAt(float fraction) const;
};

/// A punch or a shake: offsets from the start value that end back at it.
class OscillationTweener final : public TweenBase {
public:
    /// Offsets over the eased fraction: a punch's decaying swing, or a shake's
    /// random waypoints (the last one is zero).
    struct Path {
        bool punch = true;
        Vector3 direction;               // punch
        float swings = 10.0f;            // punch: half swings over the duration
        float elasticity = 1.0f;         // punch: how far it swings back, 0..1
        std::vector<Vector3> waypoints;  // shake
    };

    OscillationTweener(std::function<Vector3()> get, std::function<void(Vector3)> set, Path path)
        : TweenBase(false), getter(std::move(get)), setter(std::move(set)), m_Path(std::move(path)) {
        ease = Ease::Linear;
    }

    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    bool snapping = false;
    Vector3 startValue;

    Vector3 OffsetAt(float fraction) const;

protected:
    bool Startup() override;
    void Render(float fromPosition, float toPosition, bool inner) override;
    void ResetToStart() override;

private:
    Path m_Path;
};

/// A move through waypoints along straight segments at an even speed: the
/// eased fraction of the loop is the fraction of the whole path's length, so
/// one ease spans the whole path. The path starts where the value is when the
/// tween starts.
class PathTweener final : public TweenBase {
public:
    PathTweener(std::function<Vector3()> get, std::function<void(Vector3)> set, std::vector<Vector3> points)
        : TweenBase(false), getter(std::move(get)), setter(std::move(set)), waypoints(std::move(points)) {}

    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    std::vector<Vector3> waypoints;  // after the start value, in order
    Vector3 startValue;

    /// The point at a fraction (0..1) of the path's length.
    Vector3 PointAt(float fraction) const;

protected:
    bool Startup() override;
    void Render(float fromPosition, float toPosition, bool inner) override;
    void ResetToStart() override;

private:
    std::vector<float> m_Lengths;  // per waypoint: the path's length up to it
};

}  // namespace Engine::Tweening::detail
