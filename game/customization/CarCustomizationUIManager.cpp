/*
 * Connects the editor's buttons, its steps, the car on the podium and saving. Next and previous go
 * to the context's current step, back triggers the flow action that fits the view the editor was
 * opened from, and save writes a snapshot and then the car's file. Choosing a card only stores it;
 * LoadCurrentSelectedCar removes the old car and loads the new one, and OnCarPlaced then records
 * its look and tells the context. Initialize must run before the buttons react, and Dispose undoes
 * it.
 */
#include "game/customization/CarCustomizationUIManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/utilities/DelayCall.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/customization/CarCapture.h"
#include "game/customization/CarCustomizationCardInfo.h"
#include "game/customization/CarCustomizationContext.h"
#include "game/customization/CarCustomizationSaveManager.h"
#include "game/customization/CarCustomizationSavePopupView.h"
#include "game/customization/CarCustomizationState.h"
#include "game/customization/CarCustomizationVisualPool.h"
#include "game/customization/CustomVehicleVisuals.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/popups/GenericMessagePopupView.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/grid/GridObject.h"
#include "game/vehicles/VehicleVisual.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Text, "CAR_CUSTOMIZATION_SAVE_FAILED");

RALLUX_CONTENT_NAMES(FlowAction, CarCustomizationUIManager::SAVE_POPUP_ACTION,
                     CarCustomizationUIManager::SAVE_FAILED_POPUP_ACTION);

namespace {

using Flow::FlowManager;
constexpr std::string_view kLogTag = "CarCustomizationUIManager";

/// The screen the editor returns to, by the view it was opened from.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kReturnActions = {{
    {"CAR_SELECTION", "GO_TO_CAR_SELECTION"},
    {"RACE_CHALLENGE_CAR_SELECTION_SCENE", "GO_TO_RACE_CHALLENGE_CAR_SELECTION_SCENE"},
    {"ENDLESS_RUNNER_CAR_SELECTION_SCENE", "GO_TO_ENDLESS_RUNNER_CAR_SELECTION_SCENE"},
    {"MONSTER_TRUCK_CAR_SELECTION", "GO_TO_MONSTER_TRUCK_CAR_SELECTION"},
    {"COMMUNITY_CAR_SELECTION", "GO_TO_COMMUNITY_CAR_SELECTION"},
    {"RX_MAIN_MENU", "GO_TO_RX_MAIN_MENU"},
    {"CAR_SHOWROOM", "GO_TO_GARAGE"},
}};

// Accepts null, so a screen that lacks one of the buttons needs no special case.
void SetActive(UI::UIButton* button, bool active) {
    if (button != nullptr) button->gameObject()->SetActive(active);
}

}  // namespace

std::string_view CarCustomizationUIManager::ReturnActionFor(std::string_view view) {
    // Compares whole names, case included. The action cannot be worked out from the view's name:
    // "CAR_SHOWROOM" gives "GO_TO_GARAGE". A view that is not in the table, the empty name
    // included, gets the fallback.
    for (const auto& [from, action] : kReturnActions)
        if (from == view) return action;
    return FALLBACK_RETURN_ACTION;
}

void CarCustomizationUIManager::SubscribeButtons(bool subscribe) {
    // One list serves both adding and removing, so a button added here is covered in both
    // directions. The delegates are rebuilt on each call and are matched by object and method.
    const std::array<std::pair<UI::UIButton*, Tamsel::Delegate<void()>>, 4> buttons = {{
        {_backButton.get(), Tamsel::Delegate<void()>(this, &CarCustomizationUIManager::OnBackButtonFired)},
        {_nextStepButton.get(), Tamsel::Delegate<void()>(this, &CarCustomizationUIManager::OnNextButtonFired)},
        {_previousStepButton.get(), Tamsel::Delegate<void()>(this, &CarCustomizationUIManager::OnPreviousButtonFired)},
        {_saveCarButton.get(), Tamsel::Delegate<void()>(this, &CarCustomizationUIManager::OnSaveButtonFired)},
    }};
    for (const auto& [button, handler] : buttons) {
        if (button == nullptr) continue;
        // Removing first means that a second Initialize does not leave a handler in place twice,
        // which would make one tap move two steps.
        button->ButtonFiredResponse.Remove(handler);
        if (subscribe) button->ButtonFiredResponse.Add(handler);
    }
}

