/*
 * Builds tweens that animate a transform's position, rotation or scale, plus a few that animate a
 * caller's own colour or float. Each transform shortcut first checks that the transform is alive,
 * then wraps it in a Ref captured by a getter and a setter, hands both to a Tweens factory, and
 * makes the transform the tween's target. The accessors run later, whenever the tween reads or
 * writes, so they look the transform up again each time and tolerate its absence. Nothing here
 * moves the transform directly. The colour and float shortcuts at the end skip the check and the
 * target, as they receive ready-made accessors.
 */
#include "engine/motion/TweenShortcuts.h"

#include "engine/Debug.h"
#include "engine/Transform.h"

namespace Engine::Tweening {

namespace {

// Gate for the shortcuts that build a transform tween: on false they return a default-constructed
// Tween. `what` is the shortcut's name and appears only in the logged message, so keep it in step
// when renaming one.
bool Check(const Transform* transform, const char* what) {
    if (IsAlive(transform)) return true;
    Debug::LogError(std::string("Tweens: ") + what + " needs a live transform; no tween was made.");
    return false;
}

// The cast hands SetTarget an engine Object rather than a bare Transform pointer. TweenBase keeps
// an anchor for engine-object targets, and TargetDead() reads that anchor to notice a destroyed
// one. Callers run Check first, so the pointer is live here.
Tween Targeted(Tween tween, Transform* transform) { return tween.SetTarget(static_cast<const Object*>(transform)); }

// A float tween of one axis of a vector property.
template <typename Get, typename Set>
Tween AxisTween(Transform* transform, int axis, float endValue, float duration, bool snapping, Get get, Set set) {
    // Both lambdas copy this Ref, since they outlive the call and a raw pointer could dangle by
    // the time the tween runs.
    Ref<Transform> ref(transform);
    auto getter = [ref, axis, get]() -> float {
        Transform* t = ref.get();
        // The zero only gives the tween something to read once the transform is gone; the setter
        // then drops the write.
        return t ? (t->*get)()[axis] : 0.0f;
    };
    auto setter = [ref, axis, get, set](float v) {
        if (Transform* t = ref.get()) {
            // The whole vector is read afresh on each write, so the other two axes keep whatever
            // they hold at that moment. With position (1, 2, 3), axis 1 and v = 5, the result is
            // (1, 5, 3). This lets an X tween and a Y tween run on the same property together;
            // caching the vector at creation would make them undo each other.
            Vector3 value = (t->*get)();
            value[axis] = v;
            (t->*set)(value);
        }
    };
    // Animates a plain float, so easing and snapping act on the chosen axis alone.
    return Targeted(Tweens::To<float>(getter, setter, endValue, duration).SetSnapping(snapping), transform);
}

// `get` is a pointer to a Transform member function, called through the looked-up pointer. One
// template thus serves position, scale and Euler angles.
template <typename Get>
Getter<Vector3> VectorGetter(Ref<Transform> ref, Get get) {
    return [ref, get]() -> Vector3 {
        Transform* t = ref.get();
        return t ? (t->*get)() : Vector3::zero;
    };
}

// Counterpart of VectorGetter; it replaces all three components at once, so two tweens using it on
// the same property overwrite each other.
template <typename Set>
Setter<Vector3> VectorSetter(Ref<Transform> ref, Set set) {
    return [ref, set](Vector3 v) {
        if (Transform* t = ref.get()) (t->*set)(v);
    };
}

// `local` is captured by value and fixes the space for the tween's whole life. Pair it with a
// RotationSetter given the same flag, or values read in one space would be written in the other.
Getter<Quaternion> RotationGetter(Ref<Transform> ref, bool local) {
    return [ref, local]() -> Quaternion {
        Transform* t = ref.get();
        if (!t) return Quaternion::identity;
        return local ? t->localRotation() : t->rotation();
    };
}

Setter<Quaternion> RotationSetter(Ref<Transform> ref, bool local) {
    return [ref, local](Quaternion q) {
        Transform* t = ref.get();
        if (!t) return;
        if (local)
            t->setLocalRotation(q);
        else
            t->setRotation(q);
    };
}

// The explicit types pick one overload of each accessor and must match Transform's signatures
// exactly: const getters returning by value, setters taking Vector3 by value. Changing a setter to
// take a const reference would stop these lines from compiling.
Vector3 (Transform::*const kPosition)() const = &Transform::position;
Vector3 (Transform::*const kLocalPosition)() const = &Transform::localPosition;
Vector3 (Transform::*const kLocalScale)() const = &Transform::localScale;
Vector3 (Transform::*const kLocalEuler)() const = &Transform::localEulerAngles;
void (Transform::*const kSetPosition)(Vector3) = &Transform::setPosition;
void (Transform::*const kSetLocalPosition)(Vector3) = &Transform::setLocalPosition;
void (Transform::*const kSetLocalScale)(Vector3) = &Transform::setLocalScale;
void (Transform::*const kSetLocalEuler)(Vector3) = &Transform::setLocalEulerAngles;

}  // namespace

Tween DOMove(Transform* transform, Vector3 endValue, float duration, bool snapping) {
    if (!Check(transform, "DOMove")) return {};
    Ref<Transform> ref(transform);
    return Targeted(
        Tweens::To<Vector3>(VectorGetter(ref, kPosition), VectorSetter(ref, kSetPosition), endValue, duration)
            .SetSnapping(snapping),
        transform);
}
// The waypoints exclude the starting point, which is the position when the tween starts. From (0,
// 0, 0) through (3, 0, 0) to (3, 1, 0) the length is 4, so an eased fraction of 0.5 lies at (2, 0,
// 0).
Tween DOPath(Transform* transform, std::vector<Vector3> waypoints, float duration) {
    if (!Check(transform, "DOPath")) return {};
    Ref<Transform> ref(transform);
    return Targeted(
        Tweens::ToPath(VectorGetter(ref, kPosition), VectorSetter(ref, kSetPosition), std::move(waypoints), duration),
        transform);
}
Tween DOLocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration) {
    if (!Check(transform, "DOLocalPath")) return {};
    Ref<Transform> ref(transform);
    return Targeted(Tweens::ToPath(VectorGetter(ref, kLocalPosition), VectorSetter(ref, kSetLocalPosition),
                                   std::move(waypoints), duration),
                    transform);
}
// Works on the world X axis. Under a rotated parent this can change several local components,
// unlike DOLocalMoveX.
Tween DOMoveX(Transform* transform, float endValue, float duration, bool snapping) {
    if (!Check(transform, "DOMoveX")) return {};
    return AxisTween(transform, 0, endValue, duration, snapping, kPosition, kSetPosition);
}
Tween DOMoveY(Transform* transform, float endValue, float duration, bool snapping) {
    if (!Check(transform, "DOMoveY")) return {};
    return AxisTween(transform, 1, endValue, duration, snapping, kPosition, kSetPosition);
}
Tween DOMoveZ(Transform* transform, float endValue, float duration, bool snapping) {
    if (!Check(transform, "DOMoveZ")) return {};
    return AxisTween(transform, 2, endValue, duration, snapping, kPosition, kSetPosition);
}

