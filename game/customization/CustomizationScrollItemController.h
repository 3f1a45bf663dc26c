// The editor's swatch and car lists: a scroll list that also tells its
// observers of every ended touch on an entry (the touched container as the
// argument), so a step can tell a tap on a swatch from a drag.
#pragma once

#include "framework/flow_ui/scrolling/ScrollItemController.h"

namespace Tamsel::Racing {

class CustomizationScrollItemController : public UI::Scrollers::ScrollItemController {
protected:
    void OnItemContainerTouchEnd(UI::Scrollers::ItemContainer* container) override;
};

}  // namespace Tamsel::Racing
