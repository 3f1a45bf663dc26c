#include "game/racing/PausePopupView.h"

#include <any>

#include "framework/flow_ui/flow/FlowManager.h"
#include "game/framework/constants/GameConstants.h"
#include "game/racing/states/RacingModePauseState.h"

namespace Tamsel::Racing {

namespace {

using PauseParameters = GameConstants::FlowManagerConstants::Parameters;

template <typename T>
const T* FindPauseParameter(const Flow::ParameterDictionary& parameters, std::string_view key) {
    const auto found = parameters.find(key);
    return found != parameters.end() ? std::any_cast<T>(&found->second) : nullptr;
}

}  // namespace

void PausePopupView::OnViewLoaded(const ParameterDictionary& parameters) {
    View::OnViewLoaded(parameters);
    // Seam: the pause menu's telemetry object for the view; the telemetry trackers (subsystem 17).
    const bool* multiplayer = FindPauseParameter<bool>(parameters, PauseParameters::IS_MULTIPLAYER);
    m_IsMultiplayer = multiplayer != nullptr && *multiplayer;
    if (RacingModePauseState* const* state =
            FindPauseParameter<RacingModePauseState*>(parameters, PauseParameters::PAUSE_STATE))
        m_PauseState = *state;
    // Seam: the pause menu initialised with the pause state and the multiplayer flag, shown when opened, told of focus changes and cleaned up when closed, and the endless runner's pause state; the pause menus and the endless runner bring them.
}

void PausePopupView::GainFocus(const ParameterDictionary& parameters) {
    View::GainFocus(parameters);
    if (const bool* confirmed = FindPauseParameter<bool>(parameters, POPUP_WAS_CONFIRMED_KEY);
        confirmed != nullptr && *confirmed) {
        // Seam: the pause menu's confirmed-restart step; the pause menus bring it.
        return;
    }
    if (parameters.find(RESUME_GAME) == parameters.end()) return;  // the pause panel shows again
    if (RacingModePauseState* state = m_PauseState.get()) state->ResumePressed();
    if (!Flow::FlowManager::IsInstanceNull())
        Flow::FlowManager::Instance()->TriggerAction(GameConstants::FlowManagerConstants::Actions::CLOSE, parameters);
}

}  // namespace Tamsel::Racing
