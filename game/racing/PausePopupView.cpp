#include "game/racing/PausePopupView.h"

#include <any>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/states/IPauseState.h"
#include "game/racing/mode/PauseMenu.h"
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
    // Made before the load is announced: it takes its entry point from the load's parameters.
    m_PauseMenuTelemetry = std::make_unique<Events::PauseMenuTelemetry>(this);
    View::OnViewLoaded(parameters);
    const bool* multiplayer = FindPauseParameter<bool>(parameters, PauseParameters::IS_MULTIPLAYER);
    m_IsMultiplayer = multiplayer != nullptr && *multiplayer;
    if (RacingModePauseState* const* state =
            FindPauseParameter<RacingModePauseState*>(parameters, PauseParameters::PAUSE_STATE))
        m_PauseState = *state;
    else if (IPauseState* const* other = FindPauseParameter<IPauseState*>(parameters, PauseParameters::PAUSE_STATE))
        m_OtherPauseState = *other;
    PauseMenu* menu = m_PauseMenu.get();
    if (menu == nullptr) return;
    if (RacingModePauseState* race = m_PauseState.get())
        menu->Init(race, m_IsMultiplayer);
    else if (m_OtherPauseState != nullptr)
        menu->Init(m_OtherPauseState, m_IsMultiplayer);
}

void PausePopupView::OnViewOpened() {
    View::OnViewOpened();
    if (PauseMenu* menu = m_PauseMenu.get()) menu->ShowPausePanel();
}

void PausePopupView::OnFocusLost() {
    View::OnFocusLost();
    if (PauseMenu* menu = m_PauseMenu.get()) menu->OnFocusLost();
}

void PausePopupView::OnViewClosed() {
    if (PauseMenu* menu = m_PauseMenu.get()) menu->CleanUp();
    View::OnViewClosed();
}

void PausePopupView::GainFocus(const ParameterDictionary& parameters) {
    View::GainFocus(parameters);
    PauseMenu* menu = m_PauseMenu.get();
    if (menu != nullptr) menu->OnFocusGain();
    if (const bool* confirmed = FindPauseParameter<bool>(parameters, POPUP_WAS_CONFIRMED_KEY);
        confirmed != nullptr && *confirmed) {
        if (menu != nullptr) menu->OnRestartConfirmed();
        return;
    }
    if (parameters.find(RESUME_GAME) == parameters.end()) {
        if (menu != nullptr) menu->ShowPausePanel();
        return;
    }
    if (RacingModePauseState* state = m_PauseState.get())
        state->ResumePressed();
    else if (m_OtherPauseState != nullptr)
        m_OtherPauseState->ResumePressed();
    if (!Flow::FlowManager::IsInstanceNull())
        Flow::FlowManager::Instance()->TriggerAction(GameConstants::FlowManagerConstants::Actions::CLOSE, parameters);
}

void PausePopupView::DescribeFields(Engine::FieldTable<PausePopupView>& f) {
    f.Field("m_PauseMenu", &PausePopupView::m_PauseMenu);
}

}  // namespace Tamsel::Racing
