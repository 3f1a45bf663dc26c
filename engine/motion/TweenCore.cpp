/*
 * Turns elapsed time into loops, positions, values and callbacks. Update spends the delay and
 * calls AdvanceBy, which runs Startup once, then Render and BeginLoop for the loops it crosses;
 * jumps reach the same code through GotoElapsed. Derived classes turn a position into a value for
 * their setter, or, in a sequence, into moves of child tweens, which are driven by GotoElapsed and
 * not by Update. Setters and callbacks may kill or move the running tween, so those controls raise
 * `generation`, and running code checks Overtaken after each such call before touching its state
 * again.
 */
#include "engine/motion/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Debug.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace Engine::Tweening::detail {

namespace {

// More loops than this in one update are skipped over in one go (only an
// endless tween given a huge frame time gets there).
constexpr int kMaxLoopsPerUpdate = 256;

// Brings an angle into [-180, 180]. fmod keeps the sign and leaves less than a full turn, so one
// correction is enough: 350 becomes -10, -270 becomes 90, and 540 becomes 180.
float WrapAngle180(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180.0f) degrees -= 360.0f;
    if (degrees < -180.0f) degrees += 360.0f;
    return degrees;
}

}  // namespace

// ---------------------------------------------------------------- values

template <>
struct TweenValueTraits<float> {
    static float Add(float a, float b) { return a + b; }
    static float Sub(float a, float b) { return a - b; }
    static float Scale(float a, float f) { return a * f; }
    static float Distance(float a, float b) { return std::fabs(b - a); }
    static float Round(float v) { return std::round(v); }
};

template <>
struct TweenValueTraits<double> {
    static double Add(double a, double b) { return a + b; }
    static double Sub(double a, double b) { return a - b; }
    static double Scale(double a, float f) { return a * static_cast<double>(f); }
    static float Distance(double a, double b) { return static_cast<float>(std::fabs(b - a)); }
    static double Round(double v) { return std::round(v); }
};

template <>
struct TweenValueTraits<int> {
    static int Add(int a, int b) { return a + b; }
    static int Sub(int a, int b) { return a - b; }
    // Rounds to the nearest whole number, halves away from zero: a change of 10 at fraction 0.25
    // is 2.5 and gives 3.
    static int Scale(int a, float f) { return static_cast<int>(std::lround(static_cast<float>(a) * f)); }
    static float Distance(int a, int b) { return static_cast<float>(std::abs(b - a)); }
    static int Round(int v) { return v; }
};

