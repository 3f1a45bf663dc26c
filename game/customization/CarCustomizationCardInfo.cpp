/*
 * Keeps a card's state in step with the UI manager, its visual and its button. Init sets the names
 * and the starting state. SetupCarCardVisual has to come before SetupCardButton, which finds the
 * button through the visual. From then on the button fires SelectCard, which hands the selection
 * over through the manager and refreshes the visual.
 */
#include "game/customization/CarCustomizationCardInfo.h"

#include "framework/flow_ui/buttons/UIButton.h"
#include "game/audio/GameAudioEvents.h"
#include "game/customization/CarCustomizationCardVisual.h"
#include "game/customization/CarCustomizationUIManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/text/VehiclesUtility.h"

namespace Tamsel::Racing {

// The button's handler points at this card, so it has to come off before the card is gone.
CarCustomizationCardInfo::~CarCustomizationCardInfo() { CleanUpCardButton(); }

void CarCustomizationCardInfo::Init(CarCustomizationUIManager* uiManager,
                                    std::shared_ptr<Racing::VehicleDefinition> definition, bool initiallySelected) {
    _carCustomizationUIManager = uiManager;
    _vehicleDefinition = std::move(definition);
    _carName.clear();
    _carSkinName.clear();
    _carSpriteName.clear();
    if (_vehicleDefinition) {
        // A vehicle without a localized name leaves the card's name empty.
        _carName =
            VehiclesUtility::GetLocalizedVehicleName(static_cast<int>(_vehicleDefinition->VehicleID()), _carSkinName)
                .value_or(std::string());
        _carSpriteName = _vehicleDefinition->CarSelectionCarSpriteName();
    }
    if (initiallySelected) {
        _currentCardState = eCarCardState::Selected;
        // shared_from_this needs a shared_ptr that already owns the card; without one it throws.
        if (CarCustomizationUIManager* ui = _carCustomizationUIManager.get())
            ui->SetCurrentSelectedCard(shared_from_this());
    } else {
        // A card with no definition counts as locked, so a tap cannot select it.
        _currentCardState =
            _vehicleDefinition && _vehicleDefinition->Unlocked() ? eCarCardState::UnSelected : eCarCardState::Locked;
    }
    _isInitialized = true;
}

void CarCustomizationCardInfo::SetupCardButton() {
    CarCustomizationCardVisual* visual = _carCustomizationCardVisual.get();
    UI::UIButton* button = visual != nullptr ? visual->CardButton() : nullptr;
    if (button == nullptr) return;
    const Tamsel::Delegate<void()> handler(this, &CarCustomizationCardInfo::SelectCard);
    // Removing first keeps a single handler when the set-up is repeated; two would run SelectCard
    // twice per tap.
    button->ButtonFiredResponse.Remove(handler);
    button->ButtonFiredResponse.Add(handler);
}

void CarCustomizationCardInfo::CleanUpCardButton() {
    CarCustomizationCardVisual* visual = _carCustomizationCardVisual.get();
    // Built from the same object and method as the one added, which is how the button finds the
    // handler to remove.
    if (UI::UIButton* button = visual != nullptr ? visual->CardButton() : nullptr)
        button->ButtonFiredResponse.Remove(Tamsel::Delegate<void()>(this, &CarCustomizationCardInfo::SelectCard));
}

void CarCustomizationCardInfo::SetupCarCardVisual(CarCustomizationCardVisual* visual) {
    _carCustomizationCardVisual = visual;
}

void CarCustomizationCardInfo::UpdateVisual() {
    if (CarCustomizationCardVisual* visual = _carCustomizationCardVisual.get()) visual->UpdateCardVisual();
}

void CarCustomizationCardInfo::SelectCard() {
    // Comes before the state test, so a tap that changes nothing is still heard.
    Audio::CarSelectionAudioEvents::TriggerEvent(Audio::CarSelectionAudioEvents::eEventType::CAR_SELECT);
    if (_currentCardState != eCarCardState::UnSelected) return;
    CarCustomizationUIManager* ui = _carCustomizationUIManager.get();
    // Kept alive through the switch: unselecting the previous card may drop the last other owner.
    const auto self = shared_from_this();
    _currentCardState = eCarCardState::Selected;
    if (ui != nullptr) {
        // The previous card is dropped before this one is recorded, as the call works on the
        // manager's current card. The load comes last because it uses the new one.
        ui->UnselectCurrentSelectedCard();
        ui->SetCurrentSelectedCard(self);
        ui->LoadCurrentSelectedCar();
    }
    UpdateVisual();
}

void CarCustomizationCardInfo::UnselectCard() {
    // Only a selected card changes, so a locked one cannot become selectable this way.
    if (_currentCardState != eCarCardState::Selected) return;
    _currentCardState = eCarCardState::UnSelected;
    UpdateVisual();
}

void CarCustomizationCardInfo::CleanUp() {
    _carName.clear();
    _carSkinName.clear();
    // Must precede the reset of the visual, through which the button is reached; afterwards the
    // handler could no longer be removed.
    CleanUpCardButton();
    _carCustomizationCardVisual.reset();
    _carCustomizationUIManager.reset();
    _vehicleDefinition.reset();
}

}  // namespace Tamsel::Racing
