#include "game/stadium/sandbox/utilities/MaterialDuplicator.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/core/logging/Detamsel.h"

namespace KOVA::Utilities {

MaterialDuplicator::MaterialDuplicator() = default;
MaterialDuplicator::~MaterialDuplicator() = default;

void MaterialDuplicator::DuplicateRendererMaterials(Engine::Renderer* renderer) {
    if (renderer == nullptr) return;
    std::vector<MaterialPtr> materials = renderer->sharedMaterials();
    for (MaterialPtr& slot : materials) {
        if (!slot) continue;
        slot = DuplicateMaterial(slot);
        m_RenderersWithDuplicateMaterial[renderer->GetInstanceID()] = renderer;
    }
    renderer->setSharedMaterials(std::move(materials));
}

MaterialDuplicator::MaterialPtr MaterialDuplicator::DuplicateMaterial(const MaterialPtr& original) {
    if (original && GetOriginalMaterial(original) != original) {
        Tamsel::Debugging::Detamsel::LogErrorFormat(
            LOG_TAG, "Attempting to duplicate an already duplicated material : {0}.", original->name());
        return original;
    }
    return m_Copies.DuplicateMaterial(original);
}

bool MaterialDuplicator::IsRendererDuplicated(const Engine::Renderer* renderer) const {
    return renderer != nullptr && m_RenderersWithDuplicateMaterial.contains(renderer->GetInstanceID());
}

void MaterialDuplicator::RevertRenderer(Engine::Renderer* renderer) {
    if (!IsRendererDuplicated(renderer)) return;
    const MaterialPtr shown = renderer->sharedMaterial();
    if (const MaterialPtr source = GetOriginalMaterial(shown); source != shown) renderer->setSharedMaterial(source);
    m_RenderersWithDuplicateMaterial.erase(renderer->GetInstanceID());
    for (const auto& [id, other] : m_RenderersWithDuplicateMaterial)
        if (other && other->sharedMaterial() == shown) return;
    DeleteMaterial(shown);
}

void MaterialDuplicator::ClearMaterials() {
    m_Copies.ClearMaterials();
    m_RenderersWithDuplicateMaterial.clear();
}

}  // namespace KOVA::Utilities
