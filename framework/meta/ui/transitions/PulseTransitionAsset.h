// Pulses its subject (a transform): grows it to a target scale, shrinks it
// back to where it started and pauses, a set number of times. Stopping or
// completing puts the subject back at its first scale. A subject that is
// not a transform raises Started and never completes.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "framework/meta/ui/transitions/TransitionAsset.h"

namespace Engine {
class Transform;
}

namespace Tamsel::UI {

class PulseTransitionAsset : public TransitionAsset {
public:
    ~PulseTransitionAsset() override;

    void StartTransition() override;
    void StopTransition() override;
    void CompleteTransition() override;

    void SetPulse(Engine::Vector3 target, int pulseCount, float pulseInterval) {
        _target = target;
        _pulseCount = pulseCount;
        _pulseInterval = pulseInterval;
    }
    void SetEaseType(Engine::Tweening::Ease ease) { _easeType = ease; }

    static void DescribeFields(Engine::FieldTable<PulseTransitionAsset>& f);

protected:
    void OnDisable() override;

private:
    void OnSequenceCompleted();
    void RestoreScale();

    Engine::Tweening::Ease _easeType = Engine::Tweening::Ease::Unset;
    Engine::Vector3 _target{1.0f, 1.0f, 1.0f};
    int _pulseCount = 1;
    float _pulseInterval = 0.0f;
    Engine::Tweening::Sequence _sequence;
    Engine::Vector3 _initialScale{1.0f, 1.0f, 1.0f};
    bool _isCompletingEarly = false;
};

}  // namespace Tamsel::UI
