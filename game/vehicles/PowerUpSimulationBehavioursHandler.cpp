/*
 * Owns the behaviours of one car in the order they were added, at most one of each concrete type.
 * Each TryProcess call offers its data from the oldest to the newest and stops at the first that
 * returns true; with none present it returns false. Behaviours are initialised on entry and
 * cleaned up before they are destroyed.
 */
#include "game/vehicles/PowerUpSimulationBehavioursHandler.h"

#include <algorithm>

namespace Tamsel::Racing {

void PowerUpSimulationBehavioursHandler::CleanUp() {
    RemoveAllPowerUpSimulationBehaviours();
    m_VehicleComponent = nullptr;
}

bool PowerUpSimulationBehavioursHandler::TryAddPowerUpSimulationBehaviour(
    std::unique_ptr<PowerUpSimulationBehaviour> behaviour) {
    if (behaviour == nullptr) return false;
    const PowerUpSimulationBehaviour& added = *behaviour;
    // Taken from the object, not the pointer, so it is the concrete type. The match is exact: a
    // class and one derived from it can both be present.
    const std::type_index type(typeid(added));
    for (const auto& present : m_PowerUpSimulationBehaviours) {
        if (std::type_index(typeid(*present)) == type) return false;
    }
    // Passes on the car held at this moment, so the handler needs its car before behaviours are
    // added. A refused duplicate never gets here and is destroyed with the parameter.
    behaviour->Initialize(m_VehicleComponent);
    m_PowerUpSimulationBehaviours.push_back(std::move(behaviour));
    return true;
}

bool PowerUpSimulationBehavioursHandler::RemovePowerUpSimulationBehaviour(std::type_index type) {
    for (auto it = m_PowerUpSimulationBehaviours.rbegin(); it != m_PowerUpSimulationBehaviours.rend(); ++it) {
        if (std::type_index(typeid(**it)) != type) continue;
        (*it)->CleanUp();
        // The base of a reverse iterator lies one past its element, hence the step: for the last
        // of three, it.base() is the end and next(it).base() is index 2. Erasing invalidates the
        // iterator, so the loop must return here.
        m_PowerUpSimulationBehaviours.erase(std::next(it).base());
        return true;
    }
    return false;
}

void PowerUpSimulationBehavioursHandler::RemoveAllPowerUpSimulationBehaviours() {
    for (const auto& behaviour : m_PowerUpSimulationBehaviours) behaviour->CleanUp();
    m_PowerUpSimulationBehaviours.clear();
}

bool PowerUpSimulationBehavioursHandler::TryProcessSimulationPath(
    std::vector<VehicleSimulationDataPoint*>& simulationPath) {
    // A behaviour that returns false may still have altered the path, and the next one then sees
    // that change.
    return std::any_of(m_PowerUpSimulationBehaviours.begin(), m_PowerUpSimulationBehaviours.end(),
                       [&](const auto& behaviour) { return behaviour->ProcessSimulationPath(simulationPath); });
}

bool PowerUpSimulationBehavioursHandler::TryProcessSimulationTargetForwardDatas(
    std::vector<VehicleSimulationTargetForwardData>& targetForwardDatas,
    const std::vector<VehicleSimulationDataPoint*>& simulationPath) {
    return std::any_of(m_PowerUpSimulationBehaviours.begin(), m_PowerUpSimulationBehaviours.end(),
                       [&](const auto& behaviour) {
                           return behaviour->ProcessSimulationTargetForwardDatas(targetForwardDatas, simulationPath);
                       });
}

bool PowerUpSimulationBehavioursHandler::TryProcessSimulationStuntsDatas(
    std::vector<VehicleSimulationStuntsData>& stuntsDatas,
    const std::vector<VehicleSimulationDataPoint*>& simulationPath) {
    return std::any_of(
        m_PowerUpSimulationBehaviours.begin(), m_PowerUpSimulationBehaviours.end(),
        [&](const auto& behaviour) { return behaviour->ProcessSimulationStuntsDatas(stuntsDatas, simulationPath); });
}

}  // namespace Tamsel::Racing
