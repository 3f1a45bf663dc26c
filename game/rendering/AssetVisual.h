// The component map of a loaded visual (a component on the visual's root):
// pairs of hashes (the child node's name, the component's full type name)
// to the components of the visual's hierarchy, stored with the template, so
// that game code asks the map for "the renderer on Body" or "every light"
// instead of searching the hierarchy. Both hashes are the stable 32-bit
// FNV-1a of the text. A template stores no map: PrepareTemplate builds it
// (and the tier lists of the visual's optimizer) from the hierarchy when the
// template loads, so every copy carries it. At creation the map is checked
// against the hierarchy (entries whose child or type was renamed are
// repaired and reported once) and cleaned of duplicates; a visual of a scene
// stored without a map gets one built from its hierarchy. The visual also owns the asset handle that loaded it,
// so destroying the visual releases the asset.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/content/assets/IAssetHandle.h"

namespace Tamsel::Racing {

class AssetVisual : public Engine::Behaviour {
public:
    static constexpr std::string_view LOG_TAG = "Assets";
    static constexpr std::string_view ASSET_NOT_FOUND_WARNING_FORMAT =
        "Asset with sceneNodeHash {0} and component hash {1} cannot be found";

    /// One map entry.
    struct sAssetHash {
        std::int32_t SceneNodeHash = 0;  // hash of the carrying node's name
        std::int32_t ComponentHash = 0;  // hash of the component's full type name
        Engine::Ref<Engine::Component> Asset;
        bool ExcludeInBounds = false;

        /// The component still exists.
        bool IsAssetValid() const { return Engine::IsAlive(Asset.get()); }

        static void DescribeFields(Engine::FieldTable<sAssetHash>& fields);
    };

    /// The stable 32-bit string hash (FNV-1a), as stored in the maps.
    static std::int32_t Hash(std::string_view text);
    /// The full type name a component type is hashed by.
    static std::string TypeName(std::type_index type);
    template <typename T>
    static std::int32_t TypeHash() {
        return Hash(TypeName(typeid(T)));
    }

    /// Gives every visual of a loaded template that stores no map the map of
    /// its hierarchy (every component, each node's transform included,
    /// sorted by CompareAssetHashes), and the optimizer on its node that
    /// stores no lists its tier lists (VisualOptimizer::ListTiers): a car's
    /// template ("Templates/Cars/...") lists car meshes, a template with a
    /// level-of-detail group its first group, any other the tiers alone. The
    /// template preparer "asset-visual-maps" (RegisterRenderingTypes).
    static void PrepareTemplate(Engine::GameObject* root);

    void Awake() override;
    void OnDestroy() override;
    /// Gives back the handle the visual owns.
    virtual void CleanUp();

    Engine::Component* GetAsset(std::int32_t sceneNodeHash, std::int32_t componentHash) const;
    template <typename T>
    T* GetAsset(std::string_view sceneNodeName) const {
        return dynamic_cast<T*>(GetAsset(Hash(sceneNodeName), TypeHash<T>()));
    }
    /// The first component of type T.
    template <typename T>
    T* GetAsset() const {
        return dynamic_cast<T*>(FindFirstOfType(TypeHash<T>()));
    }
    /// The components of type T on the children the format numbers 0, 1, 2 ... without a gap.
    template <typename T>
    std::vector<T*> GetAssetList(std::string_view sceneNodeNameFormat) {
        std::vector<T*> result;
        const std::int32_t typeHash = TypeHash<T>();
        m_ReusableList.clear();
        for (const sAssetHash& entry : m_AssetMap)
            if (entry.ComponentHash == typeHash) m_ReusableList.push_back(entry);
        for (int i = 0;; ++i) {
            const std::int32_t nodeHash = Hash(Tamsel::Format(sceneNodeNameFormat, i));
            const sAssetHash* found = nullptr;
            for (const sAssetHash& entry : m_ReusableList)
                if (entry.SceneNodeHash == nodeHash) {
                    found = &entry;
                    break;
                }
            if (found == nullptr || !found->IsAssetValid()) break;
            result.push_back(dynamic_cast<T*>(found->Asset.get()));
        }
        return result;
    }
    /// Every valid component of exactly type T, in map order.
    template <typename T>
    std::vector<T*> GetAllAssetsOfType() const {
        std::vector<T*> result;
        const std::int32_t typeHash = TypeHash<T>();
        for (const sAssetHash& entry : m_AssetMap)
            if (entry.ComponentHash == typeHash && entry.IsAssetValid())
                if (T* asset = dynamic_cast<T*>(entry.Asset.get())) result.push_back(asset);
        return result;
    }
    /// Every valid component that is a T, in map order.
    template <typename T>
    std::vector<T*> GetAllAssetsOfBaseType() const {
        std::vector<T*> result;
        for (const sAssetHash& entry : m_AssetMap)
            if (entry.IsAssetValid())
                if (T* asset = dynamic_cast<T*>(entry.Asset.get())) result.push_back(asset);
        return result;
    }
    template <typename T>
    T* GetFirstAssetOfBaseType() const {
        for (const sAssetHash& entry : m_AssetMap)
            if (entry.IsAssetValid())
                if (T* asset = dynamic_cast<T*>(entry.Asset.get())) return asset;
        return nullptr;
    }
    template <typename T>
    bool HasAssetsOfType() const {
        const std::int32_t typeHash = TypeHash<T>();
        for (const sAssetHash& entry : m_AssetMap)
            if (entry.ComponentHash == typeHash) return true;
        return false;
    }

