#include "game/grid/GridPainter.h"

#include <string>

#include "framework/core/extensions/StringExtensions.h"
#include "game/audio/GameAudioEvents.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridPainterEvents.h"
#include "game/grid/Tile.h"

namespace Tamsel::Racing::Grids {

void GridPainter::Initialize() {
    m_HintTileIndexToTile.clear();
    m_IsComingFromHint = false;
    m_IsPaintingHint = false;
    m_LastHitPoint.reset();
    ActivatePainter(false);
}

void GridPainter::CleanUp() {
    m_LastHitPoint.reset();
    m_OnPaintingStarted = nullptr;
    m_OnPaintingStopped = nullptr;
    m_OnPaintingObjectChanged = nullptr;
    RemoveHintTerrains();
}

void GridPainter::StartPainting(std::string_view itemID) {
    const std::string name = Extensions::StringExtensions::ToConstantCaseInvariant(itemID);
    const std::optional<eTerrainType> terrain = Engine::EnumFromName<eTerrainType>(name);
    if (!terrain) return;
    if (*terrain != m_TerrainType) {
        m_TerrainType = *terrain;
        TryInterruptHint();
        if (m_OnPaintingObjectChanged) m_OnPaintingObjectChanged();
    }
    ActivatePainter(true);
}

void GridPainter::AnnouncePaintingStarted() {
    GridPainterEvent::Dispatch(GridPainterEvent::ePaintingState::PAINTING_STARTED);
    if (m_OnPaintingStarted) m_OnPaintingStarted();
}

bool GridPainter::OnTouchBegan(std::optional<Engine::Vector3> hitPoint) {
    if (!m_IsActive) return false;
    TryInterruptHint();
    if (CheckForDraw(hitPoint) && !m_IsPaintingHint) AnnouncePaintingStarted();
    return true;
}

void GridPainter::OnTouchMoved(std::optional<Engine::Vector3> hitPoint) {
    TryInterruptHint();
    if (!m_IsActive) return;
    if (CheckForDraw(hitPoint) && !m_IsPaintingHint) AnnouncePaintingStarted();
}

void GridPainter::OnTouchEnded() {
    TryInterruptHint();
    if (m_IsActive && !m_IsPaintingHint) {
        GridPainterEvent::Dispatch(GridPainterEvent::ePaintingState::PAINTING_STOPPED);
        if (m_OnPaintingStopped) m_OnPaintingStopped();
    }
    m_IsComingFromHint = false;
    m_IsPaintingHint = false;
    m_LastHitPoint.reset();
}

void GridPainter::OnHintTouchStarted(std::optional<Engine::Vector3> hitPoint) {
    m_IsComingFromHint = true;
    m_IsPaintingHint = true;
    OnTouchBegan(hitPoint);
}

void GridPainter::OnHintTouchMoved(std::optional<Engine::Vector3> hitPoint) {
    m_IsComingFromHint = true;
    m_IsPaintingHint = true;
    OnTouchMoved(hitPoint);
}

void GridPainter::OnHintTouchEnded() {
    m_IsComingFromHint = true;
    m_IsPaintingHint = true;
    RemoveHintTerrains();
    OnTouchEnded();
}

void GridPainter::TryInterruptHint() {
    if (m_IsComingFromHint) {
        m_IsComingFromHint = false;  // the next call sees a real touch unless a hint sets it again
        return;
    }
    m_LastHitPoint.reset();
    m_IsPaintingHint = false;
    RemoveHintTerrains();
}

bool GridPainter::CheckForDraw(std::optional<Engine::Vector3> hitPoint) {
    // A ray that hits nothing paints nothing (it is not the origin).
    if (!hitPoint || GridManager::IsInstanceNull()) return false;
    const Engine::Vector3 h = *hitPoint;
    const GridHandler* handler = GridManager::Instance()->GetClosestGridHandler(h);
    if (handler == nullptr || handler->GetGrid() == nullptr) return false;
    const bool inside = handler->IsPointWithinGridBound(h, true);
    bool drawn = false;
    if (m_LastHitPoint) {
        for (int index : handler->GetIntersectingTiles(*m_LastHitPoint, h))
            if (index >= 0)
                if (Tile* tile = handler->GetGrid()->GetTileFromIndex(index)) drawn |= DrawTile(tile);
        if (!inside) {
            m_LastHitPoint.reset();
            return drawn;
        }
    } else {
        if (!inside) return false;
        // The brush offsets are whole tiles, so a brush of 3 covers 3 x 3 tiles.
        const Engine::Vector3 tileSize = handler->GetGrid()->ReferenceTileSize();
        const float d = static_cast<float>(m_BrushSize) / 2.0f - 0.5f;
        for (float g = -d; g <= d; g += 1.0f)
            for (float l = -d; l <= d; l += 1.0f)
                if (Tile* tile = handler->GetTileFromWorldPosition({h.x + g * tileSize.x, h.y, h.z + l * tileSize.z}))
                    drawn |= DrawTile(tile);
    }
    m_LastHitPoint = h;
    return drawn;
}

bool GridPainter::DrawTile(Tile* tile) { return m_IsPaintingHint ? DrawHintTerrain(tile) : DrawTerrain(tile); }

bool GridPainter::DrawTerrain(Tile* tile) {
    const eTerrainType previous = tile->TerrainType();
    if (!tile->SetTerrainType(m_TerrainType)) return false;
    if (!m_IsPaintingHint) {
        using Audio::BuilderModeAudioEvents;
        BuilderModeAudioEvents::TriggerEvent(BuilderModeAudioEvents::eEventType::DRAW_TERRAIN, nullptr, m_TerrainType);
        TilePaintedEvent::Dispatch(tile->TileIndex(), previous, m_TerrainType);
    }
    return true;
}

bool GridPainter::DrawHintTerrain(Tile* tile) {
    const auto found = m_HintTileIndexToTile.find(tile->TileIndex());
    if (found != m_HintTileIndexToTile.end() && found->second.tile) return false;
    const eTerrainType previous = tile->TerrainType();
    const bool changed = DrawTerrain(tile);
    m_HintTileIndexToTile[tile->TileIndex()] = {tile, previous};
    return changed;
}

void GridPainter::RemoveHintTerrains() {
    // Each tile gets back the terrain it had before the hint, so a wipe never
    // destroys what the player painted there.
    for (auto& [index, hint] : m_HintTileIndexToTile)
        if (Tile* tile = hint.tile.get()) tile->SetTerrainType(hint.previousTerrain);
    m_HintTileIndexToTile.clear();
}

}  // namespace Tamsel::Racing::Grids
