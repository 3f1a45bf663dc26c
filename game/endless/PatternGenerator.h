// The coins, power-ups and obstacles on the endless runner's pieces. Each
// patterned piece gets a pattern of its track id and difficulty from the
// run's copy of the pattern book (with the remote overrides applied once,
// at initialisation); every cell takes a pooled object of one of its tile
// type's visual keys, placed on the cell's lane at its row's ratio and
// turned to face the oncoming car.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/endless/PatternGeneratorLoader.h"
#include "game/endless/TileObject.h"
#include "game/endless/TileObjectOverridesConfiguration.h"

namespace Tamsel::Gameplay::Tracks::Track {
class TrackPath;
}

namespace Tamsel::Racing {

class GridObject;
class ObjectData;

class PatternGenerator : public Engine::Behaviour {
public:
    using ePatternDifficulty = TileObject::ePatternDifficulty;
    using eTileType = TileObject::eTileType;
    using TrackPath = Gameplay::Tracks::Track::TrackPath;
    using OnLoadFailed = std::function<void(const std::string& key)>;

    static constexpr int GRID_BUFFER_RATIO = 2;

    static void DescribeFields(Engine::FieldTable<PatternGenerator>& f);

    /// Starts loading the visuals (`onLoaderCompleted` is told once when all are in,
    /// `onLoadFailed` once when one fails) and sets up the run's patterns with the loaded
    /// overrides.
    void Initialize(std::function<void()> onLoaderCompleted, OnLoadFailed onLoadFailed = {});
    /// The same with the given overrides.
    void Initialize(std::function<void()> onLoaderCompleted,
                    const std::vector<TileObjectOverridesConfiguration::TrackPieceOverrideData>& overrides,
                    OnLoadFailed onLoadFailed = {});
    /// Fills one piece on its lanes, appending every object placed to `pickups`; the chosen
    /// pattern's name ("No Pattern" without one).
    std::string GeneratePattern(ePatternDifficulty difficulty, GridObject* trackPiece,
                                std::vector<ObjectData*>& pickups, int patternIndex);
    /// The same on the lane paths already set, by track id.
    void GeneratePattern(ePatternDifficulty difficulty, const std::string& trackID, std::vector<ObjectData*>& pickups,
                         std::string& patternName, int patternIndex);
    /// The tiles of a pattern (`patternIndex` -1, or one outside the list, picks an unused one at
    /// random); null and "No Pattern" without an entry for the piece or difficulty.
    const std::vector<eTileType>* GetPattern(ePatternDifficulty difficulty, const std::string& trackID,
                                             std::string& patternName, int patternIndex);
    void InitGridFromData(ePatternDifficulty difficulty, const std::string& trackID, std::string& patternName,
                          int patternIndex);
    void SetupObjectsOnGrid(std::vector<ObjectData*>& assets);
    /// The object goes back to its pool where it stands.
    void ReturnAssetToPool(ObjectData* data);
    /// The pools are rebuilt; the patterns and their used marks stay.
    void PrepareRestart();
    void CleanUp();

    /// The run's patterns after the overrides.
    std::vector<TileObject::TracksPattern>& RuntimePatterns() { return m_RuntimePatterns; }
    /// The grid being placed: column c, row r.
    eTileType GridCell(int column, int row) const { return m_Grid[static_cast<std::size_t>(column) * m_Height + row]; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    PatternGeneratorLoader* PoolLoader() const { return m_PoolLoader.get(); }
    /// The ratio of row r along a lane path.
    float RowRatio(int row) const {
        return static_cast<float>(row + GRID_BUFFER_RATIO) / static_cast<float>(m_Height + 2 * GRID_BUFFER_RATIO);
    }

    std::shared_ptr<TileObject> m_TileData;  // the pattern book
    Engine::Ref<TrackPath> m_TrackPath_Left;
    Engine::Ref<TrackPath> m_TrackPath_Center;
    Engine::Ref<TrackPath> m_TrackPath_Right;
    Engine::Ref<Engine::Transform> m_VisualsAnchor;
    bool m_DebugPatternInGame = false;
    ePatternDifficulty m_DebugDifficulty = ePatternDifficulty::EASY;
    std::string m_DebugTrackID = "2x2_Curve";
    int m_DebugPatternIndex = -1;

private:
    void SetupRuntimePatterns(const std::vector<TileObjectOverridesConfiguration::TrackPieceOverrideData>& overrides);
    void OnLoaderCompleted();
    TileObject::DifficultyPattern* FindDifficulty(ePatternDifficulty difficulty, const std::string& trackID);
    TrackPath* PathOfColumn(int column) const;

    std::vector<eTileType> m_Grid;  // column-major; held during one generation
    int m_Width = 0;
    int m_Height = 0;
    std::vector<TileObject::TracksPattern> m_RuntimePatterns;
    std::vector<TileObject::VisualKeys> m_RuntimeVisuals;
    std::unique_ptr<PatternGeneratorLoader> m_PoolLoader = std::make_unique<PatternGeneratorLoader>();
    std::function<void()> m_OnPatternLoaderCompleted;  // one-shot
    OnLoadFailed m_OnLoadFailed;                       // one-shot
};

}  // namespace Tamsel::Racing
