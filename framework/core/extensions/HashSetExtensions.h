// Set union with any sequence, and a set's elements as an array.
#pragma once

#include <vector>

namespace Tamsel::Extensions {

class HashSetExtensions {
public:
    HashSetExtensions() = delete;

    /// Adds every item of the sequence.
    template <typename Set, typename Items>
    static void AddRange(Set& self, const Items& items) {
        for (const auto& item : items) {
            self.insert(item);
        }
    }

    /// A new array of the set's elements in the set's own order.
    template <typename Set>
    static std::vector<typename Set::value_type> ToArray(const Set& self) {
        return std::vector<typename Set::value_type>(self.begin(), self.end());
    }
};

}  // namespace Tamsel::Extensions