    // Map maintenance (the content writer fills the stored maps).
    void AddAsset(Engine::Component* component);
    void EditorRemoveAsset(Engine::Component* component);
    /// Appends every component of the hierarchy that is a T (inactive nodes
    /// included), each hashed with its own type, then sorts the map.
    template <typename T>
    void CacheAllAssetsOfInheritedType() {
        if (gameObject() == nullptr) return;
        for (T* component : gameObject()->GetComponentsInChildren<T>(true)) m_AssetMap.push_back(EntryOf(component));
        SortMap();
    }
    template <typename T>
    void ClearAllAssetsOfType() {
        const std::int32_t typeHash = TypeHash<T>();
        std::erase_if(m_AssetMap, [typeHash](const sAssetHash& entry) { return entry.ComponentHash == typeHash; });
    }
    /// Removes entries whose component is gone.
    void CleanAssetMap();
    /// Removes entries whose component is gone and every earlier entry of a
    /// component met again later (the last occurrence stays).
    void CleanDuplicates();
    /// Valid entries first; same type by node name, else by short type name.
    static int CompareAssetHashes(const sAssetHash& s1, const sAssetHash& s2);

    void TryIntegrityCheck();
    /// Rehashes every entry from its component; repairs and reports the ones that changed.
    void AssetMapIntegrityCheck(bool forceRefresh);
    /// Takes over the handle (the reference is cleared) and becomes its caller.
    void TransferAssetHandlerReference(Tamsel::Assets::AssetHandlePtr& otherHandle);
    template <typename T>
    void TransferAssetHandlerReference(std::shared_ptr<Tamsel::Assets::IAssetHandle<T>>& otherHandle) {
        Tamsel::Assets::AssetHandlePtr handle = std::move(otherHandle);
        otherHandle.reset();
        TransferAssetHandlerReference(handle);
    }

    const std::vector<sAssetHash>& AssetMap() const { return m_AssetMap; }
    std::vector<sAssetHash>& MutableAssetMap() { return m_AssetMap; }
    const Engine::Vector3& LocalMin() const { return m_LocalMin; }
    const Engine::Vector3& LocalMax() const { return m_LocalMax; }
    void SetLocalBounds(Engine::Vector3 min, Engine::Vector3 max) {
        m_LocalMin = min;
        m_LocalMax = max;
    }
    const Tamsel::Assets::AssetHandlePtr& AssetHandle() const { return m_AssetHandle; }

    static void DescribeFields(Engine::FieldTable<AssetVisual>& fields);

private:
    static sAssetHash EntryOf(Engine::Component* component);
    Engine::Component* FindFirstOfType(std::int32_t componentHash) const;
    void SortMap();

    std::vector<sAssetHash> m_AssetMap;  // stored with the template
    Engine::Vector3 m_LocalMin;          // the visual's local bounds, stored with the template
    Engine::Vector3 m_LocalMax;
    std::vector<sAssetHash> m_ReusableList;  // scratch of GetAssetList
    bool m_HasIntegrityChecked = false;
    Tamsel::Assets::AssetHandlePtr m_AssetHandle;  // the handle that loaded the visual, once transferred
};

}  // namespace Tamsel::Racing
