// The tweening library's entry points: making tweens and sequences, updating
// them, and controls over all tweens at once. Tweens of the Normal and Late
// update types advance with the engine's frame (scaled time, or unscaled for
// independent ones); Manual tweens advance only when their owner calls
// `ManualUpdate` with its own frame time, so they stand still when it stops.
//
// A new tween plays at once: the first update that runs after its creation
// captures its start value and advances it by that update's frame time.
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/motion/Tween.h"

namespace Engine::Tweening {

template <typename T>
using Getter = std::function<T()>;
template <typename T>
using Setter = std::function<void(T)>;

/// The value types `Tweens::To` animates.
template <typename T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, int> ||
    std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> ||
    std::is_same_v<T, Color> || std::is_same_v<T, Quaternion>;

class Tweens {
public:
    Tweens() = delete;

    /// A tween of a value from where it is at the start to `endValue` over
    /// `duration` seconds. Quaternions take the shortest spherical path.
    template <TweenValue T>
    static Tween To(std::type_identity_t<Getter<T>> getter, std::type_identity_t<Setter<T>> setter, T endValue,
                    float duration) {
        return MakeValueTween<T>(std::move(getter), std::move(setter), endValue, duration);
    }
    /// A tween of a colour's alpha only.
    static Tween ToAlpha(Getter<Color> getter, Setter<Color> setter, float endAlpha, float duration);
    /// A rotation through Euler angles (or added angles, by mode).
    static Tween ToRotation(Getter<Quaternion> getter, Setter<Quaternion> setter, Vector3 endValue, float duration,
                            RotateMode mode = RotateMode::Fast);
    /// A swing away along `direction` and back, `vibrato` half swings a second,
    /// each swing back reaching `elasticity` (0..1) of the way out. Ends at the
    /// start value.
    static Tween Punch(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 direction, float duration,
                       int vibrato = 10, float elasticity = 1.0f);
    /// Random jolts of up to `strength` per axis, `vibrato` a second, each
    /// turning away from the reverse of the last by up to `randomness` degrees
    /// (0..180); fading out makes them smaller towards the end. Ends at the
    /// start value. The jolts are drawn from the engine's random source.
    static Tween Shake(Getter<Vector3> getter, Setter<Vector3> setter, float duration, Vector3 strength,
                       int vibrato = 10, float randomness = 90.0f, bool fadeOut = true, bool ignoreZAxis = false);
    /// A move from where the value is at the start through `waypoints` in
    /// order, along straight segments at an even speed over `duration`; the
    /// ease applies to the whole path.
    static Tween ToPath(Getter<Vector3> getter, Setter<Vector3> setter, std::vector<Vector3> waypoints, float duration);
    /// An empty sequence.
    static Sequence NewSequence();

    /// Advances every playing tween of the update type: scaled ones by
    /// `deltaTime`, independent ones by `unscaledDeltaTime` (both multiplied by
    /// the library's time scale). Tweens made during the update wait for the next.
    static void Update(UpdateType type, float deltaTime, float unscaledDeltaTime);
    /// `Update(UpdateType::Manual, ...)`.
    static void ManualUpdate(float deltaTime, float unscaledDeltaTime);

    /// Kills every tween; returns how many.
    static int KillAll(bool complete = false);
    /// Kills the tweens whose target is `target` (tweens inside sequences are
    /// not looked at); returns how many.
    static int Kill(const void* target, bool complete = false);
    /// Completes the tweens of the target; returns how many.
    static int Complete(const void* target, bool withCallbacks = false);
    /// Pauses every playing tween; returns how many. The tweens this call
    /// paused are added to `paused` when given, so that a caller (the global
    /// pause) can resume exactly those and leave tweens paused by others alone.
    static int PauseAll(std::vector<Tween>* paused = nullptr);
    /// Plays every paused tween (also those paused one by one); returns how many.
    static int PlayAll();
    static int Pause(const void* target);
    static int Play(const void* target);
    /// Whether an active tween has this target (and is playing, when asked).
    static bool IsTweening(const void* target, bool alsoCheckIfIsPlaying = false);
    static int TotalActiveTweens();
    static int TotalPlayingTweens();

    /// Multiplies every tween's time (negative counts as 0).
    static float timeScale();
    static void setTimeScale(float scale);
    /// Settings that new tweens take.
    static UpdateType defaultUpdateType();
    static bool defaultTimeScaleIndependent();
    static void SetDefaultUpdateType(UpdateType type, bool isIndependentUpdate = false);
    static Ease defaultEaseType();
    static void setDefaultEaseType(Ease ease);
    static bool defaultAutoKill();
    static void setDefaultAutoKill(bool autoKill);

    /// Forgets every tween without running any callback and restores the
    /// defaults (the engine's reset runs this).
    static void Reset();

private:
    template <typename T>
    static Tween MakeValueTween(Getter<T> getter, Setter<T> setter, T endValue, float duration);
};

extern template Tween Tweens::MakeValueTween<float>(Getter<float>, Setter<float>, float, float);
extern template Tween Tweens::MakeValueTween<double>(Getter<double>, Setter<double>, double, float);
extern template Tween Tweens::MakeValueTween<int>(Getter<int>, Setter<int>, int, float);
extern template Tween Tweens::MakeValueTween<Vector2>(Getter<Vector2>, Setter<Vector2>, Vector2, float);
extern template Tween Tweens::MakeValueTween<Vector3>(Getter<Vector3>, Setter<Vector3>, Vector3, float);
extern template Tween Tweens::MakeValueTween<Vector4>(Getter<Vector4>, Setter<Vector4>, Vector4, float);
extern template Tween Tweens::MakeValueTween<Color>(Getter<Color>, Setter<Color>, Color, float);
extern template Tween Tweens::MakeValueTween<Quaternion>(Getter<Quaternion>, Setter<Quaternion>, Quaternion, float);

}  // namespace Engine::Tweening