void CarCustomizationUIManager::Initialize() {
    SubscribeButtons(true);
    // Read once, on opening, because the last active view may change while the editor is open; the
    // back button uses the stored value. Without a flow manager it stays empty and leads to the
    // fallback action.
    _lastActiveView = FlowManager::IsInstanceNull() ? std::string() : FlowManager::Instance()->LastActiveViewKey();
    _initialized = true;
}

// OnDestroy calls this too, so it has to stand being run a second time.
void CarCustomizationUIManager::Dispose() {
    // The screen is going: its podium car, a grid object, is cleaned up before the scene takes it.
    _podiumCar.AbandonPendingLoad();
    DestroyLoadedCar();
    SubscribeButtons(false);
    _initialized = false;
}

// Called by each step on entry with its own two flags, before the step does anything further to
// the buttons.
void CarCustomizationUIManager::StepChanged(bool showNext, bool showPrevious) {
    SetActive(_nextStepButton.get(), showNext);
    SetActive(_previousStepButton.get(), showPrevious);
}

void CarCustomizationUIManager::HideUI() {
    if (EliteUIPanel* panel = _backButtonPanel.get()) panel->Hide(false, true);
    SetActive(_saveCarButton.get(), false);
    SetActive(_nextStepButton.get(), false);
    SetActive(_previousStepButton.get(), false);
}

// Not the full reverse of HideUI: the next button stays hidden. The caller is a failed save, which
// brings back the back panel, save and previous.
void CarCustomizationUIManager::ShowUI() {
    if (EliteUIPanel* panel = _backButtonPanel.get()) panel->Show(false, true);
    SetActive(_saveCarButton.get(), true);
    SetActive(_previousStepButton.get(), true);
}

void CarCustomizationUIManager::OnNextButtonFired() {
    CarCustomizationContext* context = _carCustomizationContext.get();
    // A state that is not a customisation step makes the cast give null, and the tap is ignored.
    // GoToNextStep is virtual, so a decal step can hide its panel first.
    if (auto* state = context != nullptr ? dynamic_cast<CarCustomizationState*>(context->CurrentState()) : nullptr)
        state->GoToNextStep();
}

void CarCustomizationUIManager::OnPreviousButtonFired() {
    CarCustomizationContext* context = _carCustomizationContext.get();
    if (auto* state = context != nullptr ? dynamic_cast<CarCustomizationState*>(context->CurrentState()) : nullptr)
        state->GoToPreviousStep();
}

void CarCustomizationUIManager::OnBackButtonFired() {
    HideUI();
    // Touch handling is switched on before leaving, whatever its state was in the editor.
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(true);
    const std::string_view action = ReturnActionFor(_lastActiveView);
    // Opening from "RX_MAIN_MENU" leads to the main menu by intent, so it is kept out of the
    // warning. "CAR_SHOWROOM" finds its own row and logs nothing, while an unlisted view gets the
    // fallback and a log line.
    if (action == FALLBACK_RETURN_ACTION && _lastActiveView != "RX_MAIN_MENU")
        Debugging::Detamsel::LogWarningFormat(
            kLogTag, "The editor was opened from \"{0}\"; it returns to the main menu.", _lastActiveView);
    if (!FlowManager::IsInstanceNull()) FlowManager::Instance()->TriggerAction(action);
}

