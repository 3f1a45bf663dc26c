// A uniformly chosen element of an array or list, from the engine's random
// source; the caller's default when the collection is empty.
#pragma once

#include <span>
#include <vector>

#include "engine/Random.h"

namespace Tamsel::Racing {

class ArrayExtensions {
public:
    ArrayExtensions() = delete;

    template <typename T>
    static T GetRandomValue(std::span<const T> array, T defaultValue = T{}) {
        if (array.empty()) return defaultValue;
        return array[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(array.size())))];
    }
};

class ListExtensions {
public:
    ListExtensions() = delete;

    template <typename T>
    static T GetRandomValue(const std::vector<T>& list, T defaultValue = T{}) {
        return ArrayExtensions::GetRandomValue<T>(std::span<const T>(list), std::move(defaultValue));
    }
};

}  // namespace Tamsel::Racing
