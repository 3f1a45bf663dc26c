#include "game/builder/GridTrayItemContainerVisual.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/text/TextMesh.h"
#include "game/builder/TrayItem.h"
#include "game/challenges/ToyboxManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObjectManager.h"

namespace Tamsel::Racing {

void GridTrayItemContainerVisual::Initialize(TrayItem* trayItem, TrayData* trayData) {
    m_TrayItem = trayItem;
    m_TrayData = trayData;
    CheckStatus(trayItem);
    UpdateItemCountText();
}

void GridTrayItemContainerVisual::CleanUp() {
    m_TrayItem = nullptr;
    m_TrayData = nullptr;
}

void GridTrayItemContainerVisual::CheckStatus(TrayItem* /*trayItem*/) { SetAvailable(); }

void GridTrayItemContainerVisual::OnTrayItemDragStarted() { SetNewItemToSeen(); }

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
    const bool badge = SetupNewItemsIconOnTrayItem();
    text->setText(std::to_string(remaining));
    text->gameObject()->SetActive(hasOverride && !badge && remaining > 0);
}

bool GridTrayItemContainerVisual::SetupNewItemsIconOnTrayItem() {
    const TrayItem* item = m_TrayItem.get();
    const auto* toybox = RacingServices::Get<ToyboxManager>();
    if (item == nullptr || toybox == nullptr) return false;
    // Seam: no badge in a puzzle scene; the puzzle mode brings it.
    const auto& recent = toybox->RecentNewItems();
    if (std::find(recent.begin(), recent.end(), item->ItemId()) == recent.end()) return false;
    if (Engine::GameObject* badge = m_NewItemTray.get()) badge->SetActive(true);
    return true;
}

void GridTrayItemContainerVisual::SetNewItemToSeen() {
    // Seam: a seen new item reported to the toybox, its badge hidden, its tab's count lowered and its pulse stopped; the tray's new-item marks bring it.
}

void GridTrayItemContainerVisual::DescribeFields(Engine::FieldTable<GridTrayItemContainerVisual>& f) {
    f.Field("m_ItemCountText", &GridTrayItemContainerVisual::m_ItemCountText);
    f.Field("m_BoundsCollider", &GridTrayItemContainerVisual::m_BoundsCollider);
    f.Field("m_NewItemTray", &GridTrayItemContainerVisual::m_NewItemTray);
}

void CarTrayItemContainerVisual::ShowFrame(bool shown) {
    if (Engine::GameObject* frame = m_SelectedVisualContainer.get()) frame->SetActive(shown);
}

void CarTrayItemContainerVisual::SetAvailable() { ShowFrame(false); }
void CarTrayItemContainerVisual::OnItemSelected() { ShowFrame(true); }
void CarTrayItemContainerVisual::OnItemDeselected() { ShowFrame(false); }

void CarTrayItemContainerVisual::DescribeFields(Engine::FieldTable<CarTrayItemContainerVisual>& f) {
    f.Field("m_SelectedVisualContainer", &CarTrayItemContainerVisual::m_SelectedVisualContainer);
}

}  // namespace Tamsel::Racing
