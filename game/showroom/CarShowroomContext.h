// The showroom's state machine (INIT, IDLE, STATS and an optional
// camera-mode state, linked in the scene). It takes the car to show from
// the flow's "SelectedVehicleDefinition" and hands the same definition back
// when the showroom closes; it owns the showroom's sound player.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/states/MachineContext.h"

namespace Tamsel::Racing {

namespace Audio {
class CarShowroomSFXPlayer;
}

class CarShowroomUIManager;
class FTUXController;
class VehicleDefinition;

class CarShowroomContext : public MachineContext {
public:
    static constexpr std::string_view SELECTED_VEHICLE_DEFINITION = "SelectedVehicleDefinition";

    CarShowroomContext();
    ~CarShowroomContext() override;

    Engine::Ref<CarShowroomUIManager> m_CarShowroomUIManager;  // set in the scene

    /// Takes the onboarding controller and the definition (null when the
    /// parameter is missing or holds no definition), starts the sound player,
    /// then initialises every state. The view starts the machine.
    void Initialize(const ParameterDictionary& parameters = NoParameters()) override;
    /// The base clean-up, then the sound player's and the UI manager's.
    void Cleanup() override;

    CarShowroomUIManager* GetCarShowroomUIManager() const { return m_CarShowroomUIManager.get(); }
    const std::shared_ptr<VehicleDefinition>& SelectedVehicleDefinition() const { return m_SelectedVehicleDefinition; }
    FTUXController* FtuxController() const { return m_FtuxController; }

    static void DescribeFields(Engine::FieldTable<CarShowroomContext>& f);

private:
    std::shared_ptr<VehicleDefinition> m_SelectedVehicleDefinition;
    FTUXController* m_FtuxController = nullptr;  // the racing services' onboarding
    std::unique_ptr<Audio::CarShowroomSFXPlayer> m_CarShowroomSFXPlayer;
};

}  // namespace Tamsel::Racing
