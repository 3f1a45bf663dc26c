// The scroller of a car list: the toolkit's, with a container count the
// list sets, and a length that counts an item's collider scale only when the
// scroller fixes the collider size on its axis.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/scrolling/ScrollItemController.h"

namespace Tamsel::Racing::RXN {

class CarSelectionScrollItemController : public UI::Scrollers::ScrollItemController {
public:
    /// The container set resized to `count`; NbItemContainer = count.
    void SetContainerCount(int count);
    float CalculateScrollerDistance() const override;

    static void DescribeFields(Engine::FieldTable<CarSelectionScrollItemController>& /*f*/) {}
};

}  // namespace Tamsel::Racing::RXN
