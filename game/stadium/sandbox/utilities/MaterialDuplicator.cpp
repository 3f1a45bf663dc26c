/*
 * Gives renderers copies of their shared materials and can take them back. Creating and destroying
 * copies is left to m_Copies; this class adds a map from each copy's address to its source and a
 * map of the renderers it has touched. DuplicateRendererMaterials fills both, RevertRenderer reads
 * both to decide whether a copy can go, and ClearMaterials empties them together with m_Copies.
 */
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
        // Empty slots stay empty, and a renderer with nothing but empty slots is not remembered.
        if (!slot) continue;
        slot = DuplicateMaterial(slot);
        // Recorded even if the slot was already a copy and came back unchanged; writing the same
        // id again is harmless.
        m_RenderersWithDuplicateMaterial[renderer->GetInstanceID()] = renderer;
    }
    renderer->setSharedMaterials(std::move(materials));
}

MaterialDuplicator::MaterialPtr MaterialDuplicator::DuplicateMaterial(const MaterialPtr& original) {
    // GetOriginalMaterial returns its argument when the map has no entry, so a different result
    // means this material is itself a recorded copy.
    if (original && GetOriginalMaterial(original) != original) {
        Tamsel::Debugging::Detamsel::LogErrorFormat(
            LOG_TAG, "Attempting to duplicate an already duplicated material : {0}.", original->name());
        return original;
    }
    MaterialPtr duplicate = m_Copies.DuplicateMaterial(original);
    // The key is a bare address and owns nothing, while the value keeps the source alive. When a
    // second renderer asks for the same source, emplace leaves the existing entry alone.
    if (duplicate && duplicate != original) m_DuplicateToOriginalMaterialDictionary.emplace(duplicate.get(), original);
    return duplicate;
}

MaterialDuplicator::MaterialPtr MaterialDuplicator::GetOriginalMaterial(const MaterialPtr& duplicate) const {
    if (!duplicate) return duplicate;
    auto found = m_DuplicateToOriginalMaterialDictionary.find(duplicate.get());
    return found == m_DuplicateToOriginalMaterialDictionary.end() ? duplicate : found->second;
}

void MaterialDuplicator::DeleteMaterial(const MaterialPtr& duplicate) {
    // The entry must go with the copy: a later material allocated at the same address would
    // otherwise be taken for a copy of the old source.
    if (duplicate) m_DuplicateToOriginalMaterialDictionary.erase(duplicate.get());
    m_Copies.DeleteMaterial(duplicate);
}

bool MaterialDuplicator::IsRendererDuplicated(const Engine::Renderer* renderer) const {
    return renderer != nullptr && m_RenderersWithDuplicateMaterial.contains(renderer->GetInstanceID());
}

void MaterialDuplicator::RevertRenderer(Engine::Renderer* renderer) {
    if (!IsRendererDuplicated(renderer)) return;
    const MaterialPtr shown = renderer->sharedMaterial();
    if (const MaterialPtr source = GetOriginalMaterial(shown); source != shown) renderer->setSharedMaterial(source);
    // Forgotten before the scan below, so that this renderer does not count as a user of the copy.
    m_RenderersWithDuplicateMaterial.erase(renderer->GetInstanceID());
    for (const auto& [id, other] : m_RenderersWithDuplicateMaterial)
        if (other && other->sharedMaterial() == shown) return;
    DeleteMaterial(shown);
}

void MaterialDuplicator::ClearMaterials() {
    m_Copies.ClearMaterials();
    m_DuplicateToOriginalMaterialDictionary.clear();
    m_RenderersWithDuplicateMaterial.clear();
}

}  // namespace KOVA::Utilities
