// The data side of a recycling scroll list: the ordered list of its entries.
// An entry's index in ComponentList is the data index every other part of
// the scroll package uses. By default the list is fed from the entries found
// on this object and below it (inactive ones too, in hierarchy order) and
// sorted by their object names; the game derives its lists from it to fill
// them from game data or to draw the highlight differently. The list holds
// handles only: the entries belong to the scene hierarchy.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"

namespace Tamsel::UI::Scrollers {

class ScrollData : public Engine::Behaviour {
public:
    /// The entries in display order.
    std::vector<Engine::Ref<ScrollDataItem>> ComponentList;
    /// Initialization rebuilds the list from the hierarchy.
    bool AutoFeedComponentList = true;
    /// A rebuilt list is sorted by the entries' names.
    bool ShouldSortComponentList = true;

    /// The key of the highlighted entry (empty when none is).
    const std::string& HighlightedItemId() const { return _highlightedItemId; }
    void SetHighlightedItemId(std::string value) { _highlightedItemId = std::move(value); }
    /// Set once by Initialization.
    bool IsInitialized() const { return _isInitialized; }

    /// Initialises the list (not forced).
    void Awake() override;
    /// Empties and drops the list.
    void OnDestroy() override;

    /// The index of the first entry with this key, -1 when none has it.
    virtual int GetIndex(std::string_view itemId) const;
    /// The first entry with this key, or null.
    ScrollDataItem* GetScrollDataItemItemByItemID(std::string_view itemId) const;

    /// Puts `toInsert` at the place of `nextItem` (found by its key); an
    /// entry already in the list is moved there (the place is taken after it
    /// left). A missing `nextItem`, or one whose key is not in the list,
    /// appends. Nothing for a missing `toInsert`.
    virtual void InsertBefore(ScrollDataItem* toInsert, ScrollDataItem* nextItem);
    /// Puts `toInsert` one place after `prevItem` (found by its key); an
    /// entry already in the list is moved there (the place is taken after it
    /// left). A missing `prevItem`, or one whose key is not in the list,
    /// puts it first. Nothing for a missing `toInsert`.
    virtual void InsertAfter(ScrollDataItem* toInsert, ScrollDataItem* prevItem);

    /// Rebuilds the list when it feeds itself, then hides every displayed
    /// object (each carrying its highlight state) and marks the list
    /// initialised. Does nothing once initialised unless forced.
    virtual void Initialization(bool forceInitialized);
    /// RefreshComponentList, then the name sort when asked for (stable:
    /// entries with equal names keep their hierarchy order).
    virtual void FeedComponentList();
    /// Refills the list with every entry on this object and its descendants,
    /// inactive ones included, depth first in sibling order.
    virtual void RefreshComponentList();

    /// Makes `itemId` the highlighted key and redraws the shown entries;
    /// nothing for an empty key or the key already highlighted. Entries whose
    /// displayed object is hidden get their state when next shown.
    virtual void HighlightItem(std::string_view itemId);
    /// Unhighlights the shown entries with the highlighted key and clears it.
    virtual void UnHighlightItem();
    /// Shows or hides the entry's displayed object and draws its highlight
    /// state. Nothing for a missing entry or displayed object.
    virtual void SetComponentVisible(ScrollDataItem* dataItem, bool visible);
    virtual void HighlightData(ScrollDataItem* dataItem);
    virtual void UnhighlightData(ScrollDataItem* dataItem);

    static void DescribeFields(Engine::FieldTable<ScrollData>& fields);

protected:
    /// True when the entry has a key and it is the highlighted one.
    bool IsHighlightedKey(const ScrollDataItem& dataItem) const;

    /// Detaches and destroys the object of every live entry of `list`, then
    /// empties it: how a list that builds its own entries drops them.
    template <typename T>
    static void DestroyEntries(std::vector<Engine::Ref<T>>& list) {
        for (auto& entry : list)
            if (T* component = entry.get()) DestroyEntryObject(*component);
        list.clear();
    }

private:
    static void DestroyEntryObject(Engine::Component& entry);

    /// The position of the entry in the list, -1 when it is not there.
    int IndexOfEntry(const ScrollDataItem* dataItem) const;

    std::string _highlightedItemId;  // key of the highlighted entry
    bool _isInitialized = false;     // set by Initialization
};

}  // namespace Tamsel::UI::Scrollers
