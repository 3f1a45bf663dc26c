// Random picks of the sandbox from lists and arrays: an element drawn by the
// engine's integer random range, or the caller's default when there is none.
#pragma once

#include <span>
#include <vector>

#include "engine/Random.h"

namespace KOVA {

class ListExtensions {
public:
    ListExtensions() = delete;

    template <typename T>
    static T GetRandomValue(const std::vector<T>& list, T defaultValue) {
        if (list.empty()) return defaultValue;
        return list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
    }
};

class ArrayExtensions {
public:
    ArrayExtensions() = delete;

    template <typename T>
    static T GetRandomValue(std::span<const T> array, T defaultValue) {
        if (array.empty()) return defaultValue;
        return array[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(array.size())))];
    }
};

}  // namespace KOVA
