// Adding and removing shared materials of a renderer without duplicates. A
// null renderer throws ArgumentNullException("self").
#pragma once

#include <memory>
#include <vector>

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Tamsel::Extensions {

class RendererExtensions {
public:
    RendererExtensions() = delete;

    /// Appends every given material that is not yet among the shared ones
    /// (a material given twice is added once).
    static void AddSharedMaterials(Engine::Renderer* self,
                                   const std::vector<std::shared_ptr<Engine::Material>>& materials);
    /// Removes the first occurrence of every given material that is among them.
    static void RemoveSharedMaterials(Engine::Renderer* self,
                                      const std::vector<std::shared_ptr<Engine::Material>>& materials);
};

}  // namespace Tamsel::Extensions
