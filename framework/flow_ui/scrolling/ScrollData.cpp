/*
 * Builds and orders the entry list, finds and moves entries by key, and keeps each displayed
 * object's highlight in step with one stored key. Waking runs Initialization, which feeds the list
 * if asked and then hides the entries. Highlight changes redraw only entries that are showing;
 * hidden ones catch up through SetComponentVisible, which works out the state from the key again.
 */
#include "framework/flow_ui/scrolling/ScrollData.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"

namespace Tamsel::UI::Scrollers {

void ScrollData::Awake() { Initialization(false); }

void ScrollData::OnDestroy() {
    ComponentList.clear();
    ComponentList.shrink_to_fit();
}

void ScrollData::DestroyEntryObject(Engine::Component& entry) {
    // Once detached, an entry that sat below this object is no longer found by
    // RefreshComponentList, whenever the destruction itself takes effect.
    entry.transform()->SetParent(nullptr, false);
    Engine::Object::Destroy(entry.gameObject());
}

int ScrollData::GetIndex(std::string_view itemId) const {
    for (std::size_t i = 0; i < ComponentList.size(); ++i) {
        const ScrollDataItem* entry = ComponentList[i].get();
        // With duplicate keys the lowest index wins; empty handles are skipped but still count as
        // positions.
        if (entry != nullptr && entry->ItemID() == itemId) return static_cast<int>(i);
    }
    return -1;
}

ScrollDataItem* ScrollData::GetScrollDataItemItemByItemID(std::string_view itemId) const {
    const int index = GetIndex(itemId);
    return index < 0 ? nullptr : ComponentList[static_cast<std::size_t>(index)].get();
}

int ScrollData::IndexOfEntry(const ScrollDataItem* dataItem) const {
    for (std::size_t i = 0; i < ComponentList.size(); ++i)
        if (ComponentList[i].get() == dataItem) return static_cast<int>(i);
    return -1;
}

void ScrollData::InsertBefore(ScrollDataItem* toInsert, ScrollDataItem* nextItem) {
    if (!Engine::IsAlive(toInsert)) return;
    // Removal comes before the lookup because it shifts later entries down. Moving A before C in
    // [A, B, C] leaves [B, C], finds C at 1 and gives [B, A, C]; an index taken earlier would be 2
    // and put A last.
    if (const int current = IndexOfEntry(toInsert); current >= 0) ComponentList.erase(ComponentList.begin() + current);
    int index = Engine::IsAlive(nextItem) ? GetIndex(nextItem->ItemID()) : -1;
    if (index < 0) index = static_cast<int>(ComponentList.size());
    ComponentList.insert(ComponentList.begin() + index, Engine::Ref<ScrollDataItem>(toInsert));
}

void ScrollData::InsertAfter(ScrollDataItem* toInsert, ScrollDataItem* prevItem) {
    if (!Engine::IsAlive(toInsert)) return;
    if (const int current = IndexOfEntry(toInsert); current >= 0) ComponentList.erase(ComponentList.begin() + current);
    // GetIndex gives -1 for an unknown key, so adding 1 yields 0, the front. Moving A after C in
    // [A, B, C] leaves [B, C] and inserts at 1 + 1 = 2, giving [B, C, A].
    const int index = Engine::IsAlive(prevItem) ? GetIndex(prevItem->ItemID()) + 1 : 0;
    ComponentList.insert(ComponentList.begin() + index, Engine::Ref<ScrollDataItem>(toInsert));
}

void ScrollData::Initialization(bool forceInitialized) {
    if (_isInitialized && !forceInitialized) return;
    if (AutoFeedComponentList) {
        // FeedComponentList is virtual, so clearing here lets an override simply append, even on a
        // forced second run.
        ComponentList.clear();
        FeedComponentList();
    }
    // Copy: an override may change the list while entries are hidden.
    const auto entries = ComponentList;
    for (const auto& entry : entries) SetComponentVisible(entry.get(), false);
    _isInitialized = true;
}

void ScrollData::FeedComponentList() {
    RefreshComponentList();
    if (!ShouldSortComponentList) return;
    std::stable_sort(ComponentList.begin(), ComponentList.end(),
                     [](const Engine::Ref<ScrollDataItem>& a, const Engine::Ref<ScrollDataItem>& b) {
                         // Two missing entries compare as equal and a live one never precedes a
                         // missing one, which keeps the strict ordering std::stable_sort requires
                         // and CompareTo away from null.
                         if (!a || !b) return static_cast<bool>(b) && !a;  // missing entries first
                         return a->CompareTo(b.get()) < 0;
                     });
}

void ScrollData::RefreshComponentList() {
    ComponentList.clear();
    for (ScrollDataItem* entry : gameObject()->GetComponentsInChildren<ScrollDataItem>(true))
        ComponentList.emplace_back(entry);
}

void ScrollData::HighlightItem(std::string_view itemId) {
    if (itemId.empty() || itemId == _highlightedItemId) return;
    // Stored before the loop because IsHighlightedKey reads it: going from key "a" to "b", the
    // same pass turns "a" off and "b" on.
    _highlightedItemId = std::string(itemId);
    const auto entries = ComponentList;
    for (const auto& ref : entries) {
        ScrollDataItem* entry = ref.get();
        if (entry == nullptr) continue;
        const Engine::GameObject* shown = entry->ToBeDisplayed.get();
        if (shown == nullptr || !shown->activeInHierarchy()) continue;
        if (IsHighlightedKey(*entry))
            HighlightData(entry);
        else
            UnhighlightData(entry);
    }
}

void ScrollData::UnHighlightItem() {
    if (!_highlightedItemId.empty()) {
        const auto entries = ComponentList;
        for (const auto& ref : entries) {
            ScrollDataItem* entry = ref.get();
            if (entry == nullptr || !IsHighlightedKey(*entry)) continue;
            const Engine::GameObject* shown = entry->ToBeDisplayed.get();
            if (shown != nullptr && shown->activeInHierarchy()) UnhighlightData(entry);
        }
    }
    // Cleared last, since IsHighlightedKey is false for every entry once the key is empty and the
    // loop would match nothing.
    _highlightedItemId.clear();
}

void ScrollData::SetComponentVisible(ScrollDataItem* dataItem, bool visible) {
    if (!Engine::IsAlive(dataItem)) return;
    Engine::GameObject* shown = dataItem->ToBeDisplayed.get();
    if (shown == nullptr) return;
    shown->SetActive(visible);
    if (IsHighlightedKey(*dataItem))
        HighlightData(dataItem);
    else
        UnhighlightData(dataItem);
}

void ScrollData::HighlightData(ScrollDataItem* dataItem) {
    if (Engine::IsAlive(dataItem)) dataItem->HighlightItem(true);
}

void ScrollData::UnhighlightData(ScrollDataItem* dataItem) {
    if (Engine::IsAlive(dataItem)) dataItem->HighlightItem(false);
}

bool ScrollData::IsHighlightedKey(const ScrollDataItem& dataItem) const {
    // Without the empty check, entries that have no key would all count as highlighted whenever
    // nothing is.
    return !_highlightedItemId.empty() && dataItem.ItemID() == _highlightedItemId;
}

void ScrollData::DescribeFields(Engine::FieldTable<ScrollData>& fields) {
    fields.Field("ComponentList", &ScrollData::ComponentList);
    fields.Field("AutoFeedComponentList", &ScrollData::AutoFeedComponentList);
    fields.Field("ShouldSortComponentList", &ScrollData::ShouldSortComponentList);
}

}  // namespace Tamsel::UI::Scrollers
