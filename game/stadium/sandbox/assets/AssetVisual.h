// The sandbox's component map of a loaded visual (a component on the
// visual's root): records of (hash of a child node's name, hash of a
// component's full type name) and the component, written with the template
// by the content script, so that code finds "the renderer on Body" or
// "every light" by name and type without searching the hierarchy. Both
// hashes are the game's stable string hash (AssetMapHash). Mesh renderers
// carry their filter and original material. At creation the map is checked
// once: records whose component was deleted are reported by one error and
// skipped by the list look-ups. Unlike the game's visual it owns no asset
// handle.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/framework/rendering/AssetMapHash.h"

namespace Engine {
class Material;
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

namespace KOVA {

/// A mesh renderer of a visual with what the visual remembers of it.
struct MeshRendererData {
    Engine::Ref<Engine::MeshRenderer> MeshRenderer;
    Engine::Ref<Engine::MeshFilter> MeshFilter;          // on the renderer's node
    std::shared_ptr<Engine::Material> OriginalMaterial;  // the shared material at creation
    bool IncludeInBounds = true;

    explicit MeshRendererData(Engine::MeshRenderer* renderer);
};

class AssetVisual : public Engine::Behaviour {
public:
    static constexpr std::string_view LOG_TAG = "Assets";
    static constexpr std::string_view NULL_ENTRIES_ERROR =
        "[Asset Visual] Name {0}, contains null entries, fix Offline!";

    /// One map record.
    struct sAssetHash {
        std::int32_t SceneNodeHash = 0;  // hash of the carrying node's name
        std::int32_t ComponentHash = 0;  // hash of the component's full type name
        Engine::Ref<Engine::Component> Asset;
        std::optional<KOVA::MeshRendererData> MeshRendererData;  // only for a mesh renderer

        sAssetHash() = default;
        sAssetHash(std::int32_t sceneNodeHash, std::int32_t componentHash, Engine::Component* asset);

        bool HasAsset() const { return Engine::IsAlive(Asset.get()); }

        static void DescribeFields(Engine::FieldTable<sAssetHash>& fields);
    };

    /// The full type name a component type is hashed by.
    static std::string TypeName(std::type_index type);
    template <typename T>
    static std::int32_t TypeHash() {
        return Tamsel::Racing::AssetMapHash(TypeName(typeid(T)));
    }

    void Awake() override;

    /// The component of the first record with both hashes, or null.
    Engine::Component* GetAsset(std::int32_t sceneNodeHash, std::int32_t componentHash) const;
    template <typename T>
    T* GetAsset(std::string_view objectName) const {
        return dynamic_cast<T*>(GetAsset(Tamsel::Racing::AssetMapHash(objectName), TypeHash<T>()));
    }
    /// The component of the first record of T's hash; null when there is
    /// none or its component is missing (later records are not tried).
    template <typename T>
    T* GetFirstAsset() const {
        const std::int32_t typeHash = TypeHash<T>();
        for (const sAssetHash& record : m_AssetMap)
            if (record.ComponentHash == typeHash) return dynamic_cast<T*>(record.Asset.get());
        return nullptr;
    }
    /// The existing components of T's hash, in map order.
    template <typename T>
    std::vector<T*> GetAllAssetsOfType() const {
        std::vector<T*> result;
        const std::int32_t typeHash = TypeHash<T>();
        for (const sAssetHash& record : m_AssetMap)
            if (record.ComponentHash == typeHash && record.HasAsset())
                if (T* asset = dynamic_cast<T*>(record.Asset.get())) result.push_back(asset);
        return result;
    }
    /// The existing components that are a T, in map order.
    template <typename T>
    std::vector<T*> GetAllAssetsOfBaseType() const {
        std::vector<T*> result;
        for (const sAssetHash& record : m_AssetMap)
            if (record.HasAsset())
                if (T* asset = dynamic_cast<T*>(record.Asset.get())) result.push_back(asset);
        return result;
    }
    template <typename T>
    T* GetFirstAssetOfBaseType() const {
        for (const sAssetHash& record : m_AssetMap)
            if (record.HasAsset())
                if (T* asset = dynamic_cast<T*>(record.Asset.get())) return asset;
        return nullptr;
    }
    /// Any record of T's hash, its component existing or not.
    template <typename T>
    bool HasAssetsOfType() const {
        const std::int32_t typeHash = TypeHash<T>();
        for (const sAssetHash& record : m_AssetMap)
            if (record.ComponentHash == typeHash) return true;
        return false;
    }
    /// The existing components on the named node, in map order.
    std::vector<Engine::Component*> GetAllAssetsOnSceneNode(std::string_view objectName) const;
    /// The mesh-renderer data of every record that has some, in map order.
    std::vector<const MeshRendererData*> GetAllMeshRendererDatas() const;

    /// The authoring order: records without component first; equal type
    /// hashes by node name, else by type name.
    static int CompareAssetHashes(const sAssetHash& a, const sAssetHash& b);

    /// Adds a record for a component (authoring and tests).
    void AddAsset(Engine::Component* component);

    const std::vector<sAssetHash>& AssetMap() const { return m_AssetMap; }
    const Engine::Vector3& LocalMin() const { return m_LocalMin; }
    const Engine::Vector3& LocalMax() const { return m_LocalMax; }
    bool AutoImport() const { return m_AutoImport; }

    static void DescribeFields(Engine::FieldTable<AssetVisual>& fields);

private:
    void IntegrityCheck() const;

    std::vector<sAssetHash> m_AssetMap;  // written with the template
    Engine::Vector3 m_LocalMin;          // authored local bounds
    Engine::Vector3 m_LocalMax;
    bool m_AutoImport = true;  // an authoring flag
};

}  // namespace KOVA
