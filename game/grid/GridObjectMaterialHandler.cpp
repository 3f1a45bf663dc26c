/*
 * Moves a grid object's renderers onto private copies of their materials, so that changes touch
 * this object alone, and later puts the shared ones back. A change passes MayAct, then Duplicate,
 * then runs on the copies. Two maps must stay in step: one records each renderer's original, the
 * other ties an original to its copy. A full reset is held back while a service is registered.
 */
#include "game/grid/GridObjectMaterialHandler.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectHelper.h"
#include "game/rendering/AssetVisual.h"

namespace Tamsel::Racing {

// A vanished object is refused silently, a sub object of a composite with a logged error.
bool GridObjectMaterialHandler::MayAct() const {
    GridObject* gridObject = m_GridObject.get();
    if (gridObject == nullptr) return false;
    if (GridObjectHelper::IsGridObjectSubCompositeObject(gridObject)) {
        Engine::Debug::LogError(Tamsel::Format(SUB_COMPOSITE_ERROR, gridObject->name()), gridObject);
        return false;
    }
    return true;
}

std::vector<Engine::Renderer*> GridObjectMaterialHandler::VisualRenderers() const {
    const GridObject* gridObject = m_GridObject.get();
    const AssetVisual* visual = gridObject != nullptr ? gridObject->Visual() : nullptr;
    return visual != nullptr ? visual->GetComponentsInChildren<Engine::Renderer>(true)
                             : std::vector<Engine::Renderer*>{};
}

// Repeated runs change nothing for a renderer already on its copy, so the setters call it every
// time and pick up newcomers. Three renderers on two shared materials end with three records and
// two copies.
void GridObjectMaterialHandler::Duplicate(const std::vector<Engine::Renderer*>& renderers) {
    for (Engine::Renderer* renderer : renderers) {
        if (renderer == nullptr) continue;
        std::shared_ptr<Engine::Material> current = renderer->sharedMaterial();
        if (!current) continue;
        auto known = m_RendererOriginalMaterial.find(renderer);
        // Records are keyed by address, which a new renderer can inherit from a destroyed one. The
        // dead reference gives that away, and the current material is then recorded as the
        // original.
        if (known == m_RendererOriginalMaterial.end() || known->second.first.get() == nullptr)
            known =
                m_RendererOriginalMaterial.insert_or_assign(renderer, std::pair{Engine::Ref(renderer), current}).first;
        const std::shared_ptr<Engine::Material>& original = known->second.second;
        // The lookup inserts an empty entry for an unseen original, which must be filled or
        // removed before the loop moves on.
        auto& duplicate = m_OriginalToDuplicateMap[original];
        if (current == original) {
            if (!duplicate) duplicate = std::make_shared<Engine::Material>(*original);
            renderer->setSharedMaterial(duplicate);
        } else if (current != duplicate) {
            // The renderer shows a third material, which is left in place. An empty entry would
            // otherwise be counted as a copy.
            if (!duplicate) m_OriginalToDuplicateMap.erase(original);
            TRDetamsel::LogWarningFormat(LOG_TAG, UNKNOWN_NON_ORIGINAL_MATERIAL_WARNING, renderer->gameObject()->name(),
                                         current->name(), current->GetInstanceID());
        }
    }
}

void GridObjectMaterialHandler::Restore(const std::vector<Engine::Renderer*>& renderers) {
    for (Engine::Renderer* renderer : renderers) {
        if (renderer == nullptr) continue;
        const auto known = m_RendererOriginalMaterial.find(renderer);
        if (known != m_RendererOriginalMaterial.end()) {
            renderer->setSharedMaterial(known->second.second);
            m_RendererOriginalMaterial.erase(known);
            continue;
        }
        const std::shared_ptr<Engine::Material> current = renderer->sharedMaterial();
        const bool onDuplicate = std::any_of(m_OriginalToDuplicateMap.begin(), m_OriginalToDuplicateMap.end(),
                                             [&](const auto& entry) { return current && entry.second == current; });
        if (onDuplicate)
            TRDetamsel::LogWarningFormat(LOG_TAG, NO_ORIGINAL_WARNING, renderer->gameObject()->name(), current->name(),
                                         current->GetInstanceID());
    }
    // With two renderers on one original, resetting the first keeps the copy for the second;
    // resetting the second drops it.
    std::erase_if(m_OriginalToDuplicateMap, [&](const auto& entry) {
        return std::none_of(m_RendererOriginalMaterial.begin(), m_RendererOriginalMaterial.end(),
                            [&](const auto& renderer) { return renderer.second.second == entry.first; });
    });
}

void GridObjectMaterialHandler::ClearDuplicateMaterials() {
    if (!m_OriginalToDuplicateMap.empty() || !m_RendererOriginalMaterial.empty()) {
        const GridObject* gridObject = m_GridObject.get();
        TRDetamsel::LogWarningFormat(LOG_TAG, UNCLEAN_MATERIALS_WARNING,
                                     gridObject != nullptr ? gridObject->ItemID() : std::string(),
                                     m_OriginalToDuplicateMap.size(), m_RendererOriginalMaterial.size());
    }
    // Reaches renderers that Restore was not given, such as those no longer under the visual;
    // destroyed ones yield null and are skipped.
    for (const auto& [key, entry] : m_RendererOriginalMaterial)
        if (Engine::Renderer* renderer = entry.first.get()) renderer->setSharedMaterial(entry.second);
    m_OriginalToDuplicateMap.clear();
    m_RendererOriginalMaterial.clear();
}

void GridObjectMaterialHandler::SetColor(std::string_view colorPropertyName, Engine::Color value) {
    if (!MayAct()) return;
    Duplicate(VisualRenderers());
    ApplyActionOnDuplicateMaterial([&](Engine::Material& m) { m.SetColor(colorPropertyName, value); });
}

void GridObjectMaterialHandler::SetFloat(std::string_view floatPropertyName, float value) {
    if (!MayAct()) return;
    Duplicate(VisualRenderers());
    ApplyActionOnDuplicateMaterial([&](Engine::Material& m) { m.SetFloat(floatPropertyName, value); });
}

void GridObjectMaterialHandler::ToggleKeyWords(std::string_view deactivate, std::string_view activate) {
    if (!MayAct()) return;
    Duplicate(VisualRenderers());
    ApplyActionOnDuplicateMaterial([&](Engine::Material& m) {
        // Enabling comes first, so a keyword passed as both ends up disabled.
        m.EnableKeyword(activate);
        m.DisableKeyword(deactivate);
    });
}

void GridObjectMaterialHandler::ApplyActionOnDuplicateMaterial(const std::function<void(Engine::Material&)>& action) {
    for (const auto& [original, duplicate] : m_OriginalToDuplicateMap)
        if (duplicate) action(*duplicate);
}

// Does nothing until a change has made copies. After that, a newcomer with a known original gets
// the copy with its changes, and one with a new original gets a plain copy.
void GridObjectMaterialHandler::AddRenderers(const std::vector<Engine::Renderer*>& renderers) {
    if (!MayAct() || m_OriginalToDuplicateMap.empty() || m_RendererOriginalMaterial.empty()) return;
    Duplicate(renderers);
}

// Unlike the full reset, this does not ask whether services still use the copies.
void GridObjectMaterialHandler::ResetToOriginalMaterial(const std::vector<Engine::Renderer*>& renderers) {
    if (MayAct()) Restore(renderers);
}

void GridObjectMaterialHandler::ResetToOriginalMaterials() {
    if (!MayAct() || !CanResetMaterials()) return;
    Restore(VisualRenderers());
    ClearDuplicateMaterials();
}

// The pointer serves only as an identity. Registering twice keeps one entry, so one unregister
// releases it.
void GridObjectMaterialHandler::RegisterServiceToMaterialUsage(const void* service) {
    if (std::find(m_ServicesUsingDuplicateMaterial.begin(), m_ServicesUsingDuplicateMaterial.end(), service) ==
        m_ServicesUsingDuplicateMaterial.end())
        m_ServicesUsingDuplicateMaterial.push_back(service);
}

void GridObjectMaterialHandler::UnregisterServiceToMaterialUsage(const void* service) {
    std::erase(m_ServicesUsingDuplicateMaterial, service);
}

// The services must go first, or the full reset would return at once. The final clear still
// restores materials when MayAct refuses the reset.
void GridObjectMaterialHandler::CleanUp() {
    m_ServicesUsingDuplicateMaterial.clear();
    ResetToOriginalMaterials();
    ClearDuplicateMaterials();
}

}  // namespace Tamsel::Racing
