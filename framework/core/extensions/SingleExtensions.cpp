/*
 * Snaps a float to a multiple of a factor or to a power of a base.
 */
#include "framework/core/extensions/SingleExtensions.h"

#include "framework/core/json/NumberText.h"

namespace Tamsel::Extensions {

float SingleExtensions::ToNearestMultiple(float self, float factor) {
    const float quotient = self / factor;
    // For 7.5 and factor 5 the quotient 1.5 rounds to 2, giving 10.
    const auto rounded = static_cast<float>(std::round(static_cast<double>(quotient)));
    return rounded * factor;
}

float SingleExtensions::ToNearestPower(float self, float base) {
    // Written as a negation so that NaN is rejected too.
    if (!(self > 0.0f)) {
        throw ArgumentOutOfRangeException("self");
    }
    if (!(base > 1.0f)) {
        throw ArgumentOutOfRangeException("base");
    }
    // For 5.7 and base 2 the exponent is about 2.51, which rounds to 3 and gives 8, although 4 is
    // closer by difference.
    const auto exponent = static_cast<float>(std::log(static_cast<double>(self)) / std::log(static_cast<double>(base)));
    const double rounded = NumberText::RoundHalfToEven(static_cast<double>(exponent));
    return static_cast<float>(std::pow(static_cast<double>(base), rounded));
}

}  // namespace Tamsel::Extensions
