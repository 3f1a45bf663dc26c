// The pause popup (view "PAUSE_POPUP"), opened by a pause state with itself
// as "PAUSE_STATE" (the race's, or another mode's IPauseState) and optionally
// "IS_MULTIPLAYER". It hosts the pause menu: initialised when loaded, shown
// when opened, told of focus changes and cleaned up when closed. When a
// popup above it closes, it reads the parameters that popup passed: a
// confirmed restart (the menu restarts), the race-controls popup's play
// button ("ResumeGame", which resumes and closes this popup too in one
// step), or neither (the menu's panel shows again).
#pragma once

#include <memory>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"
#include "game/telemetry/PauseMenuTelemetry.h"

namespace Tamsel::Racing {

class IPauseState;
class PauseMenu;
class RacingModePauseState;

class PausePopupView : public Flow::View {
public:
    using ParameterDictionary = Flow::ParameterDictionary;

    /// Passed true by the confirmation popup when the player accepted.
    static constexpr std::string_view POPUP_WAS_CONFIRMED_KEY = "POPUP_WAS_CONFIRMED_KEY";
    static constexpr std::string_view RESUME_GAME = "ResumeGame";

    void OnViewLoaded(const ParameterDictionary& parameters) override;
    void GainFocus(const ParameterDictionary& parameters) override;
    void OnViewOpened() override;
    void OnFocusLost() override;
    void OnViewClosed() override;

    RacingModePauseState* PauseState() const { return m_PauseState.get(); }
    IPauseState* OtherPauseState() const { return m_OtherPauseState; }
    bool IsMultiplayer() const { return m_IsMultiplayer; }

    // --- Set with the scene
    Engine::Ref<PauseMenu> m_PauseMenu;

    static void DescribeFields(Engine::FieldTable<PausePopupView>& f);

private:
    Engine::Ref<RacingModePauseState> m_PauseState;                    // the race's pause, from "PAUSE_STATE"
    IPauseState* m_OtherPauseState = nullptr;                          // another mode's pause, from "PAUSE_STATE"
    bool m_IsMultiplayer = false;                                      // "IS_MULTIPLAYER", false without it
    std::unique_ptr<Events::PauseMenuTelemetry> m_PauseMenuTelemetry;  // the popup's report
};

}  // namespace Tamsel::Racing
