// The landing page on a returning player's way home (from the second launch
// on): the drivers of the app's end-to-end tests tap its play button once,
// when the page is open and takes touches, to go on to the main menu.
#pragma once

#include "engine/Transform.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "tests/support/ScreenFingers.h"

namespace AppTesting {

/// The page's play button while the page is open, settled and taking
/// touches; null otherwise.
inline Engine::Transform* LandingPagePlayButton() {
    using Tamsel::Flow::FlowManager;
    if (ScreenFingers::TopViewKey() != "LANDING_PAGE" || !ScreenFingers::FlowIdle() || !ScreenFingers::TouchesHandled())
        return nullptr;
    const Tamsel::Flow::View* view = FlowManager::Instance()->CurrentView();
    return view != nullptr ? view->transform()->Find("PlayButton") : nullptr;
}

}  // namespace AppTesting
