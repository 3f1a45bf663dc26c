/*
 * Plays a repeated grow-and-shrink on a transform as one looping sequence. Starting remembers the
 * current scale, which serves both as the shrink's end and as the value put back later. The
 * sequence's natural end goes through CompleteTransition, the same path as an early completion,
 * and a flag keeps a forced end from being reported twice.
 */
#include "framework/meta/ui/transitions/PulseTransitionAsset.h"

#include <utility>

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"

namespace Tamsel::UI {

PulseTransitionAsset::~PulseTransitionAsset() { _sequence.Kill(false); }

void PulseTransitionAsset::OnDisable() {
    // The completion callback captures a raw this, so the sequence is killed before the asset is
    // disabled.
    _sequence.Kill(false);
    _sequence = {};
    TransitionAsset::OnDisable();
}

void PulseTransitionAsset::StartTransition() {
    _sequence.Kill(false);  // one animation per subject
    _sequence = {};
    if (auto* transform = dynamic_cast<Engine::Transform*>(Subject())) {
        _initialScale = transform->localScale();
        using Engine::Tweening::Tweens;
        // Duration is the length of each half, not of the whole pulse: with 0.2 s, a 0.5 s
        // interval and a count of 3, one pulse takes 0.9 s and the run 2.7 s, delay aside.
        _sequence = Tweens::NewSequence()
                        .Append(Engine::Tweening::DOScale(transform, _target, Duration()))
                        .Append(Engine::Tweening::DOScale(transform, _initialScale, Duration()))
                        .AppendInterval(_pulseInterval)
                        .OnComplete([this] { OnSequenceCompleted(); })
                        .SetDelay(Delay())
                        .SetLoops(_pulseCount, Engine::Tweening::LoopType::Restart);
        if (_easeType != Engine::Tweening::Ease::Unset) _sequence.SetEase(_easeType);
    }
    OnStarted();
}

void PulseTransitionAsset::RestoreScale() {
    // Acts on the present subject, so the subject must stay the same from start until stop or
    // completion; otherwise another object receives this scale.
    if (auto* transform = dynamic_cast<Engine::Transform*>(Subject())) transform->setLocalScale(_initialScale);
}

void PulseTransitionAsset::OnSequenceCompleted() {
    if (_isCompletingEarly) return;  // the caller reports it
    _sequence = {};
    CompleteTransition();
}

void PulseTransitionAsset::StopTransition() {
    if (Engine::Tweening::Sequence running = std::exchange(_sequence, {}); running.IsActive()) {
        // Kill(true) finishes the sequence on its way out; without the flag its callback would
        // raise Completed for a run that was stopped.
        _isCompletingEarly = true;
        running.Kill(true);
        _isCompletingEarly = false;
    }
    RestoreScale();
    OnStopped();
}

void PulseTransitionAsset::CompleteTransition() {
    if (Engine::Tweening::Sequence running = std::exchange(_sequence, {}); running.IsActive()) {
        _isCompletingEarly = true;
        running.Complete(true);
        _isCompletingEarly = false;
    }
    // Comes after the forced finish, which may write scales of its own.
    RestoreScale();
    OnCompleted();
}

void PulseTransitionAsset::DescribeFields(Engine::FieldTable<PulseTransitionAsset>& f) {
    f.Text("_easeType", &PulseTransitionAsset::_easeType, &TransitionAsset::EaseToText, &TransitionAsset::EaseFromText);
    f.Field("_target", &PulseTransitionAsset::_target);
    f.Field("_pulseCount", &PulseTransitionAsset::_pulseCount);
    f.Field("_pulseInterval", &PulseTransitionAsset::_pulseInterval);
}

}  // namespace Tamsel::UI
