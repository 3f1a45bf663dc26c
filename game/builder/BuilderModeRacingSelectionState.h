// The builder state that offers the race after the track was saved: it opens
// the one-or-two-players popup (or takes the one-player choice at once when
// the onboarding forces it) and answers the popup's exit choice once: back
// to PLAY, or the stage chosen for the race and on to car selection.
#pragma once

#include <string_view>

#include "game/builder/BuilderModeState.h"
#include "game/framework/states/ParameterDictionary.h"

namespace Tamsel::Racing {

class BuilderModeRacingSelectionState : public BuilderModeState {
public:
    static constexpr std::string_view EXIT_CHOICE_KEY = "RACING_SELECTION_EXIT_CHOICE";
    static constexpr std::string_view POPUP_ACTION = "GO_TO_RACING_SELECTION_POPUP";
    static constexpr std::string_view CAR_SELECTION_ACTION = "GO_TO_CAR_SELECTION";
    static constexpr std::string_view CAR_SELECTION_MULTIPLAYER_ACTION = "GO_TO_CAR_SELECTION_MULTIPLAYER";
    enum class eExitChoice { BACK = 0, SINGLE_PLAYER = 1, MULTIPLAYER = 2 };

    void StartState() override;
    void EndState() override;
    void CleanUp() override;

    bool ForceSinglePlayerChoice() const { return m_ForceSinglePlayerChoice; }
    void SetForceSinglePlayerChoice(bool value) { m_ForceSinglePlayerChoice = value; }
    /// The screen regained the focus: a valid exit choice is acted on, once.
    void OnStageFocusGain(const ParameterDictionary& parameters);

private:
    void OnExitChoice(eExitChoice choice);
    void StopListening();

    bool m_ForceSinglePlayerChoice = false;  // the onboarding skips the popup
    bool m_HasChosen = false;                // a choice was acted on since the state started
    bool m_IsListening = false;
};

}  // namespace Tamsel::Racing