Tween DOLocalMove(Transform* transform, Vector3 endValue, float duration, bool snapping) {
    if (!Check(transform, "DOLocalMove")) return {};
    Ref<Transform> ref(transform);
    return Targeted(
        Tweens::To<Vector3>(VectorGetter(ref, kLocalPosition), VectorSetter(ref, kSetLocalPosition), endValue, duration)
            .SetSnapping(snapping),
        transform);
}
Tween DOLocalMoveX(Transform* transform, float endValue, float duration, bool snapping) {
    if (!Check(transform, "DOLocalMoveX")) return {};
    return AxisTween(transform, 0, endValue, duration, snapping, kLocalPosition, kSetLocalPosition);
}
Tween DOLocalMoveY(Transform* transform, float endValue, float duration, bool snapping) {
    if (!Check(transform, "DOLocalMoveY")) return {};
    return AxisTween(transform, 1, endValue, duration, snapping, kLocalPosition, kSetLocalPosition);
}
Tween DOLocalMoveZ(Transform* transform, float endValue, float duration, bool snapping) {
    if (!Check(transform, "DOLocalMoveZ")) return {};
    return AxisTween(transform, 2, endValue, duration, snapping, kLocalPosition, kSetLocalPosition);
}

// The end value is Euler angles, but the current rotation is read and written as a quaternion;
// `mode` decides how the angles are applied.
Tween DORotate(Transform* transform, Vector3 endValue, float duration, RotateMode mode) {
    if (!Check(transform, "DORotate")) return {};
    Ref<Transform> ref(transform);
    return Targeted(
        Tweens::ToRotation(RotationGetter(ref, false), RotationSetter(ref, false), endValue, duration, mode),
        transform);
}
Tween DOLocalRotate(Transform* transform, Vector3 endValue, float duration, RotateMode mode) {
    if (!Check(transform, "DOLocalRotate")) return {};
    Ref<Transform> ref(transform);
    return Targeted(Tweens::ToRotation(RotationGetter(ref, true), RotationSetter(ref, true), endValue, duration, mode),
                    transform);
}
// Takes the end rotation as a quaternion, so there are no Euler angles to interpret and no
// RotateMode.
Tween DORotateQuaternion(Transform* transform, Quaternion endValue, float duration) {
    if (!Check(transform, "DORotateQuaternion")) return {};
    Ref<Transform> ref(transform);
    return Targeted(Tweens::To<Quaternion>(RotationGetter(ref, false), RotationSetter(ref, false), endValue, duration),
                    transform);
}
Tween DOLocalRotateQuaternion(Transform* transform, Quaternion endValue, float duration) {
    if (!Check(transform, "DOLocalRotateQuaternion")) return {};
    Ref<Transform> ref(transform);
    return Targeted(Tweens::To<Quaternion>(RotationGetter(ref, true), RotationSetter(ref, true), endValue, duration),
                    transform);
}

