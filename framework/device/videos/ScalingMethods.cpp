/*
 * Computes the size of a scaled picture with one small function per aspect ratio mode; GetMethod
 * hands out the function and the caller applies it to source and target sizes.
 */
#include "framework/device/videos/ScalingMethods.h"

namespace Tamsel::Videos::Output {

namespace {

using Engine::Vector2;

Vector2 NoScaling(Vector2 source, Vector2) { return source; }
// Matches the height and keeps the proportions: 640x480 into 1920x1080 gives 640 * 1080 / 480 =
// 1440 wide. A source without height gets width 0 instead of a division by zero.
Vector2 FitVertically(Vector2 source, Vector2 target) {
    return source.y == 0.0f ? Vector2(0.0f, target.y) : Vector2(source.x * target.y / source.y, target.y);
}
Vector2 FitHorizontally(Vector2 source, Vector2 target) {
    return source.x == 0.0f ? Vector2(target.x, 0.0f) : Vector2(target.x, source.y * target.x / source.x);
}
Vector2 FitInside(Vector2 source, Vector2 target) {
    if (source.x == 0.0f || source.y == 0.0f) return Vector2(0.0f, 0.0f);
    // The smaller of the two scales wins: 640x480 into 1920x1080 compares 1.33 with 1.78 and takes
    // 1080 / 480 = 2.25, giving 1440x1080.
    const float scale = ScalingMethods::GetAspectRatio(source) > ScalingMethods::GetAspectRatio(target)
                            ? target.x / source.x
                            : target.y / source.y;
    return Vector2(source.x * scale, source.y * scale);
}
Vector2 FitOutside(Vector2 source, Vector2 target) {
    const float a = ScalingMethods::GetAspectRatio(source);
    const float A = ScalingMethods::GetAspectRatio(target);
    // Covers the target, so one side may exceed it: 640x480 into 1920x1080 gives 1920x1440.
    if (A < a) return Vector2(target.y * a, target.y);
    return Vector2(target.x, a == 0.0f ? 0.0f : target.x / a);
}
Vector2 Stretch(Vector2, Vector2 target) { return target; }

}  // namespace

ScalingMethods::Method ScalingMethods::GetMethod(Engine::VideoAspectRatio aspectRatio) {
    switch (aspectRatio) {
        case Engine::VideoAspectRatio::NoScaling:
            return &NoScaling;
        case Engine::VideoAspectRatio::FitVertically:
            return &FitVertically;
        case Engine::VideoAspectRatio::FitHorizontally:
            return &FitHorizontally;
        case Engine::VideoAspectRatio::FitInside:
            return &FitInside;
        case Engine::VideoAspectRatio::FitOutside:
            return &FitOutside;
        case Engine::VideoAspectRatio::Stretch:
            return &Stretch;
    }
    // Reached by a value outside the enumerators, so callers must check for null before calling
    // the result.
    return nullptr;
}

float ScalingMethods::GetAspectRatio(Engine::Vector2 size) {
    return size.x == 0.0f || size.y == 0.0f ? 0.0f : size.x / size.y;
}

}  // namespace Tamsel::Videos::Output
