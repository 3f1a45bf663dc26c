// View-volume helpers: the six planes of a camera's (or any world-to-clip
// matrix's) view volume, facing inwards in the order left, right, bottom,
// top, near, far, and the tests of a box and of a sphere against such planes.
#pragma once

#include <array>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"

namespace Engine {

class Camera;

class GeometryUtility {
public:
    static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
    static std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& worldToProjectionMatrix);
    /// True when the box is at least partly on the inner side of every plane.
    static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);
    static bool TestPlanesAABB(const std::vector<Plane>& planes, const Bounds& bounds);
    /// True when the sphere is at least partly on the inner side of every
    /// plane: no farther than its radius behind any of them (a sphere that
    /// straddles a plane passes). Like the box test it is conservative near
    /// the volume's edges, where a sphere just outside two planes' corner
    /// still passes.
    static bool TestPlanesSphere(const std::array<Plane, 6>& planes, const Vector3& center, float radius);
    /// The box around the points after transforming them by the matrix.
    static Bounds CalculateBounds(const std::vector<Vector3>& positions, const Matrix4x4& transform);
};

}  // namespace Engine
