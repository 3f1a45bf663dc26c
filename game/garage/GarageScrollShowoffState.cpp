/*
 * Starts the list's one sweep to the default floor if the garage has not auto scrolled yet, then
 * records the introduction step and lets scrolls count again.
 */
#include "game/garage/GarageScrollShowoffState.h"

#include "game/framework/services/ShortFtuxManager.h"
#include "game/garage/GarageContext.h"
#include "game/garage/GarageScrollItemController.h"
#include "game/garage/GarageScrollTelemetry.h"

namespace Tamsel::Racing {

void GarageScrollShowoffState::StartState() {
    GarageState::StartState();
    GarageContext* garage = CurrentContext();
    if (garage == nullptr) return;
    if (!GarageContext::HasAutoScrolled()) {
        // Returns before the auto-scrolled flag is set, so a later start can still make the sweep.
        if (garage->IsSkippingGarageIntro()) return;
        GarageContext::SetHasAutoScrolled(true);
        if (GarageScrollItemController* scroller = garage->GetGarageScrollItemController())
            scroller->ScrollTo(SCROLL_VELOCITY, scroller->GetScrollToIndex(garage->DefaultFloorIndex()), true, false);
    }
    ShortFtuxManager::SaveShortFtuxStepDone(GarageContext::GARAGE_INTRO_STEP);
    GarageScrollTelemetry::SetIsGarageAutoScrolling(false);
}

}  // namespace Tamsel::Racing
