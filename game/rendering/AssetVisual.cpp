/*
 * Fills, repairs and searches a flat list that pairs two hashes, of node name and of component
 * type, with a component. PrepareTemplate builds the list on a loaded template, and Awake builds
 * it where it is still empty or else checks it, then removes duplicates. Both building and
 * checking take their hashes from EntryOf, which must agree with what the lookups hash. Lookups
 * scan from the front, so the order left by SortMap decides which of several matches is returned.
 * The asset handle follows its own path: it is taken over by transfer and given back in CleanUp
 * when the visual is destroyed.
 */
#include "game/rendering/AssetVisual.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/LODGroup.h"
#include "framework/core/logging/Detamsel.h"
#include "game/framework/rendering/AssetMapHash.h"
#include "game/rendering/AssetLoader.h"
#include "game/rendering/VisualOptimizer.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view CAR_TEMPLATES = "Templates/Cars/";

// Keeps what follows the last dot or colon, so "A.B::C" gives "C"; a name with neither is returned
// whole.
std::string ShortTypeName(const Engine::Component& component) {
    const std::string full = AssetVisual::TypeName(typeid(component));
    const std::size_t dot = full.find_last_of(".:");
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace

void AssetVisual::sAssetHash::DescribeFields(Engine::FieldTable<sAssetHash>& fields) {
    fields.Field("SceneNodeHash", &sAssetHash::SceneNodeHash);
    fields.Field("ComponentHash", &sAssetHash::ComponentHash);
    fields.Field("Asset", &sAssetHash::Asset);
    fields.Field("ExcludeInBounds", &sAssetHash::ExcludeInBounds);
}

// Only the map and the bounds are described; the check flag, the scratch list and the handle stay
// run-time state of each visual.
void AssetVisual::DescribeFields(Engine::FieldTable<AssetVisual>& fields) {
    fields.Field("m_AssetMap", &AssetVisual::m_AssetMap);
    fields.Field("m_LocalMin", &AssetVisual::m_LocalMin);
    fields.Field("m_LocalMax", &AssetVisual::m_LocalMax);
}

std::int32_t AssetVisual::Hash(std::string_view text) { return AssetMapHash(text); }

std::string AssetVisual::TypeName(std::type_index type) { return Engine::TypeRegistry::DisplayName(type); }

// Needs a non-null component. The typeid of the dereferenced pointer gives the dynamic type, so a
// component reached through a base pointer is still hashed by its own class. ExcludeInBounds stays
// false.
AssetVisual::sAssetHash AssetVisual::EntryOf(Engine::Component* component) {
    sAssetHash entry;
    entry.SceneNodeHash = Hash(component->gameObject()->name());
    entry.ComponentHash = Hash(TypeName(typeid(*component)));
    entry.Asset = component;
    return entry;
}

void AssetVisual::PrepareTemplate(Engine::GameObject* root) {
    if (root == nullptr) return;
    const std::vector<AssetVisual*> visuals = root->GetComponentsInChildren<AssetVisual>(true);
    if (visuals.empty()) return;
    const std::optional<std::string> path = Engine::Content::TemplatePath(root);
    int lod = VisualOptimizer::NO_LOD_GROUP;
    // The path is tested first, so a template under "Templates/Cars/" gets the car value even if
    // it also holds a LODGroup. A root without a path falls through to the LODGroup test.
    if (path && path->starts_with(CAR_TEMPLATES))
        lod = VisualOptimizer::CAR_MESH_LOD_GROUP;
    else if (root->GetComponentInChildren<Engine::LODGroup>(true) != nullptr)
        lod = VisualOptimizer::FIRST_LOD_GROUP;
    for (AssetVisual* visual : visuals) {
        if (visual->m_AssetMap.empty()) visual->CacheAllAssetsOfInheritedType<Engine::Component>();
        auto* optimizer = visual->GetComponent<VisualOptimizer>();
        if (optimizer != nullptr && optimizer->Renderers().empty() && optimizer->Components().empty())
            optimizer->ListTiers(lod);
    }
}

void AssetVisual::Awake() {
    if (m_AssetMap.empty()) {
        // A visual stored without its map gets one from its hierarchy.
        CacheAllAssetsOfInheritedType<Engine::Component>();
        // The hashes were just taken from the hierarchy, so the check below would find nothing to
        // repair.
        m_HasIntegrityChecked = true;
    }
    if (!m_HasIntegrityChecked) {
        AssetMapIntegrityCheck(false);
        m_HasIntegrityChecked = true;
    }
    CleanDuplicates();
}

void AssetVisual::OnDestroy() { CleanUp(); }

void AssetVisual::CleanUp() {
    if (m_AssetHandle != nullptr) AssetLoaderExtension::Unload(this, m_AssetHandle);
}

Engine::Component* AssetVisual::GetAsset(std::int32_t sceneNodeHash, std::int32_t componentHash) const {
    for (const sAssetHash& entry : m_AssetMap)
        if (entry.SceneNodeHash == sceneNodeHash && entry.ComponentHash == componentHash) return entry.Asset.get();
    Debugging::Detamsel::LogWarning(LOG_TAG, Format(ASSET_NOT_FOUND_WARNING_FORMAT, sceneNodeHash, componentHash),
                                    this);
    return nullptr;
}

// Matches the exact type hash, so a component of a derived class is not found here.
Engine::Component* AssetVisual::FindFirstOfType(std::int32_t componentHash) const {
    for (const sAssetHash& entry : m_AssetMap)
        if (entry.ComponentHash == componentHash) return entry.Asset.get();
    Debugging::Detamsel::LogWarning(LOG_TAG, Format(ASSET_NOT_FOUND_WARNING_FORMAT, "string.Empty", componentHash),
                                    this);
    return nullptr;
}

void AssetVisual::AddAsset(Engine::Component* component) {
    if (component == nullptr) return;
    const bool held = std::any_of(m_AssetMap.begin(), m_AssetMap.end(),
                                  [component](const sAssetHash& entry) { return entry.Asset.get() == component; });
    if (!held) m_AssetMap.push_back(EntryOf(component));
}

// Matches by hashes and not by identity: a second component of the same type on a node of the same
// name is removed too.
void AssetVisual::EditorRemoveAsset(Engine::Component* component) {
    if (component == nullptr) return;
    const sAssetHash removed = EntryOf(component);
    std::erase_if(m_AssetMap, [&removed](const sAssetHash& entry) {
        return entry.SceneNodeHash == removed.SceneNodeHash && entry.ComponentHash == removed.ComponentHash;
    });
}

void AssetVisual::CleanAssetMap() {
    std::erase_if(m_AssetMap, [](const sAssetHash& entry) { return !entry.IsAssetValid(); });
}

// Walks backwards so that the first meeting of a component is its last entry, then reverses to
// restore the order: A, B, A is kept as A, B and ends as B, A.
void AssetVisual::CleanDuplicates() {
    std::set<const Engine::Component*> met;
    std::vector<sAssetHash> kept;
    for (auto it = m_AssetMap.rbegin(); it != m_AssetMap.rend(); ++it) {
        if (!it->IsAssetValid() || !met.insert(it->Asset.get()).second) continue;
        kept.push_back(*it);
    }
    std::reverse(kept.begin(), kept.end());
    m_AssetMap = std::move(kept);
}

int AssetVisual::CompareAssetHashes(const sAssetHash& s1, const sAssetHash& s2) {
    // Dead entries must be sorted out first, because the lines below dereference both components.
    if (!s1.IsAssetValid()) return 1;
    if (!s2.IsAssetValid()) return -1;
    // Names compare as plain text, so "Wheel10" comes before "Wheel2".
    if (s1.ComponentHash == s2.ComponentHash)
        return s1.Asset->gameObject()->name().compare(s2.Asset->gameObject()->name());
    return ShortTypeName(*s1.Asset).compare(ShortTypeName(*s2.Asset));
}

void AssetVisual::SortMap() {
    // Two dead entries give 1 in either order, which the test below zero turns into a tie; ties
    // keep their previous order.
    std::stable_sort(m_AssetMap.begin(), m_AssetMap.end(),
                     [](const sAssetHash& a, const sAssetHash& b) { return CompareAssetHashes(a, b) < 0; });
}

void AssetVisual::TryIntegrityCheck() {
    if (m_HasIntegrityChecked) return;
    // Awake reads the same flag, so a check made here before Awake is not repeated there.
    m_HasIntegrityChecked = true;
    AssetMapIntegrityCheck(false);
}

void AssetVisual::AssetMapIntegrityCheck(bool forceRefresh) {
    const std::int32_t root = Hash(gameObject() != nullptr ? gameObject()->name() : std::string());
    bool failed = false;
    for (sAssetHash& entry : m_AssetMap) {
        if (!entry.IsAssetValid()) continue;
        const sAssetHash fresh = EntryOf(entry.Asset.get());
        // A hash equal to that of the root's current name also passes. An entry on a renamed root
        // therefore keeps its stored node hash, and lookups by the old name still work, unless
        // forceRefresh is set.
        const bool passes = (fresh.ComponentHash == entry.ComponentHash || fresh.ComponentHash == root) &&
                            (fresh.SceneNodeHash == entry.SceneNodeHash || fresh.SceneNodeHash == root);
        if (!passes || forceRefresh) {
            // Only the hashes are replaced, so the entry keeps its ExcludeInBounds setting.
            entry.SceneNodeHash = fresh.SceneNodeHash;
            entry.ComponentHash = fresh.ComponentHash;
        }
        failed = failed || !passes;
    }
    if (!failed) return;
    const std::string message =
        Format("[Asset Visual] This asset visual {0} failed its integrity check and needs to be saved again.", name());
    if (Engine::Application::isPlaying())
        Engine::Debug::LogWarning(message, gameObject());
    else
        Engine::Debug::LogError(message, gameObject());
}

void AssetVisual::TransferAssetHandlerReference(Tamsel::Assets::AssetHandlePtr& otherHandle) {
    m_AssetHandle = std::move(otherHandle);
    otherHandle.reset();
    // CleanUp unloads with this visual as the caller, which succeeds only once the loader has the
    // handle filed under it.
    AssetLoader::Instance().ModifyHandleCaller(m_AssetHandle, this);
}

}  // namespace Tamsel::Racing
