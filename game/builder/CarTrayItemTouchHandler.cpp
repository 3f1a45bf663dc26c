/*
 * Keeps the tray's selection equal to the cars on the grid, from both directions. A tap selects
 * the item, loads the vehicle asset and spawns it at the start piece, or deselects the item and
 * destroys its vehicle. Cars that come or go by other means reach the same SetSelected and
 * SetDeselected through the spawn, populate, visual-loaded and unregistration callbacks, with the
 * flags for voice-over or destruction chosen to suit. The order of m_SelectedTrayItems is the
 * order of selection, which is what makes its front the oldest car.
 */
#include "game/builder/CarTrayItemTouchHandler.h"

#include <algorithm>
#include <string>

#include "framework/core/logging/Detamsel.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/VOController.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/GridTrayItemContainerVisual.h"
#include "game/builder/TrayItem.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleUnregisteredGameEvent.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/files/GridLoader.h"
#include "game/grid/files/IGridStage.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kLogTag = "CarTrayItemTouchHandler";

}  // namespace

CarTrayItemTouchHandler::CarTrayItemTouchHandler() {
    Utilities::GameEventDispatcher::AddEventHandler<VehicleUnregisteredGameEvent>(
        {this, &CarTrayItemTouchHandler::OnVehicleUnregistered});
    m_Subscribed = true;
}

CarTrayItemTouchHandler::~CarTrayItemTouchHandler() { CleanUp(); }

void CarTrayItemTouchHandler::SpawnAtStart(const Assets::AssetHandlePtr& handle) {
    auto* loader = RacingServices::Get<Grids::GridLoader>();
    if (loader == nullptr || handle == nullptr) return;
    // The car joins the scene's register, which lends it its state machine and initialises it.
    loader->SpawnVehicleAtStart(handle, [](GridObject* car) {
        auto* vehicles = RacingServices::Get<VehicleManager>();
        auto* vehicle = car->gameObject()->GetComponent<VehicleComponent>();
        // Without a vehicle manager or a vehicle component the car cannot be registered, so the
        // stage initialises it as an ordinary grid object instead.
        if (vehicles != nullptr && vehicle != nullptr)
            vehicles->RegisterVehicle(car, vehicle, false);
        else if (Grids::IGridStage* stage = RacingServices::Get<Grids::IGridStage>())
            stage->InitializeStageGridObject(car, true);
    });
}

// The lookup uses item id and skin together, so the same car in another skin does not count as
// this item's vehicle.
bool CarTrayItemTouchHandler::HasVehicle(const TrayItem* trayItem) {
    const auto* vehicles = RacingServices::Get<VehicleManager>();
    return trayItem != nullptr && vehicles != nullptr &&
           vehicles->GetVehicle(trayItem->ItemId(), trayItem->SkinID()) != nullptr;
}

void CarTrayItemTouchHandler::AddTrayItem(TrayItem* trayItem) {
    if (trayItem == nullptr) return;
    // An item added twice would get its callbacks twice, so a known one is left alone.
    if (std::any_of(m_TrayItems.begin(), m_TrayItems.end(), [&](const auto& ref) { return ref.get() == trayItem; }))
        return;
    m_TrayItems.emplace_back(trayItem);
    trayItem->OnTrayContainerVisualLoaded.Add({this, &CarTrayItemTouchHandler::OnTrayVisualElementsLoaded});
    trayItem->OnVisualLoadedCallback.Add({this, &CarTrayItemTouchHandler::OnTrayVisualElementsLoaded});
}

// Leaves the selection untouched: an item removed from the tray while its car is selected still
// counts towards the limit.
void CarTrayItemTouchHandler::RemoveTrayItem(TrayItem* trayItem) {
    if (trayItem == nullptr) return;
    std::erase_if(m_TrayItems, [&](const auto& ref) { return ref.get() == trayItem; });
    trayItem->OnTrayContainerVisualLoaded.Remove({this, &CarTrayItemTouchHandler::OnTrayVisualElementsLoaded});
    trayItem->OnVisualLoadedCallback.Remove({this, &CarTrayItemTouchHandler::OnTrayVisualElementsLoaded});
}

bool CarTrayItemTouchHandler::IsSelected(const TrayItem* trayItem) const {
    return trayItem != nullptr && std::any_of(m_SelectedTrayItems.begin(), m_SelectedTrayItems.end(),
                                              [&](const auto& ref) { return ref.get() == trayItem; });
}

std::vector<TrayItem*> CarTrayItemTouchHandler::SelectedTrayItems() const {
    std::vector<TrayItem*> selected;
    for (const auto& ref : m_SelectedTrayItems)
        if (TrayItem* item = ref.get()) selected.push_back(item);
    return selected;
}

void CarTrayItemTouchHandler::OnTapped(TrayItem* trayItem) {
    if (trayItem == nullptr) return;
    if (IsSelected(trayItem)) {
        SetDeselected(trayItem, true);
        return;
    }
    // Selects before loading, so a full grid gives up its oldest car before the new one is
    // requested, and a second tap during the load already finds the item selected.
    OverridePreviousSelected(trayItem, true);
    if (auto* loader = RacingServices::Get<Grids::GridLoader>())
        loader->LoadVehicle(
            trayItem->ItemId(), [](const Assets::AssetHandlePtr& handle) { SpawnAtStart(handle); }, true);
    if (auto* camera = RacingServices::Get<BuilderModeCameraController>())
        if (DynamicCameraHandler* framing = camera->GetDynamicCameraHandler())
            if (const auto* objects = RacingServices::Get<GridObjectManager>())
                if (const GridObject* start = objects->GetStartPiece())
                    framing->SetCameraTargetPosition(start->transform()->position());
    Audio::BuilderModeAudioEvents::TriggerEvent(Audio::BuilderModeAudioEvents::eEventType::CAR_TO_LAUNCH);
}

