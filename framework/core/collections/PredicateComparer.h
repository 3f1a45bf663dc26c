// Orders values by a list of predicates in priority order: values that
// satisfy the first predicate come first; among those that agree on it, the
// second decides, and so on. Values that agree on every predicate tie.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

#include "framework/core/extensions/Nullability.h"

namespace Tamsel::Collections {

template <typename T>
class PredicateComparer {
public:
    using Predicate = std::function<bool(const T&)>;

    PredicateComparer() = default;
    /// The predicates in priority order; missing entries are skipped when comparing.
    explicit PredicateComparer(std::span<const Predicate> predicates)
        : _criteria(predicates.begin(), predicates.end()) {}
    PredicateComparer(std::initializer_list<Predicate> predicates) : _criteria(predicates) {}

    /// Negative when x comes first, positive when y does, 0 on a tie. The
    /// same object ties; a missing value comes before any other.
    int Compare(const T& x, const T& y) const {
        if constexpr (std::is_pointer_v<T> || Extensions::Nullability::CanBeNull<T>()) {
            if (x == y) return 0;
            if (Extensions::Nullability::IsNull(x)) return Extensions::Nullability::IsNull(y) ? 0 : -1;
            if (Extensions::Nullability::IsNull(y)) return 1;
        } else if (&x == &y) {
            return 0;
        }
        for (const Predicate& predicate : _criteria) {
            if (!predicate) continue;
            const bool inX = predicate(x);
            const bool inY = predicate(y);
            if (inX && !inY) return -1;
            if (inY && !inX) return 1;
        }
        return 0;
    }

    bool operator()(const T& x, const T& y) const { return Compare(x, y) < 0; }

private:
    std::vector<Predicate> _criteria;  // in priority order
};

}  // namespace Tamsel::Collections
