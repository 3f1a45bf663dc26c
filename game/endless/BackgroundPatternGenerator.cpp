/*
 * Dresses endless track pieces with roadside objects and decides when the biome changes.
 * Initialize loads the pools and then lays the first terrain. After that, each GeneratePattern
 * call moves the biome count on, copies the biome's pattern into a temporary grid and hangs pooled
 * objects on the piece's anchors. The caller keeps the list of objects and hands each back through
 * ReturnToPool. The current biome is shared state: it selects the pattern, the visuals and the
 * terrain.
 */
#include "game/endless/BackgroundPatternGenerator.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/extensions/TransformExtensions.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/endless/BackgroundAnchors.h"
#include "game/endless/EndlessTerrainHandler.h"
#include "game/endless/ObjectData.h"
#include "game/framework/utilities/TRUtilities.h"
#include "game/grid/GridObject.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Tamsel::Racing {

void BackgroundPatternGenerator::DescribeFields(Engine::FieldTable<BackgroundPatternGenerator>& f) {
    f.Field("m_TerrainHandler", &BackgroundPatternGenerator::m_TerrainHandler);
    f.Field("m_NoOfTracksToChangeBiome", &BackgroundPatternGenerator::m_NoOfTracksToChangeBiome);
    f.Field("m_Biomes", &BackgroundPatternGenerator::m_Biomes);
}

// Unset biomes stay in the list as null; the loader skips them.
std::vector<BiomeTileObject*> BackgroundPatternGenerator::AllBiomes() const {
    std::vector<BiomeTileObject*> biomes;
    for (const auto& [type, biome] : m_Biomes) biomes.push_back(biome.get());
    return biomes;
}

// Callbacks, biome and terrain are all set before the loader starts, because OnAssetsLoaded reads
// them when loading ends.
void BackgroundPatternGenerator::Initialize(std::function<void()> onBackgroundLoaded, OnLoadFailed onLoadFailed) {
    m_OnAssetsLoaded = std::move(onBackgroundLoaded);
    m_OnLoadFailed = std::move(onLoadFailed);
    m_Count = 0;
    m_ChangeBiomeCount = m_NoOfTracksToChangeBiome.GetRandomValue();
    m_CurrentBiome = eBiome::CITY;
    if (EndlessTerrainHandler* terrain = m_TerrainHandler.get()) terrain->Initialize();
    if (m_PoolLoader == nullptr) m_PoolLoader = std::make_unique<BackgroundLoader>();
    m_PoolLoader->SetOnLoadFailed([this](const std::string& key) {
        // A failed load must not be reported as finished as well, so the success callback is
        // dropped first.
        m_OnAssetsLoaded = nullptr;
        if (!m_OnLoadFailed) return;
        // Emptying the member before the call means that several failing keys give one report, and
        // the callback is free to change the generator.
        auto onLoadFailed = std::exchange(m_OnLoadFailed, nullptr);
        onLoadFailed(key);
    });
    m_PoolLoader->Initialize(transform(), AllBiomes(), [this] { OnAssetsLoaded(); });
}

void BackgroundPatternGenerator::OnAssetsLoaded() {
    if (EndlessTerrainHandler* terrain = m_TerrainHandler.get(); terrain != nullptr) {
        if (const BiomeTileObject* biome = CurrentBiomeObject()) {
            Engine::Vector3 position = transform()->position();
            // Terrain is laid at height zero whatever the generator's own height; the biome's
            // offset is passed separately.
            position.y = 0.0f;
            terrain->InitializeNextTerrain(
                {biome->TerrainTexture(), position, transform()->forward(), biome->HeightOffset()}, true);
        }
    }
    Utilities::TRUtilities::FireCallback(m_OnAssetsLoaded);
}

