// Where a car's flight lands (IOffGroundLandingArea): the scene's tile size
// and grid plane, the landing moved onto the last piece of the race when
// the flight would cross the finish line's vortex trigger (the start piece
// on a looping track), and the landing snapped onto the nearest lane
// surface of the piece under it.
#pragma once

#include <string>
#include <vector>

#include "game/driving/FlightSurroundings.h"
#include "game/driving/OffGroundSimulationPathGenerator.h"

namespace Tamsel::Racing {

class GridHandler;
class VehicleComponent;

class OffGroundLandingArea final : public IOffGroundLandingArea {
public:
    /// The scene's grid handler and the flying car (either may be null).
    void Initialize(const GridHandler* gridHandler, const VehicleComponent* vehicle);
    void CleanUp();
    void SetCar(const sFlightCar& car) { m_Car = car; }

    float TileSize() const override;
    float GridHeight() const override;
    Engine::Vector3 GetAdjustedFinalPosition(Engine::Vector3 initial, Engine::Vector3 final) const override;
    std::optional<Engine::Vector3> TrySetPositionOnTrack(Engine::Vector3 final, float radius) const override;

private:
    const GridHandler* m_GridHandler = nullptr;
    const VehicleComponent* m_Vehicle = nullptr;
    sFlightCar m_Car;
    mutable std::vector<const std::string*> m_TempPathIDs;
};

}  // namespace Tamsel::Racing
