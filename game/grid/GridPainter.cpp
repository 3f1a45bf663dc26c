/*
 * Turns touches into terrain changes on grid tiles. A touch event is cast to a hit point, the hit
 * point goes through CheckForDraw, and DrawTile sends each tile to the real or the hint path. Real
 * and hint strokes share the same handlers and the same last hit point; two flags tell them apart,
 * and TryInterruptHint has to see them before anything is drawn. Hint strokes record the terrain
 * they replace, so that it can be put back.
 */
#include "game/grid/GridPainter.h"

#include <limits>
#include <string>

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/core/extensions/StringExtensions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/events/GridPainterEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridManager.h"
#include "game/grid/Tile.h"
#include "game/rendering/BuilderModeCameraController.h"

namespace Tamsel::Racing::Grids {

// Constructor and destructor are defined here because the header only forward-declares
// TouchableComponent, and the unique_ptr needs the complete type to delete it.
GridPainter::GridPainter() = default;
GridPainter::~GridPainter() = default;

void GridPainter::Initialize(BuilderModeCameraController* builderModeCameraController,
                             IPaintingCameraStatus* paintingState) {
    m_BuilderModeCameraController = builderModeCameraController;
    m_PaintingState = paintingState;
    RegisterTouchComponent();
    RacingServices::Set(this);
    // Clears the record without restoring terrain, unlike RemoveHintTerrains.
    m_HintTileIndexToTile.clear();
    m_IsComingFromHint = false;
    m_IsPaintingHint = false;
    m_LastHitPoint.reset();
    // The collider has to exist before ActivatePainter(false), which would otherwise have nothing
    // to switch off and leave a new collider enabled.
    SetUpCollider();
    ActivatePainter(false);
    // The interface camera's view size.
    if (!Cameras::CameraManager::IsInstanceNull()) {
        if (const Engine::Camera* gui = Cameras::CameraManager::Instance()->GUICamera()) {
            // orthographicSize is half the view height: a size of 5 with an aspect of 1.5 gives a
            // height of 10 and a width of 15.
            m_CachedScreenHeight = 2.0f * gui->orthographicSize;
            m_CachedScreenWidth = m_CachedScreenHeight * gui->aspect();
        }
    }
}

void GridPainter::SetUpCollider() {
    if (!m_Collider) m_Collider = gameObject()->GetComponent<Engine::BoxCollider>();
    if (!m_Collider) m_Collider = gameObject()->AddComponent<Engine::BoxCollider>();
    // Without the layer the object stays on its present one, and HitPointOf then reports a miss
    // for every touch.
    const int layer = Engine::LayerMask::NameToLayer(PAINTER_LAYER_ID);
    if (layer >= 0)
        gameObject()->setLayer(layer);
    else
        Debugging::Detamsel::LogError(GameConstants::GRID_DETAMSEL_TAG,
                                      "GridPainter is not a valid layer, please add it to the project's layers");
    const Grid* grid = RacingServices::Get<Grid>();
    if (grid == nullptr) return;
    // Over the whole grid: its size and centre across, the collider's own height kept.
    const Engine::Vector3 size = grid->GetGridSize();
    // A collider's centre is in local space, so the grid's world centre is converted first.
    const Engine::Vector3 centre = transform()->InverseTransformPoint(grid->GetGridCenter());
    Engine::BoxCollider* collider = m_Collider.get();
    collider->setSize({size.x, collider->size().y, size.z});
    collider->setCenter({centre.x, collider->center().y, centre.z});
}

void GridPainter::RegisterTouchComponent() {
    // Dropping an earlier component first keeps a repeated Initialize from leaving two registered.
    UnregisterTouchComponent();
    m_TouchComponent = std::make_unique<Input::TouchableComponent>(this, true);
    m_TouchComponent->GetTouchHandler().HandleMultipleTouch = true;
    m_TouchComponent->RegisterTouchComponent();  // the lowest priority, as the grid and its objects
}

void GridPainter::UnregisterTouchComponent() {
    if (!m_TouchComponent) return;
    m_TouchComponent->UnregisterTouchComponent();
    m_TouchComponent.reset();
}

void GridPainter::ActivatePainter(bool isActive) {
    m_IsActive = isActive;
    if (Engine::BoxCollider* collider = m_Collider.get()) collider->setEnabled(isActive);
}

// Also runs from OnDestroy, so it may run twice: by then the touch component is null and the hint
// record empty, and both steps do nothing.
void GridPainter::CleanUp() {
    m_BuilderModeCameraController = nullptr;
    UnregisterTouchComponent();
    RacingServices::RemoveIfHolds(typeid(GridPainter), this);
    m_LastHitPoint.reset();
    m_OnPaintingStarted = nullptr;
    m_OnPaintingStopped = nullptr;
    m_OnPaintingObjectChanged = nullptr;
    RemoveHintTerrains();
}

void GridPainter::OnDestroy() { CleanUp(); }

// --- Touches

std::optional<Engine::Vector3> GridPainter::HitPointOf(const Input::TouchEvent& touchEvent) const {
    const BuilderModeCameraController* controller = m_BuilderModeCameraController.get();
    const Engine::Camera* camera = controller != nullptr ? controller->MainCamera() : nullptr;
    const int layer = Engine::LayerMask::NameToLayer(PAINTER_LAYER_ID);
    // The layer check also protects the shift below, since shifting by a negative count is
    // undefined. Layer 8, for example, gives the mask 256.
    if (camera == nullptr || layer < 0) return std::nullopt;
    const Engine::Ray ray = camera->ScreenPointToRay({touchEvent.Position.x, touchEvent.Position.y, 0.0f});
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(ray, hit, std::numeric_limits<float>::max(), 1 << layer)) return std::nullopt;
    return hit.point;
}