void CarCustomizationUIManager::OnSaveButtonFired() {
    // Hidden before any work, which also keeps a second tap from starting another save. Each
    // failure below goes through OnSaveFailed, which shows the controls again.
    HideUI();
    CarCustomization::Vehicle::CustomVehicleVisuals* visuals = CustomVehicleVisuals();
    if (visuals == nullptr) {
        Debugging::Detamsel::LogError(kLogTag, "No car is placed; there is nothing to save.");
        OnSaveFailed();
        return;
    }
    // One stamp names both files of the save.
    const std::string name = CarCustomizationSaveManager::SaveName(*visuals, Platform::DateTime::UtcNow());
    auto& saver = CarCustomizationSaveManager::Instance();
    // The snapshot comes first because its path is handed to SaveCar. An empty path means that no
    // image was written.
    const std::string path = saver.TakeSaveSnapshot(_carImageCapture.get(), *visuals, name);
    if (path.empty()) {
        Debugging::Detamsel::LogErrorFormat(kLogTag, "The snapshot of {0} could not be written.", name);
        OnSaveFailed();
        return;
    }
    const Utilities::eFileSaveResult written = saver.SaveCar(*visuals, path, name);
    if (written != Utilities::eFileSaveResult::OK) {
        Debugging::Detamsel::LogErrorFormat(kLogTag, "The file of {0} could not be written ({1}).", name,
                                            Engine::EnumName(written));
        // The image is already on disk at this point; dropping it keeps a failed save from leaving
        // a picture without a car.
        saver.DiscardLastSnapshot();
        OnSaveFailed();
        return;
    }
    Flow::ParameterDictionary parameters;
    parameters[std::string(CarCustomizationSavePopupView::CUSTOM_CAR_SAVE_IMAGE)] = path;
    // The parameters are captured by value, since the local dictionary is gone when the call runs
    // a frame later. The lambda does not use this object, and it tests the flow manager again
    // because that may have gone meanwhile.
    Tamsel::Utilities::DelayCall::ByOneFrame([parameters]() {
        if (!FlowManager::IsInstanceNull()) FlowManager::Instance()->TriggerAction(SAVE_POPUP_ACTION, parameters);
    });
}

void CarCustomizationUIManager::OnSaveFailed() {
    // The controls come back first, so the player can try again even when there is no flow manager
    // to show the popup.
    ShowUI();
    Flow::ParameterDictionary parameters;
    parameters[std::string(GenericMessagePopupView::ViewInputKeys::GENERIC_MESSAGE_LOCALIZED_KEY)] =
        std::string(SAVE_FAILED_MESSAGE_KEY);
    parameters[std::string(GenericMessagePopupView::ViewInputKeys::POPUP_ID_KEY)] = std::string(SAVE_FAILED_POPUP_ID);
    if (!FlowManager::IsInstanceNull()) FlowManager::Instance()->TriggerAction(SAVE_FAILED_POPUP_ACTION, parameters);
}

// The car on the podium.

CarCustomization::Vehicle::CustomVehicleVisuals* CarCustomizationUIManager::CustomVehicleVisuals() const {
    // Tied to the loaded car: while a load is pending the answer is null, and the decal steps and
    // saving treat that as "no car".
    return _podiumCar.LoadedCar() != nullptr ? _customVehicleVisuals.get() : nullptr;
}

GridObject* CarCustomizationUIManager::LoadedVehicleGridObject() const { return _podiumCar.LoadedCar(); }

// Stores the card without loading its car; that takes a call to LoadCurrentSelectedCar.
void CarCustomizationUIManager::SetCurrentSelectedCard(std::shared_ptr<CarCustomizationCardInfo> card) {
    _currentSelectedCarCard = std::move(card);
}

void CarCustomizationUIManager::UnselectCurrentSelectedCard() {
    // Tells the card alone; the stored pointer is not reset here.
    if (_currentSelectedCarCard) _currentSelectedCarCard->UnselectCard();
}

