/*
 * Places pooled pickups and obstacles on the lanes of a track piece, following a pattern taken
 * from the run's own copy of the pattern book. Initialize sizes the grid, copies the book, applies
 * the overrides and then requests the visuals from the pool loader. GeneratePattern works in steps
 * that share m_Grid: a pattern is copied into it, cells with a visual take an object from the
 * pool, and the grid is emptied again. Objects come back through ReturnAssetToPool. PrepareRestart
 * rebuilds the pools, whereas CleanUp also drops the run's patterns and both callbacks.
 */
#include "game/endless/PatternGenerator.h"

#include <algorithm>
#include <utility>

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Quaternion.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/endless/EndlessPickupCollider.h"
#include "game/endless/InteractableObjectData.h"
#include "game/endless/TileObjectOverrides.h"
#include "game/framework/utilities/TRUtilities.h"
#include "game/grid/GridObject.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/vehicles/BaseObstacleTrigger.h"

namespace Tamsel::Racing {

namespace {
constexpr std::string_view kLogTag = "[PatternGenerator]";
}

// Lists the pattern book and the debug settings; the lane paths are left out because
// GeneratePattern sets them for each piece.
void PatternGenerator::DescribeFields(Engine::FieldTable<PatternGenerator>& f) {
    f.Field("m_TileData", &PatternGenerator::m_TileData);
    f.Field("m_DebugPatternInGame", &PatternGenerator::m_DebugPatternInGame);
    f.Field("m_DebugDifficulty", &PatternGenerator::m_DebugDifficulty);
    f.Field("m_DebugTrackID", &PatternGenerator::m_DebugTrackID);
    f.Field("m_DebugPatternIndex", &PatternGenerator::m_DebugPatternIndex);
}

void PatternGenerator::Initialize(std::function<void()> onLoaderCompleted, OnLoadFailed onLoadFailed) {
    Initialize(std::move(onLoaderCompleted), TileObjectOverrides::Instance().Overrides(), std::move(onLoadFailed));
}

// The grid size must be known before SetupRuntimePatterns, which pads short tile lists to it, and
// the patterns are ready before the first load is requested.
void PatternGenerator::Initialize(
    std::function<void()> onLoaderCompleted,
    const std::vector<TileObjectOverridesConfiguration::TrackPieceOverrideData>& overrides, OnLoadFailed onLoadFailed) {
    m_OnPatternLoaderCompleted = std::move(onLoaderCompleted);
    m_OnLoadFailed = std::move(onLoadFailed);
    // The run works on its own copy: the authored book is never changed.
    m_Width = m_TileData != nullptr ? std::max(m_TileData->m_GridWidth, 0) : 0;
    // Negative sizes become 0, as a cast to std::size_t would otherwise turn them into huge cell
    // counts.
    m_Height = m_TileData != nullptr ? std::max(m_TileData->m_GridHeight, 0) : 0;
    m_RuntimeVisuals = m_TileData != nullptr ? m_TileData->m_Visuals : std::vector<TileObject::VisualKeys>{};
    SetupRuntimePatterns(overrides);
    // CleanUp destroys the loader, so initialising again after it needs a new one.
    if (m_PoolLoader == nullptr) m_PoolLoader = std::make_unique<PatternGeneratorLoader>();
    // Set before the requests start, so a failure finds its handler in place.
    m_PoolLoader->SetOnLoadFailed([this](const std::string& key) {
        m_OnPatternLoaderCompleted = nullptr;
        if (!m_OnLoadFailed) return;
        // The member is emptied before the call, so the handler runs once and may itself call
        // Initialize without its new callback being wiped.
        auto onLoadFailed = std::exchange(m_OnLoadFailed, nullptr);
        onLoadFailed(key);
    });
    m_PoolLoader->Initialize(transform(), m_RuntimeVisuals, [this] { OnLoaderCompleted(); });
}

void PatternGenerator::OnLoaderCompleted() { Utilities::TRUtilities::FireCallback(m_OnPatternLoaderCompleted); }

// Rebuilds the run's patterns from the book, which also resets their used marks to the book's
// values. For each track the removals come before the additions, so an override can remove a
// pattern and add one of the same name. Pointers returned earlier by GetPattern are invalid
// afterwards.
void PatternGenerator::SetupRuntimePatterns(
    const std::vector<TileObjectOverridesConfiguration::TrackPieceOverrideData>& overrides) {
    m_RuntimePatterns = m_TileData != nullptr ? m_TileData->m_PatternSetup : std::vector<TileObject::TracksPattern>{};
    const std::size_t cells = static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height);
    for (const auto& data : overrides) {
        auto track =
            std::find_if(m_RuntimePatterns.begin(), m_RuntimePatterns.end(),
                         [&data](const TileObject::TracksPattern& t) { return t.m_Name == data.m_TrackPieceName; });
        // Overrides for a track the book does not hold are skipped.
        if (track == m_RuntimePatterns.end()) continue;
        for (TileObject::DifficultyPattern& difficulty : track->m_TracksPatterns)
            std::erase_if(difficulty.m_DifficultyPattern, [&](const TileObject::TrackPiecePattern& pattern) {
                // Difficulty and name must both match: removing a name from one difficulty leaves
                // the same name in another.
                const TileObjectOverridesConfiguration::PatternOverride pair(difficulty.m_Name, pattern.m_Name);
                return std::find(data.m_RemovedPatterns.begin(), data.m_RemovedPatterns.end(), pair) !=
                       data.m_RemovedPatterns.end();
            });
        // A working copy, since the overrides are const; entries are erased as they are placed,
        // and those whose difficulty the track lacks are dropped with it.
        std::vector<TileObjectOverridesConfiguration::AddedPatternOverride> added = data.m_AddedPatterns;
        for (TileObject::DifficultyPattern& difficulty : track->m_TracksPatterns) {
            for (auto it = added.begin(); it != added.end();) {
                if (it->m_PatternDifficulty != difficulty.m_Name) {
                    ++it;
                    continue;
                }
                std::vector<eTileType> tiles = it->m_Tiles;
                if (tiles.size() < cells) {
                    // The document comes from the data server: a short list must not be read past.
                    Engine::Debug::LogError(Tamsel::Format(
                        "{0} The added pattern \"{1}\" of {2} holds {3} tiles of {4}; the rest are NONE.", kLogTag,
                        it->m_PatternName, data.m_TrackPieceName, tiles.size(), cells));
                    // With a 3 by 8 grid, a list of 20 tiles gains 4 NONE tiles to reach 24.
                    // Longer lists stay as they are, and InitGridFromData ignores the excess.
                    tiles.resize(cells, eTileType::NONE);
                }
                auto existing =
                    std::find_if(difficulty.m_DifficultyPattern.begin(), difficulty.m_DifficultyPattern.end(),
                                 [&it](const TileObject::TrackPiecePattern& pattern) {
                                     return pattern.m_Name == it->m_PatternName;
                                 });
                // A pattern of the same name keeps its index and used mark and only gets new
                // tiles; a new name goes to the end, so it shifts no index.
                if (existing != difficulty.m_DifficultyPattern.end())
                    existing->m_Tiles = std::move(tiles);
                else
                    difficulty.m_DifficultyPattern.emplace_back(it->m_PatternName, std::move(tiles));
                // The erase yields the next entry, which is why only the skipping branch advances
                // the iterator.
                it = added.erase(it);
            }
        }
    }
}

