// Draws the mesh of the MeshFilter on the same object with its materials
// (one per sub-mesh).
#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class MeshRenderer final : public Renderer {
public:
    /// The filter's shared mesh, or null without a filter.
    std::shared_ptr<Mesh> DrawMesh() const override;
    /// Extra vertex streams (state only).
    std::shared_ptr<Mesh> additionalVertexStreams;
};

}  // namespace Engine
