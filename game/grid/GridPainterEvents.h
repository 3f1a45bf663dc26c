// The terrain painter's game events: one notice per tile whose terrain a real
// stroke changed, and the start and end of painting. Each class keeps one
// shared instance that the sender refills.
#pragma once

#include "engine/content/EnumNames.h"
#include "game/framework/enums/TerrainType.h"
#include "game/framework/events/GameEvent.h"
#include "game/framework/events/GameEventDispatcher.h"

namespace Tamsel::Racing {

/// A real stroke changed the terrain of one tile.
class TilePaintedEvent final : public Utilities::BaseGameEvent {
public:
    static void Dispatch(int tileIndex, eTerrainType previousTerrainType, eTerrainType currentTerrainType) {
        static TilePaintedEvent s_Event;
        s_Event.m_TileIndex = tileIndex;
        s_Event.m_PreviousTerrainType = previousTerrainType;
        s_Event.m_CurrentTerrainType = currentTerrainType;
        Utilities::GameEventDispatcher::DispatchEvent(s_Event);
    }
    /// The tile's 1-based index in its grid.
    int TileIndex() const { return m_TileIndex; }
    eTerrainType PreviousTerrainType() const { return m_PreviousTerrainType; }
    eTerrainType CurrentTerrainType() const { return m_CurrentTerrainType; }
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

    static void Dispatch(ePaintingState paintingState) {
        static GridPainterEvent s_Event;
        s_Event.m_PaintingState = paintingState;
        Utilities::GameEventDispatcher::DispatchEvent(s_Event);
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
