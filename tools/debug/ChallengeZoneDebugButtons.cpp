/*
 * Adds five shortcut buttons to the base grid and turns a press into a flow action. OnGUI clears a
 * flag before the base pass, and the three draw overrides share that flag through DrawZoneButtons.
 * Two buttons go through StartChallenge, which selects the current challenge first; the other
 * three trigger their action directly.
 */
#include "tools/debug/ChallengeZoneDebugButtons.h"

#include <string>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/gui/GUI.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/services/RacingServices.h"
#include "game/stage/status/GameStatus.h"

namespace RXN::Debug {

namespace {

using Tamsel::Racing::GameEnums;
using Actions = Tamsel::Racing::GameConstants::FlowManagerConstants::Actions;
using Parameters = Tamsel::Racing::GameConstants::FlowManagerConstants::Parameters;

void TriggerZoneAction(std::string_view action, bool onlyMonsterTrucks) {
    if (Tamsel::Flow::FlowManager::IsInstanceNull()) return;
    Tamsel::Flow::ParameterDictionary parameters;
    // When false, the parameter is left out altogether, not sent as false.
    if (onlyMonsterTrucks)
        Tamsel::Flow::FlowManager::AddParameter(parameters, Parameters::SHOW_ONLY_MONSTER_TRUCKS, true);
    Tamsel::Flow::FlowManager::Instance()->TriggerAction(action, parameters);
}

}  // namespace

bool ChallengeZoneDebugButtons::StartChallenge(GameEnums::eChallengeType challengeType) {
    auto* progression = Tamsel::Racing::RacingServices::Get<Tamsel::Racing::ChallengeProgressionManager>();
    if (progression == nullptr) return false;
    Tamsel::Racing::IChallengeManager* manager = progression->GetChallengeManager(challengeType);
    // Both lookups come before the first change, so a false result leaves the selection untouched.
    if (manager == nullptr) return false;
    progression->SetSelectedChallengeType(challengeType);
    const std::string challengeId = progression->GetCurrentChallengeID(challengeType);
    // Game status is optional: without it no stage is selected, but the manager still gets its
    // challenge.
    if (!Tamsel::Racing::GameStatus::IsInstanceNull())
        Tamsel::Racing::GameStatus::Instance()->SetSelectedStageId(challengeId);
    manager->SetCurrentChallengeID(challengeId);
    // True means that the challenge was selected, not that a flow action ran. The action comes
    // last, when the type, stage and challenge id are already set.
    if (Tamsel::Flow::FlowManager::IsInstanceNull()) return true;
    const Tamsel::Flow::ParameterDictionary noParameters;
    Tamsel::Flow::FlowManager::Instance()->TriggerAction(manager->FlowAction(), noParameters);
    return true;
}

void ChallengeZoneDebugButtons::OnGUI() {
    // Must come before the base call. Left set from the previous pass, the flag would make every
    // later pass skip the buttons.
    m_ZoneButtonsDrawn = false;
    DebugButtonGrid::OnGUI();
}

// In all three overrides the base grid draws first and the zone buttons follow.
void ChallengeZoneDebugButtons::DrawProdDebug(const Engine::GUIStyle& style) {
    DebugButtonGrid::DrawProdDebug(style);
    DrawZoneButtons(style);
}

void ChallengeZoneDebugButtons::DrawDeviceDebug(const Engine::GUIStyle& style) {
    DebugButtonGrid::DrawDeviceDebug(style);
    DrawZoneButtons(style);
}

void ChallengeZoneDebugButtons::DrawEditorDebug(const Engine::GUIStyle& style) {
    DebugButtonGrid::DrawEditorDebug(style);
    DrawZoneButtons(style);
}

void ChallengeZoneDebugButtons::DrawZoneButtons(const Engine::GUIStyle& style) {
    if (m_ZoneButtonsDrawn) return;
    m_ZoneButtonsDrawn = true;
    // Button draws and reports a press in one call, so the action runs in the middle of drawing.
    // Cells (0, 3) to (0, 7) are taken by this block.
    if (Engine::GUI::Button(GetButtonRect(0, 3), std::string("Go to Puzzle"), style))
        StartChallenge(GameEnums::eChallengeType::PUZZLE);
    if (Engine::GUI::Button(GetButtonRect(0, 4), std::string("Go to Race"), style))
        StartChallenge(GameEnums::eChallengeType::RACE_CHALLENGE);
    if (Engine::GUI::Button(GetButtonRect(0, 5), std::string("Go to Endless"), style))
        TriggerZoneAction(Actions::GO_TO_ENDLESS_RUNNER_CAR_SELECTION_SCENE, false);
    if (Engine::GUI::Button(GetButtonRect(0, 6), std::string("Go to MT Stadium"), style))
        TriggerZoneAction(Actions::GO_TO_MONSTER_TRUCK_CAR_SELECTION, true);
    // Sends the same filter parameter as the stadium button, but with the general car selection
    // action.
    if (Engine::GUI::Button(GetButtonRect(0, 7), std::string("MonsterTruckFilterTest"), style))
        TriggerZoneAction(Actions::GO_TO_CAR_SELECTION, true);
}

void ChallengeZoneDebugButtons::DescribeFields(Engine::FieldTable<ChallengeZoneDebugButtons>& fields) { (void)fields; }

}  // namespace RXN::Debug
