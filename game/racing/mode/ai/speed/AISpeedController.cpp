/*
 * Steers a car's speed through one number, the velocity offset of a modifier added to the car's
 * stats. SetTargetSpeed turns a distance gap into a rate of change and starts the timer;
 * UpdateSpeedController feeds that timer, whose callbacks add rate times elapsed time to the
 * offset and refresh the car's stats. Once CleanUp has dropped the modifier, new targets are
 * ignored.
 */
#include "game/racing/mode/ai/speed/AISpeedController.h"

#include <algorithm>

#include "engine/content/Instantiate.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Rallux::GameScene::AI::AIStateMachine::Speed {

using Racing::StatsModifiers;
using Racing::VehicleComponent;

AISpeedController::AISpeedController(VehicleComponent* vehicle, VehicleComponent* /*humanPlayer*/,
                                     const std::shared_ptr<StatsModifiers>& modifier, float maxAcceleration)
    : m_Vehicle(vehicle), m_MaxAcceleration(maxAcceleration) {
    // Both callbacks hold this object's address, so they must be cleared before it goes away;
    // CleanUp does that.
    m_SpeedChangeTimer.OnUpdate = [this] { UpdateSpeedChange(); };
    m_SpeedChangeTimer.OnDone = [this] { OnSpeedChangeComplete(); };
    m_StatsModifier = modifier ? Engine::Instantiate(modifier) : Engine::DataAsset::CreateInstance<StatsModifiers>();
    if (vehicle != nullptr) vehicle->GetVehicleStatsHandler().AddModifier(m_StatsModifier, false);
}

AISpeedController::~AISpeedController() { CleanUp(); }

bool AISpeedController::UpdateSpeedController(float deltaTime) {
    m_SpeedChangeTimer.UpdateTimer(deltaTime);
    return !m_SpeedChangeTimer.IsStarted();
}

void AISpeedController::SetTargetSpeed(float targetDistance, float evaluationTime, float minVelocity, float maxVelocity,
                                       float trackDistance) {
    if (!m_StatsModifier) return;
    const float gap = targetDistance - trackDistance;
    if (evaluationTime != 0.0f) {
        const float wanted = std::clamp(gap / evaluationTime, minVelocity, maxVelocity);
        // With a gap of 6, 2 seconds, bounds of -1 to 1 and an offset of 0, the wanted 3 becomes 1
        // and the rate 0.5 a second. The rate's own bound can leave a ramp short of its goal: a
        // wanted 4 in 1 second with a bound of 2 ends at 2.
        m_CurrentAcceleration =
            std::clamp((wanted - VelocityOffset()) / evaluationTime, -m_MaxAcceleration, m_MaxAcceleration);
        m_SpeedChangeTimer.Start(evaluationTime);
        return;
    }
    // This path avoids dividing by a time of 0; a gap of exactly 0 takes the maximum velocity.
    m_SpeedChangeTimer.Stop();
    m_CurrentAcceleration = 0.0f;
    AddToOffset((gap < 0.0f ? minVelocity : maxVelocity) - VelocityOffset());
}

void AISpeedController::CleanUp() {
    m_SpeedChangeTimer.OnUpdate = nullptr;
    m_SpeedChangeTimer.OnDone = nullptr;
    m_SpeedChangeTimer.Stop();
    // The destructor runs this again after an explicit call; the dropped modifier makes the second
    // pass skip the removal.
    if (m_StatsModifier) {
        if (VehicleComponent* car = m_Vehicle.get())
            car->GetVehicleStatsHandler().RemoveModifier(m_StatsModifier, true);
        m_StatsModifier.reset();
    }
    m_Vehicle = nullptr;
}

float AISpeedController::VelocityOffset() const {
    return m_StatsModifier ? m_StatsModifier->m_VelocityDifference : 0.0f;
}

void AISpeedController::UpdateSpeedChange() {
    AddToOffset(m_CurrentAcceleration * m_SpeedChangeTimer.CurrentDeltaTime());
}

void AISpeedController::OnSpeedChangeComplete() {
    // The last step counts only up to the ramp's end, so one ramp spans exactly its evaluation time.
    AddToOffset(m_CurrentAcceleration * (m_SpeedChangeTimer.CurrentDeltaTime() - m_SpeedChangeTimer.DoneTimeOver()));
}

void AISpeedController::AddToOffset(float delta) {
    if (!m_StatsModifier || delta == 0.0f) return;
    m_StatsModifier->m_VelocityDifference += delta;
    // A finished car's stats are locked to the finish's autopilot, which sets its own speed: the
    // pack's offset no longer reaches it.
    VehicleComponent* car = m_Vehicle.get();
    if (car != nullptr && !car->GetVehicleStatsHandler().AreModifiersLocked())
        car->GetVehicleStatsHandler().UpdateSimulatorStats();
}

}  // namespace Tamsel::Rallux::GameScene::AI::AIStateMachine::Speed
