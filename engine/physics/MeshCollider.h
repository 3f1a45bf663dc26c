// A collider made of triangles: vertices in the object's local space and
// three vertex indices a triangle. The mesh is a surface, not a solid: rays
// hit the front faces (those whose vertices run clockwise as seen from the
// ray; back faces too when the queries are told to), shapes touch any face.
// The triangles are the collider's own copy, set directly or taken from a
// mesh when it is assigned (assign it again after changing the mesh).
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

class Mesh;

class MeshCollider : public Collider {
public:
    MeshCollider() = default;

    const std::vector<Vector3>& vertices() const { return m_Vertices; }
    const std::vector<int>& triangles() const { return m_Triangles; }
    int triangleCount() const { return static_cast<int>(m_Triangles.size() / 3); }

    /// Replaces the triangles. Triangles that name a missing vertex (and a
    /// tail of fewer than three indices) are dropped with a logged error; the
    /// collider keeps the others. The simulation also leaves out triangles
    /// without area (logged as a warning).
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    void Clear();

    /// The mesh the triangles were last taken from (null when set directly).
    const std::shared_ptr<Mesh>& sharedMesh() const { return m_SharedMesh; }
    /// Takes the mesh's vertices and the triangles of all its sub-meshes now;
    /// null leaves the collider empty.
    void setSharedMesh(std::shared_ptr<Mesh> mesh);

protected:
    void BuildWorldShape(const Transform& transform, ColliderWorldShape& out) const override;

private:
    std::vector<Vector3> m_Vertices;
    std::vector<int> m_Triangles;
    std::shared_ptr<Mesh> m_SharedMesh;
};

}  // namespace Engine
