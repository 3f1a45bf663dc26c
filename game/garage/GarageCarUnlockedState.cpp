/*
 * Scrolls the garage to a newly unlocked car and reveals it when the scroll stops. StartState
 * hides the car, subscribes to the manager's stop event and starts the scroll; OnScrollStopped
 * unsubscribes and shows the car. While this scroll runs, the telemetry is told that it is
 * automatic. On a return from the showroom view the car is neither hidden nor revealed.
 */
#include "game/garage/GarageCarUnlockedState.h"

#include "game/garage/GarageContext.h"
#include "game/garage/GarageManager.h"
#include "game/garage/GarageScrollItemController.h"
#include "game/garage/GarageScrollTelemetry.h"
#include "game/garage/GarageVehicleAnchorAnimationHandler.h"
#include "game/garage/GarageVehicleTouchHandler.h"

namespace Tamsel::Racing {

void GarageCarUnlockedState::StartState() {
    GarageState::StartState();
    GarageContext* garage = CurrentContext();
    if (garage == nullptr || garage->NewVehicleId() == GameEnums::eVehicleID::NONE) {
        EndState();
        return;
    }
    // Kept in a member so that OnScrollStopped makes the same choice as StartState: a car that was
    // not hidden is not revealed.
    m_isBackFromCarShowroomView = garage->IsBackFromCarShowroomView();
    GarageScrollTelemetry::SetIsGarageAutoScrolling(true);
    GarageManager* manager = garage->GetGarageManager();
    GarageScrollItemController* scroller = garage->GetGarageScrollItemController();
    m_VehicleHandler = manager != nullptr ? manager->GetVehicleHandler(garage->NewVehicleId()) : nullptr;
    const int index = scroller != nullptr ? scroller->GetIndexFromVehicle(garage->NewVehicleId()) : -1;
    // An index other than -1 also proves that the scroller exists, so it is used below without a
    // check.
    if (index == -1 || manager == nullptr) {
        // A car no floor holds: nothing to scroll to, and the player's scrolls count again.
        GarageScrollTelemetry::SetIsGarageAutoScrolling(false);
        EndState();
        return;
    }
    if (!m_isBackFromCarShowroomView)
        if (GarageVehicleTouchHandler* slot = m_VehicleHandler.get())
            if (GarageVehicleAnchorAnimationHandler* animation = slot->AnimationHandler()) animation->HideVehicle();
    // Subscribed before the scroll begins, so that a stop raised during ScrollTo is heard too.
    manager->OnScrollStopped().Add(Tamsel::Delegate<void()>(this, &GarageCarUnlockedState::OnScrollStopped));
    m_Listening = true;
    scroller->ScrollTo(SCROLL_VELOCITY, scroller->GetScrollToIndex(index), true, false);
}

void GarageCarUnlockedState::OnScrollStopped() {
    // Unsubscribing first makes the reveal happen once; later scrolls by the player do not trigger
    // it.
    StopListening();
    if (!m_isBackFromCarShowroomView)
        if (GarageVehicleTouchHandler* slot = m_VehicleHandler.get())
            if (GarageVehicleAnchorAnimationHandler* animation = slot->AnimationHandler()) animation->ShowVehicle(true);
    GarageScrollTelemetry::SetIsGarageAutoScrolling(false);
}

void GarageCarUnlockedState::StopListening() {
    // Both OnScrollStopped and CleanUp come here, so the flag turns the second call into a no-op.
    if (!m_Listening) return;
    m_Listening = false;
    if (GarageContext* garage = CurrentContext())
        if (GarageManager* manager = garage->GetGarageManager())
            manager->OnScrollStopped().Remove(Tamsel::Delegate<void()>(this, &GarageCarUnlockedState::OnScrollStopped));
}

void GarageCarUnlockedState::CleanUp() {
    GarageState::CleanUp();
    StopListening();
}

}  // namespace Tamsel::Racing
