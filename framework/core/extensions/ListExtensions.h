// Direct access to the storage of a std::vector, for code that fills or reads
// many elements without going through the list's interface.
#pragma once

#include <span>
#include <vector>

namespace Tamsel::Extensions {

/// Access to a vector's own storage.
class ListExtensions {
public:
    ListExtensions() = delete;

    /// The list's own elements without copying; shared with the list until
    /// it grows. Only the live elements are exposed, never the spare capacity.
    template <typename T>
    static std::span<T> GetBackingArray(std::vector<T>& self) {
        return std::span<T>(self.data(), self.size());
    }
};

}  // namespace Tamsel::Extensions