Tween DOScale(Transform* transform, Vector3 endValue, float duration) {
    if (!Check(transform, "DOScale")) return {};
    Ref<Transform> ref(transform);
    return Targeted(
        Tweens::To<Vector3>(VectorGetter(ref, kLocalScale), VectorSetter(ref, kSetLocalScale), endValue, duration),
        transform);
}
// Uniform scale: 2 becomes (2, 2, 2). The liveness check happens in the Vector3 overload.
Tween DOScale(Transform* transform, float endValue, float duration) {
    return DOScale(transform, Vector3(endValue, endValue, endValue), duration);
}
Tween DOScaleX(Transform* transform, float endValue, float duration) {
    if (!Check(transform, "DOScaleX")) return {};
    return AxisTween(transform, 0, endValue, duration, false, kLocalScale, kSetLocalScale);
}
Tween DOScaleY(Transform* transform, float endValue, float duration) {
    if (!Check(transform, "DOScaleY")) return {};
    return AxisTween(transform, 1, endValue, duration, false, kLocalScale, kSetLocalScale);
}
Tween DOScaleZ(Transform* transform, float endValue, float duration) {
    if (!Check(transform, "DOScaleZ")) return {};
    return AxisTween(transform, 2, endValue, duration, false, kLocalScale, kSetLocalScale);
}

