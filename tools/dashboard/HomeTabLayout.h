// The Home tab's controls: the FPS readout's two toggles, the log console's
// toggle and a one-button popup.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Button;
class Text;
class Toggle;
}  // namespace Engine

namespace Tamsel::Debugging::Dashboard {

class HomeTabLayout : public Engine::Behaviour {
public:
    Engine::Toggle* DisplayFPSToggle() const { return _displayFPSToggle.get(); }
    Engine::Toggle* DisplayFPSBackgroundToggle() const { return _displayFPSBackgroundToggle.get(); }
    Engine::Toggle* LogConsoleToggle() const { return _logConsoleToggle.get(); }
    Engine::Button* PopupButton() const { return _popupButton.get(); }

    /// Shows `message` in the popup; a click on it runs every collected
    /// callback once and hides it.
    void ActivatePopup(const std::string& message, std::function<void()> popupClosed);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(Engine::FieldTable<HomeTabLayout>& f);

private:
    void OnLogConsoleToggled(bool isOn);
    void OnPopupClicked();

    Engine::Ref<Engine::Toggle> _displayFPSToggle;
    Engine::Ref<Engine::Toggle> _displayFPSBackgroundToggle;
    Engine::Ref<Engine::Toggle> _logConsoleToggle;
    Engine::Ref<Engine::Button> _popupButton;
    Engine::Ref<Engine::Text> _popupText;
    std::vector<std::function<void()>> _popupClosed;
};

}  // namespace Tamsel::Debugging::Dashboard
