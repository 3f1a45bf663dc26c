// The developer's settings for a car's simulation, set on the car in the
// editor and held by its simulation controller as its Debugger: the engine
// pushing backwards, the car put on a backwards run, and the track points
// ahead of and behind the car that the gizmos mark. Nothing acts on them in
// the headless game; the gizmo hooks draw nothing.
#pragma once

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class VehicleComponent;
class VehicleSimulationPath;

class VehicleSimulationHandlerDebugger : public Engine::Behaviour {
public:
    bool DebugEngineAccelerationNegative() const { return m_DebugEngineAccelerateNegative; }
    bool DebugSetVehicleToGoingBackwards() const { return m_DebugSetVehicleToGoingBackwards; }
    bool DrawTrackForwardBackwardPoints() const { return m_DrawTrackForwardBackwardPoints; }
    float TrackForwardPointDistance() const { return m_TrackForwardPointDistance; }
    float TrackBackwardPointDistance() const { return m_TrackBackwardPointDistance; }

    static bool CanDraw() { return false; }
    void DrawTrackBasedGizmos(const VehicleComponent* vehicle) const { (void)vehicle; }
    void DrawSimulationBasedGizmos(const VehicleSimulationPath* simulationPath) const { (void)simulationPath; }

    static void DescribeFields(Engine::FieldTable<VehicleSimulationHandlerDebugger>& fields);

private:
    bool m_DebugEngineAccelerateNegative = false;
    bool m_DebugSetVehicleToGoingBackwards = false;
    bool m_DrawTrackForwardBackwardPoints = true;
    float m_TrackForwardPointDistance = 1.0f;
    float m_TrackBackwardPointDistance = 1.0f;
};

}  // namespace Tamsel::Racing
