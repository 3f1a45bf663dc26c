// The race's pause popup (view "PAUSE_POPUP"), opened by the pause state with
// itself as "PAUSE_STATE" and optionally "IS_MULTIPLAYER". When a popup above
// it closes, it reads the parameters that popup passed: a confirmed restart,
// or the race-controls popup's play button ("ResumeGame"), which resumes the
// race and closes this popup too in one step.
#pragma once

#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"

namespace Tamsel::Racing {

class RacingModePauseState;

class PausePopupView : public Flow::View {
public:
    using ParameterDictionary = Flow::ParameterDictionary;

    /// Passed true by the confirmation popup when the player accepted.
    static constexpr std::string_view POPUP_WAS_CONFIRMED_KEY = "POPUP_WAS_CONFIRMED_KEY";
    static constexpr std::string_view RESUME_GAME = "ResumeGame";

    void OnViewLoaded(const ParameterDictionary& parameters) override;
    void GainFocus(const ParameterDictionary& parameters) override;

    RacingModePauseState* PauseState() const { return m_PauseState.get(); }
    bool IsMultiplayer() const { return m_IsMultiplayer; }

    static void DescribeFields(Engine::FieldTable<PausePopupView>& /*f*/) {}

private:
    Engine::Ref<RacingModePauseState> m_PauseState;  // the race's pause, from "PAUSE_STATE"
    bool m_IsMultiplayer = false;                    // "IS_MULTIPLAYER", false without it
};

}  // namespace Tamsel::Racing