// Makes room, then selects. With five items selected, 5 > 5 is false and the sixth simply joins;
// with six, 6 > 5 holds, the front one leaves and the new one brings the count back to six.
void CarTrayItemTouchHandler::OverridePreviousSelected(TrayItem* trayItem, bool deletePreviousSelected) {
    // Entries whose item is gone are dropped first. They would inflate the count, and one at the
    // front would be handed to SetDeselected as null, which removes nothing.
    std::erase_if(m_SelectedTrayItems, [](const auto& ref) { return ref.get() == nullptr; });
    if (static_cast<int>(m_SelectedTrayItems.size()) > MAX_SELECTED_CARS_BEFORE_OVERRIDE)
        SetDeselected(m_SelectedTrayItems.front().get(), deletePreviousSelected);
    SetSelected(trayItem, true);
}

void CarTrayItemTouchHandler::SetSelected(TrayItem* trayItem, bool playVO) {
    if (trayItem == nullptr) return;
    if (!IsSelected(trayItem)) m_SelectedTrayItems.emplace_back(trayItem);
    // Told even when the item was selected already, because the container visual may have loaded
    // after the selection was made and has to catch up.
    if (GridTrayItemContainerVisual* visual = trayItem->ContainerVisual()) visual->OnItemSelected();
    if (playVO) PlayCarNameVoiceOver(trayItem->ItemId());
}

void CarTrayItemTouchHandler::PlayCarNameVoiceOver(std::string_view carId) {
    const auto* progression = RacingServices::Get<VehicleProgressionManager>();
    const std::shared_ptr<VehicleDefinition> car =
        progression != nullptr ? progression->GetVehicleDefinition(carId) : nullptr;
    const std::string voiceOver = car != nullptr ? car->RewardNameVoiceOver() : std::string();
    // Leaves before the idle timer is touched, so a car with nothing to say does not delay it.
    if (voiceOver.empty()) return;
    if (auto* builder = GameSceneContextWrapperService::SceneContextAs<BuilderModeContext>()) builder->DelayIdleTimer();
    VOController::PlayVoiceOver(voiceOver, {}, VOController::DEFAULT_TIMER_DELAY);
}

void CarTrayItemTouchHandler::SetDeselected(TrayItem* trayItem, bool destroyVehicle) {
    if (trayItem == nullptr) return;
    // Erased before the vehicle is destroyed, so an unregistration raised by DestroyVehicle no
    // longer finds this item and does not deselect it a second time.
    std::erase_if(m_SelectedTrayItems, [&](const auto& ref) { return ref.get() == trayItem; });
    if (destroyVehicle)
        if (auto* vehicles = RacingServices::Get<VehicleManager>())
            vehicles->DestroyVehicle(trayItem->ItemId(), trayItem->SkinID(), true);
    if (GridTrayItemContainerVisual* visual = trayItem->ContainerVisual()) visual->OnItemDeselected();
}

// For a car that is already being spawned elsewhere: it only updates the selection and loads
// nothing. If the limit is reached, the oldest item is deselected without its vehicle being
// destroyed here.
void CarTrayItemTouchHandler::OnTrayItemSpawned(TrayItem* trayItem) {
    if (!IsSelected(trayItem)) OverridePreviousSelected(trayItem, false);
}

// Rebuilds the selection from the vehicles that exist. It passes false both times: no names are
// spoken for cars that were there before, and an item without a vehicle has nothing to destroy.
void CarTrayItemTouchHandler::OnTrayPopulated() {
    const auto items = m_TrayItems;
    for (const auto& ref : items) {
        TrayItem* item = ref.get();
        if (item == nullptr) continue;
        if (HasVehicle(item))
            SetSelected(item, false);
        else
            SetDeselected(item, false);
    }
}

// Only ever selects. A visual that loads for an item without a vehicle leaves the selection as it
// is, since that car may still be loading after a tap.
void CarTrayItemTouchHandler::OnTrayVisualElementsLoaded(TrayItem* trayItem) {
    if (HasVehicle(trayItem)) SetSelected(trayItem, false);
}

void CarTrayItemTouchHandler::OnVehicleUnregistered(VehicleUnregisteredGameEvent& gameEvent) {
    const VehicleComponent* vehicle = gameEvent.m_VehicleComponent;
    if (vehicle == nullptr || vehicle->GetVehicleDefinition() == nullptr) {
        Debugging::Detamsel::LogError(kLogTag,
                                      "[CarTrayItemTouchHandler] Error: Vehicle unregistered with null references");
        return;
    }
    const std::string id = vehicle->GetVehicleDefinition()->ID();
    // SelectedTrayItems returns a separate vector, which is needed because SetDeselected erases
    // from m_SelectedTrayItems during the loop. The false keeps it from destroying a vehicle that
    // is already leaving.
    for (TrayItem* item : SelectedTrayItems())
        if (item->ItemId() == id) SetDeselected(item, false);
}

void CarTrayItemTouchHandler::CleanUp() {
    // RemoveTrayItem erases from m_TrayItems, so the loop has to run over a copy.
    const auto items = m_TrayItems;
    for (const auto& ref : items) RemoveTrayItem(ref.get());
    m_TrayItems.clear();
    m_SelectedTrayItems.clear();
    // The destructor calls CleanUp again after an explicit one; the flag limits the unsubscription
    // to the first call.
    if (!m_Subscribed) return;
    m_Subscribed = false;
    Utilities::GameEventDispatcher::RemoveEventHandler<VehicleUnregisteredGameEvent>(
        {this, &CarTrayItemTouchHandler::OnVehicleUnregistered});
}

}  // namespace Tamsel::Racing
