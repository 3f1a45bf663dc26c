/*
 * Holds the flow shared by the colour steps and leaves the painting to virtual hooks that each
 * step fills in. StartState observes the swatch list, then either announces the placed car through
 * OnCarReady or subscribes to the context until one is loaded. A tap arrives in OnNotify, is
 * turned into a ramp value by the palette, and goes to ApplyColor and OnColorApplied. EndState and
 * CancelState both leave through LeaveState, and only the second also reverts the part. The two
 * flags record which subscriptions must be undone.
 */
#include "game/customization/CarCustomizationBaseColorSelectionState.h"

#include <any>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/scrolling/ItemContainer.h"
#include "framework/flow_ui/scrolling/ScrollData.h"
#include "framework/flow_ui/scrolling/ScrollItemController.h"
#include "game/customization/CarCustomizationContext.h"
#include "game/customization/CarCustomizationPalette.h"
#include "game/customization/CarCustomizationUIManager.h"
#include "game/customization/CustomVehicleVisuals.h"
#include "game/customization/SelectableScrollDataItem.h"

namespace Tamsel {

using CarCustomization::Vehicle::CustomVehicleVisuals;
using UI::Scrollers::ItemContainer;

// Looked up on each call and not cached, since the car may be placed after the step has started.
// Null means there is nothing to paint.
CustomVehicleVisuals* CarCustomizationBaseColorSelectionState::Visuals() const {
    const Racing::CarCustomizationUIManager* ui = UIManager();
    return ui != nullptr ? ui->CustomVehicleVisuals() : nullptr;
}

void CarCustomizationBaseColorSelectionState::SetScrollerActive(bool active) {
    if (UI::Scrollers::ScrollItemController* scroller = _mainColorScroller.get())
        scroller->gameObject()->SetActive(active);
}

// Sets the mark on every swatch, not just the matching one, so the earlier choice is cleared
// without being remembered. An empty id clears them all. List items of other types are passed
// over.
void CarCustomizationBaseColorSelectionState::SelectOnly(const std::string& id) {
    UI::Scrollers::ScrollItemController* scroller = _mainColorScroller.get();
    UI::Scrollers::ScrollData* data = scroller != nullptr ? scroller->GetScrollData() : nullptr;
    if (data == nullptr) return;
    for (const auto& ref : data->ComponentList)
        if (auto* swatch = dynamic_cast<Racing::SelectableScrollDataItem*>(ref.get()))
            swatch->SetSelected(!id.empty() && swatch->ItemID() == id);
}

// Keeps the swatches hidden until StartState finds a car to paint.
void CarCustomizationBaseColorSelectionState::Start() { SetScrollerActive(false); }

void CarCustomizationBaseColorSelectionState::StartState() {
    CarCustomizationState::StartState();
    if (UI::Scrollers::ScrollItemController* scroller = _mainColorScroller.get()) {
        // Removed first, so starting the step twice does not leave two registrations and handle
        // each tap twice.
        scroller->UnregisterObserver(this);
        scroller->RegisterObserver(this);
        _observing = true;
    }
    // Brings back the mark of an earlier visit: EndState keeps the id, while CancelState empties
    // it.
    SelectOnly(_lastSelectedID);
    if (CustomVehicleVisuals* visuals = Visuals()) {
        SetScrollerActive(true);
        OnCarReady(*visuals);
        return;
    }
    // The picked car is still loading: the swatches come once it is placed.
    SetScrollerActive(false);
    if (Racing::CarCustomizationContext* context = CustomizationContext()) {
        context->OnCarLoaded().Add({this, &CarCustomizationBaseColorSelectionState::OnCarLoaded});
        // Set together with the subscription, so that StopWaitingForCar knows there is one to
        // remove.
        _waitingForCar = true;
    }
}

void CarCustomizationBaseColorSelectionState::OnCarLoaded(Racing::CarCustomizationContext* /*context*/) {
    // The subscription serves a single load, so it goes before anything else happens.
    StopWaitingForCar();
    CustomVehicleVisuals* visuals = Visuals();
    if (visuals == nullptr) return;
    SetScrollerActive(true);
    OnCarReady(*visuals);
}

void CarCustomizationBaseColorSelectionState::StopWaitingForCar() {
    // With this test the method can be called from every way out of the step, whether or not it
    // was waiting.
    if (!_waitingForCar) return;
    _waitingForCar = false;
    if (Racing::CarCustomizationContext* context = CustomizationContext())
        context->OnCarLoaded().Remove({this, &CarCustomizationBaseColorSelectionState::OnCarLoaded});
}

void CarCustomizationBaseColorSelectionState::OnNotify(Patterns::Observer::ISubject* /*subject*/,
                                                       const std::any& args) {
    // The pointer form of any_cast gives null for a different content type where the reference
    // form would throw, so other kinds of notification are simply ignored.
    auto* const* containerArg = std::any_cast<ItemContainer*>(&args);
    ItemContainer* container = containerArg != nullptr ? *containerArg : nullptr;
    if (container == nullptr || container->TouchSubState != UI::Scrollers::ItemContainerTouchSubStates::TouchTap)
        return;
    _lastSelectedID = container->ItemID;
    const auto& palette = Racing::CarCustomizationPalette::ColorToRamp();
    const auto found = palette.find(_lastSelectedID);
    // An id that is no palette key paints nothing and moves no mark.
    if (found == palette.end()) return;
    CustomVehicleVisuals* visuals = Visuals();
    // No car placed yet (its load is under way): the tap paints nothing.
    if (visuals == nullptr) return;
    ApplyColor(*visuals, found->second);
    SelectOnly(_lastSelectedID);
    // Comes after the painting, as the hook tells a step that its part now has the chosen colour.
    // Rims and windows end their pulse on it.
    OnColorApplied(*visuals);
}

// Overrides end their own effect and then call this one. The flags make a repeated call harmless
// to the subscriptions.
void CarCustomizationBaseColorSelectionState::LeaveState() {
    StopWaitingForCar();
    SetScrollerActive(false);
    if (_observing)
        if (UI::Scrollers::ScrollItemController* scroller = _mainColorScroller.get())
            scroller->UnregisterObserver(this);
    _observing = false;
}

void CarCustomizationBaseColorSelectionState::EndState() {
    LeaveState();
    MachineState::EndState();
}

void CarCustomizationBaseColorSelectionState::CancelState() {
    LeaveState();
    // Emptied so that the next StartState marks no swatch.
    _lastSelectedID.clear();
    MachineState::CancelState();
    SelectOnly(std::string());
    // LeaveState has already ended any pulse by now, so the revert is the last change made to the
    // part.
    if (CustomVehicleVisuals* visuals = Visuals()) RevertColor(*visuals);
}

// Undoes only the subscriptions, because both refer to this object and must not outlive it. The
// swatches and the car are left as they are.
void CarCustomizationBaseColorSelectionState::CleanUp() {
    StopWaitingForCar();
    if (_observing)
        if (UI::Scrollers::ScrollItemController* scroller = _mainColorScroller.get())
            scroller->UnregisterObserver(this);
    _observing = false;
    CarCustomizationState::CleanUp();
}

void CarCustomizationBaseColorSelectionState::DescribeFields(
    Engine::FieldTable<CarCustomizationBaseColorSelectionState>& f) {
    f.Field("_mainColorScroller", &CarCustomizationBaseColorSelectionState::_mainColorScroller);
}

}  // namespace Tamsel

