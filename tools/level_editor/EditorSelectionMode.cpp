/*
 * Replaces the grid's normal touch handling with a collider and touch component of its own, and
 * turns a touch into a callback for a tile or a piece. Initialize has to run before EnableMode,
 * because the services it looks up give the collider its size and each touch its grid. DisableMode
 * reverses EnableMode step by step.
 */
#include "tools/level_editor/EditorSelectionMode.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/BoxCollider.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/Tile.h"

namespace Tamsel::Racing::LevelEditor {

// Defined here because the unique_ptr to the touch component needs the complete type, which the
// header only declares.
EditorSelectionMode::EditorSelectionMode() = default;
EditorSelectionMode::~EditorSelectionMode() = default;

void EditorSelectionMode::Initialize() {
    m_GridObjectManager = RacingServices::Get<GridObjectManager>();
    m_GridHandler = RacingServices::Get<GridHandler>();
}

void EditorSelectionMode::CleanUp() {
    // Comes before the pointers are cleared, since DisableMode needs the manager to give selection
    // back.
    if (m_ModeEnabled) DisableMode();
    m_GridObjectManager = nullptr;
    m_GridHandler = nullptr;
}

void EditorSelectionMode::EnableMode() {
    if (m_GridObjectManager != nullptr) {
        m_GridObjectManager->setEnabled(false);
        m_GridObjectManager->SetDisableTouches(true);
    }
    // A second EnableMode in a row adds neither another collider nor another touch component.
    if (!m_BoxCollider) {
        auto* collider = gameObject()->AddComponent<Engine::BoxCollider>();
        if (const Engine::BoxCollider* grid = m_GridHandler != nullptr ? m_GridHandler->GridCollider() : nullptr) {
            collider->setSize(grid->size() + Engine::Vector3{0.0f, EXTRA_COLLIDER_HEIGHT, 0.0f});
            // The same centre in the world, wherever this node stands.
            const Engine::Vector3 worldCentre = m_GridHandler->transform()->position() + grid->center();
            // A collider's centre is relative to its node: a grid centre at world x 10 with this
            // node at x 4 gives a local x of 6. Only positions are subtracted, so this relies on
            // nodes without rotation or scale.
            collider->setCenter(worldCentre - transform()->position());
        }
        m_BoxCollider = collider;
    }
    if (!m_TouchableComponent) {
        m_TouchableComponent = std::make_unique<Input::TouchableComponent>(this, false);
        m_TouchableComponent->GetTouchHandler().HandleMultipleTouch = true;
        m_TouchableComponent->GetTouchHandler().SetPriority(Input::TouchPriority::Critical);
        m_TouchableComponent->RegisterTouchComponent();
    }
    m_ModeEnabled = true;
}

void EditorSelectionMode::DisableMode() {
    if (m_GridObjectManager != nullptr) {
        m_GridObjectManager->setEnabled(true);
        m_GridObjectManager->SetDisableTouches(false);
    }
    if (m_TouchableComponent) {
        m_TouchableComponent->UnregisterTouchComponent();
        m_TouchableComponent.reset();
    }
    if (Engine::BoxCollider* collider = m_BoxCollider.get()) Engine::Object::Destroy(collider);
    m_BoxCollider.reset();
    m_ModeEnabled = false;
}

bool EditorSelectionMode::OnTouchBegan(const Input::TouchEvent& touchEvent) {
    const Grid* grid = m_GridHandler != nullptr ? m_GridHandler->GetGrid() : nullptr;
    if (grid != nullptr) SelectTile(grid->GetTileFromIndex(m_GridHandler->GetTileIndexFromTouchPosition(touchEvent)));
    return true;
}

void EditorSelectionMode::SelectTile(Tile* tile) {
    // A touch that finds no tile marks nothing, though OnTouchBegan still claims it.
    if (tile == nullptr) return;
    if (GridObject* piece = tile->SnappingGridObject())
        OnGridObjectTapped(piece);
    else
        OnTileSelected(tile);
}

void EditorSelectionMode::OnDestroy() {
    // The touch component was given a pointer to this object, so it must be unregistered before
    // the object goes.
    if (m_TouchableComponent) {
        m_TouchableComponent->UnregisterTouchComponent();
        m_TouchableComponent.reset();
    }
    Engine::Behaviour::OnDestroy();
}

void EditorSelectionMode::DescribeFields(Engine::FieldTable<EditorSelectionMode>&) {}

}  // namespace Tamsel::Racing::LevelEditor
