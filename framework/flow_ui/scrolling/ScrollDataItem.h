// One entry of a recycling scroll list: a scene component that owns the
// object shown for the entry. The displayed object lives under the entry's
// own object while no container shows it; the container that shows it only
// borrows it. Entries order by their objects' names (dictionary order), which
// is how a list of them is sorted. The game derives its list entries from it
// and overrides the key or the way the highlight is drawn. Its sounds
// (touch begin, touch end, tap) are copied to the container that shows it.
#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace Engine {
class AudioClip;
class GameObject;
}  // namespace Engine

namespace Tamsel::UI::Scrollers {

/// Where an entry sits across the scroll axis.
#define TAMSEL_SCROLL_DATA_ITEM_ALIGNMENT(X) X(Center, 0) X(LeftOrBottom, 1) X(RightOrTop, 2)
ENGINE_ENUM(ScrollDataItemAlignment, int, TAMSEL_SCROLL_DATA_ITEM_ALIGNMENT)

class ScrollDataItem : public Engine::Behaviour {
public:
    /// The object shown for this entry.
    Engine::Ref<Engine::GameObject> ToBeDisplayed;
    /// Optional; its size is the entry's size in the list.
    Engine::Ref<Engine::Collider> ItemCollider;
    /// Copied to the container that shows the entry; SfxTap is played on a tap.
    std::shared_ptr<Engine::AudioClip> SfxTouchBegin;
    std::shared_ptr<Engine::AudioClip> SfxTouchEnded;
    std::shared_ptr<Engine::AudioClip> SfxTap;
    /// Placement across the scroll axis.
    ScrollDataItemAlignment Alignment = ScrollDataItemAlignment::Center;
    /// Distance kept from the side named by Alignment.
    float AlignmentPadding = 0.0f;
    /// Whether a finger resting on the entry offsets its container.
    bool ItemTappedFeedbackEnabled = false;
    /// Added to the container's position while a finger rests on it.
    Engine::Vector3 FeedbackPositionOffset;
    /// Added to the container's local scale while a finger rests on it.
    Engine::Vector3 FeedbackScaleOffset;
    /// Set by HighlightItem.
    bool ItemIsHighlighted = false;
    /// False: the entry still takes a container, but its displayed object
    /// stays hidden and its size counts as zero.
    bool ShowInTray = true;

    /// The entry's key (empty when it has none).
    virtual const std::string& ItemID() const { return _itemID; }
    virtual void SetItemID(std::string value) { _itemID = std::move(value); }

    /// 0 when `other` is missing or destroyed; for another entry, the
    /// dictionary-order comparison of this entry's object name with the
    /// other's (negative: this one comes first). Any other object logs a
    /// warning and compares as equal.
    virtual int CompareTo(const Engine::Object* other) const;

    /// Records the highlight and switches the highlight object (when set)
    /// on or off with it.
    virtual void HighlightItem(bool enable);

    /// The optional object switched on while the entry is highlighted.
    Engine::GameObject* GetHighlightItem() const { return _highlightItem.get(); }
    void SetHighlightItem(Engine::GameObject* highlight) {
        _highlightItem = Engine::Ref<Engine::GameObject>(highlight);
    }

    static void DescribeFields(Engine::FieldTable<ScrollDataItem>& fields);

private:
    std::string _itemID;                             // the key
    Engine::Ref<Engine::GameObject> _highlightItem;  // shown while highlighted
};

}  // namespace Tamsel::UI::Scrollers
