/*
 * Drives the garage's scroller: it installs the garage momentum, picks the floor nearest the
 * reference point and notifies observers when that choice changes. Containers and list entries are
 * numbered separately; FindSelectedComponent selects a container, then translates it into a list
 * index through its item id before notifying. The snap-to-end anchor, when set, replaces the
 * centre point for both selection and centring. Lookups by car go through the scroll data and do
 * not depend on what is on screen.
 */
#include "game/garage/GarageScrollItemController.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/Collider.h"
#include "framework/flow_ui/scrolling/ItemContainer.h"
#include "framework/flow_ui/scrolling/ScrollData.h"
#include "game/framework/utilities/DeviceInfo.h"
#include "game/garage/GarageScrollBehavior.h"
#include "game/garage/GarageScrollDataItem.h"
#include "game/garage/GarageScrollTelemetry.h"

namespace Tamsel::Racing {

using UI::Scrollers::ItemContainer;
using UI::Scrollers::ScrollDataItem;
using UI::Scrollers::ScrollItemNotifyState;

void GarageScrollItemController::Initialize() {
    auto behaviour = std::make_shared<GarageScrollBehavior>(this);
    behaviour->Decceleration = GarageScrollBehavior::GARAGE_DECCELERATION;
    // The rate is given to the controller as well as to the behaviour, so both hold the same
    // value.
    SetDecceleration(GarageScrollBehavior::GARAGE_DECCELERATION);
    SetCurrentScrollBehaviour(behaviour);
    // The list is set last, so anything positioned by this call already goes through the garage
    // behaviour.
    SetScrollData(InitialScrollData.get());
}

// Selection here and the end checks of GarageScrollBehavior both measure from this point, which
// keeps them in agreement.
Engine::Transform* GarageScrollItemController::ReferencePoint() {
    if (Engine::Transform* anchor = m_SnapToEndAnchor.get()) return anchor;
    return CenterPoint();
}

// A refused touch never reaches the base class, so it cannot start a scroll.
bool GarageScrollItemController::OnTouchStart(UI::Scrollers::ScrollTouchController* touchCtrl) {
    if (!m_AllowTouches) return false;
    return ScrollItemController::OnTouchStart(touchCtrl);
}

// Asks the floors themselves, so it also finds cars on truck and Lumadash floors. Entries of
// another type are skipped but still counted, which keeps the result a valid index into
// ComponentList; -1 means no list or no such car.
int GarageScrollItemController::GetIndexFromVehicle(GameEnums::eVehicleID vehicleID) const {
    const UI::Scrollers::ScrollData* list = GetScrollData();
    if (list == nullptr) return -1;
    for (std::size_t i = 0; i < list->ComponentList.size(); ++i) {
        const auto* floor = dynamic_cast<const GarageScrollDataItem*>(list->ComponentList[i].get());
        if (floor != nullptr && floor->HasVehicle(vehicleID)) return static_cast<int>(i);
    }
    return -1;
}

int GarageScrollItemController::GetScrollToIndex(int selectedIndex) const {
    int index = selectedIndex;
    // On a 4:3 screen the target lies one entry further and wraps at the end: with 12 entries, 11
    // becomes 12 and then 0. An empty list skips the modulo, which would divide by zero.
    if (DeviceInfo::ScreenRatio() == DeviceInfo::eScreenRatio::iPad_4_3) ++index;
    const int count = EntryCount();
    if (count > 0) index = ((index % count) + count) % count;
    return index;
}

GarageScrollDataItem* GarageScrollItemController::GetScrollDataItem(GameEnums::eVehicleID vehicleID) const {
    const UI::Scrollers::ScrollData* list = GetScrollData();
    if (list == nullptr) return nullptr;
    // The id is reduced to its base vehicle because family floors are named after that. Truck and
    // Lumadash floors carry other ids and are not matched by this key.
    const std::string_view key = Engine::EnumName(GameEnums::GetBaseVehicleId(vehicleID));
    return dynamic_cast<GarageScrollDataItem*>(list->GetScrollDataItemItemByItemID(key));
}

GarageScrollDataItem* GarageScrollItemController::GetScrollDataItem(int scrollIndex) const {
    return dynamic_cast<GarageScrollDataItem*>(EntryAt(scrollIndex));
}

void GarageScrollItemController::FindSelectedComponent() {
    const int old = SelectedIndex;
    if (SelectedIndex == -1) SelectedIndex = 0;
    if (ItemContainerCount() == 0) return;
    // The container count may have shrunk since the last call, so an index past the end starts
    // again from 0.
    if (SelectedIndex >= ItemContainerCount()) SelectedIndex = 0;
    const int axis = Axis();
    const float reference = ReferencePoint()->position()[axis];
    auto distanceOf = [&](int i) {
        const Engine::GameObject* go = ItemContainers[static_cast<std::size_t>(i)].get();
        // A missing container counts as infinitely far, so an existing one replaces it as the
        // selection.
        return go != nullptr ? std::fabs(go->transform()->position()[axis] - reference) : INFINITY;
    };
    // SelectedIndex doubles as the best match so far. The strict comparison keeps the present
    // selection on a tie, so two equally distant floors do not alternate.
    for (int i = 0; i < ItemContainerCount(); ++i)
        if (ItemContainers[static_cast<std::size_t>(i)].get() != nullptr && distanceOf(i) < distanceOf(SelectedIndex))
            SelectedIndex = i;
    // The unset value -1 is treated as container 0, so a first call that settles on 0 returns
    // without notifying.
    const int previous = old == -1 ? 0 : old;
    if (previous == SelectedIndex) return;
    const UI::Scrollers::ScrollData* list = GetScrollData();
    if (list == nullptr) return;
    const ItemContainer* now = GetItemContainer(SelectedIndex);
    const ItemContainer* before = GetItemContainer(previous);
    const int current = now != nullptr ? list->GetIndex(now->ItemID) : -1;
    const int former = before != nullptr ? list->GetIndex(before->ItemID) : -1;
    // Both indices are stored before observers are told, because GarageManager::OnNotify reads
    // CurrentDataItemIndex.
    CurrentDataItemIndex = current;
    PreviousDataItemIndex = former;
    // Two containers can show the same entry; moving between them is no change of selection.
    if (current < 0 || current == former) return;
    // An observer may destroy this controller during the notification. The shared anchor outlives
    // it, and its null object tells the code below to leave without touching members.
    const std::shared_ptr<Engine::ObjectAnchor> alive = Anchor();
    NotifyObservers(ScrollItemNotifyState::ItemSelected);
    if (alive->object == nullptr) return;
    GarageScrollTelemetry::CountGarageScroll();
    if (!SFXSelectionItems.empty()) PlayRandomSelectionSFX();
}

void GarageScrollItemController::GetScrollDataItemColliderInfo(const ScrollDataItem* dataItem,
                                                               const Engine::GameObject* displayed,
                                                               Engine::Vector3& size, Engine::Vector3& center) const {
    ScrollItemController::GetScrollDataItemColliderInfo(dataItem, displayed, size, center);
    if (dataItem == nullptr || dataItem->ShowInTray) {
        // The controller's own scale is divided out, and CalculateScrollerDistance multiplies it
        // back in: 10 at scale 0.5 becomes 20 here and 10 again there. A zero scale is left out to
        // avoid dividing by it.
        const Engine::Vector3 scale = transform()->localScale();
        if (scale.x != 0.0f) size.x /= scale.x;
        if (scale.y != 0.0f) size.y /= scale.y;
    } else {
        size.x = 0.0f;
        size.y = 0.0f;
    }
}

float GarageScrollItemController::CalculateScrollerDistance() const {
    const UI::Scrollers::ScrollData* list = GetScrollData();
    if (list == nullptr) return 0.0f;
    // Without fixed spacing, padding lies only between visible items. The loop below adds it after
    // each entry instead, the last included: three entries of 10 with padding 2 make 36 there,
    // against 34 for the same sizes here.
    if (!UseFixedSpacing) return GetTotalColliderSpace() + PaddingPerItem * static_cast<float>(GetVisibleCount() - 1);
    const int axis = Axis();
    const float ownScale = transform()->localScale()[axis];
    float distance = 0.0f;
    for (const auto& ref : list->ComponentList) {
        const ScrollDataItem* entry = ref.get();
        if (entry == nullptr) continue;
        Engine::Vector3 size;
        Engine::Vector3 center;
        GetScrollDataItemColliderInfo(entry, entry->ToBeDisplayed.get(), size, center);
        const Engine::Collider* collider = entry->ItemCollider.get();
        const float lossy = collider != nullptr ? collider->transform()->lossyScale()[axis] : 1.0f;
        distance += size[axis] * ownScale * lossy + PaddingPerItem;
    }
    return distance;
}

void GarageScrollItemController::CenterItemContainers(int startingIndex) {
    const Engine::Transform* anchor = m_SnapToEndAnchor.get();
    UI::Scrollers::Behaviours::ScrollBehaviour* behaviour = CurrentScrollBehaviour();
    if (anchor == nullptr || behaviour == nullptr) {
        ScrollItemController::CenterItemContainers(startingIndex);
        return;
    }
    // startingIndex is translated into a container index, which then has to lie within both the
    // offsets and the containers.
    const int k = GetItemContainerIndex(startingIndex);
    if (k < static_cast<int>(ScrollItemContainersOffset.size()) && k < ItemContainerCount()) {
        const int axis = Axis();
        Engine::Vector3 offset;
        offset[axis] = anchor->position()[axis] - ScrollItemContainersOffset[static_cast<std::size_t>(k)][axis];
        // The sign test is reversed between the axes: an anchor at 2 and a container at 5 give -3,
        // which moves a vertical list downwards and a horizontal one upwards.
        const bool downwards = IsVertical ? offset[axis] < 0.0f : offset[axis] >= 0.0f;
        if (downwards)
            behaviour->MoveDownwards(offset);
        else
            behaviour->MoveUpwards(offset);
    }
    // Runs even when no container matched, so the scroll state is reset in either case.
    behaviour->ResetScrollState();
}

void GarageScrollItemController::DescribeFields(Engine::FieldTable<GarageScrollItemController>& f) {
    f.Field("m_SnapToEndAnchor", &GarageScrollItemController::m_SnapToEndAnchor);
    f.Field("m_AllowTouches", &GarageScrollItemController::m_AllowTouches);
}

}  // namespace Tamsel::Racing
