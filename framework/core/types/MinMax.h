// Closed value ranges set by a designer, with a random pick from the engine's
// global source and an interpolation clamped to the range. Neither checks
// that Min is not above Max.
#pragma once

#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Types {

struct MinMaxFloat {
    float Min = 0.0f;  // lower end, included
    float Max = 0.0f;  // upper end, included

    constexpr MinMaxFloat() = default;
    constexpr MinMaxFloat(float min, float max) : Min(min), Max(max) {}

    void Deconstruct(float& min, float& max) const {
        min = Min;
        max = Max;
    }
    /// Uniform in [Min, Max], both ends included.
    float GetRandomValue() const;
    /// Min + ratio × (Max − Min), the ratio clamped to 0..1.
    float Lerp(float ratio) const;

    static void DescribeFields(Engine::FieldTable<MinMaxFloat>& fields);
};

struct MinMaxInt {
    int Min = 0;  // lower end, included
    int Max = 0;  // upper end, excluded by the random pick

    constexpr MinMaxInt() = default;
    constexpr MinMaxInt(int min, int max) : Min(min), Max(max) {}

    void Deconstruct(int& min, int& max) const {
        min = Min;
        max = Max;
    }
    /// An integer from Min included to Max excluded (Min when the range is empty).
    int GetRandomValue() const;
    /// ratio × (Max − Min) + Min as a float, the ratio clamped to 0..1.
    float Lerp(float ratio) const;

    static void DescribeFields(Engine::FieldTable<MinMaxInt>& fields);
};

}  // namespace Tamsel::Types
