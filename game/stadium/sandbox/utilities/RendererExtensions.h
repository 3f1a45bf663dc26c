// Material helpers of the sandbox: adding and removing materials on a
// renderer over one reused scratch list (the array handed to the renderer is
// new each time), and the transparent or opaque blend set-up of a material.
// Main thread only: the scratch list is shared, so the calls are not
// re-entrant.
#pragma once

#include <memory>
#include <span>

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace KOVA {

class RendererExtensions {
public:
    using MaterialPtr = std::shared_ptr<Engine::Material>;

    RendererExtensions() = delete;

    /// The renderer's shared materials, then each given one it does not have yet, in order.
    static void AddMaterials(Engine::Renderer& renderer, std::span<const MaterialPtr> materials);
    /// Removes the first occurrence of each given material.
    static void RemoveMaterials(Engine::Renderer& renderer, std::span<const MaterialPtr> materials);

    /// "_SourceBlend" is not 1 or "_DestinationBlend" is not 0.
    static bool IsTransparent(const Engine::Material& material);
    /// Alpha blending, tag "Transparent" and the transparent queue (from at
    /// most 2449 to 3000); or no blending, tag "Opaque" and the geometry queue
    /// (from above 2450 to 2000). A queue of 2450 stays either way.
    static void SetTransparency(Engine::Material& material, bool transparent);
};

}  // namespace KOVA
