/*
 * Connects one player's buttons, card list and scroller, and raises events for the screen. A sort
 * destroys the scroll containers, has the list refilled and then asks the scroller for new
 * containers. The first scroll runs in two stages: ScrollToInitialSelectedCar starts it and
 * registers as an observer, and OnNotify lines the card up with the anchor when the scroll ends,
 * then stops observing. The car-loaded event comes the other way, from the UI manager once the car
 * stands on the podium. Cleanup takes back the listeners that Initialize added and clears the
 * events.
 */
#include "game/cars/CarSelectionContext.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/scrolling/ItemContainer.h"
#include "framework/flow_ui/scrolling/ScrollEnums.h"
#include "framework/flow_ui/scrolling/behaviours/ScrollBehaviour.h"
#include "game/audio/VOController.h"
#include "game/cars/CarCardScrollData.h"
#include "game/cars/CarSelectionScrollItemController.h"
#include "game/cars/CarSelectionUIManager.h"
#include "game/cars/EdgeButton.h"

namespace Tamsel::Racing {

namespace {

using UI::Scrollers::ScrollItemNotifyState;

/// Destroys a node and everything under it, leaving its parent first.
void DetachAndDestroy(Engine::Transform* node) {
    if (node == nullptr) return;
    // Counts down because each SetParent(nullptr) takes an entry out of the child list. With three
    // children it visits 2, 1, 0; counting up would skip the one that slides into the freed index.
    for (int i = node->childCount() - 1; i >= 0; --i) {
        Engine::Transform* child = node->GetChild(i);
        for (int j = child->childCount() - 1; j >= 0; --j) {
            Engine::Transform* grandChild = child->GetChild(j);
            grandChild->SetParent(nullptr, false);
            Engine::Object::Destroy(grandChild->gameObject());
        }
        child->SetParent(nullptr, false);
        Engine::Object::Destroy(child->gameObject());
    }
    node->SetParent(nullptr, false);
    Engine::Object::Destroy(node->gameObject());
}

}  // namespace

// The UI manager is set up before its buttons are used here. The back button ends up with two
// listeners: the manager's own, which triggers the flow action, and this one, which only raises
// BackButtonPressed.
void CarSelectionContext::Initialize(const ParameterDictionary& parameters) {
    FlowMachineContext::Initialize(parameters);
    CarSelectionUIManager* ui = m_CarSelectionUIManager.get();
    if (ui) ui->Initialize(m_IsMultiplayer);
    if (ui == nullptr) return;
    for (const auto& button : ui->SortByEdgeButtons())
        if (button) button->EdgeTypeButtonFired().Add({this, &CarSelectionContext::OnSortByEdge});
    if (UI::UIButton* race = ui->RaceButton())
        race->ButtonFiredResponse.Add({this, &CarSelectionContext::TriggerRaceButtonFired});
    if (UI::UIButton* back = ui->BackButton())
        back->ButtonFiredResponse.Add({this, &CarSelectionContext::OnBackButtonConnection});
}

void CarSelectionContext::OnSortByEdge(Vehicles::eVehicleEdgeType edgeType, bool selectRandomSortedResult) {
    SortByEdge(edgeType, selectRandomSortedResult);
}

void CarSelectionContext::OnBackButtonConnection() { m_BackButtonPressed.Invoke(); }

// The order matters: the old containers go before the items they show are refreshed, and new ones
// are built from index 0 only after the list is populated. Without a list the method stops after
// the resets, so the scroller stays empty.
void CarSelectionContext::SortByEdge(Vehicles::eVehicleEdgeType edgeType, bool selectRandomSortedResult) {
    ResetItemContainers();
    ResetScrollDataItems();
    CarSelectionUIManager* ui = m_CarSelectionUIManager.get();
    CarCardScrollData* list = ui ? ui->CurrentScrollData() : nullptr;
    if (list == nullptr) return;
    list->PopulateMapScrollDataItems(edgeType, selectRandomSortedResult);
    list->Initialization(true);
    if (RXN::CarSelectionScrollItemController* scroller = m_ScrollItemController.get())
        scroller->InitContainers(0, false);
}

void CarSelectionContext::ResetItemContainers() {
    RXN::CarSelectionScrollItemController* scroller = m_ScrollItemController.get();
    if (scroller == nullptr) return;
    // Empty references are skipped, and the array is cleared before the scroller is reset so that
    // it keeps no entry for a destroyed node.
    for (auto& container : scroller->ItemContainers)
        if (Engine::GameObject* node = container.get()) DetachAndDestroy(node->transform());
    scroller->ItemContainers.clear();
    scroller->ResetScrollController();
}

void CarSelectionContext::ResetScrollDataItems() {
    CarSelectionUIManager* ui = m_CarSelectionUIManager.get();
    if (CarCardScrollData* list = ui ? ui->CurrentScrollData() : nullptr) list->RefreshMapScrollDataItems();
}

void CarSelectionContext::ResetScroller() {
    if (RXN::CarSelectionScrollItemController* scroller = m_ScrollItemController.get())
        scroller->ResetScrollController();
}

void CarSelectionContext::ScrollToInitialSelectedCar() {
    CarSelectionUIManager* ui = m_CarSelectionUIManager.get();
    CarCardScrollData* list = ui ? ui->CurrentScrollData() : nullptr;
    RXN::CarSelectionScrollItemController* scroller = m_ScrollItemController.get();
    if (list == nullptr || scroller == nullptr) return;
    const int overrideIndex = list->OverrideSelectedCarScrollerIndex();
    // An override of 0 or more wins; a negative one means there is none and the list's initial
    // index is used.
    const int index = overrideIndex >= 0 ? overrideIndex : list->InitialSelectedCarScrollerIndex();
    const int count = static_cast<int>(list->ScrollItemList().size());
    // The snap lands a few cards past the target so that a short scroll remains to be seen. With
    // 10 cards and index 8 it snaps to (8 + 3) % 10 = 1 and then scrolls to 8. An empty list skips
    // the modulo, which would divide by zero.
    const int snapIndex =
        count > 0 ? (index + INITIAL_SCROLL_TO_OFFSET_INDEX) % count : index + INITIAL_SCROLL_TO_OFFSET_INDEX;
    scroller->SnapToItem(snapIndex);
    scroller->ScrollTo(scroller->ScrollVelocity(), index, true, true);
    // The flag keeps a second call from registering again while the first scroll is still being
    // observed. Without an anchor there is nothing to align to, so no observer is needed.
    if (_halfScrollAnchor && scroller->IsScrollable() && !m_ObservingScroller) {
        scroller->RegisterObserver(this);
        m_ObservingScroller = true;
    }
}

void CarSelectionContext::OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) {
    // The pointer form of any_cast gives null for another argument type instead of throwing, so
    // unrelated notifications are ignored and the observation goes on.
    const auto* state = std::any_cast<ScrollItemNotifyState>(&args);
    if (state == nullptr || *state != ScrollItemNotifyState::ScrollFinished) return;
    RXN::CarSelectionScrollItemController* scroller = m_ScrollItemController.get();
    // Observation ends before the checks below, so it is over even when the card can't be aligned,
    // and a later ScrollToInitialSelectedCar can register again.
    if (subject != nullptr) subject->UnregisterObserver(this);
    m_ObservingScroller = false;
    Engine::Transform* anchor = _halfScrollAnchor.get();
    CarSelectionUIManager* ui = m_CarSelectionUIManager.get();
    CarCardScrollData* list = ui ? ui->CurrentScrollData() : nullptr;
    if (scroller == nullptr || anchor == nullptr || list == nullptr) return;
    const int container = scroller->GetItemContainerIndex(list->InitialSelectedCarScrollerIndex());
    // The index is used on two arrays, so it has to fit both the offsets and the containers.
    if (container < 0 || container >= static_cast<int>(scroller->ScrollItemContainersOffset.size()) ||
        container >= scroller->ItemContainerCount())
        return;
    Engine::GameObject* node = scroller->ItemContainers[static_cast<std::size_t>(container)].get();
    if (node == nullptr) return;
    const Engine::Vector3 anchorPosition = anchor->position();
    const Engine::Vector3 offset = scroller->ScrollItemContainersOffset[static_cast<std::size_t>(container)];
    const Engine::Vector3 position = node->transform()->position();
    // The distance still missing on the scroll axis, with the other axes left at 0. Horizontally,
    // an anchor at x 5, an offset of 1 and a container at 2 give 5 - 1 - 2 = 2.
    Engine::Vector3 delta;
    if (scroller->IsVertical)
        delta = {0.0f, anchorPosition.y - offset.y - position.y, 0.0f};
    else
        delta = {anchorPosition.x - offset.x - position.x, 0.0f, 0.0f};
    auto* behaviour = scroller->CurrentScrollBehaviour();
    if (behaviour == nullptr) return;
    // The sign reads differently per axis: a vertical delta of 0 or more moves upwards, while a
    // horizontal one must be negative to do so. The horizontal 2 above therefore goes to
    // MoveDownwards.
    const bool upwards = scroller->IsVertical ? delta.y >= 0.0f : delta.x < 0.0f;
    if (upwards)
        behaviour->MoveUpwards(delta);
    else
        behaviour->MoveDownwards(delta);
    behaviour->ResetScrollState();
}