TileObject::DifficultyPattern* PatternGenerator::FindDifficulty(ePatternDifficulty difficulty,
                                                                const std::string& trackID) {
    for (TileObject::TracksPattern& track : m_RuntimePatterns) {
        if (track.m_Name != trackID) continue;
        for (TileObject::DifficultyPattern& entry : track.m_TracksPatterns)
            if (entry.m_Name == difficulty) return &entry;
        // The first track with the id decides, even when it lacks the difficulty.
        return nullptr;
    }
    return nullptr;
}

const std::vector<TileObject::eTileType>* PatternGenerator::GetPattern(ePatternDifficulty difficulty,
                                                                       const std::string& trackID,
                                                                       std::string& patternName, int patternIndex) {
    // Set first, so each null return leaves this name behind.
    patternName = TileObject::NO_PATTERN;
    TileObject::DifficultyPattern* entry = FindDifficulty(difficulty, trackID);
    if (entry == nullptr) return nullptr;
    // A random draw marks the pattern as used; a pattern chosen by index below is neither checked
    // for that mark nor given it.
    if (patternIndex == -1) return entry->GetRandomAvailablePattern(patternName);
    if (patternIndex < 0 || patternIndex >= static_cast<int>(entry->m_DifficultyPattern.size())) {
        Engine::Debug::LogError(Tamsel::Format("{0} {1} has no {2} pattern at index {3}; one is drawn at random.",
                                               kLogTag, trackID, Engine::EnumName(difficulty), patternIndex));
        return entry->GetRandomAvailablePattern(patternName);
    }
    TileObject::TrackPiecePattern& pattern = entry->m_DifficultyPattern[patternIndex];
    patternName = pattern.m_Name;
    return &pattern.m_Tiles;
}

