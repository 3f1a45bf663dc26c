/*
 * Sends snowballs down a stretch of track while cars are on it. Trigger and
 * OnEndTrackAttachedEventTriggered keep the set of cars inside and start or stop the countdown,
 * and ManualUpdate runs that countdown and then rolls the balls. The base class owns the spawned
 * copies, while m_Balls lists the ones to roll. Stopping the timer leaves balls already on their
 * way rolling.
 */
#include "game/tracks/hazards/AvalancheSpawnObjectTrackAttachedComponent.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/tracks/vehicle/VehicleBase.h"
#include "game/grid/GridObject.h"

namespace Tamsel::Rallux {

void AvalancheSpawnObjectTrackAttachedComponent::SetGridObject(Racing::GridObject* gridObject) {
    _gridObject = gridObject;
}

void AvalancheSpawnObjectTrackAttachedComponent::Init(HazardEvent* trackAttachedEvent) {
    BaseSpawnObjectTrackAttachedComponent::Init(trackAttachedEvent);
    StopTimer();
}

void AvalancheSpawnObjectTrackAttachedComponent::Trigger(VehicleBase* vehicleBase) {
    BaseSpawnObjectTrackAttachedComponent::Trigger(vehicleBase);
    if (!TrackHazardsEnter(m_VehiclesOnPath, vehicleBase) || vehicleBase == nullptr) return;
    // The first car into an empty stretch always sends a ball, held back or not.
    m_TimerRunning = true;
    // The countdown starts full because a ball goes out right now: with an interval of 5 seconds
    // and no hold, balls leave at 0, 5 and 10 seconds.
    m_TimeToNextSpawn = _spawnInterval;
    SendAvalanche();
}

void AvalancheSpawnObjectTrackAttachedComponent::OnEndTrackAttachedEventTriggered(HazardEvent* trackAttachedEvent,
                                                                                  VehicleBase* vehicleBase) {
    BaseSpawnObjectTrackAttachedComponent::OnEndTrackAttachedEventTriggered(trackAttachedEvent, vehicleBase);
    if (TrackHazardsLeave(m_VehiclesOnPath, vehicleBase)) StopTimer();
}

std::size_t AvalancheSpawnObjectTrackAttachedComponent::VehiclesOnPath() {
    return TrackHazardsLiveCount(m_VehiclesOnPath);
}

void AvalancheSpawnObjectTrackAttachedComponent::ManualUpdate(float deltaTime) {
    if (m_TimerRunning && VehiclesOnPath() == 0) StopTimer();  // the cars inside are gone
    // An interval of zero or less turns the repeats off, leaving just the ball sent by the first
    // car.
    if (m_TimerRunning && _spawnInterval > 0.0f) {
        m_TimeToNextSpawn -= deltaTime;
        if (m_TimeToNextSpawn <= 0.0f) OnIntervalComplete();
    }
    std::erase_if(m_Balls, [](const Engine::Ref<AvalancheBall>& ball) { return !ball || !ball->IsMoving(); });
    // Rolling may end a ball (and so change the list): roll a snapshot.
    const std::vector<Engine::Ref<AvalancheBall>> rolling = m_Balls;
    for (const auto& ball : rolling)
        if (ball) ball->Roll(deltaTime);
}

void AvalancheSpawnObjectTrackAttachedComponent::OnIntervalComplete() {
    // The interval restarts even when the ball is held back, so lifting the hold does not send one
    // at once: held at 5 and 10 seconds and released at 12, the next ball leaves at 15. Any
    // overshoot past zero is dropped, so one update sends at most one ball from the timer.
    m_TimeToNextSpawn = _spawnInterval;
    if (_canSpawn) SendAvalanche();
}

void AvalancheSpawnObjectTrackAttachedComponent::SendAvalanche() {
    AvalancheBall* ball = SpawnObject<AvalancheBall>();
    // Null means that no copy was made or that the copy has no AvalancheBall; such a copy still
    // waits in the base's list for CleanAll.
    if (ball == nullptr) return;
    ball->Launch(_gridObject.get(), false);
    m_Balls.emplace_back(ball);
}

void AvalancheSpawnObjectTrackAttachedComponent::Reset() {
    BaseSpawnObjectTrackAttachedComponent::Reset();
    m_Balls.clear();
    StopTimer();
    // With the set emptied, the next car to enter counts as the first again.
    m_VehiclesOnPath.clear();
}

void AvalancheSpawnObjectTrackAttachedComponent::DescribeFields(
    Engine::FieldTable<AvalancheSpawnObjectTrackAttachedComponent>& f) {
    f.Field("_gridObject", &AvalancheSpawnObjectTrackAttachedComponent::_gridObject);
    f.Field("_spawnInterval", &AvalancheSpawnObjectTrackAttachedComponent::_spawnInterval);
}

}  // namespace Tamsel::Rallux