template <>
struct TweenValueTraits<Vector2> {
    static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
    static Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
    static Vector2 Scale(Vector2 a, float f) { return a * f; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }
    static Vector2 Round(Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
};

template <>
struct TweenValueTraits<Vector3> {
    static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
    static Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
    static Vector3 Scale(Vector3 a, float f) { return a * f; }
    static float Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
    static Vector3 Round(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
};

template <>
struct TweenValueTraits<Vector4> {
    static Vector4 Add(Vector4 a, Vector4 b) { return a + b; }
    static Vector4 Sub(Vector4 a, Vector4 b) { return a - b; }
    static Vector4 Scale(Vector4 a, float f) { return a * f; }
    static float Distance(Vector4 a, Vector4 b) { return (b - a).magnitude(); }
    static Vector4 Round(Vector4 v) { return {std::round(v.x), std::round(v.y), std::round(v.z), std::round(v.w)}; }
};

template <>
struct TweenValueTraits<Color> {
    static Color Add(Color a, Color b) { return a + b; }
    static Color Sub(Color a, Color b) { return a - b; }
    static Color Scale(Color a, float f) { return a * f; }
    static float Distance(Color a, Color b) { return (Vector4(b) - Vector4(a)).magnitude(); }
    // Snapping leaves colours as they are.
    static Color Round(Color v) { return v; }
};

// Rotations do not add up like numbers. Add applies b after a, so a relative end value turns the
// start rotation about the world axes. Scale ignores its factor, because ValueTweener slerps
// between start and end instead of scaling the change.
template <>
struct TweenValueTraits<Quaternion> {
    static Quaternion Add(Quaternion a, Quaternion b) { return b * a; }
    static Quaternion Sub(Quaternion a, Quaternion b) { return Quaternion::Inverse(b) * a; }
    static Quaternion Scale(Quaternion a, float) { return a; }
    static float Distance(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }
    static Quaternion Round(Quaternion v) { return v; }
};

// ---------------------------------------------------------------- timing

float TweenBase::FullDuration() const {
    // Endless tweens have no end, so callers test `loops < 0` before comparing against this. Three
    // loops of 0.5 give 1.5.
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return duration * static_cast<float>(loops);
}

float TweenBase::ElapsedTotal() const {
    // Answers with exactly the value of FullDuration, so rounding in the sum below cannot make a
    // complete tween look unfinished.
    if (complete) return FullDuration();
    return static_cast<float>(loopIndex) * duration + position;
}

int TweenBase::CompletedLoops() const {
    if (complete) return loops < 0 ? loopIndex : loops;
    // AdvanceBy can rest exactly on a loop's end without raising loopIndex. That loop is played,
    // so it is counted here.
    return loopIndex + ((started && duration > 0.0f && position >= duration) ? 1 : 0);
}

float TweenBase::LoopTime(float pos) const {
    // Odd loops of a yoyo run backwards: with a duration of 2, position 0.5 in loop 1 is loop time
    // 1.5.
    if (loopType == LoopType::Yoyo && (loopIndex % 2) == 1) return duration - pos;
    return pos;
}

float TweenBase::EasedFraction(float loopTime) const {
    // A tween without length is at its end at once, which also avoids dividing by zero. Written as
    // a negation so that NaN lands here too.
    if (!(duration > 0.0f)) return 1.0f;
    // A custom function wins over a curve, and a curve over the named ease.
    if (customEase) return customEase(std::clamp(loopTime, 0.0f, duration), duration, overshoot, period);
    if (easeCurve) return Easing::Evaluate(*easeCurve, loopTime, duration);
    return Easing::Evaluate(ease, loopTime, duration, overshoot, period);
}

void TweenBase::Update(float delta) {
    if (!delayComplete) {
        elapsedDelay += delta;
        if (elapsedDelay < delay) return;
        // Time left over from the delay goes to the tween: with a delay of 0.5, 0.4 already waited
        // and a delta of 0.3, it moves by 0.2. The delay itself ignores timeScale.
        delta = elapsedDelay - delay;
        elapsedDelay = delay;
        delayComplete = true;
    }
    const float step = delta * timeScale;
    // A tween not yet started goes on even with a step of 0, so that it takes its start value and
    // renders once.
    if (started && step <= 0.0f) return;  // nothing moves: no render, no OnUpdate
    // Decided from the total time, so rounding gathered over several loops cannot leave the tween
    // a hair short of its end.
    const bool reachEnd = loops >= 0 && ElapsedTotal() + step >= FullDuration();
    AdvanceBy(step, reachEnd, true, true);
    // The callbacks may have killed the tween, hence the test of `active`. Completion is handled
    // here and not in AdvanceBy, so a child in a sequence stays alive after its end and can be
    // played back.
    if (active && complete) {
        if (autoKill)
            DoKill(true);
        else
            playing = false;
    }
}

void TweenBase::AdvanceBy(float delta, bool reachEnd, bool callbacks, bool inner) {
    const unsigned gen = generation;
    if (!started) {
        // Set before Startup and the callbacks, so a call back into this tween does not start it
        // twice.
        started = true;
        if (!Startup()) {
            // A failed start kills the tween without running onKill.
            DoKill(false);
            return;
        }
        if (callbacks) {
            Fire(onStart);
            if (Overtaken(gen)) return;
            Fire(onPlay);
            if (Overtaken(gen)) return;
        }
    }
    if (complete) return;

    // Must follow Startup, which may turn a speed-based tween's duration into 0. A finite tween
    // without length finishes all its loops at once with a single onStepComplete; an endless one
    // renders and updates on each call and does not complete.
    if (!(duration > 0.0f)) {
        Render(0.0f, 0.0f, inner);
        if (Overtaken(gen)) return;
        if (loops < 0) {
            if (callbacks) Fire(onUpdate);
            return;
        }
        loopIndex = std::max(0, loops - 1);
        complete = true;
        if (!callbacks) return;
        Fire(onUpdate);
        if (Overtaken(gen)) return;
        Fire(onStepComplete);
        if (Overtaken(gen)) return;
        Fire(onComplete);
        return;
    }

    float remaining = std::max(delta, 0.0f);
    bool endedAtLoopEnd = false;
    int loopsThisUpdate = 0;
    while (true) {
        const bool last = loops >= 0 && loopIndex + 1 >= loops;
        float target = position + remaining;
        if (last && reachEnd) target = std::max(target, duration);
        // Render gets the old and new position, as a sequence needs the whole span. `position` is
        // stored afterwards, so a setter that rewinds the tween is not overwritten.
        if (target < duration) {
            Render(position, target, inner);
            if (Overtaken(gen)) return;
            position = target;
            break;
        }
        // True when the last update stopped exactly on the loop's end. That end was rendered and
        // reported then, so neither is repeated now.
        const bool wasAtEnd = position >= duration;
        remaining = target - duration;
        if (!wasAtEnd) {
            Render(position, duration, inner);
            if (Overtaken(gen)) return;
        }
        position = duration;
        if (last) {
            complete = true;
            endedAtLoopEnd = !wasAtEnd;
            break;
        }
        // Rests on the end instead of opening the next loop, so the end value is seen for a frame.
        // With duration 1, a step of 1 stops at position 1 of loop 0; a further 0.25 gives
        // position 0.25 of loop 1.
        if (remaining <= 0.0f) {
            endedAtLoopEnd = !wasAtEnd;
            break;
        }
        if (!wasAtEnd && callbacks) {
            Fire(onStepComplete);
            if (Overtaken(gen)) return;
        }
        // BeginLoop expects the new loop to be set up already, with loopIndex raised and position
        // at 0.
        ++loopIndex;
        position = 0.0f;
        BeginLoop();
        if (Overtaken(gen)) return;
        // The loops dropped here run no onStepComplete, add no Incremental offset and do not count
        // in loopIndex.
        if (++loopsThisUpdate >= kMaxLoopsPerUpdate && loops < 0 && remaining > 2.0f * duration) {
            // Keep the phase (and the yoyo direction) but drop whole loop pairs.
            remaining = std::fmod(remaining, 2.0f * duration);
        }
    }

    if (!callbacks) return;
    // The order is fixed: onUpdate, then onStepComplete for a loop that ended last, then
    // onComplete. Loops crossed on the way reported their step inside the loop above.
    Fire(onUpdate);
    if (Overtaken(gen)) return;
    if (endedAtLoopEnd) {
        Fire(onStepComplete);
        if (Overtaken(gen)) return;
    }
    if (complete) Fire(onComplete);
}

void TweenBase::GotoElapsed(float elapsed, bool callbacks, bool inner) {
    if (!active) return;
    const float full = FullDuration();
    elapsed = std::clamp(elapsed, 0.0f, full);
    float current = ElapsedTotal();
    // AdvanceBy only moves forward, so going back means rewinding and playing again from 0: from
    // 2.5 to 1, the tween resets and advances by 1. The replay also rebuilds Incremental offsets.
    if (started && elapsed < current) {
        RewindSilently(false);
        current = 0.0f;
    }
    const bool reachEnd = loops >= 0 && elapsed >= full;
    AdvanceBy(elapsed - current, reachEnd, callbacks, inner);
}

void TweenBase::RewindSilently(bool includeDelay) {
    // Must come before the fields are cleared, because SequenceImpl::ResetToStart still reads
    // position and loopIndex. `started` stays true, so Startup and onStart do not run again.
    if (started) ResetToStart();
    loopIndex = 0;
    position = 0.0f;
    complete = false;
    // A nested tween's delay is already part of its item's start time, so it must not wait again.
    if (includeDelay && !IsNested()) {
        elapsedDelay = 0.0f;
        delayComplete = false;
    }
}

// Clears the flags and raises `generation` before running onKill, so a kill from inside that
// callback does nothing and an AdvanceBy in progress stops.
void TweenBase::DoKill(bool runOnKill) {
    if (!active) return;
    active = false;
    playing = false;
    ++generation;
    OnKilled();
    if (runOnKill) Fire(onKill);
}

bool TweenBase::DoComplete(bool withCallbacks) {
    // Endless loops have no end to jump to.
    if (!active || loops < 0) return false;
    if (!complete) {
        ++generation;
        delayComplete = true;
        elapsedDelay = delay;
        // The tween's own callbacks always run here; `withCallbacks` decides just about those
        // inside a sequence.
        GotoElapsed(FullDuration(), true, withCallbacks);
    }
    // A callback may have killed the tween already, and then onKill must not run a second time.
    if (!active) return true;
    if (autoKill)
        DoKill(true);
    else
        playing = false;
    return true;
}

void TweenBase::DoPause() {
    if (!active || !playing) return;
    playing = false;
    Fire(onPause);
}

void TweenBase::DoPlay() {
    // A complete tween has nothing left to play; it has to be rewound first, as DoRestart does.
    if (!active || playing || complete) return;
    playing = true;
    // Before the start, onPlay is left to AdvanceBy, which fires it after onStart; firing here too
    // would run it twice.
    if (started) Fire(onPlay);
}

void TweenBase::DoRestart(bool includeDelay) {
    if (!active) return;
    ++generation;
    RewindSilently(includeDelay);
    Fire(onRewind);
    // onRewind may have killed the tween.
    if (!active) return;
    DoPlay();
}

void TweenBase::DoRewind(bool includeDelay) {
    if (!active) return;
    ++generation;
    RewindSilently(includeDelay);
    playing = false;
    Fire(onRewind);
}

void TweenBase::DoGoto(float elapsed, bool andPlay) {
    if (!active) return;
    ++generation;
    delayComplete = true;
    elapsedDelay = delay;
    GotoElapsed(elapsed, false, false);
    if (!active) return;
    // A jump to the end completes without onUpdate, onStepComplete or onComplete, but an
    // auto-killed tween still runs onKill.
    if (complete) {
        playing = false;
        if (autoKill) DoKill(true);
        return;
    }
    if (andPlay)
        DoPlay();
    else
        playing = false;
}

// ---------------------------------------------------------------- sequences

bool SequenceImpl::CanChange() const {
    if (!active) {
        Debug::LogError("Tweens: a killed sequence cannot be changed.");
        return false;
    }
    if (started) {
        Debug::LogError("Tweens: a sequence that has started cannot be changed; nothing was added.");
        return false;
    }
    // The parent copied this sequence's length when it was inserted, so content added later would
    // not fit the time set aside for it.
    if (IsNested()) {
        Debug::LogError("Tweens: a sequence inside another sequence cannot be changed; nothing was added.");
        return false;
    }
    return true;
}

bool SequenceImpl::CanAdd(const TweenBase* tween) const {
    if (!CanChange()) return false;
    if (tween == nullptr || !tween->active) {
        Debug::LogError("Tweens: an empty or killed tween cannot be added to a sequence.");
        return false;
    }
    if (tween == this) {
        Debug::LogError("Tweens: a sequence cannot be added to itself.");
        return false;
    }
    // A tween has one parent pointer, and two sequences driving it would move it against each
    // other.
    if (tween->IsNested()) {
        Debug::LogError("Tweens: the tween is already in a sequence; it was not added again.");
        return false;
    }
    // InsertTween does not reset the position or the start value, so the tween must be untouched.
    if (tween->started) {
        Debug::LogError("Tweens: a tween that has started cannot be added to a sequence.");
        return false;
    }
    return true;
}

void SequenceImpl::PlaceItem(SequenceItem item) {
    // upper_bound puts an item behind others of the same start, so equal times keep the order of
    // insertion. RenderForwardAt relies on the sorting to stop early.
    auto at = std::upper_bound(items.begin(), items.end(), item.start,
                               [](float s, const SequenceItem& other) { return s < other.start; });
    items.insert(at, std::move(item));
}

void SequenceImpl::InsertTween(float atTime, std::shared_ptr<TweenBase> tween) {
    atTime = std::max(atTime, 0.0f);
    // An endless child would make the sequence's duration infinite. This has to happen before
    // FullDuration is read below.
    if (tween->loops < 0) {
        Debug::LogWarning("Tweens: endless loops are not allowed inside a sequence; the tween plays once.");
        tween->loops = 1;
    }
    tween->parent = this;
    tween->delayComplete = true;
    tween->elapsedDelay = tween->delay;
    SequenceItem item;
    // The delay becomes part of the place on the time line: time 2, delay 0.5 and length 1 give a
    // start of 2.5 and a sequence of at least 3.5.
    item.start = atTime + tween->delay;
    item.length = tween->FullDuration();
    item.tween = std::move(tween);
    duration = std::max(duration, item.start + item.length);
    // Remembers the time asked for, without the delay.
    lastTweenInsertTime = atTime;
    PlaceItem(std::move(item));
}

void SequenceImpl::InsertCallbackAt(float atTime, TweenCallback callback) {
    SequenceItem item;
    item.start = std::max(atTime, 0.0f);
    item.callback = std::move(callback);
    duration = std::max(duration, item.start);
    PlaceItem(std::move(item));
}

// Moves all items by the same amount, so their sorting holds.
void SequenceImpl::ShiftAll(float by) {
    if (by <= 0.0f) return;
    for (auto& item : items) item.start += by;
    duration += by;
    lastTweenInsertTime += by;
}

float SequenceImpl::ItemTime(float loopTime) const {
    if (ease == Ease::Linear && !customEase && !easeCurve) return loopTime;
    // Eases that overshoot are held inside the sequence: an eased fraction of 1.1 over 4 seconds
    // would be 4.4 and becomes 4.
    return std::clamp(EasedFraction(loopTime) * duration, 0.0f, duration);
}

void SequenceImpl::Render(float fromPosition, float toPosition, bool inner) {
    // LoopTime mirrors odd yoyo loops, so the span turns round by itself: with duration 2,
    // positions 0 to 0.5 become 2 to 1.5, and RenderItems plays backwards.
    RenderItems(ItemTime(LoopTime(fromPosition)), ItemTime(LoopTime(toPosition)), inner);
}

void SequenceImpl::BeginLoop() {
    // A yoyo loop begins where the last one ended, so nothing is put back. Incremental sequences
    // are treated like Restart.
    if (loopType == LoopType::Yoyo) return;
    // A restart puts the content back to its start, silently.
    RenderItems(duration, 0.0f, false);
}

void SequenceImpl::ResetToStart() { RenderItems(ItemTime(LoopTime(position)), 0.0f, false); }

// Children die with their sequence, without running their own onKill.
void SequenceImpl::OnKilled() {
    for (auto& item : items)
        if (item.tween) item.tween->DoKill(false);
}

void SequenceImpl::RenderItems(float from, float to, bool inner) {
    const unsigned gen = generation;
    // The step is cut at every item's start and end, so that everything in it
    // happens in time order, also over a long frame.
    if (to >= from) {
        float current = from;
        // Each round goes to the nearest item boundary: from 0 to 3 with tweens over 0-1 and 1-2,
        // the stops are 1, 2 and 3. The do-while renders once even when from equals to, which the
        // first frame at time 0 needs.
        do {
            float next = to;
            for (const auto& item : items) {
                if (item.start > current && item.start < next) next = item.start;
                const float end = item.start + item.length;
                if (end > current && end < next) next = end;
            }
            RenderForwardAt(next, inner, gen);
            if (Overtaken(gen)) return;
            current = next;
        } while (current < to);
    } else {
        float current = from;
        do {
            float next = to;
            for (const auto& item : items) {
                if (item.start < current && item.start > next) next = item.start;
                const float end = item.start + item.length;
                if (end < current && end > next) next = end;
            }
            RenderBackwardAt(next, inner, gen);
            if (Overtaken(gen)) return;
            current = next;
        } while (current > to);
    }
}

void SequenceImpl::RenderForwardAt(float time, bool inner, unsigned gen) {
    // Callbacks cannot add items during this walk, because CanChange refuses a sequence that has
    // started.
    for (auto& item : items) {
        if (item.start > time) break;
        if (!item.tween) {
            if (item.fired) continue;
            // Marked even when callbacks are silent, so a callback that was jumped over does not
            // fire at the next stop.
            item.fired = true;
            if (inner) {
                Fire(item.callback);
                if (Overtaken(gen)) return;
            }
            continue;
        }
        TweenBase& child = *item.tween;
        if (!child.active || child.TargetDead()) continue;
        const float local = std::min(time - item.start, item.length);
        // A child already this far is left alone. One not yet started goes on even at local time
        // 0, so it takes its start value when its turn comes.
        if (child.started && (child.complete || child.ElapsedTotal() >= local)) continue;
        // The child's own timeScale plays no part here; the sequence's time sets its position
        // directly.
        child.GotoElapsed(local, inner, inner);
        if (Overtaken(gen)) return;
    }
}

void SequenceImpl::RenderBackwardAt(float time, bool inner, unsigned gen) {
    // Runs from the last item to the first, so when several tweens move the same value, the start
    // value of the earliest is applied last and stays.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        SequenceItem& item = *it;
        if (!item.tween) {
            // A callback fires backwards only after it was passed going forward, and clearing
            // `fired` readies it for the next pass.
            if (!item.fired || item.start < time) continue;
            item.fired = false;
            if (inner) {
                Fire(item.callback);
                if (Overtaken(gen)) return;
            }
            continue;
        }
        TweenBase& child = *item.tween;
        if (!child.active || !child.started || child.TargetDead()) continue;
        const float local = std::clamp(time - item.start, 0.0f, item.length);
        if (child.ElapsedTotal() <= local) continue;
        // Children go back silently; only callbacks placed directly in the sequence can run on the
        // way back.
        child.GotoElapsed(local, false, false);
        if (Overtaken(gen)) return;
    }
}

// ---------------------------------------------------------------- value tweens

template <typename T>
bool ValueTweener<T>::Startup() {
    using Traits = TweenValueTraits<T>;
    // Read when the tween starts and not when it is created, so earlier changes to the value
    // count.
    startValue = getter();
    // A start of 3 and a relative end of 2 give an end of 5 and a change of 2.
    if (relative) endValue = Traits::Add(startValue, endValue);
    change = Traits::Sub(endValue, startValue);
    loopOffset = T{};
    if constexpr (std::is_same_v<T, Quaternion>) loopOffset = Quaternion::identity;
    // `duration` holds units per second until here: a distance of 10 at speed 4 gives 2.5 seconds,
    // and a speed of 0 jumps to the end. A nested tween keeps its duration as seconds, since the
    // sequence already used it as the item's length.
    if (speedBased && !IsNested()) {
        const float speed = duration;
        duration = speed > 0.0f ? Traits::Distance(startValue, endValue) / speed : 0.0f;
    }
    return true;
}

template <typename T>
T ValueTweener<T>::ValueAt(float fraction) const {
    using Traits = TweenValueTraits<T>;
    if constexpr (std::is_same_v<T, Quaternion>) {
        return Quaternion::SlerpUnclamped(startValue, endValue, fraction);
    } else {
        // With start 2, change 4 and one Incremental loop done, fraction 0.5 gives 2 + 4 + 2 = 8.
        T value = Traits::Add(Traits::Add(startValue, loopOffset), Traits::Scale(change, fraction));
        return snapping ? Traits::Round(value) : value;
    }
}

template <typename T>
void ValueTweener<T>::Render(float, float toPosition, bool) {
    // The value depends on the target position alone, so the old position and `inner` are not
    // used.
    setter(ValueAt(EasedFraction(LoopTime(toPosition))));
}

template <typename T>
void ValueTweener<T>::BeginLoop() {
    // Quaternion tweens do not accumulate: an Incremental one repeats the same arc.
    if constexpr (!std::is_same_v<T, Quaternion>) {
        if (loopType == LoopType::Incremental) loopOffset = TweenValueTraits<T>::Add(loopOffset, change);
    }
}

template <typename T>
void ValueTweener<T>::ResetToStart() {
    if constexpr (std::is_same_v<T, Quaternion>)
        loopOffset = Quaternion::identity;
    else
        loopOffset = T{};
    setter(startValue);
}

// The template bodies live in this source file, so a new value type needs its TweenValueTraits
// above and a line here, or it will not link.
template class ValueTweener<float>;
template class ValueTweener<double>;
template class ValueTweener<int>;
template class ValueTweener<Vector2>;
template class ValueTweener<Vector3>;
template class ValueTweener<Vector4>;
template class ValueTweener<Color>;
template class ValueTweener<Quaternion>;

// ---------------------------------------------------------------- rotations

bool RotationTweener::Startup() {
    startRotation = getter();
    startEuler = startRotation.eulerAngles();
    loopOffset = Vector3::zero;
    switch (rotateMode) {
        case RotateMode::Fast: {
            const Vector3 end = relative ? startEuler + endValue : endValue;
            // Takes the shorter way on each axis: from 350 to 10 the difference of -340 becomes
            // 20. Relative angles are wrapped too, so adding 270 turns by -90.
            change = {WrapAngle180(end.x - startEuler.x), WrapAngle180(end.y - startEuler.y),
                      WrapAngle180(end.z - startEuler.z)};
            break;
        }
        case RotateMode::FastBeyond360:
            // Not wrapped, so 350 to 10 really turns by -340.
            change = relative ? endValue : endValue - startEuler;
            break;
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd:
            change = endValue;
            break;
    }
    if (speedBased && !IsNested()) {
        const float speed = duration;
        // The axis that turns furthest sets the time: changes of 30, 90 and 0 at 45 degrees per
        // second take 2 seconds.
        const float degrees = std::max({std::fabs(change.x), std::fabs(change.y), std::fabs(change.z)});
        duration = speed > 0.0f ? degrees / speed : 0.0f;
    }
    return true;
}

Quaternion RotationTweener::ValueAt(float fraction) const {
    const Vector3 angles = loopOffset + change * fraction;
    switch (rotateMode) {
        case RotateMode::WorldAxisAdd:
            // Multiplying from the left turns about the world axes; from the right, as below,
            // about the object's own axes.
            return Quaternion::Euler(angles) * startRotation;
        case RotateMode::LocalAxisAdd:
            return startRotation * Quaternion::Euler(angles);
        case RotateMode::Fast:
        case RotateMode::FastBeyond360:
            break;
    }
    return Quaternion::Euler(startEuler + angles);
}

void RotationTweener::Render(float, float toPosition, bool) { setter(ValueAt(EasedFraction(LoopTime(toPosition)))); }

void RotationTweener::BeginLoop() {
    if (loopType == LoopType::Incremental) loopOffset += change;
}

void RotationTweener::ResetToStart() {
    loopOffset = Vector3::zero;
    // Gives back the rotation that was read, not one rebuilt from Euler angles.
    setter(startRotation);
}

// ---------------------------------------------------------------- punches and shakes

Vector3 OscillationTweener::OffsetAt(float fraction) const {
    // Eases can leave [0, 1], which would index outside the waypoints below.
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (m_Path.punch) {
        constexpr float kPi = 3.14159265358979f;
        // Each whole step of `swings` is half a wave, alternating sides and fading with 1 -
        // fraction. With 4 swings, fraction 0.125 gives 0.875 of `direction`; at 0.375 the swing
        // is -1, and elasticity 0.5 makes it -0.3125.
        float swing = std::sin(kPi * m_Path.swings * fraction);
        if (swing < 0.0f) swing *= m_Path.elasticity;
        return m_Path.direction * ((1.0f - fraction) * swing);
    }
    const auto& points = m_Path.waypoints;
    if (points.empty()) return Vector3::zero;
    const int count = static_cast<int>(points.size());
    // Waypoints share the time evenly. With 4 points, fraction 0.625 gives 2.5, halfway from
    // points[1] to points[2]. At fraction 1 the min keeps index 3, and the lerp ends on the last
    // point.
    const float along = fraction * static_cast<float>(count);
    const int index = std::min(static_cast<int>(along), count - 1);
    const Vector3 from = index == 0 ? Vector3::zero : points[static_cast<std::size_t>(index - 1)];
    const Vector3 to = points[static_cast<std::size_t>(index)];
    return Vector3::LerpUnclamped(from, to, along - static_cast<float>(index));
}

bool OscillationTweener::Startup() {
    startValue = getter();
    return true;
}

void OscillationTweener::Render(float, float toPosition, bool) {
    Vector3 value = startValue + OffsetAt(EasedFraction(LoopTime(toPosition)));
    if (snapping) value = {std::round(value.x), std::round(value.y), std::round(value.z)};
    setter(value);
}

void OscillationTweener::ResetToStart() { setter(startValue); }

// ---------------------------------------------------------------- paths

bool PathTweener::Startup() {
    startValue = getter();
    m_Lengths.clear();
    m_Lengths.reserve(waypoints.size());
    float length = 0.0f;
    Vector3 previous = startValue;
    for (const Vector3& point : waypoints) {
        // Stores the running length up to each waypoint, starting from the value read: legs of 3
        // and 4 are stored as 3 and 7.
        length += Vector3::Distance(previous, point);
        m_Lengths.push_back(length);
        previous = point;
    }
    return true;
}

Vector3 PathTweener::PointAt(float fraction) const {
    if (waypoints.empty()) return startValue;
    const float total = m_Lengths.back();
    // All points lie on the start, so there is no length to divide by.
    if (total <= 0.0f) return fraction >= 1.0f ? waypoints.back() : startValue;
    const float along = std::clamp(fraction, 0.0f, 1.0f) * total;
    Vector3 from = startValue;
    float fromLength = 0.0f;
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        const float toLength = m_Lengths[i];
        // The second test makes sure the last segment takes whatever rounding left over.
        if (along <= toLength || i + 1 == waypoints.size()) {
            const float segment = toLength - fromLength;
            // Position follows distance, not waypoint count. With stored lengths 3 and 7, fraction
            // 0.5 is 3.5 along, which is 0.125 into the second leg. A repeated waypoint has no
            // length and counts as reached.
            const float t = segment > 0.0f ? (along - fromLength) / segment : 1.0f;
            return Vector3::LerpUnclamped(from, waypoints[i], t);
        }
        from = waypoints[i];
        fromLength = toLength;
    }
    return waypoints.back();
}

void PathTweener::Render(float, float toPosition, bool) { setter(PointAt(EasedFraction(LoopTime(toPosition)))); }

void PathTweener::ResetToStart() { setter(startValue); }

}  // namespace Engine::Tweening::detail
