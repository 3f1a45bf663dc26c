// Rounding and nearness operations on single-precision floats.
#pragma once

#include <cmath>
#include <limits>

#include "framework/core/Exceptions.h"

namespace Tamsel::Extensions {

class SingleExtensions {
public:
    SingleExtensions() = delete;

    /// True when the two values differ by at most the tolerance.
    static bool Approximately(float self, float other, float tolerance) { return std::fabs(self - other) <= tolerance; }

    /// The nearest multiple of the factor, halves away from zero (a factor of
    /// 0 gives a value that is not a number or infinite).
    static float ToNearestMultiple(float self, float factor);

    /// The power of the base nearest on a logarithmic scale: the logarithm to
    /// the base rounded half to even. A value not above 0 throws
    /// ArgumentOutOfRangeException ("self"), a base not above 1 ("base").
    static float ToNearestPower(float self, float base);

    /// The entry nearest to the value, the first on ties; the value itself
    /// when there is none.
    template <typename Values>
    static float ToNearestValue(float self, const Values& values) {
        float nearest = self;
        float distance = std::numeric_limits<float>::infinity();
        bool found = false;
        for (const auto& entry : values) {
            const float candidate = static_cast<float>(entry);
            const float difference = std::fabs(candidate - self);
            if (!found || difference < distance) {
                nearest = candidate;
                distance = difference;
                found = true;
            }
        }
        return nearest;
    }
};

}  // namespace Tamsel::Extensions
