/*
 * Connects the Home content's two FPS toggles to the dashboard window. The window is looked up
 * before the content is loaded, because the wiring step needs both it and the layout.
 */
#include "tools/dashboard/HomeTab.h"

#include "engine/GameObject.h"
#include "engine/ui/Toggle.h"
#include "framework/core/logging/Detamsel.h"
#include "tools/dashboard/Dashboard.h"
#include "tools/dashboard/HomeTabLayout.h"

namespace Tamsel::Debugging::Dashboard {

void HomeTab::LoadElements(Engine::Transform* parent) {
    _dashboard = Dashboard::Instance();
    // A missing dashboard is only logged: the content still loads, but its FPS toggles stay
    // unconnected.
    if (_dashboard.get() == nullptr)
        Detamsel::Log(LogTag,
                      "The Home Tab in the Detamsel Dashboard was unable to find the Dashboard. Enabling FPS might "
                      "result it multiple UI elements.");
    ContentTab::LoadElements(parent);
}

void HomeTab::OnContentInstantiated(Engine::GameObject* content) {
    ContentTab::OnContentInstantiated(content);
    auto* layout = content != nullptr ? content->GetComponent<HomeTabLayout>() : nullptr;
    Dashboard* window = _dashboard.get();
    if (layout == nullptr || window == nullptr) return;
    if (Engine::Toggle* toggle = layout->DisplayFPSToggle()) {
        // The toggle takes the window's current state silently and before the handler is added, so
        // opening the tab does not itself switch the display.
        toggle->SetIsOnWithoutNotify(window->GetFPSDisplayState());
        toggle->onValueChanged.Add({window, &Dashboard::ToggleFPSDisplay});
    }
    if (Engine::Toggle* toggle = layout->DisplayFPSBackgroundToggle()) {
        toggle->SetIsOnWithoutNotify(window->GetFPSDisplayBackgroundState());
        toggle->onValueChanged.Add({window, &Dashboard::ToggleFPSDisplayBackground});
    }
}

}  // namespace Tamsel::Debugging::Dashboard
