// Calling a callback that may be missing (an empty std::function or
// delegate, a null function pointer): nothing happens then. Exceptions the
// callback raises reach the caller.
#pragma once

#include <utility>

#include "framework/core/extensions/Nullability.h"

namespace Tamsel::Extensions {

class ActionExtensions {
public:
    ActionExtensions() = delete;

    /// Calls the action with the arguments when it is set.
    template <typename Action, typename... Args>
    static void SafeInvoke(const Action& self, Args&&... args) {
        if (!Nullability::IsNull(self)) {
            self(std::forward<Args>(args)...);
        }
    }
};

}  // namespace Tamsel::Extensions
