// The sandbox's private copies of shared materials, so that one object's
// colour or shader changes do not show on every object sharing the
// material: one copy per source material however many renderers ask, and one
// per group id (made from the first source asked for). The copies follow the
// game's duplicator's rules, which it keeps them with; the sandbox remembers
// the renderers it gave copies itself. Reverting a renderer gives its first
// slot its source back; the copy goes when no other remembered renderer shows
// it. It is a plain service that the sandbox's services handler creates; its
// clean-up destroys every copy (renderers still showing copies are not
// reverted).
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/stadium/sandbox/services/IService.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace KOVA::Utilities {

class MaterialDuplicator : public Services::IService {
public:
    using MaterialPtr = std::shared_ptr<Engine::Material>;
    static constexpr std::string_view LOG_TAG = "MaterialDuplicator";

    MaterialDuplicator();
    ~MaterialDuplicator() override;
    MaterialDuplicator(const MaterialDuplicator&) = delete;
    MaterialDuplicator& operator=(const MaterialDuplicator&) = delete;

    Services::eServiceInitializationPriority InitializationPriority() const override {
        return Services::eServiceInitializationPriority::MaterialDuplicator;
    }
    Services::eServiceUpdatePriority UpdatePriority() const override {
        return Services::eServiceUpdatePriority::MaterialDuplicator;
    }
    Services::eServiceCleanUpPriority CleanUpPriority() const override {
        return Services::eServiceCleanUpPriority::MaterialDuplicator;
    }
    bool IsHandlingPauseManager() const override { return true; }
    void Initialize() override {}
    void UpdateService(float /*deltaTime*/) override {}
    void LateUpdateService(float /*deltaTime*/) override {}
    /// Destroys every copy (ClearMaterials).
    void CleanUp() override { ClearMaterials(); }

    /// Gives every set slot of the renderer its source's copy.
    void DuplicateRendererMaterials(Engine::Renderer* renderer);
    /// The source's single copy, made on first use. A copy is refused with a
    /// logged error and handed back unchanged.
    MaterialPtr DuplicateMaterial(const MaterialPtr& original);
    /// The group's copy, made from `original` on the group's first use and
    /// named "<source>_<groupId>"; later calls return it whatever they pass.
    MaterialPtr DuplicateMaterial(const MaterialPtr& original, std::string_view groupId) {
        return m_Copies.DuplicateMaterial(original, groupId);
    }
    /// The source recorded for the group, or null.
    MaterialPtr GetOriginalMaterial(std::string_view groupId) const { return m_Copies.GetOriginalMaterial(groupId); }
    /// The source of a copy; anything else is returned unchanged.
    MaterialPtr GetOriginalMaterial(const MaterialPtr& duplicate) const;
    /// The source's copy, or the material itself when it has none.
    MaterialPtr GetDuplicatedMaterial(const MaterialPtr& material) const {
        return m_Copies.GetDuplicatedMaterial(material);
    }
    /// The copies of source materials, in creation order.
    const std::vector<MaterialPtr>& GetDuplicatedMaterials() const { return m_Copies.GetDuplicatedMaterials(); }
    bool IsRendererDuplicated(const Engine::Renderer* renderer) const;
    /// Gives the renderer its first slot's source back and forgets it; the
    /// copy is destroyed when no other remembered renderer shows it.
    void RevertRenderer(Engine::Renderer* renderer);
    /// Forgets and destroys a copy of a source material.
    void DeleteMaterial(const MaterialPtr& duplicate);
    /// Forgets and destroys the group's copy.
    void DeleteGroupMaterial(std::string_view groupId) { m_Copies.DeleteGroupMaterial(groupId); }
    /// Destroys every copy and forgets every renderer.
    void ClearMaterials();

private:
    Tamsel::Racing::MaterialDuplicator m_Copies;  // the copies and their sources
    std::map<const Engine::Material*, MaterialPtr> m_DuplicateToOriginalMaterialDictionary;  // copy → its source
    std::map<int, Engine::Ref<Engine::Renderer>> m_RenderersWithDuplicateMaterial;           // by instance id
};

}  // namespace KOVA::Utilities
