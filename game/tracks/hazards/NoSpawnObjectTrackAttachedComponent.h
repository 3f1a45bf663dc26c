// The avalanche's safe stretch: while any car is inside it, the avalanche
// sends no more snowballs on its interval.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/tracks/hazards/AvalancheSpawnObjectTrackAttachedComponent.h"
#include "game/tracks/hazards/HazardSupport.h"

namespace Tamsel::Rallux {

/// A stretch where no interval ball is sent while a car is inside it.
class NoSpawnObjectTrackAttachedComponent : public HazardEventComponent {
public:
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(HazardEvent* trackAttachedEvent, VehicleBase* vehicleBase) override;
    void Reset() override;

    void SetAvalancheSpawn(AvalancheSpawnObjectTrackAttachedComponent* spawn) { _avalancheSpawn = spawn; }
    std::size_t VehiclesOnPath();

    static void DescribeFields(Engine::FieldTable<NoSpawnObjectTrackAttachedComponent>& f);

private:
    void Refresh();

    Engine::Ref<AvalancheSpawnObjectTrackAttachedComponent> _avalancheSpawn;
    std::vector<Engine::Ref<HazardVehicle>> m_VehiclesOnPath;
};

}  // namespace Tamsel::Rallux
