// Small operations on any sequence that can be walked with a range-for.
#pragma once

#include <type_traits>

#include "framework/core/Exceptions.h"
#include "framework/core/extensions/Nullability.h"

namespace Tamsel::Extensions {

class EnumerableExtensions {
public:
    EnumerableExtensions() = delete;

    /// Calls the action on every element in order.
    template <typename Sequence, typename Action>
    static void ForEach(Sequence&& self, const Action& action) {
        if (Nullability::IsNull(action)) {
            throw ArgumentNullException("action");
        }
        for (auto&& element : self) {
            action(element);
        }
    }
};

}  // namespace Tamsel::Extensions
