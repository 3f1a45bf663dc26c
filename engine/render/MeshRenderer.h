// Draws the mesh of the MeshFilter on the same object with its materials
// (one per sub-mesh); without a filter, the mesh of a text component on the
// object (IMeshSource).
#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class MeshRenderer final : public Renderer {
public:
    /// The filter's shared mesh, else the mesh source's, else null.
    std::shared_ptr<Mesh> DrawMesh() const override;
    /// Extra vertex streams (state only).
    std::shared_ptr<Mesh> additionalVertexStreams;
};

}  // namespace Engine
