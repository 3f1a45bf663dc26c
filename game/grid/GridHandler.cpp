/*
 * Turns touches and world positions into tiles of the grid it drives. Initialize generates the
 * grid, lays a box collider and a touch component over it, derives a plane from the collider's
 * centre and registers with the grid manager last. A touch becomes a ray through the manager's
 * grid camera, and the point it hits goes through PositionToIndex to a tile index. The bounds
 * queries rest on the collider from Setup, so they find nothing while there is none.
 */
#include "game/grid/GridHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/math/Vector3Extensions.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/utilities/TRUtilities.h"
#include "game/grid/Grid.h"
#include "game/grid/GridCamera.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridObject.h"
#include "game/grid/Tile.h"

namespace Tamsel::Racing {

GridHandler::GridHandler() = default;
GridHandler::~GridHandler() = default;

void GridHandler::Initialize() {
    // Arms CleanUp again, so the handler can be initialized anew after it was cleaned up.
    m_HasCleanedUp = false;
    // A grid that was already set wins over the one from the services.
    if (!m_Grid) m_Grid = RacingServices::Get<Racing::Grid>();
    if (Racing::Grid* grid = m_Grid.get()) grid->GenerateGrid();
    Setup();
    ActivateGridHandler(Engine::Vector3::zero);
    // Has to follow Setup, whose collider centre gives the plane its point.
    CreateGridPlane();
    if (GridManager* manager = GridManager::Instance()) manager->RegisterGridHandler(this);
}

void GridHandler::CleanUp() {
    // OnDestroy calls this too, so after an explicit clean-up the second pass does nothing.
    if (m_HasCleanedUp) return;
    m_HasCleanedUp = true;
    m_OnTileSelected = nullptr;
    // The manager may already be gone when the scene is torn down, hence the test before it is
    // fetched.
    if (!GridManager::IsInstanceNull()) GridManager::Instance()->UnregisterGridHandler(this);
    if (m_TouchComponent) {
        m_TouchComponent->UnregisterTouchComponent();
        m_TouchComponent.reset();
    }
    // The tiles go last, once the handler has stopped taking touches that could look them up.
    if (Racing::Grid* grid = m_Grid.get()) grid->ClearGrid();
}

void GridHandler::OnDestroy() { CleanUp(); }

void GridHandler::Setup() {
    // Setup can run again on the same object, so the old collider is removed at once, before a new
    // one is added below.
    if (Engine::BoxCollider* existing = m_BoxCollider.get()) Engine::Object::DestroyImmediate(existing);
    m_BoxCollider = nullptr;
    if (m_TouchComponent) {
        m_TouchComponent->UnregisterTouchComponent();
        m_TouchComponent.reset();
    }
    // With touch switched off there is neither a collider nor a touch component, so
    // IsPointWithinGridBound answers false for any point.
    if (!m_CanBeTouched) return;

    const Racing::Grid* grid = m_Grid.get();
    const Engine::Vector3 tileSize = grid != nullptr ? grid->ReferenceTileSize() : Engine::Vector3::one;
    const int width = grid != nullptr ? grid->Attributes().m_GridWidth : 0;
    const int depth = grid != nullptr ? grid->Attributes().m_GridDepth : 0;
    const int height = grid != nullptr ? grid->Attributes().m_GridHeight : 0;
    auto* collider = gameObject()->AddComponent<Engine::BoxCollider>();
    const Engine::Vector3 size{tileSize.x * static_cast<float>(width), static_cast<float>(height),
                               tileSize.z * static_cast<float>(depth)};
    collider->setSize(size);
    const Engine::Vector3 gridPosition = grid != nullptr ? grid->TilePosition() : Engine::Vector3::zero;
    const Engine::Vector3 own = transform()->position();
    // Tile positions are tile centres, so the box has to begin half a tile before the first one.
    // With 10 columns of width 2, and the grid and the handler at the same x, the centre moves by
    // 20 / 2 - 2 / 2 = 9; from a centre of 0 the box then spans -1 to 19. The difference of the
    // two positions is added because the collider's centre is relative to the handler.
    collider->setCenter(collider->center() +
                        Engine::Vector3{(gridPosition.x - own.x) + (size.x / 2.0f - tileSize.x / 2.0f), 0.0f,
                                        (gridPosition.z - own.z) + (size.z / 2.0f - tileSize.z / 2.0f)});
    m_BoxCollider = collider;

    m_TouchComponent = std::make_unique<Input::TouchableComponent>(this, true);
    m_TouchComponent->GetTouchHandler().HandleMultipleTouch = true;
    m_TouchComponent->GetTouchHandler().SetPriority(m_TouchPriority);
    m_TouchComponent->RegisterTouchComponent();  // the grid ends at the lowest priority, as grid objects do

    // This is a layer number, whatever the field's name says; the ray cast shifts 1 by it to get
    // the mask, so layer 8 becomes 256.
    m_GridLayerMask = Engine::LayerMask::NameToLayer(GRID_LAYER_ID);
    // Without the layer the number stays negative, and GetTileIndexFromTouchPosition answers -1
    // for each touch.
    if (m_GridLayerMask < 0) {
        Debugging::Detamsel::LogError(GameConstants::GRID_DETAMSEL_TAG, MISSING_LAYER_ERROR);
        return;
    }
    gameObject()->setLayer(m_GridLayerMask);
}

void GridHandler::CreateGridPlane() {
    Engine::Vector3 normal = Engine::Vector3::up;
    if (const Racing::Grid* grid = m_Grid.get()) normal = grid->transform()->up();
    // A normal of almost no length becomes zero, which avoids dividing by that length.
    normal = normal.magnitude() > 1e-5f ? normal.normalized() : Engine::Vector3::zero;
    const Engine::Vector3 point = GetCenterPosition() + Engine::Vector3::up;
    m_GridPlane.normal = normal;
    // The plane holds the points p where normal · p + distance = 0. With the normal straight up
    // and the point at height 1, the distance is -1.
    m_GridPlane.distance = -Engine::Vector3::Dot(normal, point);
}

void GridHandler::ActivateGridHandler(Engine::Vector3 /*position*/) { m_IsHandlerActive = true; }
void GridHandler::DeactivateGridHandler() { m_IsHandlerActive = false; }

bool GridHandler::OnTouchBegan(const Input::TouchEvent& touchEvent) {
    if (!m_IsHandlerActive || m_IsHandlingTiles) return false;
    m_LastTouchedTileIndex = GetTileIndexFromTouchPosition(touchEvent);
    // The touch is claimed even when the look-up gave -1, so m_LastTouchedTileIndex may name no
    // tile.
    return true;
}

void GridHandler::OnTouchMoved(const Input::TouchEvent&) {}
void GridHandler::OnTouchEnded(const Input::TouchEvent&) {}

int GridHandler::GetTileIndexFromTouchPosition(const Input::TouchEvent& touchEvent) const {
    const GridCamera* gridCamera = GridManager::IsInstanceNull() ? nullptr : GridManager::Instance()->GetGridCamera();
    const Engine::Camera* camera = gridCamera != nullptr ? gridCamera->GetCamera() : nullptr;
    // The layer number must not be negative, since it is used as a shift count below.
    if (camera == nullptr || m_GridLayerMask < 0) return -1;
    const Engine::Ray ray = camera->ScreenPointToRay({touchEvent.Position.x, touchEvent.Position.y, 0.0f});
    Engine::RaycastHit hit;
    // A ray that hits nothing names no tile (not the one under the origin).
    if (!Engine::Physics::Raycast(ray, hit, std::numeric_limits<float>::max(), 1 << m_GridLayerMask)) return -1;
    return PositionToIndex(hit.point);
}

// --- Positions and tiles

void GridHandler::SetGrid(Racing::Grid* grid) { m_Grid = grid; }

float GridHandler::TileSize() const {
    const Racing::Grid* grid = m_Grid.get();
    return grid != nullptr ? grid->ReferenceTileSize().x : 1.0f;
}

int GridHandler::PositionToIndex(Engine::Vector3 position) const {
    // If a cursor object is set, each look-up moves it to the queried position, although the
    // method is const.
    if (Engine::GameObject* cursor = m_Cursor.get()) {
        cursor->transform()->setPosition(position);
        position = cursor->transform()->position();
    }
    const Racing::Grid* grid = m_Grid.get();
    if (grid == nullptr) return -1;
    const Engine::Vector3 tile = grid->ReferenceTileSize();
    const Engine::Vector3 origin = grid->TilePosition();
    // Half a tile is added because a tile reaches that far to either side of its centre, and
    // rounding up gives numbers from 1. With tiles 2 wide and the origin at 0, x = 3.5 gives (1 +
    // 3.5) / 2 = 2.25, so column 3, which spans 3 to 5.
    const float u = (tile.x / 2.0f + position.x - origin.x) / tile.x;
    const float v = (tile.z / 2.0f + position.z - origin.z) / tile.z;
    // Nothing is clamped here. In a grid 5 wide, a point one tile past the right edge of row 1
    // gives index 6, the first tile of row 2, so callers with arbitrary positions must test the
    // bounds first.
    return GetTileIndex(static_cast<int>(std::ceil(u)), static_cast<int>(std::ceil(v)));
}

int GridHandler::GetTileIndex(int columnNumber, int rowNumber) const {
    const int width = m_Grid ? m_Grid->Attributes().m_GridWidth : 0;
    // Both numbers count from 1: column 4 of row 3 in a grid 5 wide is 4 + 5 x 2 = 14.
    return columnNumber + width * (rowNumber - 1);
}

std::pair<int, int> GridHandler::GetTileCoordinates(int tileIndex) const {
    const int width = m_Grid ? m_Grid->Attributes().m_GridWidth : 0;
    if (width < 1) return {0, 0};
    // The result counts from 0, unlike the arguments of GetTileIndex: index 14 in a grid 5 wide
    // gives (3, 2). An index below 2 gives (0, 0), so the -1 for "no tile" can't be told from the
    // first tile.
    const int k = tileIndex < 2 ? 0 : tileIndex - 1;
    return {k % width, k / width};
}

std::pair<int, int> GridHandler::GetTileCoordinates(Engine::Vector3 worldPosition) const {
    return GetTileCoordinates(GetTileIndexFromWorldPosition(worldPosition));
}

int GridHandler::GetTileIndexFromWorldPosition(Engine::Vector3 position) const {
    return IsPointWithinGridBound(position, true) ? PositionToIndex(position) : -1;
}

Tile* GridHandler::GetTileFromWorldPosition(Engine::Vector3 position) const {
    const Racing::Grid* grid = m_Grid.get();
    if (grid == nullptr || !IsPointWithinGridBound(position, true)) return nullptr;
    const int index = PositionToIndex(position);
    // The bounds test alone is not enough: a point exactly on the left edge can pass it yet round
    // to column 0, which in row 1 is index 0.
    if (index < 1 || static_cast<std::size_t>(index) > grid->Tiles().size()) return nullptr;
    return grid->Tiles()[static_cast<std::size_t>(index - 1)].get();
}

GridObject* GridHandler::GetGridObjectAtWorldPosition(Engine::Vector3 position) const {
    const Tile* tile = GetTileFromWorldPosition(position);
    return tile != nullptr ? tile->SnappingGridObject() : nullptr;
}

std::vector<GridObjectComponent*> GridHandler::GetTrackPieceComponentsAtPosition(Engine::Vector3 position) const {
    GridObject* gridObject = GetGridObjectAtWorldPosition(position);
    if (gridObject == nullptr) return {};
    return gridObject->GetContainerGridObject()->GetTrackPieceComponents(true, false);
}

std::set<int> GridHandler::GetIntersectingTiles(Engine::Vector3 startPoint, Engine::Vector3 endPoint) const {
    std::set<int> tiles;
    const Racing::Grid* grid = m_Grid.get();
    if (grid == nullptr) return tiles;
    const Engine::Vector3 origin = grid->TilePosition();
    const Engine::Vector3 size = grid->ReferenceTileSize();
    const float tw = size.x;
    const float td = size.z;
    const int width = grid->Attributes().m_GridWidth;
    const int depth = grid->Attributes().m_GridDepth;
    // These points hold world x in x and world z in y, so the y of a crossing below is a z.
    const Engine::Vector2 s{startPoint.x, startPoint.z};
    const Engine::Vector2 e{endPoint.x, endPoint.z};

    const int rowMax = static_cast<int>(std::floor((std::max(s.y, e.y) + td / 2.0f - origin.z) / td));
    const int rowMin = static_cast<int>(std::ceil((std::min(s.y, e.y) + td / 2.0f - origin.z) / td));
    const int colMax = static_cast<int>(std::floor((std::max(s.x, e.x) + tw / 2.0f - origin.x) / tw));
    const int colMin = static_cast<int>(std::ceil((std::min(s.x, e.x) + tw / 2.0f - origin.x) / tw));

    const float left = origin.x - tw / 2.0f;
    const float bottom = origin.z - td / 2.0f;
    for (int r = std::max(rowMin, 1); r <= std::min(rowMax, depth - 1); ++r) {
        const float z = bottom + td * static_cast<float>(r);
        const Engine::Vector2 crossing =
            Utilities::TRUtilities::Intersection(s, e, {left, z}, {left + tw * static_cast<float>(width), z});
        const int c = static_cast<int>(std::ceil((tw / 2.0f + crossing.x - origin.x) / tw));
        // The tiles on both sides of the line are touched; the set drops those that the column
        // loop finds again.
        tiles.insert(GetTileIndex(c, r));
        tiles.insert(GetTileIndex(c, r + 1));
    }
    for (int c = std::max(colMin, 1); c <= std::min(colMax, width - 1); ++c) {
        const float x = left + tw * static_cast<float>(c);
        const Engine::Vector2 crossing =
            Utilities::TRUtilities::Intersection(s, e, {x, bottom}, {x, bottom + td * static_cast<float>(depth)});
        // The same scheme turned by a quarter: the line fixes the column, and the crossing's z
        // gives the row.
        const int r = static_cast<int>(std::ceil((td / 2.0f + crossing.y - origin.z) / td));
        tiles.insert(GetTileIndex(c, r));
        tiles.insert(GetTileIndex(c + 1, r));
    }
    return tiles;
}

// --- Bounds

Engine::Vector3 GridHandler::GetCenterPosition() const {
    const Engine::BoxCollider* collider = m_BoxCollider.get();
    // NaN marks a missing collider. It is unequal even to itself, so a caller can't detect it with
    // ==.
    return collider != nullptr ? collider->center() : Vector3Extensions::NaN();
}

bool GridHandler::IsPointWithinGridBound(Engine::Vector3 position, bool ignoreYDimension) const {
    const Engine::BoxCollider* collider = m_BoxCollider.get();
    if (collider == nullptr) return false;
    // Moves the point to the middle height of the collider, so that only x and z decide.
    if (ignoreYDimension) position.y = transform()->position().y + collider->center().y;
    return collider->bounds().Contains(position);
}

Engine::Vector3 GridHandler::GetClosestPointInGridBound(Engine::Vector3 position) const {
    const Engine::BoxCollider* collider = m_BoxCollider.get();
    return collider != nullptr ? collider->ClosestPointOnBounds(position) : Vector3Extensions::NaN();
}

void GridHandler::InitializeTileSize(float tileSizeMultiplier) {
    if (Racing::Grid* grid = m_Grid.get()) grid->InitializeTileSize(tileSizeMultiplier);
}

void GridHandler::OnTileSelection(Tile* tile) {
    // CleanUp empties this callback, so a selection after it is ignored.
    if (m_OnTileSelected) m_OnTileSelected(tile);
}

void GridHandler::DescribeFields(Engine::FieldTable<GridHandler>& fields) {
    fields.Field("m_Grid", &GridHandler::m_Grid);
    fields.Field("m_ActivateOnAwake", &GridHandler::m_ActivateOnAwake);
    fields.Field("m_CanBeTouched", &GridHandler::m_CanBeTouched);
    fields.Field("m_GridColliderHeight", &GridHandler::m_GridColliderHeight);
    fields.Field("m_TouchPriority", &GridHandler::m_TouchPriority);
    fields.Field("m_Cursor", &GridHandler::m_Cursor);
}

}  // namespace Tamsel::Racing