// Turns the pattern's row-major tiles into the column-major grid. Without a pattern the grid still
// has its full size, filled with NONE.
void PatternGenerator::InitGridFromData(ePatternDifficulty difficulty, const std::string& trackID,
                                        std::string& patternName, int patternIndex) {
    m_Grid.assign(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height), eTileType::NONE);
    // The debug choice replaces difficulty and index for its one track id; other tracks keep the
    // caller's values.
    if (m_DebugPatternInGame && m_DebugTrackID == trackID) {
        difficulty = m_DebugDifficulty;
        patternIndex = m_DebugPatternIndex;
    }
    const std::vector<eTileType>* tiles = GetPattern(difficulty, trackID, patternName, patternIndex);
    if (tiles == nullptr) return;
    for (int r = 0; r < m_Height; ++r)
        for (int c = 0; c < m_Width; ++c) {
            // With width 3 and height 8, row 2 of column 1 is read from tile 2 * 3 + 1 = 7 and
            // written to grid cell 1 * 8 + 2 = 10.
            const std::size_t index = static_cast<std::size_t>(r) * m_Width + c;
            // Patterns from the book are not padded as added ones are, so a short list leaves the
            // remaining cells at NONE.
            if (index < tiles->size()) m_Grid[static_cast<std::size_t>(c) * m_Height + r] = (*tiles)[index];
        }
}

// Columns from 2 upwards share the right lane. The result is null when the piece has no such path.
PatternGenerator::TrackPath* PatternGenerator::PathOfColumn(int column) const {
    if (column == 0) return m_TrackPath_Left.get();
    if (column == 1) return m_TrackPath_Center.get();
    return m_TrackPath_Right.get();
}

