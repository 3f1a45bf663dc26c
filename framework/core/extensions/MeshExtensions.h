// Operations on meshes: a copy with its texture coordinates mirrored on u,
// and one colour for every vertex. A null mesh throws
// ArgumentNullException("self").
#pragma once

#include <memory>

#include "engine/math/Color.h"

namespace Engine {
class Mesh;
}

namespace Tamsel::Extensions {

class MeshExtensions {
public:
    MeshExtensions() = delete;

    /// A copy in which every coordinate (u, v) of the channels from
    /// `startChannel` to `endChannel` (0 to 7, inclusive) becomes (1 - u, v).
    /// A channel outside 0..7 throws ArgumentOutOfRangeException naming it;
    /// an end below the start gives an unchanged copy.
    static std::shared_ptr<Engine::Mesh> MirrorU(const Engine::Mesh* self, int startChannel, int endChannel);
    static void SetVertexColors(Engine::Mesh* self, Engine::Color color);
};

}  // namespace Tamsel::Extensions
