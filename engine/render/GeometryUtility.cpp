/*
 * Turns a world-to-clip matrix into six inward-facing planes and tests volumes against them,
 * stopping at the first plane that has the whole volume behind it. The camera overload only builds
 * the matrix and hands it on, and both box tests share one template.
 */
#include "engine/render/GeometryUtility.h"

#include "engine/render/Camera.h"

namespace Engine {

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    return CalculateFrustumPlanes(camera.projectionMatrix() * camera.worldToCameraMatrix());
}

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& m) {
    // A clip point is inside when -w <= x <= w, and likewise for y and z, so each plane is row 3
    // plus or minus another row. With r0 = (0.2, 0, 0, 0) and r3 = (0, 0, 0, 1), r3 + r0 scales to
    // normal (1, 0, 0) and distance 5: the plane x = -5.
    const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    const Vector4 raw[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    std::array<Plane, 6> planes;
    for (int i = 0; i < 6; ++i) {
        const Vector3 n(raw[i].x, raw[i].y, raw[i].z);
        const float length = n.magnitude();
        Plane p;
        if (length > 0.0f) {
            // Unit normals make plane distances world lengths, which the sphere test needs to
            // compare them with a radius.
            p.normal = n / length;
            p.distance = raw[i].w / length;
        }
        planes[static_cast<std::size_t>(i)] = p;
    }
    return planes;
}

namespace {
template <typename Planes>
bool Test(const Planes& planes, const Bounds& b) {
    for (const Plane& p : planes) {
        // Takes the box corner farthest along the normal; if even that one is behind the plane,
        // the whole box is.
        const Vector3 corner{b.center.x + (p.normal.x >= 0.0f ? b.extents.x : -b.extents.x),
                             b.center.y + (p.normal.y >= 0.0f ? b.extents.y : -b.extents.y),
                             b.center.z + (p.normal.z >= 0.0f ? b.extents.z : -b.extents.z)};
        if (p.GetDistanceToPoint(corner) < 0.0f) return false;
    }
    return true;
}
}  // namespace

bool GeometryUtility::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds) {
    return Test(planes, bounds);
}
bool GeometryUtility::TestPlanesAABB(const std::vector<Plane>& planes, const Bounds& bounds) {
    return Test(planes, bounds);
}

bool GeometryUtility::TestPlanesSphere(const std::array<Plane, 6>& planes, const Vector3& center, float radius) {
    for (const Plane& p : planes)
        if (p.GetDistanceToPoint(center) < -radius) return false;
    return true;
}

Bounds GeometryUtility::CalculateBounds(const std::vector<Vector3>& positions, const Matrix4x4& transform) {
    Bounds b;
    if (positions.empty()) return b;
    const Vector3 first = transform.MultiplyPoint3x4(positions.front());
    // Starts from a real point, so that the default box does not stretch the result.
    b.SetMinMax(first, first);
    for (const auto& p : positions) b.Encapsulate(transform.MultiplyPoint3x4(p));
    return b;
}

}  // namespace Engine
