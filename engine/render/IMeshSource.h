// A component that makes the mesh its object's MeshRenderer draws when the
// object has no MeshFilter: the 3D text and the mesh text build their glyph
// quads so, as the engine's text components feed their renderer directly.
#pragma once

#include <memory>

namespace Engine {

class Mesh;

class IMeshSource {
public:
    virtual ~IMeshSource() = default;
    /// The mesh to draw, current when this returns (null for none).
    virtual std::shared_ptr<Mesh> SourceMesh() const = 0;
};

}  // namespace Engine
