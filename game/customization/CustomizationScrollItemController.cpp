/*
 * Lets the base list handle an ended touch first, then tells observers unless the container is
 * null; they must unpack an ItemContainer pointer from the std::any.
 */
#include "game/customization/CustomizationScrollItemController.h"

#include <any>

#include "framework/flow_ui/scrolling/ItemContainer.h"

namespace Tamsel::Racing {

void CustomizationScrollItemController::OnItemContainerTouchEnd(UI::Scrollers::ItemContainer* container) {
    ScrollItemController::OnItemContainerTouchEnd(container);
    if (container != nullptr) NotifyObservers(std::any(container));
}

}  // namespace Tamsel::Racing
