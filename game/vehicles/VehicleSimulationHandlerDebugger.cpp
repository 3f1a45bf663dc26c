/*
 * Lists the debugger's settings in a field table, each as a name paired with a pointer to the
 * member, so one static call describes them without an instance. Being a member function, it can
 * name the private fields directly.
 */
#include "game/vehicles/VehicleSimulationHandlerDebugger.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void VehicleSimulationHandlerDebugger::DescribeFields(Engine::FieldTable<VehicleSimulationHandlerDebugger>& f) {
    f.Field("m_DebugEngineAccelerateNegative", &VehicleSimulationHandlerDebugger::m_DebugEngineAccelerateNegative);
    f.Field("m_DebugSetVehicleToGoingBackwards", &VehicleSimulationHandlerDebugger::m_DebugSetVehicleToGoingBackwards);
    f.Field("m_DrawTrackForwardBackwardPoints", &VehicleSimulationHandlerDebugger::m_DrawTrackForwardBackwardPoints);
    f.Field("m_TrackForwardPointDistance", &VehicleSimulationHandlerDebugger::m_TrackForwardPointDistance);
    f.Field("m_TrackBackwardPointDistance", &VehicleSimulationHandlerDebugger::m_TrackBackwardPointDistance);
}

}  // namespace Tamsel::Racing