void BackgroundPatternGenerator::GeneratePattern(GridObject* trackPiece, std::vector<ObjectData*>& assets,
                                                 int patternIndex) {
    if (trackPiece == nullptr) return;
    m_BackgroundAnchors = trackPiece->gameObject()->GetComponent<BackgroundAnchors>();
    // Returning here comes before the biome count, so a piece without anchors does not use up part
    // of the stretch.
    if (m_BackgroundAnchors == nullptr) {
        Engine::Debug::LogError("Missing BackgroundAnchors on GridObject root for " + trackPiece->name());
        return;
    }
    // The biome is settled before the grid is filled, so the piece on which it changes already
    // shows the new one.
    SetupNextBiome(trackPiece);
    InitGridFromData(trackPiece->name(), patternIndex);
    SetupObjectsOnGrid(assets);
    // Grid and anchors belong to this one piece and are dropped once its objects hang.
    m_Grid.clear();
    m_BackgroundAnchors = nullptr;
}

void BackgroundPatternGenerator::SetupNextBiome(GridObject* trackPiece) {
    // With a drawn length of 3, three pieces see counts 0, 1 and 2; the fourth sees 3 and
    // switches. The count restarts at 0 and is raised to 1 below, as the switching piece is the
    // first of the new stretch.
    if (m_Count >= m_ChangeBiomeCount) {
        m_ChangeBiomeCount = m_NoOfTracksToChangeBiome.GetRandomValue();
        m_Count = 0;
        std::vector<eBiome> others;
        for (const auto& [type, biome] : m_Biomes)
            if (type != m_CurrentBiome && biome != nullptr) others.push_back(type);
        // With no other biome the stretch simply goes on in the current one.
        if (!others.empty()) {
            // The index relies on the upper bound being exclusive, and the list must not be empty.
            m_CurrentBiome = others[Engine::Random::Range(0, static_cast<int>(others.size()))];
            EndlessTerrainHandler* terrain = m_TerrainHandler.get();
            const BiomeTileObject* biome = CurrentBiomeObject();
            const TrackPieceComponent* piece =
                trackPiece != nullptr ? trackPiece->GetGridObjectComponent<TrackPieceComponent>() : nullptr;
            const Gameplay::Tracks::Track::TrackPath* path = piece != nullptr ? piece->OriginalTrackPath() : nullptr;
            const Gameplay::Tracks::Track::TrackAnchor* start = path != nullptr ? path->StartAnchor.get() : nullptr;
            if (terrain != nullptr && biome != nullptr && start != nullptr) {
                const Engine::Transform* switchPoint = start->AnchorPosition();
                Engine::Vector3 position = switchPoint->position();
                position.y = 0.0f;
                // The new terrain begins at the piece's start anchor and faces against that
                // anchor's forward, whereas the first terrain takes the generator's own forward.
                terrain->InitializeNextTerrain(
                    {biome->TerrainTexture(), position, -switchPoint->forward(), biome->HeightOffset()}, false);
            }
        }
    }
    ++m_Count;
}

void BackgroundPatternGenerator::InitGridFromData(const std::string& trackID, int patternIndex) {
    const std::vector<eBackgroundTileType>* tiles = nullptr;
    // Zeroed first, so that without a biome object the grid is empty and nothing is placed.
    m_Width = 0;
    m_Height = 0;
    m_CanRandomRotate = false;
    if (BiomeTileObject* biome = CurrentBiomeObject())
        tiles = biome->GetPattern(trackID, m_CanRandomRotate, m_Width, m_Height, patternIndex);
    // A negative size would become a huge number in the cast to size_t below.
    m_Width = std::max(m_Width, 0);
    m_Height = std::max(m_Height, 0);
    m_Grid.assign(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height), eBackgroundTileType::NONE);
    if (tiles == nullptr) return;
    for (int r = 0; r < m_Height; ++r)
        for (int c = 0; c < m_Width; ++c) {
            const std::size_t index = static_cast<std::size_t>(r) * m_Width + c;
            // The pattern is stored row by row, the grid column by column. With width 4 and height
            // 2, row 1 and column 2 is read from 1*4+2 = 6 and written to 2*2+1 = 5. Cells past
            // the end of a short pattern stay NONE.
            if (index < tiles->size()) m_Grid[static_cast<std::size_t>(c) * m_Height + r] = (*tiles)[index];
        }
}

