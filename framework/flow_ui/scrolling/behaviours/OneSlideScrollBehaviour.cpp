#include "framework/flow_ui/scrolling/behaviours/OneSlideScrollBehaviour.h"

#include <cmath>

#include "framework/flow_ui/scrolling/ScrollItemController.h"

namespace Tamsel::UI::Scrollers::Behaviours {

OneSlideScrollBehaviour::OneSlideScrollBehaviour(Scrollers::ScrollItemController* controller)
    : ScrollBehaviour(controller) {
    if (controller == nullptr) return;
    AreLimitItemsCentered = controller->AreLimitItemsCentered;
    SetScrollThreshold(controller->ScrollThreshold());
    VelocityThreshold = std::fabs(controller->VelocityThreshold());
}

float OneSlideScrollBehaviour::ClampScrollThreshold(float value) {
    if (!(value > 0.0f)) return MinScrollThreshold;  // 0 or less (and NaN) become the least
    return value > MaxScrollThreshold ? MaxScrollThreshold : value;
}

}  // namespace Tamsel::UI::Scrollers::Behaviours
