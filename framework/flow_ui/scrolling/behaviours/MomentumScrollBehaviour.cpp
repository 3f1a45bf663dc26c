#include "framework/flow_ui/scrolling/behaviours/MomentumScrollBehaviour.h"

#include <cmath>

#include "framework/flow_ui/scrolling/ScrollItemController.h"

namespace Tamsel::UI::Scrollers::Behaviours {

MomentumScrollBehaviour::MomentumScrollBehaviour(Scrollers::ScrollItemController* controller)
    : ScrollBehaviour(controller) {
    Decceleration = 5000.0f;
    if (controller != nullptr) {
        Decceleration = std::fabs(controller->Decceleration());
        IgnoreTapOnScrollingMomentum = controller->IgnoreTapOnScrollingMomentum;
    }
}

void MomentumScrollBehaviour::ResetScrollState() {
    ScrollBehaviour::ResetScrollState();
    IsScrollingMomentum = false;
}

}  // namespace Tamsel::UI::Scrollers::Behaviours
