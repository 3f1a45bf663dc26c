// The tray's icon list: only the active entries below it that name an app of
// the drawer's configuration, in hierarchy order; nothing is highlighted.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/scrolling/ScrollData.h"

namespace Tamsel::CrossPromo {

class CrossPromoScrollData : public UI::Scrollers::ScrollData {
public:
    void RefreshComponentList() override;
    void UnhighlightData(UI::Scrollers::ScrollDataItem* item) override { (void)item; }
    static void DescribeFields(Engine::FieldTable<CrossPromoScrollData>& f) { (void)f; }
};

}  // namespace Tamsel::CrossPromo
