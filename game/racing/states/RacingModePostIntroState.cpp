/*
 * Decides at the start whether the controls popup is due and either moves on to the countdown at
 * once or leaves the flag set for the next update. That update clears the flag and opens the
 * popup, so one start opens it at most once.
 */
#include "game/racing/states/RacingModePostIntroState.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/services/ShortFtuxManager.h"
#include "game/framework/stage/IRaceParticipants.h"
#include "game/racing/mode/RaceInputDirectionController.h"

namespace Tamsel::Racing {

void RacingModePostIntroState::StartState() {
    RacingModeState::StartState();
    // Without onboarding the step is the largest int, so none of the three step tests matches and
    // only the scene's flag can ask for the popup.
    const int step = FtuxStep();
    bool due = m_ShowRaceControlsOnboardingPopup || step == 40 || step == 51 || step == 80;
    // The shortened onboarding shows the race controls once in each run of the app.
    const IFtuxProgress* ftux = RacingServices::Get<IFtuxProgress>();
    if (ftux != nullptr && ftux->SkipFtuxConfigActive() && !ShortFtuxManager::SawFirstControls()) {
        due = true;
        ShortFtuxManager::SaveSawFirstControls();
    }
    // Comes after every rule that can set the popup due, so that a multiplayer race overrides them
    // all.
    if (const IRaceParticipants* players = Participants(); players != nullptr && players->IsMultiplayer()) due = false;
    m_ShowRaceControlsOnboardingPopup = due;
    if (!due) GoToState(eRacingModeStateID::COUNTDOWN);
}

void RacingModePostIntroState::UpdateState(float deltaTime) {
    RacingModeState::UpdateState(deltaTime);
    if (!m_ShowRaceControlsOnboardingPopup) return;
    // Cleared before the popup opens, or the following updates would open it again.
    m_ShowRaceControlsOnboardingPopup = false;
    GoToSteeringHintPopup();
}

void RacingModePostIntroState::GoToSteeringHintPopup() {
    // Leaving the popup starts the countdown; a flow without the popup goes on to it at once.
    if (!RaceInputDirectionController::GoToSteeringHintPopup(true)) GoToState(eRacingModeStateID::COUNTDOWN);
}

void RacingModePostIntroState::DescribeFields(Engine::FieldTable<RacingModePostIntroState>& f) {
    f.Field("m_ShowRaceControlsOnboardingPopup", &RacingModePostIntroState::m_ShowRaceControlsOnboardingPopup);
}

}  // namespace Tamsel::Racing
