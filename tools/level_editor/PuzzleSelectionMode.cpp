/*
 * Marks the map's pieces and tiles as locked or missing and shows the marks as colours. The marks
 * live in each piece's PuzzleDataComponent and in the tiles themselves, so they outlast the mode;
 * m_LockedTiles only records which tiles were coloured, so that their look can be undone. Enabling
 * paints from the stored marks, a tap changes mark and colour together, and disabling removes the
 * colours but leaves the marks. For a save, the missing marks are counted per item to form the
 * tray limits.
 */
#include "tools/level_editor/PuzzleSelectionMode.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Material.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/TrayItem.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectMaterialHandler.h"
#include "game/grid/Tile.h"
#include "game/grid/components/PuzzleDataComponent.h"
#include "tools/level_editor/LevelEditorScene.h"

namespace Tamsel::Racing::LevelEditor {

using Grids::Component::PuzzleDataComponent;

// --- The pieces' puzzle data

PuzzleDataComponent* PuzzlePieces::DataOf(const GridObject* gridObject) {
    return gridObject != nullptr ? gridObject->GetGridObjectComponent<PuzzleDataComponent>() : nullptr;
}

// Repeated calls return the same component. A new one sits on its own child node under the piece
// and is added to the piece's components, which is where DataOf looks for it.
PuzzleDataComponent* PuzzlePieces::EnsureData(GridObject* gridObject) {
    if (gridObject == nullptr) return nullptr;
    if (PuzzleDataComponent* data = DataOf(gridObject)) return data;
    Engine::GameObject* node =
        Engine::GameObject::Create(std::string(PuzzleDataComponent::FULL_NAME), gridObject->transform());
    auto* data = node->AddComponent<PuzzleDataComponent>();
    gridObject->AddGridObjectComponent(data, gridObject->IsInitialized(), false);
    return data;
}

bool PuzzlePieces::IsTrackPiece(GridObject* gridObject) {
    return gridObject != nullptr && !gridObject->GetTrackPieceComponents(false, false).empty();
}

bool PuzzlePieces::IsUnique(const GridObject* gridObject) {
    return gridObject != nullptr && gridObject->Attributes().IsUnique();
}

void PuzzlePieces::Register(GridObject* gridObject) {
    PuzzleDataComponent* data = EnsureData(gridObject);
    // A piece that already carries either mark is left alone, so registering it again does not
    // undo a choice made by a tap or loaded with the map.
    if (data == nullptr || data->IsLocked || data->IsPlayerMissingTrack) return;
    // OnGridObjectTapped ignores the pieces that pass this test, so taps in this mode cannot
    // unlock a piece that starts locked here.
    if (!IsTrackPiece(gridObject) || IsUnique(gridObject))
        data->IsLocked = true;
    else
        data->IsPlayerMissingTrack = true;
}

namespace {

// Returns the first match in the manager's order, should several pieces be marked. Pieces without
// puzzle data are passed over. The parameter is a plain function pointer, so callers can pass only
// lambdas without captures.
GridObject* FirstSnappingPiece(bool (*marked)(const PuzzleDataComponent&)) {
    const GridObjectManager* objects = RacingServices::Get<GridObjectManager>();
    if (objects == nullptr) return nullptr;
    for (const auto& ref : objects->SnappingGridObjects()) {
        const PuzzleDataComponent* data = PuzzlePieces::DataOf(ref.get());
        if (data != nullptr && marked(*data)) return ref.get();
    }
    return nullptr;
}

}  // namespace

GridObject* PuzzlePieces::FindTutorialPiece() {
    return FirstSnappingPiece([](const PuzzleDataComponent& data) { return data.IsTutorialPiece; });
}

GridObject* PuzzlePieces::FindCarSpawnPiece() {
    return FirstSnappingPiece([](const PuzzleDataComponent& data) { return data.IsTutorialCarSpawnPiece; });
}

// --- The mode

void PuzzleSelectionMode::EnableMode() {
    EditorSelectionMode::EnableMode();
    const GridObjectManager* objects = m_GridObjectManager;
    if (objects == nullptr) return;
    for (const auto& ref : objects->SnappingGridObjects()) {
        const PuzzleDataComponent* data = PuzzlePieces::DataOf(ref.get());
        // A piece with no puzzle data is painted as locked.
        SetColor(ref.get(), data != nullptr && data->IsPlayerMissingTrack ? MISSING_COLOR : LOCKED_COLOR);
    }
    for (const auto& ref : objects->FreeFormGridObjects()) SetColor(ref.get(), LOCKED_COLOR);
    // Rebuilds the list from the tiles' own locked flags. The IsListed test keeps a tile from
    // being entered twice when the mode is enabled again without a disable in between.
    if (const Grid* grid = m_GridHandler != nullptr ? m_GridHandler->GetGrid() : nullptr)
        for (const auto& tile : grid->Tiles())
            if (tile && tile->IsLocked() && !IsListed(tile.get())) {
                SetColor(tile.get(), LOCKED_COLOR);
                m_LockedTiles.push_back(tile);
            }
}

void PuzzleSelectionMode::DisableMode() {
    EditorSelectionMode::DisableMode();
    if (const GridObjectManager* objects = m_GridObjectManager) {
        for (const auto& ref : objects->SnappingGridObjects())
            if (GridObjectMaterialHandler* materials = ref ? ref->MaterialHandler() : nullptr)
                materials->ResetToOriginalMaterials();
        for (const auto& ref : objects->FreeFormGridObjects())
            if (GridObjectMaterialHandler* materials = ref ? ref->MaterialHandler() : nullptr)
                materials->ResetToOriginalMaterials();
    }
    // The tiles go back to their own material before the group's material is deleted, so that none
    // is still drawn with it.
    for (const auto& tile : m_LockedTiles)
        if (tile) tile->RevertToOriginalMaterial();
    if (MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>())
        duplicator->DeleteGroupMaterial(MATERIAL_GROUP_ID);
    // Cleared last, as the loop above needs the list. The tiles stay locked, and the next
    // EnableMode finds them again through IsLocked.
    m_LockedTiles.clear();
}

void PuzzleSelectionMode::CleanUp() {
    EditorSelectionMode::CleanUp();
    m_LockedTiles.clear();
    m_TempMaxInstancesOverride.clear();
}

bool PuzzleSelectionMode::IsListed(const Tile* tile) const {
    return std::any_of(m_LockedTiles.begin(), m_LockedTiles.end(),
                       [tile](const Engine::Ref<Tile>& listed) { return listed.get() == tile; });
}

void PuzzleSelectionMode::OnTileSelected(Tile* tile) {
    if (tile == nullptr) return;
    // Membership in the list, not the tile's own flag, decides the direction: a listed tile is
    // unlocked, any other is locked. This relies on EnableMode having listed the tiles that were
    // locked already.
    SetTileLocked(tile, !IsListed(tile));
}

void PuzzleSelectionMode::OnGridObjectTapped(GridObject* gridObject) {
    if (!PuzzlePieces::IsTrackPiece(gridObject) || PuzzlePieces::IsUnique(gridObject)) return;
    const PuzzleDataComponent* data = PuzzlePieces::DataOf(gridObject);
    // A tap does not create puzzle data; a piece that was not given any by EnsureData is ignored.
    if (data == nullptr) return;
    // Only a missing piece turns locked. A piece that is locked, or has neither mark, turns
    // missing.
    if (data->IsPlayerMissingTrack) {
        SetAsGridObjectLocked(gridObject, true);
        SetColor(gridObject, LOCKED_COLOR);
    } else {
        SetAsMissingPlayerTrack(gridObject, true);
        SetColor(gridObject, MISSING_COLOR);
    }
}

// Keeps the tile's flag, its colour and the list in step. Locking a tile that is already locked
// repaints it but adds no second entry.
void PuzzleSelectionMode::SetTileLocked(Tile* tile, bool locked) {
    if (tile == nullptr) return;
    tile->SetIsLocked(locked);
    if (locked) {
        SetColor(tile, LOCKED_COLOR);
        if (!IsListed(tile)) m_LockedTiles.push_back(tile);
        return;
    }
    tile->RevertToOriginalMaterial();
    std::erase_if(m_LockedTiles, [tile](const Engine::Ref<Tile>& listed) { return listed.get() == tile; });
}

// Marking a piece missing clears its lock, and SetAsGridObjectLocked does the reverse, so neither
// method leaves both marks set. Passing false clears just the one mark and can leave the piece
// with neither.
void PuzzleSelectionMode::SetAsMissingPlayerTrack(GridObject* gridObject, bool missing) {
    PuzzleDataComponent* data = PuzzlePieces::DataOf(gridObject);
    if (data == nullptr) return;
    data->IsPlayerMissingTrack = missing;
    if (missing) data->IsLocked = false;
}

void PuzzleSelectionMode::SetAsGridObjectLocked(GridObject* gridObject, bool locked) {
    PuzzleDataComponent* data = PuzzlePieces::DataOf(gridObject);
    if (data == nullptr) return;
    data->IsLocked = locked;
    if (locked) data->IsPlayerMissingTrack = false;
}

void PuzzleSelectionMode::SetColor(GridObject* gridObject, Engine::Color color) {
    if (GridObjectMaterialHandler* materials = gridObject != nullptr ? gridObject->MaterialHandler() : nullptr)
        materials->SetColor(PuzzlePieces::COLOR_PROPERTY, color);
}

void PuzzleSelectionMode::SetColor(Tile* tile, Engine::Color color) {
    if (tile == nullptr) return;
    // The copy is requested under the same group id that DisableMode deletes, so the two must stay
    // matched.
    if (const std::shared_ptr<Engine::Material> material = tile->GetSharedMaterialCopy(std::string(MATERIAL_GROUP_ID)))
        material->SetColor(PuzzlePieces::COLOR_PROPERTY, color);
}

void PuzzleSelectionMode::SaveTrayLimits() {
    m_TempMaxInstancesOverride.clear();
    // Falls back to the service, since a save calls this whether or not the mode holds a manager
    // of its own.
    GridObjectManager* objects =
        m_GridObjectManager != nullptr ? m_GridObjectManager : RacingServices::Get<GridObjectManager>();
    if (objects == nullptr) return;
    // Old limits go first; otherwise an item whose last missing piece has since been locked would
    // keep its limit.
    objects->ClearItemMaxInstancesOverrides();
    for (const auto& ref : objects->SnappingGridObjects()) {
        const PuzzleDataComponent* data = PuzzlePieces::DataOf(ref.get());
        if (data != nullptr && data->IsPlayerMissingTrack) ++m_TempMaxInstancesOverride[ref->ItemID()];
    }
    for (const auto& [itemId, missing] : m_TempMaxInstancesOverride) {
        // The limit counts pieces already on the grid, so they are added: 2 missing pieces of an
        // item counted 6 times give 2 + 6 = 8. An item the manager has no count for gets no limit.
        const auto counted = objects->TrayItemInstances().find(itemId);
        if (counted == objects->TrayItemInstances().end()) continue;
        objects->SetItemMaxInstancesOverride(itemId, missing + counted->second.first);
    }
}

// Works by setting a limit, refreshing the tray item while it holds, and taking it away again.
// With 2 extra pieces and 4 on the grid, the item is refreshed under a limit of 6. An item not
// counted yet starts from 0.
void PuzzleSelectionMode::UpdateTrayItemText(TrayItem* trayItem, int extraMaxLimit) {
    GridObjectManager* objects =
        m_GridObjectManager != nullptr ? m_GridObjectManager : RacingServices::Get<GridObjectManager>();
    if (trayItem == nullptr || objects == nullptr) return;
    const std::string itemId = trayItem->ItemId();
    const auto counted = objects->TrayItemInstances().find(itemId);
    const int current = counted != objects->TrayItemInstances().end() ? counted->second.first : 0;
    objects->SetItemMaxInstancesOverride(itemId, extraMaxLimit + current);
    if (GridScrollItemController* list = BuilderTrayList()) list->UpdateTrayItemTransparency(trayItem);
    // This also drops a limit that SaveTrayLimits set for the item; the next save calls
    // SaveTrayLimits again and rebuilds it.
    objects->RemoveItemMaxInstancesOverride(itemId);
}

}  // namespace Tamsel::Racing::LevelEditor