bool GridPainter::OnTouchBegan(const Input::TouchEvent& touchEvent) {
    if (!m_IsActive) return false;
    return OnTouchBegan(HitPointOf(touchEvent));
}

void GridPainter::OnTouchMoved(const Input::TouchEvent& touchEvent) {
    // While inactive the cast is skipped, but the call still goes on so that a real move can end a
    // hint.
    OnTouchMoved(m_IsActive ? HitPointOf(touchEvent) : std::nullopt);
}

void GridPainter::OnTouchEnded(const Input::TouchEvent& /*touchEvent*/) { OnTouchEnded(); }

void GridPainter::OnHintTouchStarted(const Input::TouchEvent& touchEvent) {
    // Both flags are set before forwarding: TryInterruptHint uses up the first, while the second
    // lasts for the stroke and keeps it silent.
    m_IsComingFromHint = true;
    m_IsPaintingHint = true;
    OnTouchBegan(touchEvent);
}

void GridPainter::OnHintTouchMoved(const Input::TouchEvent& touchEvent) {
    m_IsComingFromHint = true;
    m_IsPaintingHint = true;
    OnTouchMoved(touchEvent);
}

void GridPainter::OnHintTouchEnded(const Input::TouchEvent& /*touchEvent*/) { OnHintTouchEnded(); }

void GridPainter::StartPainting(std::string_view itemID) {
    const std::string name = Extensions::StringExtensions::ToConstantCaseInvariant(itemID);
    const std::optional<eTerrainType> terrain = Engine::EnumFromName<eTerrainType>(name);
    if (!terrain) return;
    // Choosing the current terrain again neither interrupts a hint nor calls back, but still
    // activates the painter.
    if (*terrain != m_TerrainType) {
        m_TerrainType = *terrain;
        TryInterruptHint();
        if (m_OnPaintingObjectChanged) m_OnPaintingObjectChanged();
    }
    ActivatePainter(true);
}

// Runs for each real touch or move that drew a tile, not once per stroke, so listeners must accept
// repeats.
void GridPainter::AnnouncePaintingStarted() {
    GridPainterEvent::Dispatch(GridPainterEvent::ePaintingState::PAINTING_STARTED);
    if (m_OnPaintingStarted) m_OnPaintingStarted();
}

bool GridPainter::OnTouchBegan(std::optional<Engine::Vector3> hitPoint) {
    if (!m_IsActive) return false;
    // Has to come before drawing: it restores the hint's tiles, and a later restore would
    // overwrite the new paint. It also clears m_IsPaintingHint, so the draw counts as real.
    TryInterruptHint();
    if (CheckForDraw(hitPoint) && !m_IsPaintingHint) AnnouncePaintingStarted();
    // An active painter takes the touch even when it hit nothing or changed no tile.
    return true;
}

