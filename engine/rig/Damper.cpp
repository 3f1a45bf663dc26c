/*
 * Works out how much of a remaining distance to cover in one frame. The scalar Damp holds the
 * exponential rule; the vector, frame and zone versions are built on it and keep no state, so
 * callers carry the previous value themselves.
 */
#include "engine/rig/Damper.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine::Rig {

namespace {

// ln(100): after `damping` seconds 1 % of the distance is left.
constexpr float kLogNegligible = 4.6051702f;

}  // namespace

// With 10 to go, damping 1 and a half-second frame, 9 is covered; a second such frame leaves 0.1.
// Splitting the time into shorter frames gives the same curve.
float Damper::Damp(float initial, float damping, float deltaTime) {
    if (damping <= 0.0f || std::fabs(initial) < kRestEpsilon) return initial;
    if (deltaTime <= 0.0f) return 0.0f;
    const float covered = initial * (1.0f - std::exp(-kLogNegligible * deltaTime / damping));
    return std::fabs(initial - covered) < kRestEpsilon ? initial : covered;
}

Vector3 Damper::Damp(Vector3 initial, Vector3 damping, float deltaTime) {
    return {Damp(initial.x, damping.x, deltaTime), Damp(initial.y, damping.y, deltaTime),
            Damp(initial.z, damping.z, deltaTime)};
}

Vector3 Damper::DampInFrame(Vector3 current, Vector3 desired, Quaternion frame, Vector3 damping, float deltaTime,
                            bool snap) {
    if (snap) return desired;
    // The gap is turned into the frame's axes so each gets its own damping, then the step is
    // turned back.
    const Vector3 local = Quaternion::Inverse(frame) * (desired - current);
    return current + frame * Damp(local, damping, deltaTime);
}

float Damper::ZoneMove(float error, float dead, float soft, float damping, float deltaTime, bool snap) {
    if (snap) return error;
    const float size = std::fabs(error);
    dead = Mathf::Max(dead, 0.0f);
    if (size <= dead) return 0.0f;
    // Keeps the damped share from going negative when the zones are given the wrong way round.
    soft = Mathf::Max(soft, dead);
    const float hard = Mathf::Max(size - soft, 0.0f);
    // For an error of 5, dead 1 and soft 4, 1 is covered at once and 3 is damped, so the error
    // settles at the dead zone's edge.
    const float damped = Damp(size - dead - hard, damping, deltaTime);
    return error < 0.0f ? -(hard + damped) : hard + damped;
}

}  // namespace Engine::Rig