void BackgroundPatternGenerator::SetupObjectsOnGrid(std::vector<ObjectData*>& instantiatedAssets) {
    const BiomeTileObject* biome = CurrentBiomeObject();
    const BackgroundAnchors* anchors = m_BackgroundAnchors.get();
    if (biome == nullptr || anchors == nullptr || m_PoolLoader == nullptr) return;
    // Width 4 gives 1.5, so columns 0 and 1 go left, 2 and 3 right. Width 5 gives 2, and the
    // middle column 2 goes right.
    const float middle = static_cast<float>(m_Width - 1) / 2.0f;
    for (int c = 0; c < m_Width; ++c) {
        const auto& side = static_cast<float>(c) < middle ? anchors->LeftAnchors() : anchors->RightAnchors();
        for (int r = 0; r < m_Height; ++r) {
            bool canRotate = false;
            const std::string* key = biome->GetVisualKey(GridCell(c, r), canRotate);
            if (key == nullptr) continue;
            Engine::Transform* anchor = r < static_cast<int>(side.size()) ? side[r].get() : nullptr;
            // A missing anchor costs only this cell; the others are still filled.
            if (anchor == nullptr) {
                Engine::Debug::LogError(
                    Tamsel::Format("[BackgroundPatternGenerator] No background anchor for row {0}.", r));
                continue;
            }
            ObjectData* data = m_PoolLoader->GetAssetFromPool(*key);
            Engine::GameObject* object = data != nullptr ? data->Object() : nullptr;
            if (object == nullptr) continue;
            // Appended without clearing, so objects already in the caller's list stay there.
            instantiatedAssets.push_back(data);
            object->transform()->SetParent(anchor, false);
            // The reset removes whatever local placement the object had from earlier use. It has
            // to come before the random turn, which it would otherwise undo.
            Tamsel::Extensions::TransformExtensions::SetIdentity(object->transform());
            object->SetActive(true);
            // Both the visual and the pattern must allow turning; the result is 0, 90, 180 or 270
            // degrees.
            if (canRotate && m_CanRandomRotate)
                object->transform()->Rotate(Engine::Vector3::up,
                                            90.0f * static_cast<float>(Engine::Random::Range(0, 4)));
        }
    }
}

void BackgroundPatternGenerator::ReturnToPool(ObjectData* asset) {
    if (asset == nullptr) return;
    if (Engine::GameObject* object = asset->Object()) {
        // Moving the object under the generator takes it off the track piece's anchor, so it no
        // longer depends on that piece.
        object->transform()->SetParent(transform(), false);
        object->SetActive(false);
    }
    if (m_PoolLoader != nullptr) m_PoolLoader->ReturnAssetToPool(asset);
}

void BackgroundPatternGenerator::SetTerrainTilePosition(Engine::Vector3 vehiclePosition,
                                                        Engine::Vector3 vehicleRotation) {
    if (EndlessTerrainHandler* terrain = m_TerrainHandler.get())
        terrain->SetTerrainTilePosition(vehiclePosition, vehicleRotation);
}

// The callbacks given to Initialize are kept. The biome and the terrain are reset before the pools
// load again, since the end of loading lays the starting biome's terrain.
void BackgroundPatternGenerator::PrepareRestart() {
    m_ChangeBiomeCount = 0;
    m_Count = 0;
    m_CurrentBiome = eBiome::CITY;
    if (EndlessTerrainHandler* terrain = m_TerrainHandler.get()) terrain->PrepareRestart();
    if (m_PoolLoader == nullptr) return;
    m_PoolLoader->PrepareRestart();
    m_PoolLoader->Initialize(transform(), AllBiomes(), [this] { OnAssetsLoaded(); });
}

// After this the generator needs a new Initialize, which makes a fresh loader. An object returned
// in between is only detached and switched off, as there is no pool to take it.
void BackgroundPatternGenerator::CleanUp() {
    if (m_PoolLoader != nullptr) m_PoolLoader->CleanUp();
    m_PoolLoader = nullptr;
    if (EndlessTerrainHandler* terrain = m_TerrainHandler.get()) terrain->CleanUp();
    m_ChangeBiomeCount = 0;
    m_Count = 0;
    m_OnAssetsLoaded = nullptr;
    m_OnLoadFailed = nullptr;
    m_CurrentBiome = eBiome::CITY;
}

}  // namespace Tamsel::Racing
