/*
 * Runs a single scale tween on a transform, from its current scale to the target. A natural end
 * and an early completion meet in CompleteTransition, which raises Completed once, while a stop
 * just drops the tween and raises Stopped.
 */
#include "framework/meta/ui/transitions/ScaleTransitionAsset.h"

#include <utility>

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"

namespace Tamsel::UI {

ScaleTransitionAsset::~ScaleTransitionAsset() { _tweener.Kill(false); }

void ScaleTransitionAsset::OnDisable() {
    // Killed because its callback captures a raw this.
    _tweener.Kill(false);
    _tweener = {};
    TransitionAsset::OnDisable();
}

void ScaleTransitionAsset::StartTransition() {
    _tweener.Kill(false);  // one animation per subject
    _tweener = {};
    if (auto* transform = dynamic_cast<Engine::Transform*>(Subject())) {
        _tweener = Engine::Tweening::DOScale(transform, _target, Duration())
                       .OnComplete([this] { OnTweenCompleted(); })
                       .SetDelay(Delay());
        if (_easeType != Engine::Tweening::Ease::Unset) _tweener.SetEase(_easeType);
    }
    OnStarted();
}

void ScaleTransitionAsset::OnTweenCompleted() {
    if (_isCompletingEarly) return;  // CompleteTransition reports it
    // Emptied so that CompleteTransition does not try to complete a tween that has just ended.
    _tweener = {};
    CompleteTransition();
}

void ScaleTransitionAsset::StopTransition() {
    // Killed without completing, so the subject keeps the scale it had reached.
    _tweener.Kill(false);
    _tweener = {};
    OnStopped();
}

void ScaleTransitionAsset::CompleteTransition() {
    // The handle is moved out first, leaving the member empty while callbacks run. With no active
    // tween, this step is skipped and Completed is still raised.
    if (Engine::Tweening::Tween running = std::exchange(_tweener, {}); running.IsActive()) {
        _isCompletingEarly = true;
        running.Complete(true);
        _isCompletingEarly = false;
    }
    OnCompleted();
}

void ScaleTransitionAsset::DescribeFields(Engine::FieldTable<ScaleTransitionAsset>& f) {
    f.Text("_easeType", &ScaleTransitionAsset::_easeType, &TransitionAsset::EaseToText, &TransitionAsset::EaseFromText);
    f.Field("_target", &ScaleTransitionAsset::_target);
}

}  // namespace Tamsel::UI
