#include "framework/flow_ui/animations/AnimatorBehaviour.h"

#include <algorithm>
#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"

namespace Tamsel::Animations {

bool AnimatorBehaviour::IdEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

void AnimatorBehaviour::OnStateEnter(Engine::Animator& /*animator*/, const Engine::AnimatorStateInfo& stateInfo,
                                     int /*layerIndex*/) {
    _iteration = 0;
    // The fraction of the entry time: a state entered past its first pass
    // does not count as looped at its first update.
    const float t = stateInfo.normalizedTime;
    _previousNormalizedTime = std::isfinite(t) ? t - std::trunc(t) : 0.0f;
}

void AnimatorBehaviour::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                      int layerIndex) {
    const float t = stateInfo.normalizedTime;
    if (!std::isfinite(t)) return;
    // Whole passes, kept inside the range of an int however long the state plays.
    _iteration = static_cast<int>(std::clamp(std::trunc(t), -2.0e9f, 2.0e9f));
    const float fraction = t - static_cast<float>(_iteration);
    if (stateInfo.loop && fraction < _previousNormalizedTime) {
        _stateEventArgs.Set(&animator, layerIndex, stateInfo);
        OnLooped();
    }
    _previousNormalizedTime = fraction;
}

void AnimatorBehaviour::OnLooped() {
    if (!Looped.Empty()) Looped.Invoke(this, &_stateEventArgs);
}

void AnimatorBehaviour::DescribeFields(Engine::FieldTable<AnimatorBehaviour>& f) {
    f.Field("_id", &AnimatorBehaviour::_id);
}

}  // namespace Tamsel::Animations
