// The terrain painter's game events: one notice per tile whose terrain a real
// stroke changed, and the start and end of painting. The sender creates a
// new event for every dispatch.
#pragma once

#include "engine/content/EnumNames.h"
#include "game/framework/enums/TerrainType.h"
#include "game/framework/events/GameEvent.h"
#include "game/framework/events/GameEventDispatcher.h"

namespace Tamsel::Racing {

/// A real stroke changed the terrain of one tile.
class TilePaintedEvent final : public Utilities::BaseGameEvent {
public:
    TilePaintedEvent(int tileIndex, eTerrainType previousTerrainType, eTerrainType currentTerrainType)
        : m_TileIndex(tileIndex),
          m_PreviousTerrainType(previousTerrainType),
          m_CurrentTerrainType(currentTerrainType) {}
    /// Dispatches a new event.
    static void Dispatch(int tileIndex, eTerrainType previousTerrainType, eTerrainType currentTerrainType) {
        TilePaintedEvent gameEvent(tileIndex, previousTerrainType, currentTerrainType);
        Utilities::GameEventDispatcher::DispatchEvent(gameEvent);
    }
    /// The tile's 1-based index in its grid.
    int TileIndex() const { return m_TileIndex; }
    void SetTileIndex(int value) { m_TileIndex = value; }
    eTerrainType PreviousTerrainType() const { return m_PreviousTerrainType; }
    void SetPreviousTerrainType(eTerrainType value) { m_PreviousTerrainType = value; }
    eTerrainType CurrentTerrainType() const { return m_CurrentTerrainType; }
    void SetCurrentTerrainType(eTerrainType value) { m_CurrentTerrainType = value; }
    void CleanUp() override {
        BaseGameEvent::CleanUp();
        m_TileIndex = 0;
        m_PreviousTerrainType = eTerrainType::ASPHALT;
        m_CurrentTerrainType = eTerrainType::ASPHALT;
    }

private:
    int m_TileIndex = 0;
    eTerrainType m_PreviousTerrainType = eTerrainType::ASPHALT;
    eTerrainType m_CurrentTerrainType = eTerrainType::ASPHALT;
};

#define RACING_PAINTING_STATES(X) X(PAINTING_STARTED, 0) X(PAINTING_STOPPED, 1)

/// Painting started (once per move that painted something) or stopped (the stroke ended).
class GridPainterEvent final : public Utilities::BaseGameEvent {
public:
    ENGINE_NESTED_ENUM(ePaintingState, int, RACING_PAINTING_STATES)

    explicit GridPainterEvent(ePaintingState paintingState) : m_PaintingState(paintingState) {}
    /// Dispatches a new event.
    static void Dispatch(ePaintingState paintingState) {
        GridPainterEvent gameEvent(paintingState);
        Utilities::GameEventDispatcher::DispatchEvent(gameEvent);
    }
    ePaintingState PaintingState() const { return m_PaintingState; }
    void CleanUp() override {
        BaseGameEvent::CleanUp();
        m_PaintingState = ePaintingState::PAINTING_STARTED;
    }

private:
    ePaintingState m_PaintingState = ePaintingState::PAINTING_STARTED;
};

}  // namespace Tamsel::Racing