void GridPainter::OnTouchMoved(std::optional<Engine::Vector3> hitPoint) {
    TryInterruptHint();
    if (!m_IsActive) return;
    if (CheckForDraw(hitPoint) && !m_IsPaintingHint) AnnouncePaintingStarted();
}

void GridPainter::OnTouchEnded() {
    TryInterruptHint();
    // The stop is announced even if the stroke drew nothing.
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
    // Wiped explicitly, because the flag set above makes TryInterruptHint return before its own
    // wipe. m_IsPaintingHint stays true, so OnTouchEnded announces no stop.
    RemoveHintTerrains();
    OnTouchEnded();
}

// m_IsComingFromHint covers one call, m_IsPaintingHint the whole stroke. A hint move sets both and
// the first is cleared here; if a real move follows, it finds only the second set, so the last
// point is dropped and the hint's tiles are restored.
void GridPainter::TryInterruptHint() {
    if (m_IsComingFromHint) {
        m_IsComingFromHint = false;  // the next call sees a real touch unless a hint sets it again
        return;
    }
    // A real touch ends a hint's stroke; a real stroke keeps its last point,
    // so its next move paints the tiles it crossed.
    if (m_IsPaintingHint || !m_HintTileIndexToTile.empty()) m_LastHitPoint.reset();
    m_IsPaintingHint = false;
    RemoveHintTerrains();
}

bool GridPainter::CheckForDraw(std::optional<Engine::Vector3> hitPoint) {
    if (const IPaintingCameraStatus* state = m_PaintingState.get(); state != nullptr && state->IsCameraMoving())
        return false;  // the stroke keeps its last point
    // A ray that hits nothing paints nothing (it is not the origin).
    if (!hitPoint || GridManager::IsInstanceNull()) return false;
    const Engine::Vector3 h = *hitPoint;
    const GridHandler* handler = GridManager::Instance()->GetClosestGridHandler(h);
    if (handler == nullptr || handler->GetGrid() == nullptr) return false;
    const bool inside = handler->IsPointWithinGridBound(h, true);
    // Gathered with |=, which still calls DrawTile once the flag is true; a short-circuiting ||
    // would stop painting after the first change.
    bool drawn = false;
    if (m_LastHitPoint) {
        for (int index : handler->GetIntersectingTiles(*m_LastHitPoint, h))
            if (index >= 0)
                if (Tile* tile = handler->GetGrid()->GetTileFromIndex(index)) drawn |= DrawTile(tile);
        // A stroke leaving the grid still paints the tiles it crossed, then loses its last point,
        // so coming back in starts with the brush instead of a line from the old point.
        if (!inside) {
            m_LastHitPoint.reset();
            return drawn;
        }
    } else {
        if (!inside) return false;
        // The brush offsets are whole tiles, so a brush of 3 covers 3 x 3 tiles.
        const Engine::Vector3 tileSize = handler->GetGrid()->ReferenceTileSize();
        // Offsets run from -d to d in steps of one. Size 1 gives d = 0 and one tile; size 2 gives
        // -0.5 and 0.5, four points half a tile from the hit; size 0 gives d = -0.5 and the loops
        // never run.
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
    // Read before the change, since the painted event reports the old terrain too.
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
    // Only the first visit is recorded. If a hint crosses a tile twice, a second record would
    // store the hint's own terrain as the previous one, and the wipe would leave it there.
    if (found != m_HintTileIndexToTile.end() && found->second.tile) return false;
    const eTerrainType previous = tile->TerrainType();
    const bool changed = DrawTerrain(tile);
    m_HintTileIndexToTile[tile->TileIndex()] = {tile, previous};
    return changed;
}

// Sets the terrain directly instead of through DrawTerrain, so restoring plays no sound and sends
// no painted event.
void GridPainter::RemoveHintTerrains() {
    // Each tile gets back the terrain it had before the hint, so a wipe never
    // destroys what the player painted there.
    for (auto& [index, hint] : m_HintTileIndexToTile)
        if (Tile* tile = hint.tile.get()) tile->SetTerrainType(hint.previousTerrain);
    m_HintTileIndexToTile.clear();
}

}  // namespace Tamsel::Racing::Grids
