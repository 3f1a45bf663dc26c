// FTUX_SHOW_CAR: the garage's introduction on the first visit during the
// onboarding. The list sweeps past with touches off while the first line
// plays, then scrolls to the first car, which bounces in on its floor with
// the second line, and the game moves on to the challenge zone. After the
// introduction, with the onboarding's skip flag, it scrolls to the first
// car once with the skip line; it then ends.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/garage/GarageState.h"

namespace Tamsel::Racing {

class GarageFloorCarPlacement;

class GarageFtuxShowCarState : public GarageState {
public:
    static constexpr float SCROLL_VELOCITY = 150.0f;
    static constexpr float MOMENTUM_SCROLL_VELOCITY = 40.0f;
    static constexpr float SCROLL_TO_VELOCITY = 250.0f;
    static constexpr std::string_view INTRO_VOICE_OVER = "ONBOARDING_VANTORIA_INTRO_1";
    static constexpr std::string_view SHOW_CAR_VOICE_OVER = "ONBOARDING_VANTORIA_INTRO_4";
    static constexpr std::string_view SKIP_VOICE_OVER = "ONBOARDING_VANTORIA_INTRO_SKIP_SEQUENCE";
    static constexpr std::string_view CHALLENGE_ZONE_ACTION = "GO_TO_CHALLENGE_ZONE";

    float m_WaitTime = 3.5f;  // seconds the sweep lasts (its momentum follows)

    GarageFtuxShowCarState() : GarageState(eGarageStateID::FTUX_SHOW_CAR) {}

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CleanUp() override;

    /// Shows the floor's name, scrolls to the car's floor and pops the car up.
    void ShowVehicle(GameEnums::eVehicleID vehicleID, GarageFloorCarPlacement* floor);
    const ManualUpdateTimer& WaitTimer() const { return m_WaitTimer; }

    static void DescribeFields(Engine::FieldTable<GarageFtuxShowCarState>& f);

private:
    enum class ePhase { Sweep, ShowCar };
    void OnTimerDone();
    void PreShow();
    void PostShow();

    ManualUpdateTimer m_WaitTimer;
    ePhase m_Phase = ePhase::Sweep;
    std::vector<Engine::Ref<GarageFloorCarPlacement>> m_ftuxGarageFloorCarPlacements;  // prepared floors
};

}  // namespace Tamsel::Racing
