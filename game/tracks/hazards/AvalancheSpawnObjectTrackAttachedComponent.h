// The avalanche: the first car onto the piece sets a snowball rolling at
// once, then another follows every few seconds while cars stay on it, unless
// a car is in the safe stretch that holds the avalanche back. It rolls its
// balls with the stage's time and clears them when the piece is reset.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/tracks/hazards/AvalancheBall.h"
#include "game/tracks/hazards/BaseSpawnObjectTrackAttachedComponent.h"
#include "game/tracks/hazards/HazardSupport.h"

namespace Tamsel::Racing {
class GridObject;
}  // namespace Tamsel::Racing

namespace Tamsel::Rallux {

/// The avalanche stretch: the first car in sends a ball at once, then one
/// every interval while cars are inside and nothing holds the avalanche back.
/// The cars inside are kept as a set, so an exit without an entry (a car
/// attached mid-stretch) or a car that is gone cannot leave the timer stuck.
class AvalancheSpawnObjectTrackAttachedComponent : public BaseSpawnObjectTrackAttachedComponent {
public:
    void Init(HazardEvent* trackAttachedEvent) override;
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(HazardEvent* trackAttachedEvent, VehicleBase* vehicleBase) override;
    /// Every ball gone, the timer stopped, nobody inside.
    void Reset() override;
    /// Advances the interval and rolls the balls by `deltaTime` seconds of the stage.
    void ManualUpdate(float deltaTime);
    void SendAvalanche();
    void OnIntervalComplete();

    bool CanSpawn() const { return _canSpawn; }
    void SetCanSpawn(bool value) { _canSpawn = value; }
    bool IsTimerRunning() const { return m_TimerRunning; }
    std::size_t VehiclesOnPath();
    void SetGridObject(Racing::GridObject* gridObject);
    void SetSpawnInterval(float seconds) { _spawnInterval = seconds; }

    static void DescribeFields(Engine::FieldTable<AvalancheSpawnObjectTrackAttachedComponent>& f);

private:
    void StopTimer() { m_TimerRunning = false; }

    Engine::Ref<Racing::GridObject> _gridObject;
    float _spawnInterval = 5.0f;  // seconds between balls
    bool _canSpawn = true;
    bool m_TimerRunning = false;
    float m_TimeToNextSpawn = 0.0f;
    std::vector<Engine::Ref<HazardVehicle>> m_VehiclesOnPath;
    std::vector<Engine::Ref<AvalancheBall>> m_Balls;
};

}  // namespace Tamsel::Rallux
