// What the shuffles and random picks draw from: any generator that gives a
// uniform integer below a bound, either through Next(bound) or through the
// engine's Range(0, bound). Engine::RandomGenerator qualifies, and so does a
// test's fixed sequence.
#pragma once

#include <concepts>

#include "engine/Random.h"

namespace Tamsel::Extensions {

/// A generator with Next(bound): a uniform integer in [0, bound).
template <typename R>
concept BoundedRandom = requires(R& random, int bound) {
    { random.Next(bound) } -> std::convertible_to<int>;
};

/// A generator with the engine's Range(min, max), max excluded.
template <typename R>
concept RangeRandom = requires(R& random, int min, int max) {
    { random.Range(min, max) } -> std::convertible_to<int>;
};

template <typename R>
concept RandomSource = BoundedRandom<R> || RangeRandom<R>;

class RandomDraw {
public:
    RandomDraw() = delete;

    /// A uniform integer in [0, bound) from the generator.
    template <RandomSource R>
    static int Below(R& random, int bound) {
        if constexpr (BoundedRandom<R>) {
            return static_cast<int>(random.Next(bound));
        } else {
            return static_cast<int>(random.Range(0, bound));
        }
    }

    /// A new generator of its own, seeded from the engine's global source so
    /// that one run seed repeats a whole run.
    static Engine::RandomGenerator NewGenerator() {
        return Engine::RandomGenerator(Engine::Random::Generator().NextUInt());
    }
};

}  // namespace Tamsel::Extensions
