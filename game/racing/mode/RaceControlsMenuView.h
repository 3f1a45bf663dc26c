// The race-controls popup ("GO_TO_RACE_CONTROLS_MENU_POPUP"), opened from a
// pause menu with its pause state ("PauseState"): one panel in a one-player
// race, the two players' panels in a two-player race. It closes with
// "CLOSE", with "ResumeGame" when its play button closed it.
#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"
#include "game/telemetry/RaceControlTelemetry.h"

namespace Tamsel::Racing {

class RaceControlsMenu;

class RaceControlsMenuView : public Flow::View {
public:
    // --- Set with the scene
    Engine::Ref<RaceControlsMenu> m_RaceControlsMenuSinglePlayer;
    Engine::Ref<RaceControlsMenu> m_RaceControlsMenuMultiplayerOne;
    Engine::Ref<RaceControlsMenu> m_RaceControlsMenuMultiplayerTwo;

    using ParameterDictionary = Flow::ParameterDictionary;

    void OnViewLoaded(const ParameterDictionary& parameters) override;
    void OnViewOpened() override;
    void OnViewClosed() override;

    static void DescribeFields(Engine::FieldTable<RaceControlsMenuView>& f);

private:
    bool m_IsTwoPlayerRace = false;                                        // decided when loaded
    std::unique_ptr<Events::RaceControlTelemetry> m_RaceControlTelemetry;  // the popup's report
};

}  // namespace Tamsel::Racing
