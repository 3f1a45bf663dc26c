// Equality of engine objects by identity: two objects are equal when their
// instance ids are, and an object's hash is its instance id. Serves as both
// the hash and the equality of an unordered container of object pointers.
#pragma once

#include <cstddef>

#include "engine/Object.h"

namespace Tamsel::Collections {

template <typename T>
class InstanceIDEqualityComparer {
public:
    /// Both objects must exist; two missing objects are equal, a missing one
    /// equals no existing one.
    bool Equals(const T* a, const T* b) const noexcept {
        if (a == nullptr || b == nullptr) return a == b;
        return a->GetInstanceID() == b->GetInstanceID();
    }
    /// The object's instance id (0 for a missing object).
    int GetHashCode(const T* object) const noexcept { return object != nullptr ? object->GetInstanceID() : 0; }

    bool operator()(const T* a, const T* b) const noexcept { return Equals(a, b); }
    std::size_t operator()(const T* object) const noexcept { return static_cast<std::size_t>(GetHashCode(object)); }
};

}  // namespace Tamsel::Collections
