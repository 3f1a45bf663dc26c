// Ready-made tweens of transforms, and of colours and floats reached through
// a getter and a setter (material colours, sprite alphas, fields). Transform
// tweens have the transform as target, so `DOKill(transform)` or
// `Tweens::Kill(transform)` stops them, and they end by themselves when the
// transform is destroyed. A null transform makes no tween (an empty handle).
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "engine/motion/Tweens.h"

namespace Engine {
class Transform;
}

namespace Engine::Tweening {

// World and local position, whole or one axis.
Tween DOMove(Transform* transform, Vector3 endValue, float duration, bool snapping = false);
Tween DOMoveX(Transform* transform, float endValue, float duration, bool snapping = false);
Tween DOMoveY(Transform* transform, float endValue, float duration, bool snapping = false);
Tween DOMoveZ(Transform* transform, float endValue, float duration, bool snapping = false);
Tween DOLocalMove(Transform* transform, Vector3 endValue, float duration, bool snapping = false);
Tween DOLocalMoveX(Transform* transform, float endValue, float duration, bool snapping = false);
Tween DOLocalMoveY(Transform* transform, float endValue, float duration, bool snapping = false);
Tween DOLocalMoveZ(Transform* transform, float endValue, float duration, bool snapping = false);

// World and local position through waypoints (straight segments, one ease
// over the whole path), starting where the transform is.
Tween DOPath(Transform* transform, std::vector<Vector3> waypoints, float duration);
Tween DOLocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration);

// Rotation to Euler angles (Fast: the shortest way per axis) or by added angles.
Tween DORotate(Transform* transform, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* transform, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
// Rotation to a quaternion along the shortest arc.
Tween DORotateQuaternion(Transform* transform, Quaternion endValue, float duration);
Tween DOLocalRotateQuaternion(Transform* transform, Quaternion endValue, float duration);

// Local scale.
Tween DOScale(Transform* transform, Vector3 endValue, float duration);
Tween DOScale(Transform* transform, float endValue, float duration);
Tween DOScaleX(Transform* transform, float endValue, float duration);
Tween DOScaleY(Transform* transform, float endValue, float duration);
Tween DOScaleZ(Transform* transform, float endValue, float duration);

// Punches: a swing of the local value along `punch` and back to where it was.
Tween DOPunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f,
                      bool snapping = false);
Tween DOPunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween DOPunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

// Shakes: random jolts of the local value that end where it was.
Tween DOShakePosition(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tween DOShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tween DOShakeRotation(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                   bool fadeOut = true);

// Every tween whose target is the transform.
int DOKill(Transform* transform, bool complete = false);
int DOComplete(Transform* transform, bool withCallbacks = false);
int DOPause(Transform* transform);
int DOPlay(Transform* transform);

// Colours and floats of any owner (a material property, a sprite, a field).
Tween DOColor(Getter<Color> getter, Setter<Color> setter, Color endValue, float duration);
/// The colour's alpha only.
Tween DOFade(Getter<Color> getter, Setter<Color> setter, float endAlpha, float duration);
Tween DOFloat(Getter<float> getter, Setter<float> setter, float endValue, float duration);

}  // namespace Engine::Tweening
