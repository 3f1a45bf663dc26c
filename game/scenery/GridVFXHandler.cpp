/*
 * Plays a particle effect on a tile when its terrain is painted. The constructor fills a table
 * that gives a terrain its start frame and ramp colour. Initialize takes the references and
 * subscribes to the paint event; from then on OnTilePainted looks up the terrain, finds the tile
 * through the grid, takes an effect from the provider and hands it to SetupTileParticleEffect.
 * Cleanup, which destruction also runs, drops the references and the subscription.
 */
#include "game/scenery/GridVFXHandler.h"

#include <algorithm>

#include "engine/Transform.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/GridPainterEvents.h"
#include "game/framework/rendering/ColourRampingUtilities.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/Tile.h"
#include "game/rendering/TerrainParticleEffects.h"
#include "game/rendering/VFXHandler.h"

namespace Tamsel::Racing {

namespace {

using Colour = GameEnums::eTerrainTypes;
using Utilities::GameEventDispatcher;

}  // namespace

// Terrains share ramp colours but may differ in frame: MUD and SNOW both use WATER, MUD from frame
// 4 and SNOW from frame 3. A terrain without an entry gets no splash, because OnTilePainted
// returns when the lookup fails.
GridVFXHandler::GridVFXHandler()
    : m_TilePaintDictionary{
          {eTerrainType::ACID, {4, Colour::ACID}},       {eTerrainType::ASPHALT, {3, Colour::DIRT}},
          {eTerrainType::DIRT, {3, Colour::DIRT}},       {eTerrainType::GRASS, {3, Colour::GRASS}},
          {eTerrainType::LAVA, {4, Colour::LAVA}},       {eTerrainType::MUD, {4, Colour::WATER}},
          {eTerrainType::PAVEMENT, {3, Colour::DIRT}},   {eTerrainType::ROCKY, {3, Colour::DIRT}},
          {eTerrainType::SAND, {3, Colour::DIRT}},       {eTerrainType::SNOW, {3, Colour::WATER}},
          {eTerrainType::SWAMP, {4, Colour::WATER}},     {eTerrainType::ICE, {3, Colour::DIRT}},
          {eTerrainType::WHITE_ROCK, {3, Colour::DIRT}},
      } {}

void GridVFXHandler::Initialize(VFXHandler* vfxHandler) {
    m_VfxHandler = vfxHandler;
    m_GridHandler = RacingServices::Get<GridHandler>();
    ColourRamping::ColourRampingUtilities::AddColourRamp<GameEnums::eTerrainTypes>();
    // Removing the handler before adding it leaves a single subscription when Initialize runs more
    // than once.
    GameEventDispatcher::RemoveEventHandler<TilePaintedEvent>({this, &GridVFXHandler::OnTilePainted});
    GameEventDispatcher::AddEventHandler<TilePaintedEvent>({this, &GridVFXHandler::OnTilePainted});
}

void GridVFXHandler::Cleanup() {
    m_VfxHandler = nullptr;
    m_GridHandler = nullptr;
    GameEventDispatcher::RemoveEventHandler<TilePaintedEvent>({this, &GridVFXHandler::OnTilePainted});
}

void GridVFXHandler::OnTilePainted(TilePaintedEvent& tilePaintedEvent) {
    const auto current = m_TilePaintDictionary.find(tilePaintedEvent.CurrentTerrainType());
    if (current == m_TilePaintDictionary.end()) return;
    const GridHandler* gridHandler = m_GridHandler.get();
    const Grid* grid = gridHandler != nullptr ? gridHandler->GetGrid() : nullptr;
    // A missing grid handler, grid or tile ends up as a null tile, so the one check below covers
    // all three before an effect is taken from the provider.
    const Tile* tile = grid != nullptr ? grid->GetTileFromIndex(tilePaintedEvent.TileIndex()) : nullptr;
    VFXHandler* vfx = m_VfxHandler.get();
    if (tile == nullptr || vfx == nullptr) return;
    ParticleEffect* effect = vfx->GetParticleProvider()->GetParticleSystem(TILE_PAINT_PS, -1);
    if (effect == nullptr) return;
    const Engine::Vector3 position = tile->transform()->position();
    SetupTileParticleEffect(effect, current->second.StartFrame, current->second.TerrainType, position);
    auto isLiquid = [this](eTerrainType type) {
        return std::find(LIQUIDS.begin(), LIQUIDS.end(), type) != LIQUIDS.end();
    };
    // Only a change between liquid and solid goes on. GRASS to LAVA continues and sets up the
    // effect with GRASS's frame 3, while ACID to LAVA and GRASS to SAND stop here. MUD is not in
    // LIQUIDS and so counts as solid.
    if (isLiquid(tilePaintedEvent.PreviousTerrainType()) == isLiquid(tilePaintedEvent.CurrentTerrainType())) return;
    const auto previous = m_TilePaintDictionary.find(tilePaintedEvent.PreviousTerrainType());
    if (previous != m_TilePaintDictionary.end())
        SetupTileParticleEffect(effect, previous->second.StartFrame, previous->second.TerrainType, position);
}

void GridVFXHandler::SetupTileParticleEffect(ParticleEffect* effect, int startFrame,
                                             GameEnums::eTerrainTypes terrainType, Engine::Vector3 position) {
    if (effect == nullptr) return;
    // Initialize adds the colour ramp for this enum, so it has to run before a splash is set up.
    const float r = ColourRamping::ColourRampingUtilities::GetValue(terrainType);
    if (auto* terrain = dynamic_cast<TerrainParticleEffect*>(effect))
        terrain->Initialize(startFrame, Engine::Color(r, 1.0f, 1.0f, 1.0f));
    effect->transform()->setPosition(position);
    effect->Play();
}

}  // namespace Tamsel::Racing
