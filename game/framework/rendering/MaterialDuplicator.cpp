/*
 * Swaps renderers' materials for copies and swaps the sources back later. Per-source duplicates
 * are found through two mirrored maps, source to duplicate and back, and live by a count of the
 * renderer slots recorded as using them; the last release forgets and destroys them. Group
 * duplicates sit in separate maps with no count, and stay until their group is deleted or
 * everything is cleared. The maps are keyed by raw address, so the shared pointers held beside
 * them must keep those materials alive.
 */
#include "game/framework/rendering/MaterialDuplicator.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/framework/logging/TRDetamsel.h"

namespace Tamsel::Racing {

namespace {
constexpr std::string_view LOG_CATEGORY = "MaterialDuplicator";

void DestroyMaterial(const std::shared_ptr<Engine::Material>& material) {
    if (material) Engine::Object::Destroy(material.get());
}
}  // namespace

MaterialDuplicator::~MaterialDuplicator() = default;

void MaterialDuplicator::DuplicateRendererMaterials(Engine::Renderer* renderer) {
    if (renderer == nullptr) return;
    std::vector<MaterialPtr> materials = renderer->sharedMaterials();
    if (materials.empty()) return;

    RendererRecord& record = m_RenderersWithDuplicateMaterial[renderer->GetInstanceID()];
    record.renderer = renderer;
    // The record only grows: if the renderer now has fewer slots, the uses counted for the extra
    // ones stay recorded until the renderer is reverted.
    record.slots.resize(std::max(record.slots.size(), materials.size()));
    for (std::size_t slot = 0; slot < materials.size(); ++slot) {
        MaterialPtr duplicate = DuplicateMaterial(materials[slot]);
        materials[slot] = duplicate;
        const bool isDuplicate = duplicate && m_DuplicateToOriginalMaterialDictionary.contains(duplicate.get());
        MaterialPtr& recorded = record.slots[slot];
        // Keeps a repeated call from counting twice. Slots [A, A] become [D, D] with a count of 2;
        // a second call gets D back for each slot, with a logged error, and the count stays 2.
        if (recorded == duplicate && isDuplicate) continue;  // this slot is already counted
        // A slot that is now empty is recorded as null, and the duplicate it held before loses one
        // use.
        MaterialPtr previous = std::exchange(recorded, isDuplicate ? duplicate : nullptr);
        if (isDuplicate) ++m_UseCounts[duplicate.get()];
        if (previous) Release(previous);
    }
    renderer->setSharedMaterials(std::move(materials));
}

MaterialDuplicator::MaterialPtr MaterialDuplicator::DuplicateMaterial(const MaterialPtr& material) {
    // Only per-source duplicates are recognised here; a group's duplicate passed in is treated as
    // a source and gets a copy of its own.
    if (material && m_DuplicateToOriginalMaterialDictionary.contains(material.get())) {
        TRDetamsel::LogErrorFormat(LOG_CATEGORY, "Attempting to duplicate an already duplicated material : {0}.",
                                   material->name());
        return material;
    }
    if (!material) {
        TRDetamsel::LogError(LOG_CATEGORY, "The original material is null");
        return nullptr;
    }
    if (auto found = m_MaterialDictionary.find(material.get()); found != m_MaterialDictionary.end())
        return found->second;

    auto duplicate = std::make_shared<Engine::Material>(*material);
    duplicate->setName(material->name());
    m_DuplicateMaterials.push_back(duplicate);
    // The two maps must change together. Each one's value owns the material whose address is the
    // other's key, so neither address can be reused while the pair exists.
    m_MaterialDictionary[material.get()] = duplicate;
    m_DuplicateToOriginalMaterialDictionary[duplicate.get()] = material;
    return duplicate;
}

MaterialDuplicator::MaterialPtr MaterialDuplicator::DuplicateMaterial(const MaterialPtr& material,
                                                                      std::string_view groupId) {
    // The group is looked up before the material is checked, so a known group answers even when
    // null is passed.
    if (auto found = m_IdToDuplicateMaterialDictionary.find(groupId); found != m_IdToDuplicateMaterialDictionary.end())
        return found->second;
    if (!material) {
        TRDetamsel::LogError(LOG_CATEGORY, "The original material is null");
        return nullptr;
    }
    auto duplicate = std::make_shared<Engine::Material>(*material);
    duplicate->setName(material->name() + "_" + std::string(groupId));
    m_IdToDuplicateMaterialDictionary.emplace(std::string(groupId), duplicate);
    m_IdToOriginalMaterialDictionary.emplace(std::string(groupId), material);
    m_GroupDuplicateMaterials.push_back(duplicate);
    return duplicate;
}

MaterialDuplicator::MaterialPtr MaterialDuplicator::GetOriginalMaterial(std::string_view groupId) const {
    auto found = m_IdToOriginalMaterialDictionary.find(groupId);
    return found == m_IdToOriginalMaterialDictionary.end() ? nullptr : found->second;
}

MaterialDuplicator::MaterialPtr MaterialDuplicator::GetDuplicatedMaterial(const MaterialPtr& material) const {
    // Purely a lookup: nothing is created or counted, and null comes back as null.
    if (!material) return material;
    auto found = m_MaterialDictionary.find(material.get());
    return found == m_MaterialDictionary.end() ? material : found->second;
}

void MaterialDuplicator::RevertRenderer(Engine::Renderer* renderer) {
    if (renderer == nullptr) return;
    auto found = m_RenderersWithDuplicateMaterial.find(renderer->GetInstanceID());
    if (found == m_RenderersWithDuplicateMaterial.end()) return;
    // The record is taken out of the map first, so its slots keep the duplicates alive through the
    // steps below.
    RendererRecord record = std::move(found->second);
    m_RenderersWithDuplicateMaterial.erase(found);

    std::vector<MaterialPtr> materials = renderer->sharedMaterials();
    for (std::size_t slot = 0; slot < record.slots.size(); ++slot) {
        const MaterialPtr& duplicate = record.slots[slot];
        if (!duplicate) continue;
        // A slot that was given another material in the meantime keeps it; only a slot still
        // showing the recorded duplicate goes back to its source. The recorded use is released
        // below in both cases.
        if (slot < materials.size() && materials[slot] == duplicate) {
            auto source = m_DuplicateToOriginalMaterialDictionary.find(duplicate.get());
            if (source != m_DuplicateToOriginalMaterialDictionary.end()) materials[slot] = source->second;
        }
    }
    renderer->setSharedMaterials(std::move(materials));
    // Releasing comes after the loop above and after the renderer has its sources back, because
    // the last release erases the duplicate's source entry and destroys the duplicate. A duplicate
    // in two slots is released twice, once for each counted use.
    for (const MaterialPtr& duplicate : record.slots)
        if (duplicate) Release(duplicate);
    // Records of destroyed renderers are swept only here, so their duplicates stay until some
    // other renderer is reverted or everything is cleared.
    ReleaseDeadRenderers();
}

void MaterialDuplicator::DeleteGroupMaterial(std::string_view groupId) {
    auto found = m_IdToDuplicateMaterialDictionary.find(groupId);
    if (found == m_IdToDuplicateMaterialDictionary.end()) return;
    // This copy keeps the duplicate alive while its map and list entries are erased, so it can
    // still be destroyed last.
    MaterialPtr duplicate = found->second;
    m_IdToDuplicateMaterialDictionary.erase(found);
    if (auto original = m_IdToOriginalMaterialDictionary.find(groupId);
        original != m_IdToOriginalMaterialDictionary.end())
        m_IdToOriginalMaterialDictionary.erase(original);
    std::erase(m_GroupDuplicateMaterials, duplicate);
    DestroyMaterial(duplicate);
}

void MaterialDuplicator::DeleteMaterial(const MaterialPtr& duplicate) {
    if (!duplicate) return;
    MaterialPtr keep = duplicate;  // the argument may be one of the entries erased below
    // Clearing the recorded slots makes a later RevertRenderer skip them. The renderers' own
    // material lists are not changed here.
    for (auto& [id, record] : m_RenderersWithDuplicateMaterial)
        for (MaterialPtr& slot : record.slots)
            if (slot == keep) slot.reset();
    m_UseCounts.erase(keep.get());
    ForgetDuplicate(keep);
}

void MaterialDuplicator::ClearMaterials() {
    // Destroying comes before clearing, while the lists still own the duplicates. Renderers are
    // not put back on their sources.
    for (const MaterialPtr& duplicate : m_DuplicateMaterials) DestroyMaterial(duplicate);
    for (const MaterialPtr& duplicate : m_GroupDuplicateMaterials) DestroyMaterial(duplicate);
    m_MaterialDictionary.clear();
    m_DuplicateToOriginalMaterialDictionary.clear();
    m_DuplicateMaterials.clear();
    m_RenderersWithDuplicateMaterial.clear();
    m_UseCounts.clear();
    m_IdToDuplicateMaterialDictionary.clear();
    m_GroupDuplicateMaterials.clear();
    m_IdToOriginalMaterialDictionary.clear();
}

bool MaterialDuplicator::HasDuplicates(const Engine::Renderer* renderer) const {
    return renderer != nullptr && m_RenderersWithDuplicateMaterial.contains(renderer->GetInstanceID());
}

int MaterialDuplicator::UseCount(const MaterialPtr& duplicate) const {
    auto found = m_UseCounts.find(duplicate.get());
    return found == m_UseCounts.end() ? 0 : found->second;
}

void MaterialDuplicator::Release(const MaterialPtr& duplicate) {
    auto found = m_UseCounts.find(duplicate.get());
    if (found == m_UseCounts.end()) return;
    // Counts never rest at zero: the entry goes with the last use, so an absent entry means no
    // slot uses the material.
    if (--found->second > 0) return;
    m_UseCounts.erase(found);
    ForgetDuplicate(duplicate);
}

void MaterialDuplicator::ReleaseDeadRenderers() {
    // Uses are collected first and released after the sweep, once the records that held them are
    // gone.
    std::vector<MaterialPtr> released;
    for (auto it = m_RenderersWithDuplicateMaterial.begin(); it != m_RenderersWithDuplicateMaterial.end();) {
        if (it->second.renderer) {
            ++it;
            continue;
        }
        for (MaterialPtr& slot : it->second.slots)
            if (slot) released.push_back(std::move(slot));
        it = m_RenderersWithDuplicateMaterial.erase(it);
    }
    for (const MaterialPtr& duplicate : released) Release(duplicate);
}

void MaterialDuplicator::ForgetDuplicate(const MaterialPtr& duplicate) {
    // The argument may refer to an element of the containers erased below, so a copy of its own is
    // held to the end.
    MaterialPtr keep = duplicate;
    if (auto source = m_DuplicateToOriginalMaterialDictionary.find(keep.get());
        source != m_DuplicateToOriginalMaterialDictionary.end()) {
        // The source's address is read from the entry erased next, so this order matters.
        // Afterwards a request for the same source makes a fresh duplicate.
        m_MaterialDictionary.erase(source->second.get());
        m_DuplicateToOriginalMaterialDictionary.erase(source);
    }
    auto listed = std::find(m_DuplicateMaterials.begin(), m_DuplicateMaterials.end(), keep);
    // A material not in the list, such as a group's duplicate or one already forgotten, is left
    // undestroyed.
    if (listed == m_DuplicateMaterials.end()) return;
    m_DuplicateMaterials.erase(listed);
    DestroyMaterial(keep);
}

}  // namespace Tamsel::Racing
