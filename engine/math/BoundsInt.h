// An axis-aligned box of integer grid cells, given by its
// position (minimum corner) and size. A cell p is inside when
// min <= p < max on every axis.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"

namespace Engine {

struct BoundsInt {
    Vector3Int position;
    Vector3Int size;

    constexpr BoundsInt() = default;
    constexpr BoundsInt(Vector3Int position_, Vector3Int size_) : position(position_), size(size_) {}
    constexpr BoundsInt(int x, int y, int z, int sizeX, int sizeY, int sizeZ)
        : position(x, y, z), size(sizeX, sizeY, sizeZ) {}

    constexpr Vector3Int min() const { return position; }
    constexpr Vector3Int max() const { return position + size; }
    constexpr void SetMinMax(Vector3Int min, Vector3Int max) {
        position = min;
        size = max - min;
    }
    constexpr Vector3 center() const {
        return {static_cast<float>(position.x) + static_cast<float>(size.x) * 0.5f,
                static_cast<float>(position.y) + static_cast<float>(size.y) * 0.5f,
                static_cast<float>(position.z) + static_cast<float>(size.z) * 0.5f};
    }
    // Half-open: the max faces are outside.
    constexpr bool Contains(Vector3Int p) const {
        const Vector3Int hi = max();
        return p.x >= position.x && p.y >= position.y && p.z >= position.z && p.x < hi.x && p.y < hi.y && p.z < hi.z;
    }
    // Calls fn(Vector3Int) for every cell inside, x fastest.
    template <typename Fn>
    void ForEachPosition(Fn&& fn) const {
        const Vector3Int hi = max();
        for (int z = position.z; z < hi.z; ++z)
            for (int y = position.y; y < hi.y; ++y)
                for (int x = position.x; x < hi.x; ++x) fn(Vector3Int(x, y, z));
    }
};

constexpr bool operator==(const BoundsInt& a, const BoundsInt& b) {
    return a.position == b.position && a.size == b.size;
}
constexpr bool operator!=(const BoundsInt& a, const BoundsInt& b) { return !(a == b); }

}  // namespace Engine
