/*
 * Drives what a tray tile shows: the remaining count, the new-item badge, the selection frame of
 * car tiles and the footprint under track pieces. Initialize stores the item and tray that the
 * other methods read, then sets the tile's state and count. Starting a drag marks a new item as
 * seen, and on track tiles it also hides the footprint until the drag stops. Scene parts and
 * services are checked for null before use, so a tile lacking some of them still runs with less to
 * show.
 */
#include "game/builder/GridTrayItemContainerVisual.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/TextMesh.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/GridTrayMappingDataAsset.h"
#include "game/builder/TrayItem.h"
#include "game/builder/TrayItemData.h"
#include "game/builder/TrayTab.h"
#include "game/builder/TrayTabPanel.h"
#include "game/challenges/ToyboxManager.h"
#include "game/framework/effects/PulsingSpriteUIButtonEffects.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridObjectManager.h"

namespace Tamsel::Racing {

// The item is stored before the count is updated, because UpdateItemCountText reads it from the
// field and returns early without one.
void GridTrayItemContainerVisual::Initialize(TrayItem* trayItem, TrayData* trayData) {
    m_TrayItem = trayItem;
    m_TrayData = trayData;
    CheckStatus(trayItem);
    UpdateItemCountText();
}

// Once the item is null, the count, badge and seen methods return early. What the tile already
// displays is left as it was.
void GridTrayItemContainerVisual::CleanUp() {
    m_TrayItem = nullptr;
    m_TrayData = nullptr;
}

void GridTrayItemContainerVisual::CheckStatus(TrayItem* /*trayItem*/) { SetAvailable(); }

void GridTrayItemContainerVisual::OnTrayItemDragStarted() { SetNewItemToSeen(); }

// An override limit wins over the limit stored with the placed count. With an override of 5 and 2
// placed the text reads 3; with 3 placed against a limit of 2 the result is held at 0 and the
// label is hidden. Without an override the number is still written, but the label stays hidden.
void GridTrayItemContainerVisual::UpdateItemCountText() {
    Engine::TextMesh* text = m_ItemCountText.get();
    const TrayItem* item = m_TrayItem.get();
    if (text == nullptr || item == nullptr) return;
    const auto* manager = RacingServices::Get<GridObjectManager>();
    const std::string& id = item->GridObjectID();
    bool hasOverride = false;
    int limit = 0;
    int placed = 0;
    if (manager != nullptr) {
        if (const auto found = manager->TrayItemLimitsOverride().find(id);
            found != manager->TrayItemLimitsOverride().end()) {
            hasOverride = true;
            limit = found->second;
        }
        if (const auto count = manager->TrayItemInstances().find(id); count != manager->TrayItemInstances().end()) {
            placed = count->second.first;
            if (!hasOverride) limit = count->second.second;
        }
    }
    const int remaining = std::max(limit - placed, 0);
    // Called on its own line because it also switches the badge on. Placed inside the condition
    // below, it would be skipped for items without an override.
    const bool badge = SetupNewItemsIconOnTrayItem();
    text->setText(std::to_string(remaining));
    text->gameObject()->SetActive(hasOverride && !badge && remaining > 0);
}

// Returns true when the item is among the recent new ones, even if the tile has no badge object.
// This method only turns the badge on; SetNewItemToSeen turns it off.
bool GridTrayItemContainerVisual::SetupNewItemsIconOnTrayItem() {
    const TrayItem* item = m_TrayItem.get();
    const auto* toybox = RacingServices::Get<ToyboxManager>();
    if (item == nullptr || toybox == nullptr || InPuzzle()) return false;
    const auto& recent = toybox->RecentNewItems();
    if (std::find(recent.begin(), recent.end(), item->ItemId()) == recent.end()) return false;
    if (Engine::GameObject* badge = m_NewItemTray.get()) badge->SetActive(true);
    return true;
}

// Outside a builder context this is false, so badges are not held back there.
bool GridTrayItemContainerVisual::InPuzzle() {
    const auto* builder = GameSceneContextWrapperService::SceneContextAs<BuilderModeContext>();
    return builder != nullptr && builder->IsPuzzle();
}

// Walks from the item to its scroll entry, on to the list that owns the entry and then to the tray
// controller. A missing link, or an entry of another type, gives null.
GridTrayController* GridTrayItemContainerVisual::TrayController() const {
    const TrayItem* item = m_TrayItem.get();
    const auto* entry = item != nullptr ? dynamic_cast<const GridScrollDataItem*>(item->GridScrollDataItem()) : nullptr;
    const GridScrollItemController* list = entry != nullptr ? entry->GetGridScrollItemController() : nullptr;
    return list != nullptr ? list->GetGridTrayController() : nullptr;
}

void GridTrayItemContainerVisual::SetNewItemToSeen() {
    const TrayItem* item = m_TrayItem.get();
    GridTrayController* controller = TrayController();
    // Nothing changes unless the controller has recorded the item as having been on screen, so the
    // badge, the tab count and the toybox are left alone together.
    if (item == nullptr || controller == nullptr || !controller->IsInNewItemsSeenList(item->ItemId()) || InPuzzle())
        return;
    if (auto* toybox = RacingServices::Get<ToyboxManager>())
        toybox->SetRecentNewItemToSeen(item->ItemId(), transform()->position());
    if (Engine::GameObject* badge = m_NewItemTray.get()) badge->SetActive(false);
    const GridTrayDataGenerator* generator = controller->GetGridTrayDataGenerator();
    const GridTrayMappingDataAsset* mapping = generator != nullptr ? generator->GetGridTrayMappingDataAsset() : nullptr;
    // The tab is found through the current theme's mapping, so before a theme is set the tab count
    // stays as it is. Otherwise one item is taken off, for example from 3 to 2.
    if (TrayTabPanel* tabs = controller->GetTrayTabPanel(); tabs != nullptr && mapping != nullptr)
        if (TrayTab* tab = tabs->GetTrayTab(mapping->GetTrayTypeFromItemID(item->ItemId())))
            tab->SetNewItemCount(tab->NewItemCount() - 1);
    if (PulsingSpriteUIButtonEffects* pulse = m_PulsingEffects.get()) pulse->StopIdleHint();
}

// The hint runs until SetNewItemToSeen gets past its checks and stops it.
void GridTrayItemContainerVisual::TriggerPulsingHint() {
    if (PulsingSpriteUIButtonEffects* pulse = m_PulsingEffects.get()) pulse->StartIdleHint();
}

void GridTrayItemContainerVisual::DescribeFields(Engine::FieldTable<GridTrayItemContainerVisual>& f) {
    f.Field("m_ItemCountText", &GridTrayItemContainerVisual::m_ItemCountText);
    f.Field("m_BoundsCollider", &GridTrayItemContainerVisual::m_BoundsCollider);
    f.Field("m_NewItemTray", &GridTrayItemContainerVisual::m_NewItemTray);
    f.Field("m_PulsingEffects", &GridTrayItemContainerVisual::m_PulsingEffects);
}

void CarTrayItemContainerVisual::ShowFrame(bool shown) {
    if (Engine::GameObject* frame = m_SelectedVisualContainer.get()) frame->SetActive(shown);
}

// Becoming available also clears the frame, so a selection shown earlier does not linger.
void CarTrayItemContainerVisual::SetAvailable() { ShowFrame(false); }
void CarTrayItemContainerVisual::OnItemSelected() { ShowFrame(true); }
void CarTrayItemContainerVisual::OnItemDeselected() { ShowFrame(false); }

void CarTrayItemContainerVisual::DescribeFields(Engine::FieldTable<CarTrayItemContainerVisual>& f) {
    f.Field("m_SelectedVisualContainer", &CarTrayItemContainerVisual::m_SelectedVisualContainer);
}

// --- Track pieces' tiles ------------------------------------------------------------------

void TrackTrayItemContainerVisual::Initialize(TrayItem* trayItem, TrayData* trayData) {
    // The base has to run first: ShowFootprint takes the tile size from the item that it stores.
    GridTrayItemContainerVisual::Initialize(trayItem, trayData);
    ShowFootprint();
}

// An item without a record is treated as 1 by 1, which shows the single collider instead of
// building tiles.
void TrackTrayItemContainerVisual::ShowFootprint() {
    const TrayItemData* record = m_TrayItem.get() != nullptr ? m_TrayItem->GetTrayItemData() : nullptr;
    const Engine::Vector2 footprint = record != nullptr ? record->GridObjectTileSize : Engine::Vector2(1.0f, 1.0f);
    ShowTrackContainer(footprint.x, footprint.y);
}

// A size of 0 by 0 is the request to hide both the single collider and the tiles;
// OnTrayItemDragStopped brings the footprint back.
void TrackTrayItemContainerVisual::OnTrayItemDragStarted() {
    SetNewItemToSeen();
    ShowTrackContainer(0.0f, 0.0f);
}

void TrackTrayItemContainerVisual::OnTrayItemDragStopped() { ShowFootprint(); }

// Shows the single collider for 1 by 1, nothing for 0 by 0, and a grid of tiles for other sizes.
// The grid is built on first use and only switched on later, so it keeps the size of that first
// build. For 3 by 2 the parent moves back 1 tile and half a tile, which puts the columns at -1, 0
// and 1 and the rows at -0.5 and 0.5 tiles around the old position.
void TrackTrayItemContainerVisual::ShowTrackContainer(float width, float height) {
    // Compares squared distance, so sizes within about 0.003 count as equal: 1.001 by 1 still
    // matches 1 by 1, while 1.01 by 1 does not.
    const auto same = [width, height](float w, float h) {
        return (width - w) * (width - w) + (height - h) * (height - h) < 0.00001f;
    };
    Engine::BoxCollider* single = m_1x1TrackCollider.get();
    Engine::Transform* tiles = m_TileParent.get();
    Engine::BoxCollider* bounds = m_BoundsCollider.get();
    if (same(1.0f, 1.0f)) {
        if (single != nullptr) {
            single->gameObject()->SetActive(true);
            if (bounds != nullptr) bounds->setSize(single->size());
        }
        if (tiles != nullptr) tiles->gameObject()->SetActive(false);
    } else if (same(0.0f, 0.0f)) {
        if (single != nullptr) single->gameObject()->SetActive(false);
        if (tiles != nullptr) tiles->gameObject()->SetActive(false);
    } else if (m_ContainerInstantiated) {
        if (tiles != nullptr) tiles->gameObject()->SetActive(true);
    } else if (tiles != nullptr) {
        if (single != nullptr) single->gameObject()->SetActive(false);
        tiles->gameObject()->SetActive(true);
        // Back by half the footprint along its right and forward axes, in the tiles' own units, so the
        // tiles centre under the piece whatever the parent's scale.
        tiles->setPosition(tiles->position() - tiles->TransformVector({(width - 1.0f) / 2.0f * PER_TILE_SIZE, 0.0f,
                                                                       (height - 1.0f) / 2.0f * PER_TILE_SIZE}));
        std::vector<Engine::MeshRenderer*> renderers;
        // Empty references are dropped before the random pick, which indexes this list directly.
        // If none remain, the loop places no tiles.
        std::erase_if(m_BottomTiles, [](const auto& tile) { return tile.get() == nullptr; });
        for (int i = 0; i < static_cast<int>(width) && !m_BottomTiles.empty(); ++i)
            for (int j = 0; j < static_cast<int>(height); ++j) {
                // The pick relies on the upper bound being excluded, since an index equal to the
                // size would be past the end.
                const Engine::GameObject* pick = m_BottomTiles[static_cast<std::size_t>(Engine::Random::Range(
                                                                   0, static_cast<int>(m_BottomTiles.size())))]
                                                     .get();
                Engine::GameObject* tile = Engine::Instantiate(pick, tiles);
                if (tile == nullptr) continue;
                tile->transform()->setLocalPosition({PER_TILE_SIZE * i, 0.0f, PER_TILE_SIZE * j});
                // Activated explicitly so that a template kept inactive still yields a visible
                // tile.
                tile->SetActive(true);
                for (Engine::MeshRenderer* renderer : tile->GetComponentsInChildren<Engine::MeshRenderer>())
                    renderers.push_back(renderer);
            }
        if (bounds != nullptr) {
            Engine::Bounds all;
            bool any = false;
            for (const Engine::MeshRenderer* renderer : renderers) {
                if (!renderer->enabled()) continue;
                // The first enabled renderer replaces the default box instead of extending it;
                // otherwise the result would also take in that default box.
                if (any)
                    all.Encapsulate(renderer->bounds());
                else
                    all = renderer->bounds();
                any = true;
            }
            bounds->setCenter(Engine::Vector3::zero);
            // Extents are half sizes, hence the doubling: extents of 1.5 by 0.5 give a collider of
            // 3 by 1, with the depth fixed at 1.
            bounds->setSize({2.0f * all.extents.x, 2.0f * all.extents.y, 1.0f});
        }
        // Set even when no tile could be made. The parent was moved relative to where it stood, so
        // a second build would shift it again and add another set of tiles.
        m_ContainerInstantiated = true;
    }
    // The count at the bounds' lower right.
    if (Engine::Transform* anchor = m_ItemCountCornerAnchor.get(); anchor != nullptr && bounds != nullptr) {
        // Read last, after the branches above may have resized the collider. A centre of (2, 1)
        // with extents (1.5, 0.5) puts the anchor at (3.5, 0.5); its own depth is kept.
        const Engine::Bounds box = bounds->bounds();
        anchor->setPosition({box.center.x + box.extents.x, box.center.y - box.extents.y, anchor->position().z});
    }
}

void TrackTrayItemContainerVisual::DescribeFields(Engine::FieldTable<TrackTrayItemContainerVisual>& f) {
    f.Field("m_1x1TrackCollider", &TrackTrayItemContainerVisual::m_1x1TrackCollider);
    f.Field("m_ItemCountCornerAnchor", &TrackTrayItemContainerVisual::m_ItemCountCornerAnchor);
    f.Field("m_TileParent", &TrackTrayItemContainerVisual::m_TileParent);
    f.Field("m_BottomTiles", &TrackTrayItemContainerVisual::m_BottomTiles);
}

}  // namespace Tamsel::Racing
