/*
 * Decides when a filter shares a mesh and when it owns one, by comparing the held mesh with
 * m_Instance, a plain pointer used as a mark of ownership. Assigning a shared mesh removes the
 * mark, and mesh() copies and sets it.
 */
#include "engine/render/MeshFilter.h"

#include "engine/render/Mesh.h"

namespace Engine {

void MeshFilter::setSharedMesh(std::shared_ptr<Mesh> mesh) {
    m_Mesh = std::move(mesh);
    // Without this reset, mesh() could take a shared asset for the filter's own and let edits
    // reach its other users.
    m_Instance = nullptr;
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
    // The null test matters: both pointers are null on an empty filter, which must go on to get a
    // mesh.
    if (m_Mesh && m_Mesh.get() == m_Instance) return m_Mesh;
    std::shared_ptr<Mesh> copy = m_Mesh ? std::make_shared<Mesh>(*m_Mesh) : std::make_shared<Mesh>();
    // A source named "Rock" gives "Rock Instance"; later calls return the same copy, so the suffix
    // is not added again.
    if (m_Mesh) copy->setName(m_Mesh->name() + " Instance");
    m_Mesh = copy;
    m_Instance = copy.get();
    return copy;
}

void MeshFilter::setMesh(std::shared_ptr<Mesh> mesh) {
    m_Mesh = std::move(mesh);
    m_Instance = m_Mesh.get();
}

}  // namespace Engine
