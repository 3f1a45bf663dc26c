/*
 * Hands out copies of terrain visuals and decorations made from templates in a data asset, and
 * takes them back for reuse. A request resolves the terrain type to a template through Data() and
 * Find, then TakeCopy reuses a parked copy or instantiates a new one. On return, Park switches the
 * copy off and files it under its template in m_AssetPool. Decorations are drawn at random, so
 * m_DecorationBlueprints remembers which template a copy came from until it is returned.
 * Initialize must run first to load the settings and make the parking object; without settings the
 * lookups give null or default values.
 */
#include "game/grid/TerrainPool.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/render/RenderAssets.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/rendering/AssetVisual.h"

namespace Tamsel::Racing {

// --- TerrainPoolData

std::shared_ptr<Engine::Mesh> TerrainPoolData::GetQuad(int column, int row) const {
    // Quads are stored row by row, so column 2 of row 1 is 2 + 1 * 4 = 6.
    const int index = column + row * NUM_QUADS.x;
    if (index >= 0 && index < static_cast<int>(m_SixteenthQuads.size()))
        return m_SixteenthQuads[static_cast<std::size_t>(index)];
    TRDetamsel::LogWarningFormat(LOG_TAG, INVALID_INDEX_WARNING_FORMAT, index, column, row);
    // An asset without quads has no first quad to fall back on, so the result can still be null.
    return m_SixteenthQuads.empty() ? nullptr : m_SixteenthQuads.front();
}

const TerrainPoolData::TerrainIDToTerrain* TerrainPoolData::Find(eTerrainPieceType terrainType) const {
    const auto found =
        std::find_if(m_TerrainIDToTerrains.begin(), m_TerrainIDToTerrains.end(),
                     [&](const TerrainIDToTerrain& entry) { return entry.m_TerrainType == terrainType; });
    return found == m_TerrainIDToTerrains.end() ? nullptr : &*found;
}

void TerrainPoolData::WeightedDecorationAsset::DescribeFields(Engine::FieldTable<WeightedDecorationAsset>& f) {
    f.Field("m_DecorationAsset", &WeightedDecorationAsset::m_DecorationAsset);
    f.Field("m_Weight", &WeightedDecorationAsset::m_Weight);
}

void TerrainPoolData::TerrainIDToTerrain::DescribeFields(Engine::FieldTable<TerrainIDToTerrain>& f) {
    f.Field("m_TerrainType", &TerrainIDToTerrain::m_TerrainType);
    f.Field("m_TerrainVisual", &TerrainIDToTerrain::m_TerrainVisual);
    f.Field("m_AtlasTopLeftCorner", &TerrainIDToTerrain::m_AtlasTopLeftCorner);
    f.Field("m_AtlasTerrainSize", &TerrainIDToTerrain::m_AtlasTerrainSize);
    f.Field("m_DecorationAssets", &TerrainIDToTerrain::m_DecorationAssets);
}

void TerrainPoolData::DescribeFields(Engine::FieldTable<TerrainPoolData>& f) {
    f.Field("m_TerrainIDToTerrains", &TerrainPoolData::m_TerrainIDToTerrains);
    f.Field("m_SixteenthQuads", &TerrainPoolData::m_SixteenthQuads);
}

void TerrainPoolSettings::DescribeFields(Engine::FieldTable<TerrainPoolSettings>& f) {
    f.Field("m_TerrainPoolData", &TerrainPoolSettings::m_TerrainPoolData);
}

// --- TerrainPool

void TerrainPool::Initialize() {
    // Settings passed to the constructor win over the built-in asset. CleanUp leaves them in
    // place, so a later Initialize does not load them again.
    if (!m_Settings) m_Settings = Engine::Content::LoadAsset<TerrainPoolSettings>(TerrainPoolSettings::RESOURCE_PATH);
    Engine::GameObject* anchor = Engine::GameObject::Create(std::string(POOL_ANCHOR_NAME));
    Engine::Object::DontDestroyOnLoad(anchor);
    m_PoolAnchor = anchor;
}

void TerrainPool::CleanUp() {
    if (Engine::GameObject* anchor = m_PoolAnchor.get()) Engine::Object::Destroy(anchor);
    m_PoolAnchor = nullptr;
    // With the lists gone, a copy that was handed out earlier and comes back now finds no pool,
    // and Park destroys it.
    m_AssetPool.clear();
    m_DecorationBlueprints.clear();
}

const TerrainPoolData* TerrainPool::Data() const { return m_Settings ? m_Settings->m_TerrainPoolData.get() : nullptr; }

AssetVisual* TerrainPool::GetBlueprint(eTerrainPieceType terrainType) const {
    const TerrainPoolData* data = Data();
    const auto* entry = data != nullptr ? data->Find(terrainType) : nullptr;
    return entry != nullptr ? entry->TerrainVisual() : nullptr;
}

bool TerrainPool::HasDifferentVisuals(eTerrainPieceType terrainTypeA, eTerrainPieceType terrainTypeB) const {
    // Compares template pointers, so two types that share one template count as the same, and so
    // do two types that both have none.
    return GetBlueprint(terrainTypeA) != GetBlueprint(terrainTypeB);
}

AssetVisual* TerrainPool::TakeCopy(AssetVisual* blueprint) {
    // The subscript creates an empty list on the first request for a template. Park relies on
    // this: a template is only known to it once a copy has been requested here.
    auto& parked = m_AssetPool[blueprint];
    while (!parked.empty()) {
        // The longest parked copy goes first. It is handed out as Park left it, inactive and
        // normally still under the parking object, while a new instance has been through neither
        // step.
        AssetVisual* copy = parked.front().get();
        parked.erase(parked.begin());
        if (copy != nullptr) return copy;  // a copy destroyed while parked is dropped
    }
    return Engine::Instantiate(blueprint);
}

AssetVisual* TerrainPool::GetClonedVisual(eTerrainPieceType terrainType) {
    AssetVisual* blueprint = GetBlueprint(terrainType);
    return blueprint != nullptr ? TakeCopy(blueprint) : nullptr;
}

AssetVisual* TerrainPool::GetRandomClonedDecoration(eTerrainPieceType terrainType) {
    AssetVisual* blueprint = GetRandomDecoration(terrainType);
    if (blueprint == nullptr) return nullptr;
    AssetVisual* copy = TakeCopy(blueprint);
    // Recorded on each hand-out, because ReturnDecoration erases the entry. A reused copy is
    // therefore entered afresh, and the terrain type alone could not tell which of several
    // decorations it was made from.
    if (copy != nullptr) m_DecorationBlueprints[copy->Anchor().get()] = {copy, blueprint};
    return copy;
}

void TerrainPool::Park(eTerrainPieceType terrainType, const AssetVisual* blueprint, AssetVisual* visual) {
    // Two cases end in destruction: the type has no template, or no copy of the template was ever
    // requested since the last CleanUp. The warning text below tells them apart.
    if (blueprint == nullptr || !m_AssetPool.contains(blueprint)) {
        TRDetamsel::LogWarningFormat(
            TerrainPoolData::LOG_TAG,
            blueprint == nullptr ? RETURN_UNKNOWN_VISUAL_TYPE_WARNING : RETURN_VISUAL_NO_POOL_WARNING,
            Engine::EnumToString(terrainType));
        Engine::Object::Destroy(visual->gameObject());
        return;
    }
    // The copy is hidden and moved under the parking object before it is listed, so CleanUp
    // destroys it together with that object.
    visual->gameObject()->SetActive(false);
    if (Engine::GameObject* anchor = m_PoolAnchor.get()) visual->transform()->SetParent(anchor->transform(), false);
    m_AssetPool[blueprint].emplace_back(visual);
}

void TerrainPool::ReturnAssetVisual(eTerrainPieceType terrainType, AssetVisual* visual) {
    // The template is looked up again from the type, so the caller must pass the type the copy was
    // requested with. Another type would file it under the wrong template, and later requests
    // would get the wrong look.
    if (visual != nullptr) Park(terrainType, GetBlueprint(terrainType), visual);
}

void TerrainPool::ReturnDecoration(eTerrainPieceType terrainType, AssetVisual* visual) {
    if (visual == nullptr) return;
    // A copy handed out here is parked under the template it was copied from.
    const auto known = m_DecorationBlueprints.find(visual->Anchor().get());
    // A visual that was not handed out by GetRandomClonedDecoration stands in as its own template.
    // Unless a pool exists under that very pointer, Park destroys it with the no-pool warning.
    const AssetVisual* blueprint = visual;
    if (known != m_DecorationBlueprints.end()) {
        blueprint = known->second.second;
        m_DecorationBlueprints.erase(known);
    }
    Park(terrainType, blueprint, visual);
}

int TerrainPool::ChooseWeighted(const std::vector<TerrainPoolData::WeightedDecorationAsset>& decorations, float u) {
    if (decorations.empty()) return -1;
    // With weights 1 and 3 the total is 4. For u = 0.25 the target is 1, which the first running
    // sum reaches, giving index 0. For u = 0.5 the target is 2, so the sum must grow to 4, giving
    // index 1.
    float total = 0.0f;
    for (const auto& decoration : decorations) total += decoration.Weight();
    float running = 0.0f;
    for (std::size_t i = 0; i < decorations.size(); ++i) {
        running += decorations[i].Weight();
        if (total * u <= running) return static_cast<int>(i);
    }
    // A u above 1 with a positive total passes every running sum and lands here, so a list with
    // entries still gives a valid index.
    return static_cast<int>(decorations.size()) - 1;
}

AssetVisual* TerrainPool::GetRandomDecoration(eTerrainPieceType terrainType) const {
    const TerrainPoolData* data = Data();
    const auto* entry = data != nullptr ? data->Find(terrainType) : nullptr;
    if (entry == nullptr) return nullptr;
    const int chosen = ChooseWeighted(entry->m_DecorationAssets, Engine::Random::value());
    // An empty list gives -1 and so null. An entry whose asset is not set also gives null, which
    // callers see as no decoration.
    return chosen < 0 ? nullptr : entry->m_DecorationAssets[static_cast<std::size_t>(chosen)].m_DecorationAsset.get();
}

std::shared_ptr<Engine::Mesh> TerrainPool::GetQuad(int column, int row) const {
    const TerrainPoolData* data = Data();
    return data != nullptr ? data->GetQuad(column, row) : nullptr;
}

Engine::Vector2Int TerrainPool::GetAtlasTopLeftCorner(eTerrainPieceType terrainType) const {
    const TerrainPoolData* data = Data();
    const auto* entry = data != nullptr ? data->Find(terrainType) : nullptr;
    // A type without an entry gets the corner 0, 0 here and the size 1, 1 from
    // GetAtlasTerrainSize, which together describe the first quad alone.
    return entry != nullptr ? entry->AtlasTopLeftCorner() : Engine::Vector2Int{0, 0};
}

Engine::Vector2Int TerrainPool::GetAtlasTerrainSize(eTerrainPieceType terrainType) const {
    const TerrainPoolData* data = Data();
    const auto* entry = data != nullptr ? data->Find(terrainType) : nullptr;
    return entry != nullptr ? entry->AtlasTerrainSize() : Engine::Vector2Int{1, 1};
}

std::size_t TerrainPool::ParkedCount(const AssetVisual* blueprint) const {
    // Uses find because a subscript would create an empty list, and Park would then accept returns
    // for a template nobody had requested. Copies destroyed while parked still count until
    // TakeCopy drops them.
    const auto found = m_AssetPool.find(blueprint);
    return found == m_AssetPool.end() ? 0 : found->second.size();
}

}  // namespace Tamsel::Racing