void PatternGenerator::SetupObjectsOnGrid(std::vector<ObjectData*>& assets) {
    if (m_PoolLoader == nullptr || m_Grid.empty()) return;
    for (int r = 0; r < m_Height; ++r) {
        // The buffer keeps both ends of the lane free: with height 8, row 0 lies at 2 / 12 and row
        // 7 at 9 / 12 of the path.
        const float t = RowRatio(r);
        for (int c = 0; c < m_Width; ++c) {
            const eTileType type = GridCell(c, r);
            const std::string* key = TileObject::GetVisualKey(m_RuntimeVisuals, type);
            // Tile types without a visual leave their cell empty.
            if (key == nullptr) continue;
            InteractableObjectData* data = m_PoolLoader->GetAssetFromPool(*key);
            Engine::GameObject* object = data != nullptr ? data->Object() : nullptr;
            TrackPath* path = PathOfColumn(c);
            if (object == nullptr || path == nullptr) {
                // An object that cannot be placed goes straight back, otherwise it would be
                // missing from both the pool and the caller's list.
                if (data != nullptr) m_PoolLoader->ReturnAssetToPool(data);
                continue;
            }
            // Along the reverse of the lane: the object faces the oncoming car.
            const Engine::Vector3 forward = path->transform()->TransformDirection(path->GetLocalForward(t));
            object->transform()->setPosition(path->GetPointOnPath(t));
            object->transform()->setRotation(Engine::Quaternion::LookRotation(-forward, path->GetWorldUp(t)));
            if (TileObject::IsPickup(type)) {
                if (EndlessPickupCollider* pickup = data->Pickup()) pickup->Initialize(nullptr);
            } else if (auto* trigger = object->GetComponent<BaseObstacleTrigger>()) {
                trigger->Initialize();
            }
            // Objects without a collider or trigger component are listed too, so the caller can
            // return them all.
            assets.push_back(data);
        }
    }
}

void PatternGenerator::GeneratePattern(ePatternDifficulty difficulty, const std::string& trackID,
                                       std::vector<ObjectData*>& pickups, std::string& patternName, int patternIndex) {
    InitGridFromData(difficulty, trackID, patternName, patternIndex);
    SetupObjectsOnGrid(pickups);
    // GridCell has no bounds check and must not be called once the grid is emptied.
    m_Grid.clear();
}

std::string PatternGenerator::GeneratePattern(ePatternDifficulty difficulty, GridObject* trackPiece,
                                              std::vector<ObjectData*>& pickups, int patternIndex) {
    std::string patternName = TileObject::NO_PATTERN;
    if (trackPiece == nullptr) return patternName;
    const TrackPieceComponent* piece = trackPiece->GetGridObjectComponent<TrackPieceComponent>();
    // A lane missing on this piece is set to null, so no path of the previous piece is reused.
    m_TrackPath_Left = piece != nullptr ? piece->GetTrackPathByLaneType(eLaneType::LEFT) : nullptr;
    m_TrackPath_Center = piece != nullptr ? piece->GetTrackPathByLaneType(eLaneType::CENTER) : nullptr;
    m_TrackPath_Right = piece != nullptr ? piece->GetTrackPathByLaneType(eLaneType::RIGHT) : nullptr;
    m_VisualsAnchor = trackPiece->transform();
    // The piece's name serves as the track id and must equal a track name in the book exactly.
    GeneratePattern(difficulty, trackPiece->name(), pickups, patternName, patternIndex);
    return patternName;
}

void PatternGenerator::ReturnAssetToPool(ObjectData* data) {
    if (data == nullptr || m_PoolLoader == nullptr) return;
    // The cast is unchecked: pass only objects that this generator has placed.
    m_PoolLoader->ReturnAssetToPool(static_cast<InteractableObjectData*>(data));
}

void PatternGenerator::PrepareRestart() {
    if (m_PoolLoader == nullptr) return;
    // Must precede Initialize: it sets the loaded templates aside, and the new requests for the
    // same keys then take them over.
    m_PoolLoader->PrepareRestart();
    m_PoolLoader->Initialize(transform(), m_RuntimeVisuals, [this] { OnLoaderCompleted(); });
}

void PatternGenerator::CleanUp() {
    m_RuntimePatterns.clear();
    m_RuntimeVisuals.clear();
    m_OnPatternLoaderCompleted = nullptr;
    m_OnLoadFailed = nullptr;
    // The loader's callbacks capture this object, so they are dropped before the pools are
    // released.
    if (m_PoolLoader != nullptr) m_PoolLoader->CleanUp();
    m_PoolLoader = nullptr;
    m_Grid.clear();
}

}  // namespace Tamsel::Racing
