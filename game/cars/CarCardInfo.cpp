/*
 * Moves one car card between its states and passes each change on to the visual that shows it, if
 * there is one. Init fills the model from the vehicle definition. After SetupCardButton, a press
 * of the visual's button runs SelectCard, which takes the selection over from the previous card
 * through the UI manager both cards share. The state changes whether or not a visual is attached,
 * so a card scrolled off screen stays correct.
 */
#include "game/cars/CarCardInfo.h"

#include "framework/flow_ui/buttons/UIButton.h"
#include "game/audio/GameAudioEvents.h"
#include "game/cars/CarCardVisual.h"
#include "game/cars/CarSelectionUIManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/text/VehiclesUtility.h"

namespace Tamsel::Racing {

void CarCardInfo::Init(CarSelectionUIManager* uiManager, std::shared_ptr<Racing::VehicleDefinition> vehicleDefinition,
                       bool initiallySelected) {
    m_CarSelectionUIManager = uiManager;
    m_VehicleDefinition = std::move(vehicleDefinition);
    m_CarName.clear();
    m_CarSkinName.clear();
    m_CarEdgesList.clear();
    m_CarSpriteName.clear();
    if (m_VehicleDefinition) {
        m_CarName =
            VehiclesUtility::GetLocalizedVehicleName(static_cast<int>(m_VehicleDefinition->VehicleID()), m_CarSkinName)
                .value_or(std::string());
        m_CarEdgesList = m_VehicleDefinition->VehicleStats().VehicleEdges();
        m_CarSpriteName = m_VehicleDefinition->CarSelectionCarSpriteName();
    }
    if (initiallySelected) {
        m_CurrentCardState = eCarCardState::SELECTED;
        // shared_from_this needs a shared_ptr that already owns the card, so a card must be
        // created with make_shared before Init runs.
        if (uiManager) uiManager->SetCurrentSelectedCarCard(shared_from_this());
    } else {
        // A missing definition also ends as LOCKED. The lock is read only here, so a later change
        // to the car's lock does not reach this card.
        m_CurrentCardState =
            m_VehicleDefinition && m_VehicleDefinition->Unlocked() ? eCarCardState::UNSELECTED : eCarCardState::LOCKED;
    }
    m_IsInitialized = true;
}

void CarCardInfo::SelectCard() {
    // The sound comes before the state check, so a tap on a locked or taken card is still heard.
    Audio::CarSelectionAudioEvents::TriggerEvent(Audio::CarSelectionAudioEvents::eEventType::CAR_SELECT);
    if (m_CurrentCardState != eCarCardState::UNSELECTED) return;
    CarSelectionUIManager* uiManager = m_CarSelectionUIManager.get();
    const auto self = shared_from_this();  // the previous card's refresh must not end this one
    if (uiManager) {
        if (CarCardInfo* previous = uiManager->CurrentSelectedCarCard(); previous && previous != this)
            previous->UnselectCard();
    }
    m_CurrentCardState = eCarCardState::SELECTED;
    if (uiManager) {
        // The manager must know the new card before the load, because LoadCurrentSelectedCar is
        // given no car of its own.
        uiManager->SetCurrentSelectedCard(self);
        uiManager->LoadCurrentSelectedCar();
    }
    if (CarCardVisual* visual = Visual()) {
        visual->UpdateCardVisual();
        visual->UpdateSceneVisual();
    } else if (uiManager) {
        uiManager->SetNameplateText(m_CarName, m_CarSkinName);
        uiManager->SetupCarEdgesOnDisplay(m_CarEdgesList);
    }
}

// The old state is not checked: a LOCKED card passed through here would become selectable.
void CarCardInfo::UnselectCard() {
    m_CurrentCardState = eCarCardState::UNSELECTED;
    m_AlreadySelectedByPlayerId = GameEnums::ePlayerID::NONE;
    RefreshVisual();
}

void CarCardInfo::SetToAlreadySelectedState(GameEnums::ePlayerID playerId) {
    m_CurrentCardState = eCarCardState::ALREADY_SELECTED;
    m_AlreadySelectedByPlayerId = playerId;
    RefreshVisual();
}

void CarCardInfo::RefreshVisual() {
    if (CarCardVisual* visual = Visual()) visual->UpdateCardVisual();
}

void CarCardInfo::SetupCarCardVisual(CarCardVisual* visual) { m_CarCardVisual = visual; }

void CarCardInfo::SetupCardButton() {
    CarCardVisual* visual = Visual();
    UI::UIButton* button = visual ? visual->MapButton() : nullptr;
    if (button == nullptr) return;
    // CleanUpCardButton removes the handler by the same object and method pair, so the two must
    // stay alike.
    button->ButtonFiredResponse.Add({this, &CarCardInfo::SelectCard});
}

void CarCardInfo::CleanUpCardButton() {
    CarCardVisual* visual = Visual();
    UI::UIButton* button = visual ? visual->MapButton() : nullptr;
    if (button != nullptr) button->ButtonFiredResponse.Remove({this, &CarCardInfo::SelectCard});
}

CarCardVisual* CarCardInfo::Visual() const { return m_CarCardVisual.get(); }

void CarCardInfo::CleanUp() {
    m_CarName.clear();
    m_CarSkinName.clear();
    m_CarSpriteName.clear();
    m_CarEdgesList.clear();
    // The button is reached through the visual, so it has to be disconnected before the visual
    // reference is dropped.
    CleanUpCardButton();
    m_CarCardVisual.reset();
    m_CarSelectionUIManager.reset();
    m_VehicleDefinition.reset();
}

}  // namespace Tamsel::Racing
