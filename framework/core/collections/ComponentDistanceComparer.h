// Orders components by the distance of their world positions from a point,
// nearer first.
#pragma once

#include "engine/Component.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Collections {

class ComponentDistanceComparer {
public:
    /// The point distances are measured from.
    Engine::Vector3 Origin;

    /// Squared distances compared as floats. A missing or destroyed component
    /// throws ArgumentNullException naming "x" (tested first) or "y".
    int Compare(const Engine::Component* x, const Engine::Component* y) const;
    /// The same through handles, which read null once their component is destroyed.
    template <typename T>
    int Compare(const Engine::Ref<T>& x, const Engine::Ref<T>& y) const {
        return Compare(static_cast<const Engine::Component*>(x.get()), static_cast<const Engine::Component*>(y.get()));
    }
    bool operator()(const Engine::Component* x, const Engine::Component* y) const { return Compare(x, y) < 0; }
    template <typename T>
    bool operator()(const Engine::Ref<T>& x, const Engine::Ref<T>& y) const {
        return Compare(x, y) < 0;
    }

    /// (p1.x - p0.x)^2 + (p1.y - p0.y)^2 + (p1.z - p0.z)^2.
    static float GetSqrMagnitude(const Engine::Vector3& p0, const Engine::Vector3& p1) noexcept;
};

}  // namespace Tamsel::Collections
