// Helpers that many game classes repeat: one-shot callbacks, resetting a
// transform, animator triggers, fading a sprite, banker's rounding, positive modulo, 2D
// segment and line intersection, advancing a sequence by hand with its
// markers, and turning asset names into key texts.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace Engine {
class Animator;
class Component;
class Director;
class Transform;
}  // namespace Engine

namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing::Utilities {

class TRUtilities {
public:
    TRUtilities() = delete;

    /// Clears the reference, then calls the callback it held (when set); a
    /// callback stored during the call stays for the next one.
    static void FireCallback(std::function<void()>& callback);

    /// Local position zero, scale one, rotation zero.
    static void ResetLocal(Engine::Transform* transform);
    /// Resets every trigger parameter of the animator.
    static void ResetAllTriggers(Engine::Animator* animator);
    /// Resets every trigger, then sets the named one.
    static void SetSoloTrigger(Engine::Animator* animator, std::string_view trigger);

    /// Sets the sprite's alpha (its tint's alpha); nothing without a sprite.
    static void SetAlpha(Sprites::TamselSprite* sprite, float alpha);

    /// Rounds to `digits` decimals, an exact half to the even neighbour
    /// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
    static double Round(double value, int digits);
    static float Round(float value, int digits) {
        return static_cast<float>(Round(static_cast<double>(value), digits));
    }

    /// The remainder in 0..n-1 for positive n; n = 0 gives the value.
    static int Modulo(int value, int n);
    /// The remainder in [0, n) for positive n; n = 0 gives the value.
    static float Modulo(float value, float n);

    /// Whether segments A and B cross (their ends included). Parallel or
    /// collinear segments, and two vertical ones, do not.
    static bool Intersects(const Engine::Vector2& startA, const Engine::Vector2& endA, const Engine::Vector2& startB,
                           const Engine::Vector2& endB);
    /// The crossing point of the two infinite lines; A's start when they are
    /// parallel or a segment has no length.
    static Engine::Vector2 Intersection(const Engine::Vector2& startA, const Engine::Vector2& endA,
                                        const Engine::Vector2& startB, const Engine::Vector2& endB);

    /// Advances a playing director by hand by `deltaTime` (wrapping when
    /// looping, else capped at the end), evaluates it and, when asked,
    /// pushes the markers passed in (t0, t1] (the start time itself
    /// included when the advance begins at 0); a looping advance that wraps
    /// pushes none. A non-looping advance that reaches the end stops the
    /// director. Returns whether it is still playing; false for null or a
    /// director that is not playing.
    static bool AdvanceTimeline(Engine::Director* director, float deltaTime, bool loop, bool emitSignals);
    /// Moves the director to the time and evaluates it at once.
    static void SnapTo(Engine::Director* director, double time);

    /// An upper-case key with underscores from a mixed-case asset name:
    /// Corvane3 -> CORVANE_3, Qz04 -> QZ_04, Loop2Way -> LOOP_2WAY (or
    /// LOOP_2_WAY with underscores after numbers).
    static std::string AssetNameToEnum(std::string_view name, bool underscoreAfterNumber);
};

class ComponentUtility {
public:
    ComponentUtility() = delete;

    /// Activates or deactivates the component's game object; a null
    /// component raises ArgumentNullException.
    static void SetSceneNodeActive(Engine::Component* component, bool active);
};

}  // namespace Tamsel::Racing::Utilities
