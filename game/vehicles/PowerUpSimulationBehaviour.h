// The extension point through which a power-up may change a flight before
// it is flown: its path, its orientation schedule or its stunt schedule. A
// behaviour that handles the data returns true and no later one sees it.
#pragma once

#include <string>
#include <vector>

#include "game/vehicles/VehicleSimulationDataPoint.h"

namespace Tamsel::Racing {

class VehicleComponent;
class VehicleSimulationTargetForwardData;
class VehicleSimulationStuntsData;

class PowerUpSimulationBehaviour {
public:
    virtual ~PowerUpSimulationBehaviour() = default;

    virtual void CleanUp() { m_VehicleComponent = nullptr; }
    virtual void Initialize(VehicleComponent* vehicleComponent) { m_VehicleComponent = vehicleComponent; }
    virtual bool ProcessSimulationPath(std::vector<VehicleSimulationDataPoint*>& simulationPath) = 0;
    virtual bool ProcessSimulationTargetForwardDatas(
        std::vector<VehicleSimulationTargetForwardData>& targetForwardDatas,
        const std::vector<VehicleSimulationDataPoint*>& simulationPath) = 0;
    virtual bool ProcessSimulationStuntsDatas(std::vector<VehicleSimulationStuntsData>& stuntsDatas,
                                              const std::vector<VehicleSimulationDataPoint*>& simulationPath) = 0;

    std::string m_ClassName;

protected:
    VehicleComponent* m_VehicleComponent = nullptr;
};

}  // namespace Tamsel::Racing
