/*
 * Builds tweens, advances them and carries out the commands given through their handles. The
 * factories check their accessors and pass each new tween through Register, which stamps it with
 * the current defaults and puts it in one static registry. Tweens::Update then steps the playing
 * top-level tweens of one update type, while the bulk controls walk the same list through
 * ForEachTopLevel. Handles and sequences act directly on the shared tween object and flag the
 * registry when a tween dies or becomes nested. Entries are removed only by compaction, which
 * waits while an update pass runs, so callbacks may create, kill or nest tweens during that pass.
 */
#include "engine/motion/Tweens.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>

#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/motion/MotionLoop.h"
#include "engine/motion/TweenCore.h"

namespace Engine::Tweening {

using detail::OscillationTweener;
using detail::PathTweener;
using detail::RotationTweener;
using detail::SequenceImpl;
using detail::TweenBase;
using detail::ValueTweener;

namespace {

// Every top-level tween, in creation order. Killed and nested tweens leave
// the list when it is compacted (never during an update pass).
struct TweenRegistry {
    std::vector<std::shared_ptr<TweenBase>> tweens;
    // Set when a tween in the list may have died or become nested, so that compaction can skip its
    // sweep when nothing has changed.
    bool dirty = false;
    // True during Tweens::Update. It blocks both compaction and a second, nested update.
    bool updating = false;
    float timeScale = 1.0f;
    // This and the defaults below are copied into a tween when it is registered, so changing them
    // leaves existing tweens as they are.
    UpdateType defaultUpdateType = UpdateType::Normal;
    bool defaultIndependent = false;
    Ease defaultEase = Ease::OutQuad;
    bool defaultAutoKill = true;
};

// The registry is built on the first call, so code that runs during static initialization can
// already make tweens.
TweenRegistry& TweenStatics() {
    static TweenRegistry s_Registry;
    return s_Registry;
}

void CompactTweens() {
    auto& r = TweenStatics();
    // Erasing during an update pass would shift the entries under its index and could destroy the
    // tween being stepped. The dirty flag stays set in that case, and the pass compacts when it
    // ends.
    if (!r.dirty || r.updating) return;
    // The order of the remaining tweens is kept. Only the registry's reference is dropped, so a
    // handle can still hold and query a dead tween.
    std::erase_if(r.tweens, [](const std::shared_ptr<TweenBase>& t) { return !t->active || t->IsNested(); });
    r.dirty = false;
}

void MarkDirty() { TweenStatics().dirty = true; }

// Final step of every factory: it fills in duration and defaults and then lists the tween. It runs
// before the caller has a handle, so whatever the caller sets afterwards overrides these defaults.
template <typename T>
std::shared_ptr<T> Register(std::shared_ptr<T> tween, float duration) {
    MotionLoop::EnsureInstalled();
    auto& r = TweenStatics();
    CompactTweens();
    // NaN, infinite and negative durations all become 0, so later arithmetic starts from a finite
    // length. A new sequence also enters with 0 and gets its length from what is added to it.
    tween->duration = std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f;
    tween->updateType = r.defaultUpdateType;
    tween->independentUpdate = r.defaultIndependent;
    tween->autoKill = r.defaultAutoKill;
    // OutQuad is taken here to mean that no ease was chosen. An explicit SetEase to OutQuad is
    // still honoured, because it runs after registration. Sequences keep the ease they were
    // constructed with.
    if (!tween->isSequence && tween->ease == Ease::OutQuad) tween->ease = r.defaultEase;
    r.tweens.push_back(tween);
    return tween;
}

bool IsTopLevel(const TweenBase& t) { return t.active && !t.IsNested(); }

// Runs `each` over the active top-level tweens present when it starts.
template <typename F>
int ForEachTopLevel(F&& each) {
    auto& r = TweenStatics();
    const std::size_t count = r.tweens.size();
    int touched = 0;
    // The size is checked again on each turn because a callback may shrink the list, for example
    // through Reset or another bulk control.
    for (std::size_t i = 0; i < count && i < r.tweens.size(); ++i) {
        // A copy of the pointer, not a reference: a callback may reallocate or clear the vector
        // while this tween is still in use.
        std::shared_ptr<TweenBase> t = r.tweens[i];
        if (!IsTopLevel(*t)) continue;
        if (each(t)) ++touched;
    }
    // Marked without looking at what was done, since the callable or a callback may have killed
    // something. Inside an update pass the compaction below does nothing and the flag is left for
    // the end of the pass.
    MarkDirty();
    CompactTweens();
    return touched;
}

// Returns true when the caller must stop: a nested tween is driven by its sequence, and
// controlling it alone would put the two out of step.
bool WarnIfNested(const TweenBase& t, const char* what) {
    if (!t.IsNested()) return false;
    Debug::LogWarning(std::string("Tweens: ") + what +
                      " on a tween inside a sequence is ignored; control the sequence instead.");
    return true;
}

}  // namespace

// ---------------------------------------------------------------- factories

template <typename T>
Tween Tweens::MakeValueTween(Getter<T> getter, Setter<T> setter, T endValue, float duration) {
    // Empty accessors are refused here because the tween would only call them later, during an
    // update, far from the mistake. The caller gets an empty handle, on which the setters and
    // controls do nothing.
    if (!getter || !setter) {
        Debug::LogError("Tweens: a tween needs both a getter and a setter; none was made.");
        return Tween();
    }
    auto tween = std::make_shared<ValueTweener<T>>(std::move(getter), std::move(setter), endValue);
    return Tween(Register(std::move(tween), duration));
}

// The template body exists only in this source file, so other files can link against just these
// types. A type added here also needs a line in WithValueTweener, or its relative, speed-based and
// snapping options are silently skipped.
template Tween Tweens::MakeValueTween<float>(Getter<float>, Setter<float>, float, float);
template Tween Tweens::MakeValueTween<double>(Getter<double>, Setter<double>, double, float);
template Tween Tweens::MakeValueTween<int>(Getter<int>, Setter<int>, int, float);
template Tween Tweens::MakeValueTween<Vector2>(Getter<Vector2>, Setter<Vector2>, Vector2, float);
template Tween Tweens::MakeValueTween<Vector3>(Getter<Vector3>, Setter<Vector3>, Vector3, float);
template Tween Tweens::MakeValueTween<Vector4>(Getter<Vector4>, Setter<Vector4>, Vector4, float);
template Tween Tweens::MakeValueTween<Color>(Getter<Color>, Setter<Color>, Color, float);
template Tween Tweens::MakeValueTween<Quaternion>(Getter<Quaternion>, Setter<Quaternion>, Quaternion, float);

Tween Tweens::ToAlpha(Getter<Color> getter, Setter<Color> setter, float endAlpha, float duration) {
    // The check cannot be left to MakeValueTween: the lambdas below are never empty themselves, so
    // an empty accessor inside them would pass there and fail when first called.
    if (!getter || !setter) {
        Debug::LogError("Tweens: a tween needs both a getter and a setter; none was made.");
        return Tween();
    }
    auto get = [getter] { return getter().a; };
    // The colour is read again for each write, so changes made to red, green or blue while the
    // fade runs are kept. The getter is copied into both lambdas, which is why it is not moved.
    auto set = [getter, setter](float alpha) {
        Color c = getter();
        c.a = alpha;
        setter(c);
    };
    return MakeValueTween<float>(std::move(get), std::move(set), endAlpha, duration);
}

Tween Tweens::ToRotation(Getter<Quaternion> getter, Setter<Quaternion> setter, Vector3 endValue, float duration,
                         RotateMode mode) {
    if (!getter || !setter) {
        Debug::LogError("Tweens: a tween needs both a getter and a setter; none was made.");
        return Tween();
    }
    auto tween = std::make_shared<RotationTweener>(std::move(getter), std::move(setter), endValue, mode);
    return Tween(Register(std::move(tween), duration));
}

Tween Tweens::ToPath(Getter<Vector3> getter, Setter<Vector3> setter, std::vector<Vector3> waypoints, float duration) {
    if (!getter || !setter) {
        Debug::LogError("Tweens: a tween needs both a getter and a setter; none was made.");
        return Tween();
    }
    auto tween = std::make_shared<PathTweener>(std::move(getter), std::move(setter), std::move(waypoints));
    return Tween(Register(std::move(tween), duration));
}

Tween Tweens::Punch(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 direction, float duration, int vibrato,
                    float elasticity) {
    if (!getter || !setter) {
        Debug::LogError("Tweens: a tween needs both a getter and a setter; none was made.");
        return Tween();
    }
    OscillationTweener::Path path;
    path.punch = true;
    path.direction = direction;
    // Vibrato counts swings per second, with at least two in all. Vibrato 10 over 0.5 seconds
    // gives 5 swings; over 0.1 seconds it gives 1, which is raised to 2.
    path.swings = std::max(2.0f, std::floor(static_cast<float>(std::max(vibrato, 0)) * std::max(duration, 0.0f)));
    path.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    auto tween = std::make_shared<OscillationTweener>(std::move(getter), std::move(setter), std::move(path));
    return Tween(Register(std::move(tween), duration));
}

// Works out all the jolts in advance as offsets from the starting value, so the random path is
// fixed when the tween is made. The last offset is zero, which brings the value back to where it
// was.
Tween Tweens::Shake(Getter<Vector3> getter, Setter<Vector3> setter, float duration, Vector3 strength, int vibrato,
                    float randomness, bool fadeOut, bool ignoreZAxis) {
    if (!getter || !setter) {
        Debug::LogError("Tweens: a tween needs both a getter and a setter; none was made.");
        return Tween();
    }
    OscillationTweener::Path path;
    path.punch = false;
    // Number of offsets including the closing zero, hence at least 2: one jolt and the return.
    // Vibrato 10 over 0.5 seconds gives 5, that is 4 jolts and the zero.
    const int count =
        std::max(2, static_cast<int>(static_cast<float>(std::max(vibrato, 0)) * std::max(duration, 0.0f)));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    path.waypoints.reserve(static_cast<std::size_t>(count));
    Vector3 direction = Random::onUnitSphere();
    for (int i = 0; i < count - 1; ++i) {
        if (i > 0) {
            // Turn away from the way back by a random angle about a random axis.
            const Vector3 axis = Random::onUnitSphere();
            // Starting from the opposite direction makes successive jolts cross the centre. With
            // randomness 0 the shake runs back and forth on one line; larger values let it stray
            // further from that line.
            direction = Quaternion::AngleAxis(Random::Range(-randomness, randomness), axis) * -direction;
        }
        if (ignoreZAxis) direction.z = 0.0f;
        // Dropping z can leave a zero vector, which has no direction to normalize, so the x axis
        // stands in for it.
        const Vector3 unit = direction.sqrMagnitude() > 0.0f ? direction.normalized() : Vector3::right;
        // Linear fade over the jolts: with a count of 5 the factors are 1, 0.75, 0.5 and 0.25,
        // followed by the zero offset. The division is defined because count is at least 2.
        const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
        path.waypoints.push_back(Vector3::Scale(unit, strength) * fade);
    }
    path.waypoints.push_back(Vector3::zero);
    auto tween = std::make_shared<OscillationTweener>(std::move(getter), std::move(setter), std::move(path));
    return Tween(Register(std::move(tween), duration));
}

Sequence Tweens::NewSequence() { return Sequence(Register(std::make_shared<SequenceImpl>(), 0.0f)); }

// ---------------------------------------------------------------- updates

void Tweens::Update(UpdateType type, float deltaTime, float unscaledDeltaTime) {
    auto& r = TweenStatics();
    // A callback that asks for an update, for instance through ManualUpdate, would step tweens a
    // second time in the same frame and clear the updating flag too early.
    if (r.updating) {
        Debug::LogError("Tweens: an update was asked for while tweens were updating; it is ignored.");
        return;
    }
    CompactTweens();
    r.updating = true;
    // Fixed before the loop, so a tween created by a callback gets its first step in a later pass.
    // Entries are only appended meanwhile, as compaction is blocked.
    const std::size_t count = r.tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenBase* t = r.tweens[i].get();
        if (!t->active || t->IsNested() || !t->playing || t->updateType != type) continue;
        // Tested before the step, so that the setter is not called for a target that no longer
        // exists.
        if (t->TargetDead()) {
            t->DoKill(true);
            r.dirty = true;
            continue;
        }
        // The global time scale applies to independent tweens too; independence only selects the
        // unscaled delta. With a delta of 0.02 and a scale of 0.5 the step is 0.01.
        const float step = (t->independentUpdate ? unscaledDeltaTime : deltaTime) * r.timeScale;
        // An exception from a getter, setter or callback is logged here, so the other tweens still
        // get their step and the updating flag is cleared below.
        try {
            t->Update(std::max(step, 0.0f));
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
        if (!t->active) r.dirty = true;
    }
    r.updating = false;
    CompactTweens();
}

void Tweens::ManualUpdate(float deltaTime, float unscaledDeltaTime) {
    Update(UpdateType::Manual, deltaTime, unscaledDeltaTime);
}

// ---------------------------------------------------------------- controls over many

int Tweens::KillAll(bool complete) {
    return ForEachTopLevel([complete](const std::shared_ptr<TweenBase>& t) {
        // Completion has to come first, because the tween is no longer active once killed. False
        // means that it completes without callbacks.
        if (complete) t->DoComplete(false);
        t->DoKill(true);
        return true;
    });
}

// Targets are matched by address alone. Null matches nothing, so a null target cannot kill all the
// tweens that have no target.
int Tweens::Kill(const void* target, bool complete) {
    if (target == nullptr) return 0;
    return ForEachTopLevel([target, complete](const std::shared_ptr<TweenBase>& t) {
        if (t->target != target) return false;
        if (complete) t->DoComplete(false);
        t->DoKill(true);
        return true;
    });
}

int Tweens::Complete(const void* target, bool withCallbacks) {
    if (target == nullptr) return 0;
    return ForEachTopLevel([target, withCallbacks](const std::shared_ptr<TweenBase>& t) {
        // Only tweens for which DoComplete reports success are counted, so the result can be lower
        // than the number of tweens with this target.
        return t->target == target && t->DoComplete(withCallbacks);
    });
}

// Hands back exactly the tweens this call paused, so the caller can later resume those and leave
// alone the ones that were already paused. The vector is appended to, not cleared, and may be
// null.
int Tweens::PauseAll(std::vector<Tween>* paused) {
    return ForEachTopLevel([paused](const std::shared_ptr<TweenBase>& t) {
        if (!t->playing) return false;
        t->DoPause();
        if (paused) paused->push_back(Tween(t));
        return true;
    });
}

int Tweens::PlayAll() {
    return ForEachTopLevel([](const std::shared_ptr<TweenBase>& t) {
        // Completed tweens that were kept alive are left at their end; they need a Restart or
        // Rewind rather than a Play.
        if (t->playing || t->complete) return false;
        t->DoPlay();
        return true;
    });
}

int Tweens::Pause(const void* target) {
    if (target == nullptr) return 0;
    return ForEachTopLevel([target](const std::shared_ptr<TweenBase>& t) {
        if (t->target != target || !t->playing) return false;
        t->DoPause();
        return true;
    });
}

int Tweens::Play(const void* target) {
    if (target == nullptr) return 0;
    return ForEachTopLevel([target](const std::shared_ptr<TweenBase>& t) {
        if (t->target != target || t->playing || t->complete) return false;
        t->DoPlay();
        return true;
    });
}

// Nested tweens are not considered, even if their own target matches; only the target of the
// outermost sequence counts. Without the second argument a paused tween is also reported.
bool Tweens::IsTweening(const void* target, bool alsoCheckIfIsPlaying) {
    if (target == nullptr) return false;
    for (const auto& t : TweenStatics().tweens)
        if (IsTopLevel(*t) && t->target == target && (!alsoCheckIfIsPlaying || t->playing)) return true;
    return false;
}

int Tweens::TotalActiveTweens() {
    int n = 0;
    for (const auto& t : TweenStatics().tweens)
        if (IsTopLevel(*t)) ++n;
    return n;
}

int Tweens::TotalPlayingTweens() {
    int n = 0;
    for (const auto& t : TweenStatics().tweens)
        if (IsTopLevel(*t) && t->playing) ++n;
    return n;
}

float Tweens::timeScale() { return TweenStatics().timeScale; }
void Tweens::setTimeScale(float scale) {
    // NaN and infinity fall back to 1 and negative values become 0, which gives every tween a step
    // of zero, independent ones included.
    TweenStatics().timeScale = std::isfinite(scale) ? std::max(scale, 0.0f) : 1.0f;
}
UpdateType Tweens::defaultUpdateType() { return TweenStatics().defaultUpdateType; }
bool Tweens::defaultTimeScaleIndependent() { return TweenStatics().defaultIndependent; }
void Tweens::SetDefaultUpdateType(UpdateType type, bool isIndependentUpdate) {
    TweenStatics().defaultUpdateType = type;
    TweenStatics().defaultIndependent = isIndependentUpdate;
}
Ease Tweens::defaultEaseType() { return TweenStatics().defaultEase; }
// Unset is resolved here because ApplyEase replaces Unset with this default, which must therefore
// be a real ease.
void Tweens::setDefaultEaseType(Ease ease) { TweenStatics().defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease; }
bool Tweens::defaultAutoKill() { return TweenStatics().defaultAutoKill; }
void Tweens::setDefaultAutoKill(bool autoKill) { TweenStatics().defaultAutoKill = autoKill; }

// Drops all listed tweens without completing them or running their kill callbacks. They are marked
// inactive first, since handles may outlive the list and must report them as dead.
void Tweens::Reset() {
    auto& r = TweenStatics();
    for (auto& t : r.tweens) {
        t->active = false;
        t->playing = false;
    }
    r.tweens.clear();
    r.dirty = false;
    r.updating = false;
    r.timeScale = 1.0f;
    r.defaultUpdateType = UpdateType::Normal;
    r.defaultIndependent = false;
    r.defaultEase = Ease::OutQuad;
    r.defaultAutoKill = true;
}

// ---------------------------------------------------------------- handles

bool TweenHandle::IsActive() const { return m_Impl && m_Impl->active; }

// A nested tween runs only when its outermost sequence does, so the answer is taken from the top
// of the parent chain.
bool TweenHandle::IsPlaying() const {
    if (!m_Impl || !m_Impl->active) return false;
    const TweenBase* t = m_Impl.get();
    while (t->IsNested()) t = t->parent;
    return t->playing;
}

bool TweenHandle::IsComplete() const { return m_Impl && m_Impl->complete; }
float TweenHandle::Duration(bool includeLoops) const {
    if (!m_Impl) return 0.0f;
    return includeLoops ? m_Impl->FullDuration() : m_Impl->duration;
}
float TweenHandle::Elapsed(bool includeLoops) const {
    if (!m_Impl) return 0.0f;
    // Without loops this is the position within the current loop, except that a complete tween
    // reports its full duration.
    return includeLoops ? m_Impl->ElapsedTotal() : (m_Impl->complete ? m_Impl->duration : m_Impl->position);
}
float TweenHandle::ElapsedPercentage(bool includeLoops) const {
    if (!m_Impl) return 0.0f;
    const float d = Duration(includeLoops);
    // A tween that loops forever has no total to divide by, so its progress within the current
    // loop is used: position 0.5 of a 2 second loop gives 0.25.
    if (!std::isfinite(d)) return m_Impl->duration > 0.0f ? m_Impl->position / m_Impl->duration : 0.0f;
    // A zero length tween would divide by zero, so it reports 0 until complete and 1 afterwards.
    return d > 0.0f ? std::clamp(Elapsed(includeLoops) / d, 0.0f, 1.0f) : (m_Impl->complete ? 1.0f : 0.0f);
}
int TweenHandle::CompletedLoops() const { return m_Impl ? m_Impl->CompletedLoops() : 0; }
int TweenHandle::Loops() const { return m_Impl ? m_Impl->loops : 0; }
float TweenHandle::Delay() const { return m_Impl ? m_Impl->delay : 0.0f; }
float TweenHandle::TimeScale() const { return m_Impl ? m_Impl->timeScale : 1.0f; }
const void* TweenHandle::Target() const { return m_Impl ? m_Impl->target : nullptr; }

void TweenHandle::Kill(bool complete) {
    // The nested test comes last, so an empty or dead handle returns without a warning.
    if (!m_Impl || !m_Impl->active || WarnIfNested(*m_Impl, "Kill")) return;
    auto keep = m_Impl;  // the callbacks may drop the last handle
    if (complete) keep->DoComplete(false);
    keep->DoKill(true);
    MarkDirty();
}

void TweenHandle::Complete(bool withCallbacks) {
    if (!m_Impl || !m_Impl->active || WarnIfNested(*m_Impl, "Complete")) return;
    auto keep = m_Impl;
    keep->DoComplete(withCallbacks);
    // Completing may also kill the tween, and then its registry entry has to be swept. A tween
    // that stays alive after completion keeps its entry.
    if (!keep->active) MarkDirty();
}

void TweenHandle::Pause() {
    if (!m_Impl || WarnIfNested(*m_Impl, "Pause")) return;
    auto keep = m_Impl;
    keep->DoPause();
}

void TweenHandle::Play() {
    if (!m_Impl || WarnIfNested(*m_Impl, "Play")) return;
    auto keep = m_Impl;
    keep->DoPlay();
}

// The test for nesting is left to Pause and Play, which give the warning.
void TweenHandle::TogglePause() {
    if (!m_Impl) return;
    if (m_Impl->playing)
        Pause();
    else
        Play();
}

void TweenHandle::Restart(bool includeDelay) {
    if (!m_Impl || WarnIfNested(*m_Impl, "Restart")) return;
    auto keep = m_Impl;
    keep->DoRestart(includeDelay);
}

void TweenHandle::Rewind(bool includeDelay) {
    if (!m_Impl || WarnIfNested(*m_Impl, "Rewind")) return;
    auto keep = m_Impl;
    keep->DoRewind(includeDelay);
}

void TweenHandle::Goto(float elapsed, bool andPlay) {
    if (!m_Impl || WarnIfNested(*m_Impl, "Goto")) return;
    auto keep = m_Impl;
    keep->DoGoto(elapsed, andPlay);
    if (!keep->active) MarkDirty();
}

// Enum, curve and function are alternative sources of the ease, so setting one clears the others.
// Unset takes the default as it is at this moment and does not follow later changes.
void TweenHandle::ApplyEase(Ease ease, float overshoot, float period) {
    if (!m_Impl) return;
    m_Impl->ease = ease == Ease::Unset ? TweenStatics().defaultEase : ease;
    m_Impl->overshoot = overshoot;
    m_Impl->period = period;
    m_Impl->customEase = nullptr;
    m_Impl->easeCurve.reset();
}

void TweenHandle::ApplyEaseCurve(const AnimationCurve& curve) {
    if (!m_Impl) return;
    m_Impl->ease = Ease::Custom;
    m_Impl->customEase = nullptr;
    // The tween gets its own copy, so the caller's curve need not outlive this call.
    m_Impl->easeCurve = std::make_shared<const AnimationCurve>(curve);
}

void TweenHandle::ApplyEaseFunction(EaseFunction function) {
    if (!m_Impl) return;
    if (!function) {
        Debug::LogWarning("Tweens: an empty ease function was given; the ease is unchanged.");
        return;
    }
    m_Impl->ease = Ease::Custom;
    m_Impl->easeCurve.reset();
    m_Impl->customEase = std::move(function);
}

void TweenHandle::ApplyLoops(int loops, LoopType loopType) {
    if (!m_Impl || WarnIfNested(*m_Impl, "SetLoops")) return;
    // Any negative count is stored as -1, the mark for endless looping, and 0 becomes 1: -5 gives
    // -1, 0 gives 1 and 3 stays 3.
    m_Impl->loops = loops < 0 ? -1 : std::max(loops, 1);
    m_Impl->loopType = loopType;
}

void TweenHandle::ApplyDelay(float delay) {
    if (!m_Impl || WarnIfNested(*m_Impl, "SetDelay")) return;
    if (m_Impl->started) {
        Debug::LogWarning("Tweens: SetDelay on a tween that has started is ignored.");
        return;
    }
    // NaN, infinite and negative delays become 0. The completion flag is cleared along with the
    // change, as it described the previous delay.
    m_Impl->delay = std::isfinite(delay) ? std::max(delay, 0.0f) : 0.0f;
    m_Impl->delayComplete = false;
}

// Tweens::Update reads these two settings on top-level tweens only, so inside a sequence it is the
// sequence's own values that decide.
void TweenHandle::ApplyUpdate(UpdateType type, bool isIndependentUpdate) {
    if (!m_Impl) return;
    m_Impl->updateType = type;
    m_Impl->independentUpdate = isIndependentUpdate;
}

void TweenHandle::ApplyIndependentUpdate(bool isIndependentUpdate) {
    if (m_Impl) m_Impl->independentUpdate = isIndependentUpdate;
}

void TweenHandle::ApplyAutoKill(bool autoKill) {
    if (m_Impl) m_Impl->autoKill = autoKill;
}

void TweenHandle::ApplyTimeScale(float timeScale) {
    if (m_Impl) m_Impl->timeScale = std::isfinite(timeScale) ? std::max(timeScale, 0.0f) : 1.0f;
}

// The pointer serves purely as an identity for lookups. The anchor of an earlier object target is
// dropped, so that target and anchor never refer to different things.
void TweenHandle::ApplyTarget(const void* target) {
    if (!m_Impl) return;
    m_Impl->target = target;
    m_Impl->targetAnchor.reset();
}

// Keeps the object's anchor next to its address. The stored address is that of the Object base, so
// a lookup must pass the same address; with multiple inheritance a pointer to the derived type may
// differ.
void TweenHandle::ApplyTargetObject(const Object* target) {
    if (!m_Impl) return;
    m_Impl->target = target;
    m_Impl->targetAnchor = target ? target->Anchor() : nullptr;
}

// Each hook holds one callback: a new one replaces the old, and an empty one removes it.
void TweenHandle::ApplyCallback(Hook hook, TweenCallback callback) {
    if (!m_Impl) return;
    switch (hook) {
        case Hook::Start:
            m_Impl->onStart = std::move(callback);
            break;
        case Hook::Play:
            m_Impl->onPlay = std::move(callback);
            break;
        case Hook::Pause:
            m_Impl->onPause = std::move(callback);
            break;
        case Hook::Update:
            m_Impl->onUpdate = std::move(callback);
            break;
        case Hook::StepComplete:
            m_Impl->onStepComplete = std::move(callback);
            break;
        case Hook::Complete:
            m_Impl->onComplete = std::move(callback);
            break;
        case Hook::Kill:
            m_Impl->onKill = std::move(callback);
            break;
        case Hook::Rewind:
            m_Impl->onRewind = std::move(callback);
            break;
    }
}

// ---------------------------------------------------------------- tween options

namespace {
// Finds the concrete value type by trying each cast in turn and calls f on the match; f must
// accept them all, hence the generic lambdas. The result of f is discarded by the comma.
// Sequences, paths, rotations and oscillations match nothing and give false.
template <typename F>
bool WithValueTweener(TweenBase* t, F&& f) {
    if (auto* v = dynamic_cast<ValueTweener<float>*>(t)) return f(*v), true;
    if (auto* v = dynamic_cast<ValueTweener<double>*>(t)) return f(*v), true;
    if (auto* v = dynamic_cast<ValueTweener<int>*>(t)) return f(*v), true;
    if (auto* v = dynamic_cast<ValueTweener<Vector2>*>(t)) return f(*v), true;
    if (auto* v = dynamic_cast<ValueTweener<Vector3>*>(t)) return f(*v), true;
    if (auto* v = dynamic_cast<ValueTweener<Vector4>*>(t)) return f(*v), true;
    if (auto* v = dynamic_cast<ValueTweener<Color>*>(t)) return f(*v), true;
    if (auto* v = dynamic_cast<ValueTweener<Quaternion>*>(t)) return f(*v), true;
    return false;
}

bool CheckNotStarted(const TweenBase& t, const char* what) {
    if (!t.started) return true;
    Debug::LogWarning(std::string("Tweens: ") + what + " on a tween that has started is ignored.");
    return false;
}
}  // namespace

// Applies to rotation and value tweens; on other kinds it has no effect and gives no warning. It
// must be set before the start, as must SetSpeedBased.
Tween Tween::SetRelative(bool relative) {
    if (!m_Impl || !CheckNotStarted(*m_Impl, "SetRelative")) return *this;
    if (auto* r = dynamic_cast<RotationTweener*>(m_Impl.get()))
        r->relative = relative;
    else
        WithValueTweener(m_Impl.get(), [relative](auto& v) { v.relative = relative; });
    return *this;
}

Tween Tween::SetSpeedBased(bool speedBased) {
    if (!m_Impl || !CheckNotStarted(*m_Impl, "SetSpeedBased")) return *this;
    // A sequence places its tweens by their duration, which a speed-based tween does not have
    // fixed in advance.
    if (m_Impl->IsNested()) {
        Debug::LogWarning("Tweens: speed-based tweens are not allowed inside a sequence; the setting is ignored.");
        return *this;
    }
    if (auto* r = dynamic_cast<RotationTweener*>(m_Impl.get()))
        r->speedBased = speedBased;
    else
        WithValueTweener(m_Impl.get(), [speedBased](auto& v) { v.speedBased = speedBased; });
    return *this;
}

// Allowed after the start too, unlike the two options above. Rotations, paths and sequences ignore
// it.
Tween Tween::SetSnapping(bool snapping) {
    if (!m_Impl) return *this;
    if (auto* o = dynamic_cast<OscillationTweener*>(m_Impl.get()))
        o->snapping = snapping;
    else
        WithValueTweener(m_Impl.get(), [snapping](auto& v) { v.snapping = snapping; });
    return *this;
}

// ---------------------------------------------------------------- sequences

SequenceImpl* Sequence::Impl() const { return static_cast<SequenceImpl*>(m_Impl.get()); }

namespace {
// Common gate for adding a tween. Marking the registry here, before the insertion, works because
// it only sets a flag: the sweep happens later, when the tween is already nested.
bool Prepare(SequenceImpl* seq, const std::shared_ptr<TweenBase>& impl) {
    if (seq == nullptr) {
        Debug::LogError("Tweens: the sequence handle is empty; nothing was added.");
        return false;
    }
    if (!seq->CanAdd(impl.get())) return false;
    // The nested tween stops being a top-level one.
    MarkDirty();
    return true;
}
}  // namespace

Sequence Sequence::Append(const Tween& tween) {
    if (Prepare(Impl(), tween.m_Impl)) Impl()->InsertTween(Impl()->duration, tween.m_Impl);
    return *this;
}

// The existing content is moved back first and the tween is then put at 0; in the other order the
// new tween would be shifted as well.
Sequence Sequence::Prepend(const Tween& tween) {
    if (Prepare(Impl(), tween.m_Impl)) {
        const float length = tween.m_Impl->delay + tween.m_Impl->FullDuration();
        // An endless tween has an infinite full length, by which nothing can be shifted, so a
        // single loop is used: delay 0.5 and duration 2 shift the rest by 2.5.
        Impl()->ShiftAll(std::isfinite(length) ? length : tween.m_Impl->delay + tween.m_Impl->duration);
        Impl()->InsertTween(0.0f, tween.m_Impl);
    }
    return *this;
}

// Starts the tween together with the one inserted last rather than at the end of the sequence.
Sequence Sequence::Join(const Tween& tween) {
    if (Prepare(Impl(), tween.m_Impl)) Impl()->InsertTween(Impl()->lastTweenInsertTime, tween.m_Impl);
    return *this;
}

Sequence Sequence::Insert(float atTime, const Tween& tween) {
    if (Prepare(Impl(), tween.m_Impl)) Impl()->InsertTween(atTime, tween.m_Impl);
    return *this;
}

Sequence Sequence::AppendInterval(float interval) {
    // Only the length grows, so the next Append starts after the gap, while a Join still lines up
    // with the last inserted tween. Zero, negative and NaN intervals fail the comparison and
    // change nothing.
    if (Impl() && Impl()->CanChange() && interval > 0.0f) Impl()->duration += interval;
    return *this;
}

Sequence Sequence::PrependInterval(float interval) {
    if (Impl() && Impl()->CanChange() && interval > 0.0f) Impl()->ShiftAll(interval);
    return *this;
}

Sequence Sequence::AppendCallback(TweenCallback callback) {
    // The callback sits at the current end, so a tween appended next starts at that same time.
    if (Impl() && Impl()->CanChange()) Impl()->InsertCallbackAt(Impl()->duration, std::move(callback));
    return *this;
}

Sequence Sequence::PrependCallback(TweenCallback callback) {
    if (Impl() && Impl()->CanChange()) Impl()->InsertCallbackAt(0.0f, std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float atTime, TweenCallback callback) {
    if (Impl() && Impl()->CanChange()) Impl()->InsertCallbackAt(atTime, std::move(callback));
    return *this;
}

}  // namespace Engine::Tweening
