// The paint splash of the builder's terrain painter: whenever a tile's
// terrain changes, a pooled "TerrainPaint" effect plays on the tile with the
// texture-sheet frame and ramp colour of the new terrain; a paint between a
// solid and a liquid terrain sets it up again with those of the terrain
// painted over.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/enums/TerrainType.h"
#include "game/rendering/IGridVFXHandler.h"

namespace Tamsel::Racing {

class GridHandler;
class ParticleEffect;
class TilePaintedEvent;
class VFXHandler;

class GridVFXHandler : public Engine::Behaviour, public IGridVFXHandler {
public:
    static constexpr std::string_view TILE_PAINT_PS = "TerrainPaint";

    struct TilePaintValues {
        int StartFrame = 0;
        GameEnums::eTerrainTypes TerrainType = GameEnums::eTerrainTypes::DIRT;
    };

    GridVFXHandler();

    /// Keeps the effects service and the grid, registers the splash colours'
    /// ramp and listens for painted tiles.
    void Initialize(VFXHandler* vfxHandler) override;
    void Cleanup() override;
    void OnTilePainted(TilePaintedEvent& tilePaintedEvent);
    /// Both systems of the terrain splash start at the frame in the ramp
    /// colour (r, 1, 1, 1); the splash moves to the position and plays (a
    /// splash of another kind plays as it was authored).
    static void SetupTileParticleEffect(ParticleEffect* effect, int startFrame, GameEnums::eTerrainTypes terrainType,
                                        Engine::Vector3 position);

    const std::map<eTerrainType, TilePaintValues>& TilePaintDictionary() const { return m_TilePaintDictionary; }

protected:
    void OnDestroy() override { Cleanup(); }

private:
    std::map<eTerrainType, TilePaintValues> m_TilePaintDictionary;  // the paint table
    std::vector<eTerrainType> LIQUIDS{eTerrainType::ACID, eTerrainType::LAVA, eTerrainType::SWAMP};
    Engine::Ref<VFXHandler> m_VfxHandler;
    Engine::Ref<GridHandler> m_GridHandler;
};

}  // namespace Tamsel::Racing