// The hint and the voice-over are stopped first, so listeners that leave the screen on this event
// don't leave them running.
void CarSelectionContext::TriggerRaceButtonFired() {
    if (CarSelectionUIManager* ui = m_CarSelectionUIManager.get()) ui->StopRaceButtonCallToActionSequence();
    VOController::StopCurrentVoiceOver();
    m_RaceButtonPressed.Invoke();
}

void CarSelectionContext::TriggerBackButtonAction() {
    if (CarSelectionUIManager* ui = m_CarSelectionUIManager.get()) ui->TriggerBackButtonAction();
}

// Called by the UI manager once the car is placed. The context passes itself so that a listener
// serving both players can tell whose car it is.
void CarSelectionContext::TriggerCarLoadedAction() { m_CarLoaded.Invoke(this); }

void CarSelectionContext::TriggerAICarLoadedAction() { m_AICarLoaded.Invoke(this); }

// Listeners are removed with the same object and method pairs that Initialize added, while the
// manager can still hand out its buttons. The observer is taken off here only if the first scroll
// never reported its end.
void CarSelectionContext::Cleanup() {
    FlowMachineContext::Cleanup();
    CarSelectionUIManager* ui = m_CarSelectionUIManager.get();
    if (ui != nullptr) {
        for (const auto& button : ui->SortByEdgeButtons())
            if (button) button->EdgeTypeButtonFired().Remove({this, &CarSelectionContext::OnSortByEdge});
        if (UI::UIButton* race = ui->RaceButton())
            race->ButtonFiredResponse.Remove({this, &CarSelectionContext::TriggerRaceButtonFired});
        if (UI::UIButton* back = ui->BackButton())
            back->ButtonFiredResponse.Remove({this, &CarSelectionContext::OnBackButtonConnection});
        ui->CleanUp();
    }
    if (m_ObservingScroller) {
        if (RXN::CarSelectionScrollItemController* scroller = m_ScrollItemController.get())
            scroller->UnregisterObserver(this);
        m_ObservingScroller = false;
    }
    m_CarLoaded.Clear();
    m_AICarLoaded.Clear();
    m_RaceButtonPressed.Clear();
    m_BackButtonPressed.Clear();
}

// Lists just the references and the player id that the scene sets. The multiplayer and observing
// flags are run-time state and are left out.
void CarSelectionContext::DescribeFields(Engine::FieldTable<CarSelectionContext>& f) {
    f.Field("_halfScrollAnchor", &CarSelectionContext::_halfScrollAnchor);
    f.Field("m_PlayerId", &CarSelectionContext::m_PlayerId);
    f.Field("m_CarSelectionUIManager", &CarSelectionContext::m_CarSelectionUIManager);
    f.Field("m_ScrollItemController", &CarSelectionContext::m_ScrollItemController);
    f.Field("m_OtherCarSelectionContext", &CarSelectionContext::m_OtherCarSelectionContext);
}

}  // namespace Tamsel::Racing
