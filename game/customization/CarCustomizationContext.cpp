/*
 * Drives the editor's step changes and the life of its scrolling car list. SetState hands the
 * change to the base machine and then moves the dots to the index of the state that is current.
 * The list has two halves, the scroll data reached through CarList and the containers held by the
 * scroll controller, and a rebuild goes in a fixed order: old containers out, data refreshed, data
 * initialized, new containers made. Scene references are looked up on use, and a missing one makes
 * its own step do nothing.
 */
#include "game/customization/CarCustomizationContext.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/scrolling/ScrollItemController.h"
#include "game/customization/CarCustomizationUIManager.h"
#include "game/customization/CarSelectionScrollData.h"
#include "game/customization/CustomVehicleVisuals.h"
#include "game/customization/StepsDots.h"

namespace Tamsel::Racing {

// The UI manager is initialized before the base machine, so it is ready for whatever the base does
// with the parameters.
void CarCustomizationContext::Initialize(const ParameterDictionary& parameters) {
    if (CarCustomizationUIManager* ui = _uiManager.get()) ui->Initialize();
    MachineContext::Initialize(parameters);
}

void CarCustomizationContext::SetState(MachineState* state) {
    MachineContext::SetState(state);
    // A step that moved straight on has had its follower's dots set already.
    if (state == nullptr || CurrentState() != state) return;
    StepsDots* dots = _stepsDots.get();
    if (dots == nullptr) return;
    const auto& states = States();
    for (std::size_t i = 0; i < states.size(); ++i) {
        const MachineState* candidate = states[i].get();
        // States are matched by id, and the first match gives the dot: a state found at index 2
        // sets step 2. If none matches, the dots stay where they were.
        if (candidate != nullptr && candidate->StateID() == state->StateID()) {
            dots->SetCurrentStep(static_cast<int>(i));
            return;
        }
    }
}

void CarCustomizationContext::OnFocusGain() {
    if (Flow::FlowManager::IsInstanceNull()) return;
    // Focus regained from any other view leaves the editor open.
    if (Flow::FlowManager::Instance()->LastActiveViewKey() != SAVE_POPUP_VIEW) return;
    if (CarCustomizationUIManager* ui = _uiManager.get()) ui->OnBackButtonFired();
}

CarCustomization::Vehicle::CustomVehicleVisuals* CarCustomizationContext::CustomVehicleVisuals() const {
    const CarCustomizationUIManager* ui = _uiManager.get();
    return ui != nullptr ? ui->CustomVehicleVisuals() : nullptr;
}

CarSelectionScrollData* CarCustomizationContext::CarList() const {
    UI::Scrollers::ScrollItemController* controller = _scrollItemController.get();
    // Null also when the controller holds scroll data of another type, so callers check the
    // result.
    return controller != nullptr ? dynamic_cast<CarSelectionScrollData*>(controller->GetScrollData()) : nullptr;
}

void CarCustomizationContext::ResetItemContainers() {
    UI::Scrollers::ScrollItemController* controller = _scrollItemController.get();
    if (controller == nullptr) return;
    for (auto& ref : controller->ItemContainers) {
        Engine::GameObject* container = ref.get();
        if (container == nullptr) continue;
        // The entries' displayed objects are borrowed: they go back to their entries first.
        for (int i = container->transform()->childCount() - 1; i >= 0; --i) {
            Engine::Transform* child = container->transform()->GetChild(i);
            for (int j = child->childCount() - 1; j >= 0; --j) {
                Engine::Transform* grandchild = child->GetChild(j);
                grandchild->SetParent(nullptr, false);
                Engine::Object::Destroy(grandchild->gameObject());
            }
            child->SetParent(nullptr, false);
            Engine::Object::Destroy(child->gameObject());
        }
        Engine::Object::Destroy(container);
    }
    // The destroyed containers must not stay listed, as the controller would otherwise keep
    // references to them.
    controller->ItemContainers.clear();
}

void CarCustomizationContext::ResetScroller() {
    ResetItemContainers();
    if (CarSelectionScrollData* list = CarList()) list->RefreshMapScrollDataItems();
}

void CarCustomizationContext::RebuildCarList() {
    ResetScroller();
    if (CarSelectionScrollData* list = CarList()) {
        // Filling the entries comes after the reset and before Initialization, which is the one
        // step InitializeCarScrollerData leaves out.
        list->PopulateMapScrollDataItems();
        list->Initialization(true);
    }
    RebuildContainers();
}

void CarCustomizationContext::RebuildContainers() {
    UI::Scrollers::ScrollItemController* controller = _scrollItemController.get();
    if (controller == nullptr) return;
    controller->Initialize(true);
    // The new containers laid out from the first entry, each showing its card.
    controller->InitContainers(0, false);
}

void CarCustomizationContext::InitializeCarScrollerData() {
    ResetItemContainers();
    if (CarSelectionScrollData* list = CarList()) {
        list->RefreshMapScrollDataItems();
        list->Initialization(true);
    }
    RebuildContainers();
}

void CarCustomizationContext::ScrollToInitialSelectedCar() {
    UI::Scrollers::ScrollItemController* controller = _scrollItemController.get();
    const CarSelectionScrollData* list = CarList();
    if (controller == nullptr || list == nullptr) return;
    const int overrideIndex = list->OverrideSelectedCarScrollerIndex();
    // A negative override means none is set, and index 0 is a valid override.
    const int index = overrideIndex >= 0 ? overrideIndex : list->InitialSelectedCarScrollerIndex();
    const int count = static_cast<int>(list->ComponentList.size());
    // The list is placed three entries past the target so that ScrollTo has a distance to travel.
    // With 10 entries and index 8 the start is (8 + 3) % 10 = 1. An empty list skips the
    // remainder, which would divide by zero.
    controller->SnapToItem(count > 0 ? (index + 3) % count : index + 3);
    controller->ScrollTo(controller->ScrollVelocity(), index, true, true);
    // A card the list cannot bring to its centre (among the first of a list
    // that does not loop) would stay out of sight after the snap: the list
    // rests where it shows the card instead.
    if (!controller->IsScrolling() && count > 0)
        controller->SnapToItem(std::max(0, index - controller->ItemContainerCount() / 2));
}

// The UI manager is disposed while the machine is still up, and the load handlers are dropped
// before the base cleans up, so none outlives this editor session.
void CarCustomizationContext::Cleanup() {
    if (CarCustomizationUIManager* ui = _uiManager.get()) ui->Dispose();
    _onCarLoaded.Clear();
    MachineContext::Cleanup();
}

void CarCustomizationContext::DescribeFields(Engine::FieldTable<CarCustomizationContext>& f) {
    using C = CarCustomizationContext;
    f.Field("_uiManager", &C::_uiManager);
    f.Field("_stepsDots", &C::_stepsDots);
    f.Field("_scrollItemController", &C::_scrollItemController);
    f.Field("_perspectiveCamera", &C::_perspectiveCamera);
}

}  // namespace Tamsel::Racing
