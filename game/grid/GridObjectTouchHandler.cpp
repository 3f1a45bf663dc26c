/*
 * Passes touches on a grid object to the stage's touch router and decides whether a touch was a
 * tap. Initialize binds the object, router and grid, builds the colliders and registers for
 * touches; CleanUp releases them. OnTouchBegan resets the state that OnTouchMoved and OnTouchEnded
 * then update, so the three must run in that order. Objects with optional tiles get a box collider
 * per cell, which ProcessRaceValidationUpdated switches on or off.
 */
#include "game/grid/GridObjectTouchHandler.h"

#include <algorithm>
#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IBuilderModeQueries.h"
#include "game/grid/AuxiliaryTouchable.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/TrackGrid.h"

namespace Tamsel::Racing::Grids {

// Defined here, where TouchableComponent is a complete type, as deleting it through the unique_ptr
// requires.
GridObjectTouchHandler::GridObjectTouchHandler() = default;
GridObjectTouchHandler::~GridObjectTouchHandler() = default;

void GridObjectTouchHandler::Initialize(GridObject* gridObject, IStageTouchRouter* stageTouchManager) {
    m_GridObject = gridObject;
    m_StageTouchManager = stageTouchManager;
    m_GridHandler = RacingServices::Get<GridHandler>();
    // Needs the object and grid handler stored above: the first gives the footprint, the second
    // the tile size.
    TryInstantiateColliderPerTile();
    if (!m_TouchComponent) {
        m_TouchComponent = std::make_unique<Input::TouchableComponent>(this, true);
        m_TouchComponent->GetTouchHandler().HandleMultipleTouch = true;
    }
    for (const auto& ref : m_AuxiliaryTouchables)
        if (AuxiliaryTouchable* area = ref.get()) area->Initialize(this);
    // Forced, because the value passed is the current one and the early return would otherwise
    // skip the registration.
    SetIsHandlingTouch(m_IsHandlingTouch, true);
}

void GridObjectTouchHandler::CleanUp() {
    // The component is unregistered before it is reset. The check lets OnDestroy run this again
    // after a direct CleanUp.
    if (m_TouchComponent) m_TouchComponent->UnregisterTouchComponent();
    m_GridObject = nullptr;
    m_StageTouchManager = nullptr;
    m_TouchComponent.reset();
    m_GridHandler = nullptr;
    m_GeneratedCollidersPerTile.clear();
    for (const auto& ref : m_AuxiliaryTouchables)
        if (AuxiliaryTouchable* area = ref.get()) area->Cleanup();
}

void GridObjectTouchHandler::SetBoundsCollider(Engine::BoxCollider* collider) { m_BoundsCollider = collider; }

// Add areas before Initialize, which is where they are bound to this handler.
void GridObjectTouchHandler::AddAuxiliaryTouchable(AuxiliaryTouchable* area) {
    m_AuxiliaryTouchables.emplace_back(area);
}

void GridObjectTouchHandler::OnDestroy() { CleanUp(); }

void GridObjectTouchHandler::SetIsHandlingTouch(bool value, bool force) {
    if (value == m_IsHandlingTouch && !force) return;
    m_IsHandlingTouch = value;
    if (m_TouchComponent) {
        // Unregistering first keeps a forced call with an unchanged value from registering the
        // component twice.
        m_TouchComponent->UnregisterTouchComponent();
        if (value) m_TouchComponent->RegisterTouchComponent(Input::TouchPriority::High);
    }
    SetAuxiliaryTouchablesHandling(value);
}

void GridObjectTouchHandler::SetAuxiliaryTouchablesHandling(bool value) {
    for (const auto& ref : m_AuxiliaryTouchables)
        if (AuxiliaryTouchable* area = ref.get()) area->SetIsHandlingTouches(value);
}

void GridObjectTouchHandler::CancelCurrentTouch() {
    if (m_TouchComponent) m_TouchComponent->GetTouchHandler().CancelAllTouches();
}

// Null before Initialize and after CleanUp. Do not keep the pointer past CleanUp, which destroys
// the component it came from.
Input::TouchHandler* GridObjectTouchHandler::TouchHandler() const {
    return m_TouchComponent ? &m_TouchComponent->GetTouchHandler() : nullptr;
}

// Leaves m_IsHandlingTouch and the touch registration as they are; use SetIsHandlingTouch to
// change those.
void GridObjectTouchHandler::ActivateCollider(bool active) {
    if (Engine::BoxCollider* bounds = m_BoundsCollider.get()) bounds->setEnabled(active);
    for (const auto& ref : m_AdditionalColliders)
        if (Engine::Collider* collider = ref.get()) collider->setEnabled(active);
    SetAuxiliaryTouchablesHandling(active);
}

// True also guarantees that the object and its footprint exist, and callers dereference both
// without a further check.
bool GridObjectTouchHandler::HasOptionalTiles() const {
    const GridObject* gridObject = m_GridObject.get();
    const TrackGrid* footprint = gridObject != nullptr ? gridObject->GetTrackGrid() : nullptr;
    return footprint != nullptr && footprint->HasOptionalCells();
}

void GridObjectTouchHandler::TryInstantiateColliderPerTile() {
    if (!HasOptionalTiles()) return;
    GridObject* gridObject = m_GridObject.get();
    TrackGrid* footprint = gridObject->GetTrackGrid();
    // The single bounds box gives way to one box per cell.
    if (Engine::BoxCollider* bounds = m_BoundsCollider.get()) bounds->setEnabled(false);
    Engine::Transform* anchor = gridObject->GridAnchor();
    // Kept so that the anchor can be turned back once the cells are read; leaving the loop early
    // without that would leave the piece unrotated.
    const Engine::Quaternion rotation = anchor->rotation();
    anchor->setRotation(Engine::Quaternion::identity);  // the cells lie unrotated while measured
    const GridHandler* handler = m_GridHandler.get();
    // Without a grid handler the footprint's own unit stands in for the tile size.
    const float tileWidth = handler != nullptr ? handler->TileSize() : static_cast<float>(footprint->GridUnit());
    Engine::Transform* own = transform();
    const Engine::Quaternion ownRotation = own->rotation();
    for (const Engine::Vector3& cell : footprint->GetAllGridPositions()) {
        auto* collider = gameObject()->AddComponent<Engine::BoxCollider>();
        collider->setSize({tileWidth, 1.0f, tileWidth});
        // The centre is local: the cell's offset from the node, turned into the node's frame.
        const Engine::Vector3 offset =
            cell - own->position() + Engine::Vector3::up * INSTANTIATED_TOUCH_COLLIDER_HEIGHT;
        // With the node at x 10 and a cell at x 15, the offset is 5 along x. An unrotated node
        // keeps 5, and a node turned by 180 degrees about the up axis gets -5.
        collider->setCenter(Engine::Quaternion::Inverse(ownRotation) * offset);
        // Added in cell order, because ProcessRaceValidationUpdated pairs colliders with cells by
        // index.
        m_GeneratedCollidersPerTile.emplace_back(collider);
    }
    anchor->setRotation(rotation);
}

void GridObjectTouchHandler::ProcessRaceValidationUpdated() {
    GridObject* gridObject = m_GridObject.get();
    // The order matters: HasOptionalTiles is false for a null object, so IsAttachedToGrid is not
    // called on one.
    if (!HasOptionalTiles() || !gridObject->IsAttachedToGrid()) return;
    TrackGrid* footprint = gridObject->GetTrackGrid();
    const GridHandler* handler = m_GridHandler.get();
    const std::vector<Engine::Vector3>& cells = footprint->GetAllGridPositions();
    // Bounded by both lists, as the footprint may hold more cells than colliders were generated
    // for.
    for (std::size_t k = 0; k < cells.size() && k < m_GeneratedCollidersPerTile.size(); ++k) {
        const Tile::ePlacementFlag flag = footprint->GetTilePlacementFlag(static_cast<int>(k));
        // Colliders of cells that are not optional keep their state.
        if (!Tile::IsOptionalTile(flag)) continue;
        Engine::BoxCollider* collider = m_GeneratedCollidersPerTile[k].get();
        if (collider == nullptr) continue;
        const bool touchable = std::find(TOUCHABLE_PLACEMENT_FLAGS.begin(), TOUCHABLE_PLACEMENT_FLAGS.end(), flag) !=
                               TOUCHABLE_PLACEMENT_FLAGS.end();
        const Tile* tile = handler != nullptr ? handler->GetTileFromWorldPosition(cells[k]) : nullptr;
        // A touchable flag over a taken tile gives false; over a free tile, or where no tile is
        // found, it gives true. Any other flag gives false.
        collider->setEnabled(touchable && (tile == nullptr || tile->IsTileAvailable()));
    }
}

// --- Touches

bool GridObjectTouchHandler::BuilderAllowsTouches() {
    // Outside a builder scene there is no such context, so touches are refused there as well as
    // while painting.
    const auto* builder = GameSceneContextWrapperService::SceneContextAs<IBuilderModeQueries>();
    return builder != nullptr && !builder->IsPainting();
}

bool GridObjectTouchHandler::OnTouchBegan(const Input::TouchEvent& touchEvent) {
    if (!m_IsHandlingTouch || !BuilderAllowsTouches()) return false;
    // Reset before the checks below, so that a touch refused by them does not leave the previous
    // touch's tap or movement result behind.
    m_CurrentTouchEvent = touchEvent;
    m_InitialTouchPosition = touchEvent.Position;
    m_IsTapped = false;
    m_IsTouched = false;
    m_DidMoveAwayFromInitialPosition = false;
    GridObject* gridObject = m_GridObject.get();
    IStageTouchRouter* router = m_StageTouchManager.get();
    if (router == nullptr || gridObject == nullptr || m_IsLocked) return false;
    const bool fromTray = gridObject->DragStyle() == GridObject::eDragStyle::FROM_TRAY;
    if (fromTray && m_WasTouchEndProcessed) return false;  // the tray's drag already ended
    m_IsTouched = true;
    if (fromTray) gridObject->OnTouchDrag();
    router->OnGridObjectTouchBegan(gridObject, touchEvent);
    // Reads the member again, so if the router ends the touch during the call above, the answer is
    // false.
    return m_IsTouched;
}

void GridObjectTouchHandler::OnTouchMoved(const Input::TouchEvent& touchEvent) {
    // A forced tap ignores movement altogether: the router hears no moves and the stored event
    // stays the earlier one.
    if (m_ForceTap) return;
    m_CurrentTouchEvent = touchEvent;
    // Checked on each move, so a finger that strays and comes back to its starting point no longer
    // counts as a tap.
    CheckMovementFromInitialPosition(MAX_DELTA_TAP_ANDROID);
    GridObject* gridObject = m_GridObject.get();
    if (IStageTouchRouter* router = m_StageTouchManager.get(); router != nullptr && gridObject != nullptr)
        router->OnGridObjectTouchMoved(gridObject, touchEvent);
}

void GridObjectTouchHandler::OnTouchEnded(const Input::TouchEvent& touchEvent) {
    m_CurrentTouchEvent = touchEvent;
    CheckMovementFromInitialPosition(MAX_DELTA_TAP_ANDROID);
    // A touch that ends in another phase, such as a cancelled one, is no tap however still it was,
    // unless m_ForceTap is set.
    m_IsTapped = (!m_DidMoveAwayFromInitialPosition && touchEvent.Phase == Engine::TouchPhase::Ended) || m_ForceTap;
    m_IsTouched = false;
    GridObject* gridObject = m_GridObject.get();
    if (IStageTouchRouter* router = m_StageTouchManager.get(); router != nullptr && gridObject != nullptr) {
        // The flags are set before the router is called, so code it runs already sees the touch as
        // over and the tap as decided.
        m_WasTouchEndProcessed = true;
        router->OnGridObjectTouchEnded(gridObject, touchEvent);
    }
}

void GridObjectTouchHandler::CheckMovementFromInitialPosition(float tolerance) {
    // Once set, the flag holds until the next OnTouchBegan.
    if (m_DidMoveAwayFromInitialPosition) return;
    // At least 1, so that a screen reporting size 0 does not cause a division by zero.
    const auto width = static_cast<float>(std::max(1, Engine::Screen::width()));
    const auto height = static_cast<float>(std::max(1, Engine::Screen::height()));
    const Engine::Vector2 position = m_CurrentTouchEvent.Position;
    // Each axis is compared as a share of the screen, so the tolerance scales with resolution: a
    // screen twice the reference width allows twice the tolerance in pixels sideways. Movement of
    // exactly the tolerance is not beyond it.
    m_DidMoveAwayFromInitialPosition =
        std::fabs(position.x - m_InitialTouchPosition.x) / width > tolerance / REFERENCE_SCREEN_WIDTH ||
        std::fabs(position.y - m_InitialTouchPosition.y) / height > tolerance / REFERENCE_SCREEN_HEIGHT;
}

// Covers set-up values only; the per-touch state and generated colliders are built at run time by
// the methods above.
void GridObjectTouchHandler::DescribeFields(Engine::FieldTable<GridObjectTouchHandler>& fields) {
    fields.Field("m_IsHandlingTouch", &GridObjectTouchHandler::m_IsHandlingTouch);
    fields.Field("m_BoundsCollider", &GridObjectTouchHandler::m_BoundsCollider);
    fields.Field("m_AuxiliaryTouchables", &GridObjectTouchHandler::m_AuxiliaryTouchables);
    fields.Field("m_AdditionalColliders", &GridObjectTouchHandler::m_AdditionalColliders);
    fields.Field("m_ForceTap", &GridObjectTouchHandler::m_ForceTap);
}

}  // namespace Tamsel::Racing::Grids
