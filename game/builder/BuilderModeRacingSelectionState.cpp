/*
 * Asks for one or two players after building and acts on the answer. Starting the state turns
 * touches off, hides the building UI and opens the popup, whose answer comes back in the
 * parameters of the stage's focus-gain event. A player choice leads on to car selection, while
 * BACK returns to the play state and, when the save-map state came before, first undoes what the
 * naming payoff left behind. The listener outlives a single visit and is removed in CleanUp, so
 * answers are accepted only while the state is active.
 */
#include "game/builder/BuilderModeRacingSelectionState.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"

#include <any>
#include <string>

#include "engine/GameObject.h"
#include "engine/rig/VirtualCamera.h"
#include "game/audio/GameAudioEvents.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeSaveMapState.h"
#include "game/builder/GridHint.h"
#include "game/builder/StageTouchManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IModeStage.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/components/BillboardVisualComponent.h"
#include "game/menus/SeasonalService.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/DynamicCameraHandler.h"

namespace Tamsel::Racing {

namespace {

// The two services take opposite flags, one enabling and one disabling, hence the negation.
void SetTouches(bool enabled) {
    if (auto* touches = RacingServices::Get<StageTouchManager>()) touches->SetIsEnabled(enabled);
    if (auto* manager = RacingServices::Get<GridObjectManager>()) manager->SetDisableTouches(!enabled);
}

/// The billboard node of a piece active again, when the piece has one.
void ActivateBillboard(GridObject* gridObject) {
    if (gridObject == nullptr) return;
    if (auto* billboard = gridObject->GetGridObjectComponent<Grids::Component::BillboardVisualComponent>())
        billboard->gameObject()->SetActive(true);
}

}  // namespace

void BuilderModeRacingSelectionState::StartState() {
    BuilderModeState::StartState();
    m_HasChosen = false;
    SetTouches(false);
    HideBuildingUI();
    IModeStage* stage = RacingServices::Get<IModeStage>();
    // EndState does not unsubscribe, so without the flag a second visit would add the handler
    // again. Subscribing comes before the popup opens so that its answer finds a listener.
    if (stage != nullptr && !m_IsListening) {
        stage->OnFocusGainActionTriggered().Add({this, &BuilderModeRacingSelectionState::OnStageFocusGain});
        m_IsListening = true;
    }
    // A forced choice takes the same path as an answered one, without opening the popup.
    if (m_ForceSinglePlayerChoice)
        OnExitChoice(eExitChoice::SINGLE_PLAYER);
    else if (stage != nullptr)
        stage->TriggerFlowAction(std::string(POPUP_ACTION), {}, true);
    SeasonalService::PlaySeasonalMainMenuMusic();
}

// Focus can return for other reasons, so parameters without the key are ignored. The pointer form
// of any_cast gives null for another type instead of throwing, and a number outside 0 to 2, such
// as 3, is dropped before the cast to the enum.
void BuilderModeRacingSelectionState::OnStageFocusGain(const ParameterDictionary& parameters) {
    auto it = parameters.find(std::string(EXIT_CHOICE_KEY));
    if (it == parameters.end()) return;
    const int* choice = std::any_cast<int>(&it->second);
    if (choice == nullptr || *choice < 0 || *choice > 2) return;
    OnExitChoice(static_cast<eExitChoice>(*choice));
}

void BuilderModeRacingSelectionState::OnExitChoice(eExitChoice choice) {
    // One choice, one outcome: a repeated delivery of the same answer does nothing.
    if (!IsStateActive() || m_HasChosen) return;
    // Set before any call goes out, so an answer delivered again from within those calls is
    // stopped too.
    m_HasChosen = true;
    BuilderModeContext* context = CurrentBuilderModeContext();
    IModeStage* stage = RacingServices::Get<IModeStage>();
    if (choice != eExitChoice::BACK) {
        Audio::BuilderModeAudioEvents::TriggerEvent(Audio::BuilderModeAudioEvents::eEventType::SELECT_1PVS2P);
        if (stage == nullptr) return;
        stage->SetSelectedStageId(stage->ModeStageId());
        const std::string_view action =
            choice == eExitChoice::SINGLE_PLAYER ? CAR_SELECTION_ACTION : CAR_SELECTION_MULTIPLAYER_ACTION;
        stage->TriggerFlowAction(std::string(action), {}, false);
        return;
    }
    if (context == nullptr) return;
    // Asked before SetState below moves the context on. Entered from any other state, there is no
    // payoff to undo and this block is skipped.
    if (context->PreviousStateID() == eBuilderModeStateID::SAVE_MAP.Value()) {
        if (BuilderModeCameraController* camera = context->GetBuilderModeCameraController()) {
            camera->ActivateCamera();
            if (DynamicCameraHandler* handler = camera->GetDynamicCameraHandler()) {
                handler->ReenableBrain();
                if (Engine::Rig::VirtualCamera* virtualCamera = handler->VirtualCamera())
                    virtualCamera->SetPriority(DynamicCameraHandler::BUILDER_CAMERA_PRIORITY);
            }
        }
        if (const auto* manager = RacingServices::Get<GridObjectManager>()) {
            ActivateBillboard(manager->GetStartPiece());
            ActivateBillboard(manager->GetFinishLine());
        }
        context->SetDisconnectedBillboardsActive(true);
        if (auto* hint = RacingServices::Get<GridHint>()) {
            hint->SetDisableAutomaticHints(false);
            hint->RestartHintBehaviours();
        }
        // The cast gives null when there is no such state or it is of another type, and the payoff
        // is then left alone.
        if (auto* save =
                dynamic_cast<BuilderModeSaveMapState*>(context->GetState(eBuilderModeStateID::SAVE_MAP.Value())))
            save->CleanUpBuilderPayoff();
    }
    context->SetState(eBuilderModeStateID::PLAY);
    if (BuilderModeUIManager* ui = context->GetBuilderModeUIManager()) ui->ShowDefaultUI(false, 1);
    if (GridTrayController* tray = context->GetGridTrayController())
        tray->ShowDefaultTrays(false, GridTray::eGridTrayType::BASIC_GRID_OBJECTS);
    // Only the BACK path turns touches on again; after a player choice this class leaves them off.
    SetTouches(true);
    context->SetLastBuilderModeSelectedButton(BuilderModeContext::eLastBuilderModeSelectedButton::NONE);
}

void BuilderModeRacingSelectionState::EndState() {
    BuilderModeState::EndState();
    if (BuilderModeContext* context = CurrentBuilderModeContext())
        context->SetLastBuilderModeSelectedButton(BuilderModeContext::eLastBuilderModeSelectedButton::NONE);
}

void BuilderModeRacingSelectionState::CleanUp() {
    BuilderModeState::CleanUp();
    StopListening();
}

// Can be called repeatedly: the flag is cleared first, and a second call returns at once.
void BuilderModeRacingSelectionState::StopListening() {
    if (!m_IsListening) return;
    m_IsListening = false;
    if (IModeStage* stage = RacingServices::Get<IModeStage>())
        stage->OnFocusGainActionTriggered().Remove({this, &BuilderModeRacingSelectionState::OnStageFocusGain});
}

}  // namespace Tamsel::Racing
