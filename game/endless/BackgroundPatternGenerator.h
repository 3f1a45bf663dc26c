// The roadside of the endless runner. Every piece the track spawner lays is
// dressed on both sides for the current biome: a background pattern of the
// piece's track id fills its background grid, and each tile takes a pooled
// object of one of its visual keys, hung on the row's left anchor (the
// columns left of the middle) or right anchor (the rest) and turned by a
// random quarter turn where allowed. Every few dressed pieces the biome
// switches to another one, and the matching terrain switch is queued at the
// switching piece's start anchor for the terrain handler.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/core/types/MinMax.h"
#include "game/endless/BackgroundLoader.h"
#include "game/endless/BiomeTileObject.h"
#include "game/endless/EndlessBackgroundTypes.h"

namespace Tamsel::Racing {

class BackgroundAnchors;
class EndlessTerrainHandler;
class GridObject;
class ObjectData;

class BackgroundPatternGenerator : public Engine::Behaviour {
public:
    using OnLoadFailed = std::function<void(const std::string& key)>;

    static void DescribeFields(Engine::FieldTable<BackgroundPatternGenerator>& f);

    /// Draws the first biome stretch, initialises the terrain and starts loading every visual
    /// of every biome; `onBackgroundLoaded` is told once when all are in, `onLoadFailed` once
    /// when one fails (the loaded callback is then never fired).
    void Initialize(std::function<void()> onBackgroundLoaded, OnLoadFailed onLoadFailed = {});
    /// Dresses one piece, appending every object placed to `assets`; `patternIndex` -1 draws
    /// a pattern at random.
    void GeneratePattern(GridObject* trackPiece, std::vector<ObjectData*>& assets, int patternIndex);
    /// Counts the piece and switches the biome (queuing its terrain) when the stretch is over.
    void SetupNextBiome(GridObject* trackPiece);
    /// The current biome's pattern for the track id, as a grid of columns by rows.
    void InitGridFromData(const std::string& trackID, int patternIndex);
    /// Takes a pooled object for every tile of the grid and hangs it on its anchor.
    void SetupObjectsOnGrid(std::vector<ObjectData*>& instantiatedAssets);
    /// Takes back one object of an erased piece (under the generator, hidden).
    void ReturnToPool(ObjectData* asset);
    /// Every frame of play, with the car's world position and Euler angles.
    void SetTerrainTilePosition(Engine::Vector3 vehiclePosition, Engine::Vector3 vehicleRotation);
    /// CITY again with a spent stretch (the first piece dressed switches away); the pools are
    /// rebuilt over the templates still loaded.
    void PrepareRestart();
    void CleanUp();

    eBiome CurrentBiome() const { return m_CurrentBiome; }
    int ChangeBiomeCount() const { return m_ChangeBiomeCount; }
    int Count() const { return m_Count; }
    BackgroundLoader* PoolLoader() const { return m_PoolLoader.get(); }
    /// The grid being placed: column c, row r.
    eBackgroundTileType GridCell(int column, int row) const { return m_Grid[column * m_Height + row]; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    Engine::Ref<EndlessTerrainHandler> m_TerrainHandler;
    Types::MinMaxInt m_NoOfTracksToChangeBiome{5, 10};  // pieces between biome switches (Max excluded)
    BiomeTypeToBiomeObject m_Biomes;

private:
    void OnAssetsLoaded();
    std::vector<BiomeTileObject*> AllBiomes() const;
    BiomeTileObject* CurrentBiomeObject() const { return m_Biomes.Find(m_CurrentBiome); }

    std::vector<eBackgroundTileType> m_Grid;  // the pattern being placed, column-major; held during one generation
    bool m_CanRandomRotate = false;           // the current piece allows random turns
    Engine::Ref<BackgroundAnchors> m_BackgroundAnchors;  // anchors of the piece being dressed
    int m_Width = 0;                                     // the current piece's background grid size
    int m_Height = 0;
    int m_ChangeBiomeCount = 0;  // pieces to dress before the next switch
    int m_Count = 0;             // pieces dressed since the last switch
    eBiome m_CurrentBiome = eBiome::CITY;
    std::unique_ptr<BackgroundLoader> m_PoolLoader = std::make_unique<BackgroundLoader>();
    std::function<void()> m_OnAssetsLoaded;  // one-shot
    OnLoadFailed m_OnLoadFailed;             // one-shot
};

}  // namespace Tamsel::Racing
