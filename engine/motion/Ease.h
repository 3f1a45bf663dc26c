// Easing curves: how a tween's progress maps to its value. Every ease maps
// elapsed time over a duration to a fraction that is 0 at the start and 1 at
// the end (back and elastic eases overshoot in between). The functions are
// usable on their own, without a tween, by code that eases its own values.
#pragma once

#include <functional>
#include <string_view>

namespace Engine {
class AnimationCurve;
}

namespace Engine::Tweening {

// X(name): every ease in declaration order; the names are the values' texts.
#define ENGINE_TWEEN_EASES(X) \
    X(Unset)                  \
    X(Linear)                 \
    X(InSine)                 \
    X(OutSine)                \
    X(InOutSine)              \
    X(InQuad)                 \
    X(OutQuad)                \
    X(InOutQuad)              \
    X(InCubic)                \
    X(OutCubic)               \
    X(InOutCubic)             \
    X(InQuart)                \
    X(OutQuart)               \
    X(InOutQuart)             \
    X(InQuint)                \
    X(OutQuint)               \
    X(InOutQuint)             \
    X(InExpo)                 \
    X(OutExpo)                \
    X(InOutExpo)              \
    X(InCirc)                 \
    X(OutCirc)                \
    X(InOutCirc)              \
    X(InElastic)              \
    X(OutElastic)             \
    X(InOutElastic)           \
    X(InBack)                 \
    X(OutBack)                \
    X(InOutBack)              \
    X(InBounce)               \
    X(OutBounce)              \
    X(InOutBounce)            \
    X(Custom)

enum class Ease {
#define ENGINE_TWEEN_EASE_VALUE(name) name,
    ENGINE_TWEEN_EASES(ENGINE_TWEEN_EASE_VALUE)
#undef ENGINE_TWEEN_EASE_VALUE
};

/// The ease's name ("OutQuad"); "Unset" for a value outside the list.
const char* ToString(Ease ease);
/// Reads an ease by name or by its index in the list; false (and `out`
/// untouched) when the text names none.
bool TryParseEase(std::string_view text, Ease& out);

/// A caller's own ease: elapsed time, duration, overshoot or amplitude, period.
using EaseFunction = std::function<float(float time, float duration, float overshootOrAmplitude, float period)>;

class Easing {
public:
    /// Overshoot of the back eases (about 10 %), also the elastic amplitude.
    static constexpr float DefaultOvershoot = 1.70158f;
    /// 0 lets the elastic eases pick their period from the duration (0.3 of it;
    /// 0.45 for in-out).
    static constexpr float DefaultPeriod = 0.0f;

    /// The eased fraction at `time` of `duration`. Time is clamped to
    /// [0, duration]; a duration of 0 or less gives the end (1). `Unset` and
    /// `Custom` evaluate as the library's default ease, `OutQuad`.
    /// Back eases read `overshootOrAmplitude` as their overshoot, elastic eases
    /// as their amplitude (below 1 counts as 1).
    static float Evaluate(Ease ease, float time, float duration, float overshootOrAmplitude = DefaultOvershoot,
                          float period = DefaultPeriod);
    /// The same with time already a fraction of 1.
    static float Evaluate(Ease ease, float t) { return Evaluate(ease, t, 1.0f); }
    /// A curve used as an ease: its value at the fraction of the duration
    /// (curves are expected to run over [0, 1] in time).
    static float Evaluate(const AnimationCurve& curve, float time, float duration);
};

}  // namespace Engine::Tweening
