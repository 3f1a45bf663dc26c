/*
 * Runs the editor's steps from building the car list to saving. Each StartState calls the base
 * first, for the buttons and the camera, and then shows its own panel or button; leaving the step
 * hides it again. The steps hold no car themselves: they ask the UI manager for the look of the
 * placed car whenever they need it. The side and top decal steps share one flow and differ in four
 * small overrides. Event handlers added on entry to the car selection are removed on the way out.
 */
#include "game/customization/CarCustomizationSteps.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/scrolling/ScrollItemController.h"
#include "game/customization/CarCustomizationContext.h"
#include "game/customization/CarCustomizationUIManager.h"
#include "game/customization/CarSelectionScrollData.h"
#include "game/customization/CustomCarDecalDataItem.h"
#include "game/customization/CustomVehicleData.h"
#include "game/customization/CustomVehicleVisuals.h"
#include "game/customization/StepsDots.h"
#include "game/framework/ui/EliteUIPanel.h"

namespace Tamsel::Racing {

using CarCustomization::Vehicle::CustomVehicleVisuals;

// Building the list.

void CarCustomizationInitializationState::StartState() {
    CarCustomizationState::StartState();
    CarCustomizationContext* context = CustomizationContext();
    if (context != nullptr) {
        if (StepsDots* dots = context->GetStepsDots()) dots->Initialize();
        // The list is rebuilt before the selected card is read below, so the first load works from
        // the card that the rebuilt list left selected.
        context->RebuildCarList();
        CarCustomizationUIManager* ui = context->UIManager();
        if (ui != nullptr && ui->CurrentSelectedCarCard()) ui->SetupInitialSelectedCar();
    }
    // The step waits for nobody: it ends within its own StartState, even without a context. The
    // car load started above may still be pending then.
    EndState();
}

// Choosing the car.

void CarCustomizationCarSelectionState::StartState() {
    CarCustomizationState::StartState();
    EliteUIPanel* panel = _scroller.get();
    CarCustomizationContext* context = CustomizationContext();
    // Without a panel or a context no handler is added, and only the base's entry work has been
    // done.
    if (panel == nullptr || context == nullptr) return;
    // Paired with the Remove calls in EndState and CleanUp; change the three together.
    context->OnCarLoaded().Add({this, &CarCustomizationCarSelectionState::OnCarLoaded});
    if (UI::Scrollers::ScrollItemController* list = context->GetScrollItemController())
        list->gameObject()->SetActive(true);
    panel->Show(false, true);
    const CarCustomizationUIManager* ui = context->UIManager();
    // Comes after the base StartState, which has already set the step buttons. With no card
    // selected the button goes off here, and OnCarLoaded turns it on once a car has been placed.
    EnableNextStepButton(ui != nullptr && ui->CurrentSelectedCarCard() != nullptr);
}

void CarCustomizationCarSelectionState::OnCarLoaded(CarCustomizationContext* /*context*/) {
    EnableNextStepButton(true);
}

void CarCustomizationCarSelectionState::EndState() {
    if (EliteUIPanel* panel = _scroller.get()) panel->HideImmediate(true);
    // The context is fetched before the base ends the state, and that same pointer is used
    // afterwards to remove the handler.
    CarCustomizationContext* context = CustomizationContext();
    MachineState::EndState();
    if (context != nullptr) context->OnCarLoaded().Remove({this, &CarCustomizationCarSelectionState::OnCarLoaded});
}

void CarCustomizationCarSelectionState::CleanUp() {
    // Covers a step that is cleaned up without passing through EndState; after a normal end this
    // is simply a second removal.
    if (CarCustomizationContext* context = CustomizationContext())
        context->OnCarLoaded().Remove({this, &CarCustomizationCarSelectionState::OnCarLoaded});
    CarCustomizationState::CleanUp();
}

void CarCustomizationCarSelectionState::DescribeFields(Engine::FieldTable<CarCustomizationCarSelectionState>& f) {
    f.Field("_scroller", &CarCustomizationCarSelectionState::_scroller);
}

// Decals.

CustomVehicleVisuals* CarCustomizationDecalSelectionState::Visuals() const {
    // Null until a car stands on the podium, since the UI manager hands out the look only while a
    // car is loaded.
    const CarCustomizationUIManager* ui = UIManager();
    return ui != nullptr ? ui->CustomVehicleVisuals() : nullptr;
}

void CarCustomizationDecalSelectionState::StartState() {
    CarCustomizationState::StartState();
    const CustomVehicleVisuals* visuals = Visuals();
    // A missing car counts like a car without decals of this kind: the step passes straight on.
    // GoToNextStep then hides a panel that this visit never showed and cleans up items that it
    // never initialised, so both calls have to cope with that.
    if (visuals == nullptr || !CarHasDecals(*visuals)) {
        GoToNextStep();
        return;
    }
    for (const auto& ref : _dataItems) {
        CustomCarDecalDataItem* item = ref.get();
        if (item == nullptr) continue;
        item->Initialize();
        item->OnTapped().Add({this, &CarCustomizationDecalSelectionState::OnDecalSelected});
    }
    if (EliteUIPanel* panel = Panel()) panel->Show(false, true);
}

void CarCustomizationDecalSelectionState::OnDecalSelected(CustomCarDecalDataItem* item) {
    // Both tests come before any change, so a tap with no car placed leaves the current choice as
    // it was.
    if (item == nullptr) return;
    CustomVehicleVisuals* visuals = Visuals();
    if (visuals == nullptr) return;
    // The old item is unselected before the new one is selected. Tapping the current item again
    // therefore unselects and reselects the same item, and it ends up selected.
    if (CustomCarDecalDataItem* current = _currentItem.get()) current->UnSelect();
    ApplyDecal(*visuals, *item);
    _currentItem = item;
    item->Select();
}

void CarCustomizationDecalSelectionState::CleanUpItems() {
    for (const auto& ref : _dataItems)
        if (CustomCarDecalDataItem* item = ref.get()) item->CleanUp();
}

// Going forward keeps the chosen decal on the car; compare GoToPreviousStep, which takes it off.
void CarCustomizationDecalSelectionState::GoToNextStep() {
    if (EliteUIPanel* panel = Panel()) panel->Hide(false, true);
    CleanUpItems();
    EndState();
}

void CarCustomizationDecalSelectionState::GoToPreviousStep() {
    if (EliteUIPanel* panel = Panel()) panel->Hide(false, true);
    // Reverts the car's texture before the step is left, so going back drops the decal. With no
    // car placed there is nothing to revert.
    if (CustomVehicleVisuals* visuals = Visuals()) RevertDecal(*visuals);
    CleanUpItems();
    CarCustomizationState::GoToPreviousStep();
}

void CarCustomizationDecalSelectionState::DescribeFields(Engine::FieldTable<CarCustomizationDecalSelectionState>& f) {
    f.Field("_dataItems", &CarCustomizationDecalSelectionState::_dataItems);
}

bool CarCustomizationSideDecalSelectionState::CarHasDecals(const CustomVehicleVisuals& visuals) const {
    // Missing vehicle data reads as "no decals", which makes StartState skip the step. A car with
    // HasSideDecals true and HasTopDecals false gets the side step and passes over the top one.
    return visuals.VehicleData() && visuals.VehicleData()->HasSideDecals;
}
void CarCustomizationSideDecalSelectionState::ApplyDecal(CustomVehicleVisuals& visuals, CustomCarDecalDataItem& item) {
    visuals.UpdateSideDecalTexture(item.DecalTexture());
}
// Touches the side texture alone, so a top decal is not changed by going back from the side step.
void CarCustomizationSideDecalSelectionState::RevertDecal(CustomVehicleVisuals& visuals) {
    visuals.RevertSideDecalTexture();
}
void CarCustomizationSideDecalSelectionState::DescribeFields(
    Engine::FieldTable<CarCustomizationSideDecalSelectionState>& f) {
    f.Field("_sideDecalPanel", &CarCustomizationSideDecalSelectionState::_sideDecalPanel);
}

// The same test as for the side step, but on the car's own flag for top decals.
bool CarCustomizationTopDecalSelectionState::CarHasDecals(const CustomVehicleVisuals& visuals) const {
    return visuals.VehicleData() && visuals.VehicleData()->HasTopDecals;
}
void CarCustomizationTopDecalSelectionState::ApplyDecal(CustomVehicleVisuals& visuals, CustomCarDecalDataItem& item) {
    visuals.UpdateTopDecalTexture(item.DecalTexture());
}
void CarCustomizationTopDecalSelectionState::RevertDecal(CustomVehicleVisuals& visuals) {
    visuals.RevertTopDecalTexture();
}
void CarCustomizationTopDecalSelectionState::DescribeFields(
    Engine::FieldTable<CarCustomizationTopDecalSelectionState>& f) {
    f.Field("_topDecalPanel", &CarCustomizationTopDecalSelectionState::_topDecalPanel);
}

// Saving.

void CarCustomizationSaveState::StartState() {
    CarCustomizationState::StartState();
    // Done before the camera tests below, so the button appears even when no snapshot camera or
    // anchor is set.
    if (UI::UIButton* button = _saveCarButton.get())
        if (!button->gameObject()->activeSelf()) button->gameObject()->SetActive(true);
    Engine::Camera* camera = _saveSnapshotCamera.get();
    Engine::Transform* anchor = GetCameraAnchor(IsMonsterTruck());
    if (camera == nullptr || anchor == nullptr) return;
    // The snapshot camera is placed at once, while the base's tween takes half a second to bring
    // the perspective camera to the same anchor. A save made during that tween is already framed
    // from the final position.
    camera->transform()->setPosition(anchor->position());
    camera->transform()->setEulerAngles(anchor->eulerAngles());
}

void CarCustomizationSaveState::EndState() {
    // Hidden before the base ends the state, so the button is off by the time another step can
    // start.
    if (UI::UIButton* button = _saveCarButton.get()) button->gameObject()->SetActive(false);
    MachineState::EndState();
}

void CarCustomizationSaveState::DescribeFields(Engine::FieldTable<CarCustomizationSaveState>& f) {
    f.Field("_saveCarButton", &CarCustomizationSaveState::_saveCarButton);
    f.Field("_saveSnapshotCamera", &CarCustomizationSaveState::_saveSnapshotCamera);
}

}  // namespace Tamsel::Racing
