// A component that makes the mesh its object's MeshRenderer draws when the
// object has no MeshFilter: the 3D text and the mesh text build their glyph
// quads so, as the engine's text components feed their renderer directly.
#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

class Mesh;

class IMeshSource {
public:
    virtual ~IMeshSource() = default;
    /// The mesh to draw, current when this returns (null for none).
    virtual std::shared_ptr<Mesh> SourceMesh() const = 0;

    /// Counts the times meshes made before went stale at once (a font atlas
    /// grew, moving every glyph's texture corners): a draw that asked for
    /// meshes before such a change asks again before it draws them.
    static std::uint64_t Generation() { return s_Generation; }
    static void NoteSourcesMoved() { ++s_Generation; }

private:
    static inline std::uint64_t s_Generation = 0;
};

}  // namespace Engine
