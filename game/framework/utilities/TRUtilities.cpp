/*
 * Stateless helpers that work only on what the caller passes in. The TRUtilities methods that take
 * a pointer treat null as nothing to do, while ComponentUtility throws for it. The arithmetic
 * helpers handle a zero divisor, ties and negative values explicitly, and the geometry helpers
 * differ in scope: Intersects tests bounded segments, Intersection extends them to infinite lines.
 */
#include "game/framework/utilities/TRUtilities.h"

#include <cmath>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/motion/Director.h"
#include "framework/core/Exceptions.h"
#include "framework/core/extensions/Unicode.h"
#include "framework/flow_ui/sprites/TamselSprite.h"

namespace Tamsel::Racing::Utilities {

using Engine::Vector2;
using Extensions::Unicode;

void TRUtilities::FireCallback(std::function<void()>& callback) {
    if (!callback) return;
    // Moved out before the call so that a callback which stores a successor does not have it wiped
    // afterwards, and one that fires the same reference again does not run itself twice. The
    // explicit null is needed because a moved-from std::function has an unspecified state.
    std::function<void()> call = std::move(callback);
    callback = nullptr;
    call();
}

void TRUtilities::ResetLocal(Engine::Transform* transform) {
    if (transform == nullptr) return;
    transform->setLocalPosition(Engine::Vector3::zero);
    transform->setLocalScale(Engine::Vector3::one);
    transform->setLocalEulerAngles(Engine::Vector3::zero);
}

void TRUtilities::ResetAllTriggers(Engine::Animator* animator) {
    if (animator == nullptr) return;
    for (const auto& parameter : animator->parameters()) {
        if (parameter.type == Engine::AnimatorControllerParameterType::Trigger)
            animator->ResetTrigger(parameter.nameHash);
    }
}

void TRUtilities::SetSoloTrigger(Engine::Animator* animator, std::string_view trigger) {
    if (animator == nullptr) return;
    // Triggers stay set until a transition consumes them, so an older pending one could otherwise
    // still fire beside the new one.
    ResetAllTriggers(animator);
    animator->SetTrigger(trigger);
}

void TRUtilities::SetAlpha(Sprites::TamselSprite* sprite, float alpha) {
    if (sprite == nullptr) return;
    sprite->SetAlpha(alpha);
}

double TRUtilities::Round(double value, int digits) {
    const double scale = std::pow(10.0, digits);
    const double v = value * scale;
    double whole = 0.0;
    // modf gives the fraction the sign of the value, hence the separate -0.5 test below.
    // Round(0.125, 2) scales to 12.5, finds the even whole 12 and returns 0.12; Round(-3.5, 0) has
    // the odd whole -3 and moves away from zero to -4.
    const double fraction = std::modf(v, &whole);
    const bool wholeIsEven = std::fmod(whole, 2.0) == 0.0;
    if (v >= 0.0) {
        if (fraction != 0.5) return std::floor(v + 0.5) / scale;
        return (wholeIsEven ? whole : whole + 1.0) / scale;
    }
    if (fraction != -0.5) return std::ceil(v - 0.5) / scale;
    return (wholeIsEven ? whole : whole - 1.0) / scale;
}

int TRUtilities::Modulo(int value, int n) {
    if (n == 0) return value;
    if (n == -1) return 0;  // the remainder is 0, and INT_MIN % -1 would overflow
    // The % operator keeps the sign of the value, so n is added and the remainder taken again: for
    // -1 and 5 that is -1, then 4, then 4.
    return ((value % n) + n) % n;
}

float TRUtilities::Modulo(float value, float n) {
    if (n == 0.0f) return value;
    return std::fmod(std::fmod(value, n) + n, n);
}

bool TRUtilities::Intersects(const Vector2& startA, const Vector2& endA, const Vector2& startB, const Vector2& endB) {
    Vector2 p = startA, pEnd = endA, q = startB, r = endB;
    // The slope below divides by A's x extent, so a vertical A trades places with B; crossing is
    // symmetric. If both are vertical, the divisions yield NaN and the final comparisons fail.
    if (pEnd.x == p.x) {
        std::swap(p, q);
        std::swap(pEnd, r);
    }
    const float dx = pEnd.x - p.x;
    const float dy = pEnd.y - p.y;
    const float m = dy / dx;
    // u is the position along q to r and t the one along p to pEnd, each 0 to 1 inside its
    // segment. For (0,0)-(2,2) and (0,2)-(2,0), m is 1, u is -2 / -4 = 0.5 and t is 0.5, so they
    // cross.
    const float u = (p.y - q.y + m * (q.x - p.x)) / ((r.y - q.y) - m * (r.x - q.x));
    const float t = (q.x + (r.x - q.x) * u - p.x) / dx;
    return t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f;
}

Vector2 TRUtilities::Intersection(const Vector2& startA, const Vector2& endA, const Vector2& startB,
                                  const Vector2& endB) {
    const Vector2 a = (endA - startA).normalized();
    const Vector2 b = (endB - startB).normalized();
    // The cross product of the two directions, zero when they are parallel. d is then the signed
    // distance from startB along b, and may point outside the segment.
    const float c = a.y * b.x - a.x * b.y;
    if (c == 0.0f) return startA;
    const float d = ((startB.y - startA.y) * a.x + (startA.x - startB.x) * a.y) / c;
    return startB + b * d;
}

bool TRUtilities::AdvanceTimeline(Engine::Director* director, float deltaTime, bool loop, bool emitSignals) {
    if (director == nullptr || !director->isPlaying()) return false;
    const double t0 = director->time();
    const double duration = director->duration();
    double t1 = t0 + static_cast<double>(deltaTime);
    if (loop) {
        // The double fmod also wraps a negative step into range. From 9.5 with a step of 1 and a
        // duration of 10 the new time is 0.5, which is below t0 and so pushes no markers.
        t1 = duration > 0.0 ? std::fmod(std::fmod(t1, duration) + duration, duration) : 0.0;
    } else if (t1 > duration) {
        t1 = duration;
    }
    director->setTime(t1);
    director->Evaluate();
    if (emitSignals && t1 > t0) director->PushMarkers(t0, t1, /*includeFrom=*/t0 == 0.0);
    // Exact comparison works because an overshoot was set to duration itself above.
    if (loop || t1 != duration) return true;
    director->Stop();
    return false;
}

void TRUtilities::SnapTo(Engine::Director* director, double time) {
    if (director == nullptr) return;
    director->Evaluate(time);
}

std::string TRUtilities::AssetNameToEnum(std::string_view name, bool underscoreAfterNumber) {
    std::string result;
    result.reserve(name.size() + name.size() / 2);
    bool endsWord = false;
    std::size_t offset = 0;
    bool first = true;
    while (offset < name.size()) {
        const Unicode::Rune rune = Unicode::Decode(name, offset);
        const std::size_t next = offset + rune.Length;
        const unsigned classes = Unicode::Classify(rune.Value);
        const bool isLetter = (classes & Unicode::LETTER) != 0;
        const bool isUpper = (classes & Unicode::UPPER) != 0;
        const bool isDigit = (classes & Unicode::DIGIT) != 0;
        // endsWord describes the previous rune. It is true after any letter, so each capital in a
        // run starts a word: ABTest becomes A_B_TEST.
        if (!first && endsWord && (!isLetter || isUpper)) {
            result.push_back('_');
            result.append(name.substr(offset, rune.Length));
        } else {
            Unicode::Append(result, Unicode::ToUpperInvariant(rune.Value));
        }
        // Looking one rune ahead keeps a number whole: with underscoreAfterNumber, Loop12Way gives
        // LOOP_12_WAY, not LOOP_1_2_WAY.
        bool nextIsDigit = false;
        if (next < name.size())
            nextIsDigit = (Unicode::Classify(Unicode::Decode(name, next).Value) & Unicode::DIGIT) != 0;
        endsWord = isLetter || (underscoreAfterNumber && isDigit && !nextIsDigit);
        first = false;
        offset = next;
    }
    return result;
}

void ComponentUtility::SetSceneNodeActive(Engine::Component* component, bool active) {
    if (component == nullptr) throw ArgumentNullException("component");
    // A component without a game object is skipped silently, unlike a null component.
    if (Engine::GameObject* gameObject = component->gameObject()) gameObject->SetActive(active);
}

}  // namespace Tamsel::Racing::Utilities
