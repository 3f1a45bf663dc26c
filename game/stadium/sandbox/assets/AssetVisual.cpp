/*
 * Looks up a visual's components by hashes of node name and type name. The records in m_AssetMap
 * come from the field table or from AddAsset; Awake then gives renderer records their
 * MeshRendererData and runs IntegrityCheck, so table-filled records have that data only after
 * Awake. The look-ups are linear scans in map order.
 */
#include "game/stadium/sandbox/assets/AssetVisual.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/logging/Detamsel.h"

namespace KOVA {

using Tamsel::Racing::AssetMapHash;

// Takes the renderer's current shared material; the shared pointer keeps that material alive even
// if the renderer is given another later. A null renderer leaves all three members empty.
MeshRendererData::MeshRendererData(Engine::MeshRenderer* renderer)
    : MeshRenderer(renderer),
      MeshFilter(renderer != nullptr ? renderer->gameObject()->GetComponent<Engine::MeshFilter>() : nullptr),
      OriginalMaterial(renderer != nullptr ? renderer->sharedMaterial() : nullptr) {}

AssetVisual::sAssetHash::sAssetHash(std::int32_t sceneNodeHash, std::int32_t componentHash, Engine::Component* asset)
    : SceneNodeHash(sceneNodeHash), ComponentHash(componentHash), Asset(asset) {
    if (auto* renderer = dynamic_cast<Engine::MeshRenderer*>(asset)) MeshRendererData.emplace(renderer);
}

// MeshRendererData is not a field, which is why Awake has to build it for records filled through
// this table.
void AssetVisual::sAssetHash::DescribeFields(Engine::FieldTable<sAssetHash>& fields) {
    fields.Field("SceneNodeHash", &sAssetHash::SceneNodeHash);
    fields.Field("ComponentHash", &sAssetHash::ComponentHash);
    fields.Field("Asset", &sAssetHash::Asset);
}

void AssetVisual::DescribeFields(Engine::FieldTable<AssetVisual>& fields) {
    fields.Field("m_AssetMap", &AssetVisual::m_AssetMap);
    fields.Field("m_LocalMin", &AssetVisual::m_LocalMin);
    fields.Field("m_LocalMax", &AssetVisual::m_LocalMax);
    fields.Field("m_AutoImport", &AssetVisual::m_AutoImport);
}

std::string AssetVisual::TypeName(std::type_index type) { return Engine::TypeRegistry::DisplayName(type); }

void AssetVisual::Awake() {
    // The stored records carry no renderer data; each mesh renderer gets its own now.
    for (sAssetHash& record : m_AssetMap)
        if (!record.MeshRendererData)
            if (auto* renderer = dynamic_cast<Engine::MeshRenderer*>(record.Asset.get()))
                record.MeshRendererData.emplace(renderer);
    IntegrityCheck();
}

void AssetVisual::IntegrityCheck() const {
    // Returns after the first missing component it meets, so a map with five of them still logs
    // one error.
    for (auto it = m_AssetMap.rbegin(); it != m_AssetMap.rend(); ++it)
        if (!it->HasAsset()) {
            Tamsel::Debugging::Detamsel::LogErrorFormat(LOG_TAG, this, NULL_ENTRIES_ERROR,
                                                        gameObject() != nullptr ? gameObject()->name() : "");
            return;
        }
}

Engine::Component* AssetVisual::GetAsset(std::int32_t sceneNodeHash, std::int32_t componentHash) const {
    // The first record with both hashes decides: if its component is gone the result is null, even
    // when a later record matches too.
    for (const sAssetHash& record : m_AssetMap)
        if (record.SceneNodeHash == sceneNodeHash && record.ComponentHash == componentHash)
            return record.HasAsset() ? record.Asset.get() : nullptr;
    return nullptr;
}

std::vector<Engine::Component*> AssetVisual::GetAllAssetsOnSceneNode(std::string_view objectName) const {
    std::vector<Engine::Component*> result;
    const std::int32_t nodeHash = AssetMapHash(objectName);
    for (const sAssetHash& record : m_AssetMap)
        if (record.SceneNodeHash == nodeHash && record.HasAsset()) result.push_back(record.Asset.get());
    return result;
}

std::vector<const MeshRendererData*> AssetVisual::GetAllMeshRendererDatas() const {
    // The pointers refer into m_AssetMap, so they are valid only until the map changes, for
    // instance through AddAsset, which may move the records.
    std::vector<const MeshRendererData*> result;
    for (const sAssetHash& record : m_AssetMap)
        if (record.MeshRendererData) result.push_back(&*record.MeshRendererData);
    return result;
}

int AssetVisual::CompareAssetHashes(const sAssetHash& a, const sAssetHash& b) {
    if (!a.HasAsset()) return -1;
    if (!b.HasAsset()) return 1;
    // Two components of one type on nodes "Body" and "Wheel" compare below zero, so the one on
    // Body comes first.
    if (a.ComponentHash == b.ComponentHash) return a.Asset->gameObject()->name().compare(b.Asset->gameObject()->name());
    return TypeName(typeid(*a.Asset)).compare(TypeName(typeid(*b.Asset)));
}

void AssetVisual::AddAsset(Engine::Component* component) {
    if (component == nullptr) return;
    // The typeid of the dereferenced pointer gives the component's actual class, so a look-up
    // through TypeHash finds it under that class and not under a base type.
    m_AssetMap.emplace_back(AssetMapHash(component->gameObject()->name()), AssetMapHash(TypeName(typeid(*component))),
                            component);
}

}  // namespace KOVA
