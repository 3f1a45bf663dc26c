// Ordering comparers as the framework uses them: an object whose
// Compare(x, y) returns a negative number when x comes first, 0 on a tie and
// a positive number when y comes first. Sorting code also accepts a plain
// callable, either such a three-way function or a "less than" returning bool.
#pragma once

#include <cmath>
#include <concepts>
#include <type_traits>
#include <utility>

namespace Tamsel::Collections {

/// The default order of a type: its operator <.
struct DefaultComparer {
    template <typename T>
    int Compare(const T& x, const T& y) const {
        if (x < y) return -1;
        if (y < x) return 1;
        return 0;
    }
};

/// An object with Compare(x, y) for values of T.
template <typename C, typename T>
concept ThreeWayComparer = requires(const C& comparer, const T& x, const T& y) {
    { comparer.Compare(x, y) } -> std::convertible_to<int>;
};

/// A comparer object, a three-way function or a "less than" function for T.
template <typename C, typename T>
concept ComparerFor = ThreeWayComparer<C, T> || std::is_invocable_r_v<bool, const C&, const T&, const T&>;

class Comparer {
public:
    Comparer() = delete;

    /// Compares two values with any comparer the sorting code accepts.
    template <typename T, ComparerFor<T> C>
    static int Compare(const C& comparer, const T& x, const T& y) {
        if constexpr (ThreeWayComparer<C, T>) {
            return static_cast<int>(comparer.Compare(x, y));
        } else if constexpr (std::is_same_v<std::invoke_result_t<const C&, const T&, const T&>, bool>) {
            if (comparer(x, y)) return -1;
            if (comparer(y, x)) return 1;
            return 0;
        } else {
            return static_cast<int>(comparer(x, y));
        }
    }

    /// A "less than" function made from a comparer, for the standard algorithms.
    template <typename T, ComparerFor<T> C>
    static auto Less(const C& comparer) {
        return [&comparer](const T& x, const T& y) { return Compare(comparer, x, y) < 0; };
    }

    /// Floats in the total order used for sorting: a value that is not a
    /// number comes before every number and ties with another such value.
    static int CompareFloats(float x, float y) noexcept {
        if (x < y) return -1;
        if (x > y) return 1;
        if (x == y) return 0;
        const bool xNaN = std::isnan(x);
        const bool yNaN = std::isnan(y);
        if (xNaN && yNaN) return 0;
        return xNaN ? -1 : 1;
    }
};

}  // namespace Tamsel::Collections
