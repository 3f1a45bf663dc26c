// Scales its subject (a transform) to a target local scale. A subject that
// is not a transform raises Started and never completes.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "framework/meta/ui/transitions/TransitionAsset.h"

namespace Tamsel::UI {

class ScaleTransitionAsset : public TransitionAsset {
public:
    ~ScaleTransitionAsset() override;

    void StartTransition() override;
    void StopTransition() override;
    /// Completes at once: the subject reaches the target scale.
    void CompleteTransition() override;

    void SetTarget(Engine::Vector3 target) { _target = target; }
    void SetEaseType(Engine::Tweening::Ease ease) { _easeType = ease; }

    static void DescribeFields(Engine::FieldTable<ScaleTransitionAsset>& f);

protected:
    void OnDisable() override;

private:
    void OnTweenCompleted();

    Engine::Tweening::Ease _easeType = Engine::Tweening::Ease::Unset;
    Engine::Vector3 _target{1.0f, 1.0f, 1.0f};
    Engine::Tweening::Tween _tweener;
    bool _isCompletingEarly = false;
};

}  // namespace Tamsel::UI
