/*
 * Keeps a list of points and turns it, for a given camera, into a strip of triangles.
 * MeshForCamera and ComputeWorldBounds both start from WorldPoints, which applies the transform
 * and closes a loop, while localBounds reads the stored points directly. Nothing is cached, so
 * changed points or widths show in the next call.
 */
#include "engine/render/LineRenderer.h"

#include "engine/Debug.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

namespace Engine {

void LineRenderer::setPositionCount(int count) {
    if (count < 0) count = 0;
    m_Positions.resize(static_cast<std::size_t>(count), Vector3::zero);
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogErrorFormat("LineRenderer.SetPosition index out of bounds ({0} of {1}).", index, positionCount());
        return;
    }
    m_Positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    // Unlike SetPosition this fails silently, so a zero result may also be a real point at the
    // origin.
    if (index < 0 || index >= positionCount()) return Vector3::zero;
    return m_Positions[static_cast<std::size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    std::vector<Vector3> points = m_Positions;
    if (!useWorldSpace && transform())
        for (auto& p : points) p = transform()->TransformPoint(p);
    // Closing comes after the transform, so the copied first point is already in world space. Two
    // points are left open, since closing them would only retrace the same segment.
    if (loop && points.size() > 2) points.push_back(points.front());
    return points;
}

Bounds LineRenderer::localBounds() const {
    Bounds b;
    if (m_Positions.empty()) return b;
    b.SetMinMax(m_Positions.front(), m_Positions.front());
    for (const auto& p : m_Positions) b.Encapsulate(p);
    const float w = std::max(startWidth, endWidth) * widthMultiplier;
    b.Expand(w);
    return b;
}

Bounds LineRenderer::ComputeWorldBounds() const {
    const auto points = WorldPoints();
    Bounds b;
    if (points.empty()) {
        if (transform()) b.center = transform()->position();
        return b;
    }
    // Starting from the first point keeps the default box's own extent out of the result.
    b.SetMinMax(points.front(), points.front());
    for (const auto& p : points) b.Encapsulate(p);
    b.Expand(std::max(startWidth, endWidth) * widthMultiplier);
    return b;
}

std::shared_ptr<Mesh> LineRenderer::MeshForCamera(const Camera& camera) const {
    const auto points = WorldPoints();
    // At least two points are needed: below, t divides by n - 1 and the last point reads its
    // predecessor.
    if (points.size() < 2) return nullptr;
    const Transform* camTransform = camera.transform();
    const Vector3 camPos = camTransform ? camTransform->position() : Vector3::zero;
    const Vector3 camForward = camTransform ? camTransform->forward() : Vector3::forward;
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        // Each point takes the direction of the segment leaving it; the last has none and reuses
        // the one arriving.
        const Vector3 along = (i + 1 < n ? points[i + 1] - points[i] : points[i] - points[i - 1]).normalized();
        Vector3 view = camera.orthographic ? camForward : (points[i] - camPos).normalized();
        if (alignment == LineAlignment::TransformZ && transform()) view = transform()->forward();
        Vector3 side = Vector3::Cross(along, view).normalized();
        // A segment pointing straight along the view has no sideways direction, so world up stands
        // in for the view.
        if (side == Vector3::zero) side = Vector3::Cross(along, Vector3::up).normalized();
        const float half = Mathf::Lerp(startWidth, endWidth, t) * widthMultiplier * 0.5f;
        vertices.push_back(points[i] - side * half);
        vertices.push_back(points[i] + side * half);
        const Color c = Color::Lerp(startColor, endColor, t);
        colors.push_back(c);
        colors.push_back(c);
        uvs.emplace_back(t, 0.0f);
        uvs.emplace_back(t, 1.0f);
        if (i + 1 < n) {
            // Each point adds two vertices, so segment i joins vertices 2i to 2i + 3. For i = 1, a
            // is 2 and the triangles are 2, 3, 5 and 2, 5, 4.
            const int a = static_cast<int>(i * 2);
            triangles.insert(triangles.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->setVertices(std::move(vertices));
    mesh->setColors(std::move(colors));
    mesh->setUv(std::move(uvs));
    mesh->setTriangles(std::move(triangles));
    return mesh;
}

}  // namespace Engine
