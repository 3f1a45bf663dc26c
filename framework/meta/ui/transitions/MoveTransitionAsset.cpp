/*
 * Animates a subject's position through a tween that runs a plain ratio from 0 to 1. Starting
 * captures the subject's kind, its present position and the end point, and each tween step
 * interpolates between the two. Stopping and completing both let go of the captured transform
 * before they touch the tween, then raise their event.
 */
#include "framework/meta/ui/transitions/MoveTransitionAsset.h"

#include <typeinfo>
#include <utility>

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Tamsel::UI {

// The tween's callbacks capture a raw this, so it must not outlive the asset.
MoveTransitionAsset::~MoveTransitionAsset() { _tweener.Kill(false); }

void MoveTransitionAsset::OnDisable() {
    _tweener.Kill(false);
    _tweener = {};
    Forget();
    _subject = nullptr;
    TransitionAsset::OnDisable();
}

// With both references cleared, a late UpdatePosition has nothing to move.
void MoveTransitionAsset::Forget() {
    _initialPosition = _targetPosition = Engine::Vector3::zero;
    _rectTransform = nullptr;
    _transform = nullptr;
}

void MoveTransitionAsset::StartTransition() {
    _tweener.Kill(false);  // one animation per subject
    Engine::Object* subject = Subject();
    // An exact type match: a class derived from RectTransform fails it and is moved by local
    // position if it is a Transform. The null test must come first, as typeid of a null
    // dereference throws.
    _rectTransform = subject != nullptr && typeid(*subject) == typeid(Engine::RectTransform)
                         ? static_cast<Engine::RectTransform*>(subject)
                         : nullptr;
    _transform = dynamic_cast<Engine::Transform*>(subject);
    if (Engine::RectTransform* rect = _rectTransform.get()) {
        _initialPosition = rect->anchoredPosition3D();
    } else if (Engine::Transform* transform = _transform.get()) {
        _initialPosition = transform->localPosition();
    }
    // From x = 10 with a target of x = 5, a relative move ends at 15 and an absolute one at 5.
    _targetPosition = _isRelative ? _initialPosition + _target : _target;
    float progress = 0.0f;
    _tweener = Engine::Tweening::Tweens::To<float>([progress] { return progress; },
                                                   [this](float value) { UpdatePosition(value); }, 1.0f, Duration())
                   .OnComplete([this] { OnTweenCompleted(); })
                   .SetDelay(Delay());
    // Unset keeps the tween's own default ease.
    if (_easeType != Engine::Tweening::Ease::Unset) _tweener.SetEase(_easeType);
    OnStarted();
}

void MoveTransitionAsset::UpdatePosition(float ratio) {
    const float t = Engine::Mathf::Clamp01(ratio);
    // Moving from 10 to 15, a ratio of 0.4 gives 10 + 5 * 0.4 = 12.
    const Engine::Vector3 position = _initialPosition + (_targetPosition - _initialPosition) * t;
    if (Engine::RectTransform* rect = _rectTransform.get()) {
        rect->setAnchoredPosition3D(position);
    } else if (Engine::Transform* transform = _transform.get()) {
        transform->setLocalPosition(position);
    }
}

void MoveTransitionAsset::OnTweenCompleted() {
    if (_isCompletingEarly) return;  // CompleteTransition reports it
    // The finished tween is dropped first, so CompleteTransition finds nothing running and goes
    // straight to raising Completed.
    _tweener = {};
    CompleteTransition();
}

void MoveTransitionAsset::StopTransition() {
    Forget();
    _tweener.Kill(false);
    _tweener = {};
    OnStopped();
}

void MoveTransitionAsset::CompleteTransition() {
    // Must precede Complete, whose last update would otherwise throw the subject to the target.
    Forget();
    if (Engine::Tweening::Tween running = std::exchange(_tweener, {}); running.IsActive()) {
        // Complete calls OnTweenCompleted from inside; the flag makes it return, so Completed is
        // raised once, below.
        _isCompletingEarly = true;
        running.Complete(true);
        _isCompletingEarly = false;
    }
    OnCompleted();
}

void MoveTransitionAsset::DescribeFields(Engine::FieldTable<MoveTransitionAsset>& f) {
    f.Text("_easeType", &MoveTransitionAsset::_easeType, &TransitionAsset::EaseToText, &TransitionAsset::EaseFromText);
    f.Field("_isRelative", &MoveTransitionAsset::_isRelative);
    f.Field("_target", &MoveTransitionAsset::_target);
}

}  // namespace Tamsel::UI
