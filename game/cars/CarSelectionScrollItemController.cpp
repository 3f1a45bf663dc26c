/*
 * Lets the card list set how many containers the scroller has and measures the scroller's length.
 * The length comes either from the base class's collider total or, with fixed spacing, from a walk
 * over the list's items.
 */
#include "game/cars/CarSelectionScrollItemController.h"

#include <algorithm>

#include "engine/Transform.h"
#include "framework/flow_ui/scrolling/ScrollData.h"

namespace Tamsel::Racing::RXN {

void CarSelectionScrollItemController::SetContainerCount(int count) {
    AdjustContainerSize(count);
    NbItemContainer = count;
}

float CarSelectionScrollItemController::CalculateScrollerDistance() const {
    // Padding lies between items here: 5 visible items have 4 gaps. The max keeps an empty
    // scroller from getting a negative gap.
    if (!UseFixedSpacing)
        return GetTotalColliderSpace() + PaddingPerItem * static_cast<float>(std::max(GetVisibleCount() - 1, 0));
    const UI::Scrollers::ScrollData* list = GetScrollData();
    if (list == nullptr) return 0.0f;
    const int axis = Axis();
    const bool fixedSize = FixedColliderSize[axis] > 0.0f;
    float distance = 0.0f;
    for (const auto& ref : list->ComponentList) {
        const UI::Scrollers::ScrollDataItem* entry = ref.get();
        if (entry == nullptr) continue;
        Engine::Vector3 size;
        Engine::Vector3 center;
        GetScrollDataItemColliderInfo(entry, entry->ToBeDisplayed.get(), size, center);
        const Engine::Collider* collider = entry->ItemCollider.get();
        // Padding follows each item here, the last included. Size 2, scale 1.5 and padding 0.5 add
        // 3.5 when the collider size is fixed on this axis, and 2.5 when it is not.
        const float scale = fixedSize && collider != nullptr ? collider->transform()->lossyScale()[axis] : 1.0f;
        distance += size[axis] * scale + PaddingPerItem;
    }
    return distance;
}

}  // namespace Tamsel::Racing::RXN
