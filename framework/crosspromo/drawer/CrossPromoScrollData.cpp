/*
 * Rebuilds the tray's entry list by matching each enabled entry's ID against the drawer's
 * configuration.
 */
#include "framework/crosspromo/drawer/CrossPromoScrollData.h"

#include "engine/GameObject.h"
#include "framework/crosspromo/drawer/CrossPromoDrawer.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"

namespace Tamsel::CrossPromo {

void CrossPromoScrollData::RefreshComponentList() {
    // Emptied before the configuration is checked, so without a drawer or configuration the list
    // ends up empty rather than stale.
    ComponentList.clear();
    const auto config = CrossPromoDrawer::IsInstanceNull() ? nullptr : CrossPromoDrawer::Instance()->Configuration();
    if (!config) return;
    for (UI::Scrollers::ScrollDataItem* item :
         gameObject()->GetComponentsInChildren<UI::Scrollers::ScrollDataItem>(false))
        if (item->enabled() && (*config)[item->ItemID()] != nullptr) ComponentList.emplace_back(item);
}

}  // namespace Tamsel::CrossPromo
