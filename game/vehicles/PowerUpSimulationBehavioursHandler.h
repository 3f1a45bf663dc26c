// The car's power-up simulation behaviours, at most one of each kind,
// offered a flight's data in order until one handles it. No power-up has a
// behaviour yet, so the list stays empty and flights are left as they are.
#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "game/vehicles/PowerUpSimulationBehaviour.h"

namespace Tamsel::Racing {

class VehicleComponent;

class PowerUpSimulationBehavioursHandler {
public:
    explicit PowerUpSimulationBehavioursHandler(VehicleComponent* vehicleComponent = nullptr)
        : m_VehicleComponent(vehicleComponent) {}
    ~PowerUpSimulationBehavioursHandler() { RemoveAllPowerUpSimulationBehaviours(); }
    PowerUpSimulationBehavioursHandler(const PowerUpSimulationBehavioursHandler&) = delete;
    PowerUpSimulationBehavioursHandler& operator=(const PowerUpSimulationBehavioursHandler&) = delete;

    /// Removes every behaviour and forgets the car.
    void CleanUp();

    /// Initialises and appends the behaviour; false (and the behaviour dropped) when one of its kind is there.
    bool TryAddPowerUpSimulationBehaviour(std::unique_ptr<PowerUpSimulationBehaviour> behaviour);
    /// Cleans up and removes the last behaviour of that kind; false when there is none.
    bool RemovePowerUpSimulationBehaviour(std::type_index type);
    template <typename T>
    bool RemovePowerUpSimulationBehaviour() {
        return RemovePowerUpSimulationBehaviour(std::type_index(typeid(T)));
    }
    void RemoveAllPowerUpSimulationBehaviours();
    int Count() const { return static_cast<int>(m_PowerUpSimulationBehaviours.size()); }

    bool TryProcessSimulationPath(std::vector<VehicleSimulationDataPoint*>& simulationPath);
    bool TryProcessSimulationTargetForwardDatas(std::vector<VehicleSimulationTargetForwardData>& targetForwardDatas,
                                                const std::vector<VehicleSimulationDataPoint*>& simulationPath);
    bool TryProcessSimulationStuntsDatas(std::vector<VehicleSimulationStuntsData>& stuntsDatas,
                                         const std::vector<VehicleSimulationDataPoint*>& simulationPath);

private:
    VehicleComponent* m_VehicleComponent = nullptr;
    std::vector<std::unique_ptr<PowerUpSimulationBehaviour>> m_PowerUpSimulationBehaviours;
};

}  // namespace Tamsel::Racing
