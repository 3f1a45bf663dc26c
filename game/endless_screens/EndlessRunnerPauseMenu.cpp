/*
 * Adds a challenge-zone button to the race-challenge pause menu and reports an endless run that is
 * left from it. DoInit and CleanUp hook and unhook the button around the base class's own work.
 * Both ways out mark the race as cancelled and send the challenge event before they trigger their
 * flow action, while the stage's context can still be read.
 */
#include "game/endless_screens/EndlessRunnerPauseMenu.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/endless/EndlessRunnerContext.h"
#include "game/endless_screens/ScreenFlow.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/states/IPauseState.h"
#include "game/racing/states/RacingModePauseState.h"
#include "game/telemetry/ChallengeTelemetryTracker.h"
#include "game/telemetry/RaceTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"

namespace Tamsel::Racing {

namespace {

using Actions = GameConstants::FlowManagerConstants::Actions;

using EndlessScreens::TriggerFlowAction;

}  // namespace

void EndlessRunnerPauseMenu::DescribeFields(Engine::FieldTable<EndlessRunnerPauseMenu>& f) {
    f.Field("m_ChallengeZoneButton", &EndlessRunnerPauseMenu::m_ChallengeZoneButton);
}

// The base class is set up first and, in CleanUp, taken down last.
void EndlessRunnerPauseMenu::DoInit(bool isMultiplayer) {
    RaceChallengePauseMenu::DoInit(isMultiplayer);
    if (UI::UIButton* zone = m_ChallengeZoneButton.get())
        zone->ButtonFiredResponse.Add({this, &EndlessRunnerPauseMenu::OnChallengeFired});
}

void EndlessRunnerPauseMenu::CleanUp() {
    if (UI::UIButton* zone = m_ChallengeZoneButton.get()) zone->ButtonFiredResponse.RemoveTarget(this);
    RaceChallengePauseMenu::CleanUp();
}

// Ignores a press while the main panel is not shown. Hiding the container right after this test
// keeps the menu out of sight while the flow moves on.
void EndlessRunnerPauseMenu::OnChallengeFired() {
    if (!IsMainPanelShown()) return;
    SetMainVisualContainerActive(false);
    if (auto* race = FindTelemetryTracker<RaceTelemetryTracker>()) race->RaceCancelled = true;
    ResumeAudio();
    auto* challenge = FindTelemetryTracker<ChallengeTelemetryTracker>();
    // The cast of a null context gives null, so a missing pause state simply skips the endless
    // report.
    GameSceneContext* context = OtherPauseState() != nullptr ? OtherPauseState()->Context() : nullptr;
    if (auto* runner = dynamic_cast<EndlessRunnerContext*>(context)) {
        // The reason has to be on the context before the telemetry is sent.
        runner->m_ExitReason = "pause_return";
        SendEndlessRunnerTelemetry();
        if (challenge != nullptr) challenge->SendEndlessRunnerEvent(true, false);
    }
    // Asked of the scene, independently of the cast above. The two flags mean cancelled and not
    // restarted, as for the endless event.
    if (GameSceneContextWrapperService::SceneIs(&GameSceneContext::IsMonsterTruckStadiumMode))
        if (challenge != nullptr) challenge->SendMonsterTruckEvent(true, false);
    TriggerFlowAction(Actions::GO_TO_CHALLENGE_ZONE);
}

// Unlike the challenge-zone button, this sends no run telemetry of its own, only the challenge
// event, and only in an endless scene.
void EndlessRunnerPauseMenu::OnBackButtonFired() {
    if (GameSceneContextWrapperService::SceneContextAs<EndlessRunnerContext>() != nullptr)
        if (auto* challenge = FindTelemetryTracker<ChallengeTelemetryTracker>())
            challenge->SendEndlessRunnerEvent(true, false);
    if (auto* race = FindTelemetryTracker<RaceTelemetryTracker>()) race->RaceCancelled = true;
    // The back action is read before home clears the state (the popup closes with it).
    const std::string action = m_BackButtonFlowAction;
    // One pause state handles the home press: the racing one if there is one, else the other.
    if (RacingModePauseState* race = RacePauseState())
        race->OnHomeButtonPressed();
    else if (IPauseState* other = OtherPauseState())
        other->OnHomeButtonPressed();
    // An empty action leaves the menu with the home handling alone.
    if (!action.empty()) TriggerFlowAction(action);
}

// The base layout runs first, since this moves the button afterwards. The world position is
// copied, so the button and the anchor may have different parents.
void EndlessRunnerPauseMenu::RepositionPauseButtons(bool showDefaultRacePauseMenu) {
    RaceChallengePauseMenu::RepositionPauseButtons(showDefaultRacePauseMenu);
    if (showDefaultRacePauseMenu) return;
    UI::UIButton* zone = m_ChallengeZoneButton.get();
    const Engine::Transform* anchor = m_RaceControlsWorldwideAnchor.get();
    if (zone != nullptr && anchor != nullptr) zone->transform()->setPosition(anchor->position());
}

}  // namespace Tamsel::Racing
