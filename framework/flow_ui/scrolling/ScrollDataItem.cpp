/*
 * Gives a list entry its sort order, its highlight switch and its table of described fields.
 * ScrollData sorts with CompareTo, which goes by object name and not by the item key, and drives
 * HighlightItem as its highlighted key changes or entries are shown and hidden.
 */
#include "framework/flow_ui/scrolling/ScrollDataItem.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/extensions/TextComparison.h"

namespace Tamsel::UI::Scrollers {

int ScrollDataItem::CompareTo(const Engine::Object* other) const {
    // Zero means "no order" here as well as "equal names": a missing object or one of another type
    // gives 0, so a stable sort sees no reason to swap the pair.
    if (!Engine::IsAlive(other)) return 0;
    const auto* item = dynamic_cast<const ScrollDataItem*>(other);
    if (item == nullptr) {
        Engine::Debug::LogWarning("CompareTo: Object is not an ScrollDataItem", this);
        return 0;
    }
    return Extensions::TextComparison::Compare(gameObject()->name(), item->gameObject()->name(),
                                               Extensions::eStringComparison::CurrentCulture);
}

void ScrollDataItem::HighlightItem(bool enable) {
    // The flag is kept even when the entry has no highlight object to switch.
    ItemIsHighlighted = enable;
    if (Engine::GameObject* highlight = _highlightItem.get()) highlight->SetActive(enable);
}

void ScrollDataItem::DescribeFields(Engine::FieldTable<ScrollDataItem>& fields) {
    // Each string is the name a member is registered under, leading underscore included, and is
    // independent of the C++ identifier, so renaming a member does not change it.
    fields.Field("ToBeDisplayed", &ScrollDataItem::ToBeDisplayed);
    fields.Field("ItemCollider", &ScrollDataItem::ItemCollider);
    fields.Field("SfxTouchBegin", &ScrollDataItem::SfxTouchBegin);
    fields.Field("SfxTouchEnded", &ScrollDataItem::SfxTouchEnded);
    fields.Field("SfxTap", &ScrollDataItem::SfxTap);
    fields.Field("Alignment", &ScrollDataItem::Alignment);
    fields.Field("AlignmentPadding", &ScrollDataItem::AlignmentPadding);
    fields.Field("_itemID", &ScrollDataItem::_itemID);
    fields.Field("_highlightItem", &ScrollDataItem::_highlightItem);
    fields.Field("ItemTappedFeedbackEnabled", &ScrollDataItem::ItemTappedFeedbackEnabled);
    fields.Field("FeedbackPositionOffset", &ScrollDataItem::FeedbackPositionOffset);
    fields.Field("FeedbackScaleOffset", &ScrollDataItem::FeedbackScaleOffset);
    fields.Field("ItemIsHighlighted", &ScrollDataItem::ItemIsHighlighted);
    fields.Field("ShowInTray", &ScrollDataItem::ShowInTray);
}

}  // namespace Tamsel::UI::Scrollers
