// The main menu's report ("CloseMainMenu"): the button it was left by and
// whether a season was running. A menu closed before any of its buttons
// was tapped reports nothing.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "game/telemetry/SceneTelemetry.h"

namespace Tamsel::Racing::Events {

class MainMenuTelemetry final : public SceneTelemetry {
public:
    /// What the report reads of the main menu when it closes.
    struct MainMenuState {
        /// The menu's last tapped button (its button type's value; 0: none).
        int LastButtonTapped = 0;
        /// The active season's activity; none without an active season.
        std::optional<bool> SeasonalActive;
    };
    using MainMenuReader = std::function<MainMenuState()>;

    /// `readMenu` answers for the main-menu view; an empty one stands for a view of another kind.
    MainMenuTelemetry(Flow::View* view, MainMenuReader readMenu);

    /// The exit reason of a main-menu button; empty for a button that does not leave the menu.
    static std::string_view ExitReasonOf(int button);

    /// Also forgets the main menu.
    void Clean() override;

protected:
    void SendEvent(const Flow::ParameterDictionary& parameters) override;

private:
    MainMenuReader m_View;
};

}  // namespace Tamsel::Racing::Events
