// Randomness. `Random` is the engine's global source; `RandomGenerator` is a
// seeded source of one's own. Integer ranges exclude their maximum, float
// ranges include it, and `value` lies in [0, 1]. One seed (the app's --seed)
// makes a whole run repeatable.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 0) { InitState(seed); }

    void InitState(std::uint32_t seed);

    std::uint32_t NextUInt();
    /// In [0, 1], both ends included.
    float value();
    /// In [min, max], both ends included (the bounds may come in either order).
    float Range(float min, float max);
    /// In [min, max) (max excluded); min when the range is empty.
    int Range(int min, int max);

    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    Quaternion rotation();

    struct State {
        std::uint32_t s0, s1, s2, s3;
        friend bool operator==(const State&, const State&) = default;
    };
    State state() const { return m_State; }
    void setState(State state) { m_State = state; }

private:
    State m_State{};
};

class Random {
public:
    static void InitState(std::uint32_t seed);
    static float value();
    static float Range(float min, float max);
    static int Range(int min, int max);
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Quaternion rotation();
    static RandomGenerator::State state();
    static void setState(RandomGenerator::State state);
    /// The global source itself.
    static RandomGenerator& Generator();

    /// A new object identifier (version-4 form, 36 characters) from a source
    /// of its own, seeded with the global one: a run's ids follow its seed,
    /// and making one draws nothing from the game's randomness. Not for
    /// anything that must not be guessed.
    static std::string NewId();
    /// Sixteen random bytes written as such an identifier (its version and
    /// variant bits set).
    static std::string IdText(const std::uint8_t* bytes);
};

}  // namespace Engine
