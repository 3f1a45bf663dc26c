/*
 * Lists the shared physics tuning values in a field table, each under its member's name.
 */
#include "game/vehicles/SimulationProperties.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

// A new tuning value needs an entry here besides its member, with name and pointer matched by
// hand. The change event holds no tuning and is left out.
void SimulationProperties::DescribeFields(Engine::FieldTable<SimulationProperties>& fields) {
    fields.Field("m_MaxTrackSlopeAcceleration", &SimulationProperties::m_MaxTrackSlopeAcceleration);
    fields.Field("m_MaxSlopeAccelerationNormalBasedMultiplier",
                 &SimulationProperties::m_MaxSlopeAccelerationNormalBasedMultiplier);
    fields.Field("m_TrackFriction", &SimulationProperties::m_TrackFriction);
    fields.Field("m_EngineDeceleration", &SimulationProperties::m_EngineDeceleration);
    fields.Field("m_AirGravity", &SimulationProperties::m_AirGravity);
}

}  // namespace Tamsel::Racing
