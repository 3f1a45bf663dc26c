// Moves its subject from where it is to a target position (or by an offset,
// when relative): a UI rectangle by its anchored position, any other
// transform by its local position. A subject that is neither still runs the
// animation and completes without moving anything.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "framework/meta/ui/transitions/TransitionAsset.h"

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

namespace Tamsel::UI {

class MoveTransitionAsset : public TransitionAsset {
public:
    ~MoveTransitionAsset() override;

    void StartTransition() override;
    void StopTransition() override;
    /// Completes at once; the subject is let go first, so it stays where it is.
    void CompleteTransition() override;

    void SetTarget(Engine::Vector3 target, bool isRelative) {
        _target = target;
        _isRelative = isRelative;
    }
    void SetEaseType(Engine::Tweening::Ease ease) { _easeType = ease; }

    static void DescribeFields(Engine::FieldTable<MoveTransitionAsset>& f);

protected:
    void OnDisable() override;

private:
    void UpdatePosition(float ratio);
    void OnTweenCompleted();
    void Forget();

    Engine::Tweening::Ease _easeType = Engine::Tweening::Ease::Unset;
    bool _isRelative = false;
    Engine::Vector3 _target;
    Engine::Tweening::Tween _tweener;
    Engine::Vector3 _initialPosition;
    Engine::Vector3 _targetPosition;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::Transform> _transform;
    bool _isCompletingEarly = false;
};

}  // namespace Tamsel::UI
