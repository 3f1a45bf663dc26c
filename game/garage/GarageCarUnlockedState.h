// CAR_UNLOCKED: the list scrolls to the new car (or the one the showroom
// handed back); a new car is hidden until the scroll stops and then bounces
// in. Ends at once without a car, and without scrolling for a car that no
// floor holds.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/garage/GarageState.h"

namespace Tamsel::Racing {

class GarageVehicleTouchHandler;

class GarageCarUnlockedState : public GarageState {
public:
    static constexpr float SCROLL_VELOCITY = 150.0f;

    GarageCarUnlockedState() : GarageState(eGarageStateID::CAR_UNLOCKED) {}
    void StartState() override;
    void CleanUp() override;
    void OnScrollStopped();

    static void DescribeFields(Engine::FieldTable<GarageCarUnlockedState>& /*f*/) {}

private:
    void StopListening();

    Engine::Ref<GarageVehicleTouchHandler> m_VehicleHandler;  // the car's slot
    bool m_isBackFromCarShowroomView = false;
    bool m_Listening = false;
};

}  // namespace Tamsel::Racing
