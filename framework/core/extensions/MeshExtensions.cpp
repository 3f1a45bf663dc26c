/*
 * Mirrors texture coordinates on a copy, leaving the source mesh as it was, whereas the vertex
 * colours are set on the given mesh itself.
 */
#include "framework/core/extensions/MeshExtensions.h"

#include <vector>

#include "engine/render/Mesh.h"
#include "framework/core/extensions/ObjectArguments.h"

namespace Tamsel::Extensions {

std::shared_ptr<Engine::Mesh> MeshExtensions::MirrorU(const Engine::Mesh* self, int startChannel, int endChannel) {
    RequireObject(self, "self");
    if (startChannel < 0 || startChannel >= Engine::Mesh::kUVChannels)
        throw ArgumentOutOfRangeException("startChannel");
    if (endChannel < 0 || endChannel >= Engine::Mesh::kUVChannels) throw ArgumentOutOfRangeException("endChannel");
    auto copy = std::make_shared<Engine::Mesh>(*self);
    for (int channel = startChannel; channel <= endChannel; ++channel) {
        // Channels without coordinates stay empty in the copy.
        if (!copy->HasUVs(channel)) continue;
        std::vector<Engine::Vector2> uvs = copy->GetUVs(channel);
        // A u of 0.25 becomes 0.75; values outside 0 to 1 are not wrapped, so 1.25 becomes -0.25.
        for (auto& uv : uvs) uv.x = 1.0f - uv.x;
        copy->SetUVs(channel, std::move(uvs));
    }
    return copy;
}

void MeshExtensions::SetVertexColors(Engine::Mesh* self, Engine::Color color) {
    RequireObject(self, "self");
    // One entry per vertex, sized from the mesh's current vertex count.
    self->setColors(std::vector<Engine::Color>(static_cast<std::size_t>(self->vertexCount()), color));
}

}  // namespace Tamsel::Extensions
