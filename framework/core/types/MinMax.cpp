/*
 * Registers the fields of both range types by name and computes their random picks and
 * interpolation.
 */
#include "framework/core/types/MinMax.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Types {

void MinMaxFloat::DescribeFields(Engine::FieldTable<MinMaxFloat>& fields) {
    fields.Field("Min", &MinMaxFloat::Min);
    fields.Field("Max", &MinMaxFloat::Max);
}

void MinMaxInt::DescribeFields(Engine::FieldTable<MinMaxInt>& fields) {
    fields.Field("Min", &MinMaxInt::Min);
    fields.Field("Max", &MinMaxInt::Max);
}

namespace {
float Clamp01(float ratio) { return std::clamp(ratio, 0.0f, 1.0f); }
}  // namespace

float MinMaxFloat::GetRandomValue() const { return Engine::Random::Range(Min, Max); }

// For 2 to 6, a ratio of 0.25 gives 3, and 1.5 is clamped to give 6.
float MinMaxFloat::Lerp(float ratio) const { return Min + Clamp01(ratio) * (Max - Min); }

int MinMaxInt::GetRandomValue() const { return Engine::Random::Range(Min, Max); }

float MinMaxInt::Lerp(float ratio) const {
    // Converting before subtracting avoids integer overflow on wide ranges, such as -2000000000 to
    // 2000000000, whose difference exceeds a 32-bit int.
    const float min = static_cast<float>(Min);
    const float max = static_cast<float>(Max);
    return Clamp01(ratio) * (max - min) + min;
}

}  // namespace Tamsel::Types
