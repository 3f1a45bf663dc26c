// Makes and owns the material duplicates that objects change at run time, so
// that changing one object's look never changes every object sharing the
// source material. A source is duplicated once however many renderers ask
// for it; renderer slots that use a duplicate are counted, so the duplicate
// lives until the last of them is reverted (or until clean-up). Objects that
// share a look by id get one duplicate per group id. One instance is an
// app-wide service, emptied each time the loading screen shows; the
// builder's ghosting keeps a private one.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "game/framework/services/IRacingService.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Tamsel::Racing {

class MaterialDuplicator : public IRacingService {
public:
    using MaterialPtr = std::shared_ptr<Engine::Material>;

    MaterialDuplicator() = default;
    ~MaterialDuplicator() override;
    MaterialDuplicator(const MaterialDuplicator&) = delete;
    MaterialDuplicator& operator=(const MaterialDuplicator&) = delete;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::MaterialDuplicator;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::MaterialDuplicator; }
    void Initialize() override {}
    /// Destroys every duplicate (ClearMaterials).
    void CleanUp() override { ClearMaterials(); }

    /// Puts a duplicate of each of the renderer's materials in its slots.
    void DuplicateRendererMaterials(Engine::Renderer* renderer);
    /// The source's duplicate, made on first request. A duplicate or no
    /// material is logged as an error and handed back unchanged.
    MaterialPtr DuplicateMaterial(const MaterialPtr& material);
    /// The group's duplicate, made from `material` on the group's first request
    /// (named "<source>_<groupId>"); later requests return it whatever they pass.
    MaterialPtr DuplicateMaterial(const MaterialPtr& material, std::string_view groupId);
    /// The source of the group's duplicate, or null.
    MaterialPtr GetOriginalMaterial(std::string_view groupId) const;
    /// The source's duplicate, or the material itself when it has none.
    MaterialPtr GetDuplicatedMaterial(const MaterialPtr& material) const;
    /// Every per-source duplicate, in creation order.
    const std::vector<MaterialPtr>& GetDuplicatedMaterials() const { return m_DuplicateMaterials; }
    /// Puts the renderer's slots back on their source materials; a duplicate
    /// no renderer slot uses any more is destroyed.
    void RevertRenderer(Engine::Renderer* renderer);
    /// Forgets and destroys the group's duplicate.
    void DeleteGroupMaterial(std::string_view groupId);
    /// Forgets and destroys a per-source duplicate.
    void DeleteMaterial(const MaterialPtr& duplicate);
    /// Destroys every duplicate and empties every map.
    void ClearMaterials();

    /// True while the renderer holds duplicates given by this duplicator.
    bool HasDuplicates(const Engine::Renderer* renderer) const;
    /// How many renderer slots use the duplicate (0 for anything else).
    int UseCount(const MaterialPtr& duplicate) const;

private:
    /// One renderer given duplicates: per slot, the duplicate put there (null
    /// where the slot holds none).
    struct RendererRecord {
        Engine::Ref<Engine::Renderer> renderer;
        std::vector<MaterialPtr> slots;
    };
    using MaterialKey = const Engine::Material*;

    /// One slot fewer uses the duplicate; the last one destroys it.
    void Release(const MaterialPtr& duplicate);
    /// Forgets the records of renderers destroyed without being reverted.
    void ReleaseDeadRenderers();
    void ForgetDuplicate(const MaterialPtr& duplicate);

    std::map<MaterialKey, MaterialPtr> m_MaterialDictionary;                     // source → its duplicate
    std::map<MaterialKey, MaterialPtr> m_DuplicateToOriginalMaterialDictionary;  // duplicate → its source
    std::vector<MaterialPtr> m_DuplicateMaterials;                               // per-source duplicates, in order
    std::map<int, RendererRecord> m_RenderersWithDuplicateMaterial;              // by renderer instance id
    std::map<MaterialKey, int> m_UseCounts;                                      // duplicate → slots using it
    std::map<std::string, MaterialPtr, std::less<>> m_IdToDuplicateMaterialDictionary;  // group id → duplicate
    std::vector<MaterialPtr> m_GroupDuplicateMaterials;                                 // group duplicates, in order
    std::map<std::string, MaterialPtr, std::less<>> m_IdToOriginalMaterialDictionary;   // group id → its source
};

}  // namespace Tamsel::Racing