void CarCustomizationUIManager::SetupInitialSelectedCar() {
    // Cleared first, so the id stays empty when there is no card or the card has no definition.
    _initialCarId.clear();
    if (_currentSelectedCarCard && _currentSelectedCarCard->VehicleDefinition()) {
        _initialCarId = std::string(Engine::EnumName(_currentSelectedCarCard->VehicleDefinition()->VehicleID()));
        // Lower-cases the enum's name, so "CAR_A" becomes "car_a". The parameter is unsigned char
        // because std::tolower is undefined for negative values other than EOF.
        std::transform(_initialCarId.begin(), _initialCarId.end(), _initialCarId.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    LoadCurrentSelectedCar();
}

void CarCustomizationUIManager::DestroyLoadedCar() {
    _podiumCar.DestroyLoadedCar();
    // The definition and the look are dropped along with the car, so the three never describe
    // different cars.
    _loadedVehicleDefinition.reset();
    // The old car's look goes with it: no pick reaches a destroyed car.
    _customVehicleVisuals.reset();
}

void CarCustomizationUIManager::LoadCurrentSelectedCar() {
    DestroyLoadedCar();
    // Drops a load that is still under way, so a slow earlier pick cannot land on the podium after
    // a newer one.
    _podiumCar.AbandonPendingLoad();
    const auto definition = _currentSelectedCarCard ? _currentSelectedCarCard->VehicleDefinition() : nullptr;
    // With no card or no definition the podium is left empty, as the old car has already gone.
    if (!definition) return;
    // Scales from the fixed default and not from the anchor's present scale, so repeated loads do
    // not add up: a default of 1 and a multiplier of 1.5 give 1.5 each time.
    if (Engine::Transform* anchor = _vehiclePodiumAnchor.get())
        anchor->setLocalScale(_defaultVehicleScale * definition->CustomScaleAnchorMultiplier());
    // Set before the load finishes, so a step that starts meanwhile already picks the right camera
    // anchor.
    _isCustomCarMonsterTruck = definition->IsMonsterTruck();
    // The callback holds a bare pointer to this object, which is why Dispose and OnDestroy abandon
    // a pending load.
    _podiumCar.Load(definition->ID(), _vehiclePodiumAnchor.get(), [this](GridObject& car) { OnCarPlaced(car); });
}

// The way in for a car that already exists. It sets the parent and the high detail level itself
// and then joins the loaded path in OnCarPlaced; the anchor's scale and the monster-truck flag are
// not touched.
void CarCustomizationUIManager::PlaceCar(GridObject* car) {
    if (car == nullptr) return;
    _podiumCar.SetLoadedCar(car);
    car->transform()->SetParent(_vehiclePodiumAnchor.get(), false);
    if (auto* visual = dynamic_cast<VehicleVisual*>(car->Visual()))
        visual->Initialize(VehicleVisual::TrackDefinition::High);
    OnCarPlaced(*car);
}

void CarCustomizationUIManager::OnCarPlaced(GridObject& car) {
    _loadedVehicleDefinition = _currentSelectedCarCard ? _currentSelectedCarCard->VehicleDefinition() : nullptr;
    // Both fields are set before the context is told, because listeners may ask for the new look
    // at once. A car without this component leaves it null, and a save is then refused.
    _customVehicleVisuals = car.GetComponentInChildren<CarCustomization::Vehicle::CustomVehicleVisuals>(true);
    if (CarCustomizationContext* context = _carCustomizationContext.get()) context->TriggerCarLoadedAction();
}

void CarCustomizationUIManager::OnDestroy() {
    Dispose();
    _podiumCar.AbandonPendingLoad();
    // The shared card is released last, after the car and the handlers have gone.
    _currentSelectedCarCard.reset();
}

// Lists the references and the scale that content supplies. The podium car, the chosen card and
// the stored view are left out, being filled in while the editor runs.
void CarCustomizationUIManager::DescribeFields(Engine::FieldTable<CarCustomizationUIManager>& f) {
    using M = CarCustomizationUIManager;
    f.Field("_carCustomizationContext", &M::_carCustomizationContext);
    f.Field("_backButton", &M::_backButton);
    f.Field("_nextStepButton", &M::_nextStepButton);
    f.Field("_previousStepButton", &M::_previousStepButton);
    f.Field("_saveCarButton", &M::_saveCarButton);
    f.Field("_backButtonPanel", &M::_backButtonPanel);
    f.Field("_vehiclePodiumAnchor", &M::_vehiclePodiumAnchor);
    f.Field("_defaultVehicleScale", &M::_defaultVehicleScale);
    f.Field("_carCustomizationVisualPool", &M::_carCustomizationVisualPool);
    f.Field("_carImageCapture", &M::_carImageCapture);
}

}  // namespace Tamsel::Racing