// Swings around the local position, so `punch` is measured along the parent's axes and the object
// still follows a moving parent meanwhile.
Tween DOPunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity,
                      bool snapping) {
    if (!Check(transform, "DOPunchPosition")) return {};
    Ref<Transform> ref(transform);
    return Targeted(Tweens::Punch(VectorGetter(ref, kLocalPosition), VectorSetter(ref, kSetLocalPosition), punch,
                                  duration, vibrato, elasticity)
                        .SetSnapping(snapping),
                    transform);
}
Tween DOPunchScale(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!Check(transform, "DOPunchScale")) return {};
    Ref<Transform> ref(transform);
    return Targeted(Tweens::Punch(VectorGetter(ref, kLocalScale), VectorSetter(ref, kSetLocalScale), punch, duration,
                                  vibrato, elasticity),
                    transform);
}
// Punch works on Vector3 values, so the rotation goes through local Euler angles instead of the
// quaternion accessors.
Tween DOPunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!Check(transform, "DOPunchRotation")) return {};
    Ref<Transform> ref(transform);
    return Targeted(Tweens::Punch(VectorGetter(ref, kLocalEuler), VectorSetter(ref, kSetLocalEuler), punch, duration,
                                  vibrato, elasticity),
                    transform);
}

// Spreads one strength over three axes, 0.5 becoming (0.5, 0.5, 0.5). The Vector3 argument selects
// the overload below, which does the check.
Tween DOShakePosition(Transform* transform, float duration, float strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
    return DOShakePosition(transform, duration, Vector3(strength, strength, strength), vibrato, randomness, snapping,
                           fadeOut);
}
Tween DOShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
    if (!Check(transform, "DOShakePosition")) return {};
    Ref<Transform> ref(transform);
    return Targeted(Tweens::Shake(VectorGetter(ref, kLocalPosition), VectorSetter(ref, kSetLocalPosition), duration,
                                  strength, vibrato, randomness, fadeOut)
                        .SetSnapping(snapping),
                    transform);
}
Tween DOShakeRotation(Transform* transform, float duration, Vector3 strength, int vibrato, float randomness,
                      bool fadeOut) {
    if (!Check(transform, "DOShakeRotation")) return {};
    Ref<Transform> ref(transform);
    return Targeted(Tweens::Shake(VectorGetter(ref, kLocalEuler), VectorSetter(ref, kSetLocalEuler), duration, strength,
                                  vibrato, randomness, fadeOut),
                    transform);
}
Tween DOShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato, float randomness,
                   bool fadeOut) {
    if (!Check(transform, "DOShakeScale")) return {};
    Ref<Transform> ref(transform);
    return Targeted(Tweens::Shake(VectorGetter(ref, kLocalScale), VectorSetter(ref, kSetLocalScale), duration, strength,
                                  vibrato, randomness, fadeOut),
                    transform);
}

// These four skip Check and never dereference the transform here; the pointer goes straight to
// Tweens, and its int result comes back unchanged.
int DOKill(Transform* transform, bool complete) { return Tweens::Kill(transform, complete); }
int DOComplete(Transform* transform, bool withCallbacks) { return Tweens::Complete(transform, withCallbacks); }
int DOPause(Transform* transform) { return Tweens::Pause(transform); }
int DOPlay(Transform* transform) { return Tweens::Play(transform); }

// No target is set in this or the next two shortcuts. The accessors must themselves cope with
// whatever they capture going away, or the caller can set a target on the returned Tween.
Tween DOColor(Getter<Color> getter, Setter<Color> setter, Color endValue, float duration) {
    return Tweens::To<Color>(std::move(getter), std::move(setter), endValue, duration);
}
// The accessors still exchange a whole Color, although only a single alpha value is given as the
// end.
Tween DOFade(Getter<Color> getter, Setter<Color> setter, float endAlpha, float duration) {
    return Tweens::ToAlpha(std::move(getter), std::move(setter), endAlpha, duration);
}
Tween DOFloat(Getter<float> getter, Setter<float> setter, float endValue, float duration) {
    return Tweens::To<float>(std::move(getter), std::move(setter), endValue, duration);
}

}  // namespace Engine::Tweening
