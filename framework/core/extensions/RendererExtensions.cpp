/*
 * Edits a renderer's shared material list by taking a copy, changing the copy and writing the
 * whole list back in one call.
 */
#include "framework/core/extensions/RendererExtensions.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/core/extensions/ObjectArguments.h"

namespace Tamsel::Extensions {

void RendererExtensions::AddSharedMaterials(Engine::Renderer* self,
                                            const std::vector<std::shared_ptr<Engine::Material>>& materials) {
    RequireObject(self, "self");
    std::vector<std::shared_ptr<Engine::Material>> list = self->sharedMaterials();
    // The search also covers entries appended earlier in this loop, so adding {A, A, B} to {A}
    // gives {A, B}. Materials are compared by pointer, not by content.
    for (const auto& material : materials)
        if (std::find(list.begin(), list.end(), material) == list.end()) list.push_back(material);
    self->setSharedMaterials(std::move(list));
}

void RendererExtensions::RemoveSharedMaterials(Engine::Renderer* self,
                                               const std::vector<std::shared_ptr<Engine::Material>>& materials) {
    RequireObject(self, "self");
    std::vector<std::shared_ptr<Engine::Material>> list = self->sharedMaterials();
    // Each given entry takes out at most one occurrence: removing {A} from {A, A} leaves one A,
    // while {A, A} removes both.
    for (const auto& material : materials)
        if (auto it = std::find(list.begin(), list.end(), material); it != list.end()) list.erase(it);
    self->setSharedMaterials(std::move(list));
}

}  // namespace Tamsel::Extensions
