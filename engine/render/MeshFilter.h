// Holds the mesh a mesh renderer on the same object draws. `sharedMesh` is
// the asset as assigned; `mesh()` gives this filter its own copy the first
// time it is asked for, so changes stay on this object (as in the engine).
#pragma once

#include <memory>

#include "engine/Component.h"

namespace Engine {

class Mesh;

class MeshFilter final : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return m_Mesh; }
    void setSharedMesh(std::shared_ptr<Mesh> mesh);
    /// This filter's own copy, made on first access ("<name> Instance"); an
    /// empty mesh of its own when none was assigned.
    std::shared_ptr<Mesh> mesh();
    /// Assigns the mesh as this filter's own (no copy is made).
    void setMesh(std::shared_ptr<Mesh> mesh);

private:
    std::shared_ptr<Mesh> m_Mesh;
    const Mesh* m_Instance = nullptr;
};

}  // namespace Engine