namespace Tamsel::Racing {

// The body has no pulse, so this step fills in just the two required hooks.
void CarCustomizationMainColorSelectionState::ApplyColor(CustomVehicleVisuals& visuals, float ramp) {
    visuals.UpdatePrimaryColors(ramp);
}
void CarCustomizationMainColorSelectionState::RevertColor(CustomVehicleVisuals& visuals) {
    visuals.RevertPrimaryColors();
}

void CarCustomizationRimColorSelectionState::OnCarReady(CustomVehicleVisuals& visuals) { visuals.StartRimPulse(); }
void CarCustomizationRimColorSelectionState::LeaveState() {
    // Runs for both ending and cancelling, since the base calls LeaveState virtually. A tap may
    // have ended the pulse already, so EndRimPulse can be called more than once per visit.
    if (CustomVehicleVisuals* visuals = Visuals()) visuals->EndRimPulse();
    CarCustomizationBaseColorSelectionState::LeaveState();
}
void CarCustomizationRimColorSelectionState::ApplyColor(CustomVehicleVisuals& visuals, float ramp) {
    visuals.UpdateRimColors(ramp);
}
void CarCustomizationRimColorSelectionState::RevertColor(CustomVehicleVisuals& visuals) { visuals.RevertRimColors(); }
// Called on each painting tap, not just the first; nothing here starts the pulse again before the
// next OnCarReady.
void CarCustomizationRimColorSelectionState::OnColorApplied(CustomVehicleVisuals& visuals) { visuals.EndRimPulse(); }

// The window step follows the rim step's pattern: the pulse starts with a placed car and ends on a
// painting tap or on leaving.
void CarCustomizationWindowColorSelectionState::OnCarReady(CustomVehicleVisuals& visuals) {
    visuals.StartWindowPulse();
}
void CarCustomizationWindowColorSelectionState::LeaveState() {
    // Ended before the base part runs; without a placed car there is nothing to call.
    if (CustomVehicleVisuals* visuals = Visuals()) visuals->EndWindowPulse();
    CarCustomizationBaseColorSelectionState::LeaveState();
}
void CarCustomizationWindowColorSelectionState::ApplyColor(CustomVehicleVisuals& visuals, float ramp) {
    visuals.UpdateWindowColors(ramp);
}
void CarCustomizationWindowColorSelectionState::RevertColor(CustomVehicleVisuals& visuals) {
    visuals.RevertWindowColors();
}
void CarCustomizationWindowColorSelectionState::OnColorApplied(CustomVehicleVisuals& visuals) {
    visuals.EndWindowPulse();
}

}  // namespace Tamsel::Racing
