/*
 * Cleans and stores a triangle list, then turns it into a world-space shape on request. Assigning
 * a mesh goes through SetMesh, so its triangles pass the same index checks as ones set directly.
 * SetMesh and Clear end with ShapeChanged, after the new data is in place.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/Debug.h"
#include "engine/Transform.h"
#include "engine/render/Mesh.h"

namespace Engine {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Debug::LogError(Tamsel::Format(
            "MeshCollider '{0}': the triangle list has {1} indices, not a multiple of three; the last {2} are "
            "dropped.",
            name(), triangles.size(), triangles.size() % 3));
        triangles.resize(triangles.size() - triangles.size() % 3);
    }
    // Only triangles whose three corners exist are kept.
    std::size_t outOfRange = 0, kept = 0;
    int firstBadIndex = 0;
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
        bool inRange = true;
        for (std::size_t k = 0; k < 3; ++k) {
            const int index = triangles[t + k];
            if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
                // Both conditions are needed to report the first bad corner of the first bad
                // triangle, as later corners would otherwise overwrite it.
                if (outOfRange == 0 && inRange) firstBadIndex = index;
                inRange = false;
            }
        }
        if (!inRange) {
            ++outOfRange;
            continue;
        }
        // Compacts in place: kept never passes t / 3, so nothing unread is overwritten. If the
        // first of two triangles is bad, the second moves from indices 3..5 to 0..2.
        for (std::size_t k = 0; k < 3; ++k) triangles[kept * 3 + k] = triangles[t + k];
        ++kept;
    }
    triangles.resize(kept * 3);
    if (outOfRange > 0)
        Debug::LogError(Tamsel::Format(
            "MeshCollider '{0}': triangle index {1} names no vertex (the mesh has {2}); {3} such triangles are "
            "dropped.",
            name(), firstBadIndex, vertices.size(), outOfRange));
    m_Vertices = std::move(vertices);
    m_Triangles = std::move(triangles);
    ShapeChanged();
}

void MeshCollider::setSharedMesh(std::shared_ptr<Mesh> mesh) {
    m_SharedMesh = std::move(mesh);
    if (!m_SharedMesh) {
        Clear();
        return;
    }
    SetMesh(m_SharedMesh->vertices(), m_SharedMesh->triangles());
}

void MeshCollider::Clear() {
    m_Vertices.clear();
    m_Triangles.clear();
    ShapeChanged();
}

void MeshCollider::BuildWorldShape(const Transform& transform, ColliderWorldShape& out) const {
    const Matrix4x4& m = transform.localToWorldMatrix();
    out.kind = ColliderWorldShape::Kind::Mesh;
    // Borrowed, not copied: the pointer is good only while this collider lives, and its indices
    // match out.vertices because the vertex order is kept.
    out.triangles = &m_Triangles;
    out.vertices.resize(m_Vertices.size());
    for (std::size_t i = 0; i < m_Vertices.size(); ++i) out.vertices[i] = m.MultiplyPoint3x4(m_Vertices[i]);
    if (out.vertices.empty()) {
        const Vector3 p = m.GetPosition();
        out.bounds = {p, p};
        return;
    }
    out.bounds = {out.vertices[0], out.vertices[0]};
    for (const Vector3& v : out.vertices) {
        out.bounds.min = Vector3::Min(out.bounds.min, v);
        out.bounds.max = Vector3::Max(out.bounds.max, v);
    }
}

}  // namespace Engine
