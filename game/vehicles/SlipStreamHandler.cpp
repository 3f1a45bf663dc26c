/*
 * Runs a small state machine of two timers, advanced once per call of the update. While a car
 * ahead passes the distance test the charge timer runs; its callback starts the boost timer, and
 * that timer's callback puts the normal maximum speed back. The boost is checked before the
 * distance test, so a running boost no longer needs a car ahead. Initialize has to come first,
 * since it sets the car and both callbacks; without a car the update only stops the charge.
 */
#include "game/vehicles/SlipStreamHandler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/VehicleNormalRacingState.h"
#include "game/vehicles/VehicleState.h"

namespace Tamsel::Racing {

namespace {

/// The normal-racing state and the states made from it: the zipper and the rocket boost are
/// speed boosts too, so a car that takes a zipper or fires a rocket keeps its slipstream.
constexpr std::array kSlipStreamStates = {
    eVehicleStateID::NORMAL_RACING,    eVehicleStateID::ENDLESS_NORMAL_RACING,
    eVehicleStateID::SPEED_BOOST,      eVehicleStateID::TRICK_BOOST,
    eVehicleStateID::END_DRIFT_BOOST,  eVehicleStateID::RACE_START_BOOST,
    eVehicleStateID::ENDLESS_BOOST,    eVehicleStateID::ZIPPER_BOOST,
    eVehicleStateID::ROCKET_BOOST,     eVehicleStateID::TEMP_INVINCIBLE,
    eVehicleStateID::SPIN_OUT,         eVehicleStateID::COLLISION_SPIN_OUT,
    eVehicleStateID::COLLISION_WOBBLE, eVehicleStateID::WRONG_WAY,
};

}  // namespace

void SlipStreamHandler::DescribeFields(Engine::FieldTable<SlipStreamHandler>& f) {
    f.Field("m_ChargeDuration", &SlipStreamHandler::m_ChargeDuration);
    f.Field("m_BoostDuration", &SlipStreamHandler::m_BoostDuration);
    f.Field("m_BoostVelocityMultiplier", &SlipStreamHandler::m_BoostVelocityMultiplier);
    f.Field("m_TrackWidth", &SlipStreamHandler::m_TrackWidth);
    f.Field("m_TrackDistance", &SlipStreamHandler::m_TrackDistance);
}

// Both callbacks capture this object by raw pointer, so it must stay in place until CleanUp clears
// them.
void SlipStreamHandler::Initialize(VehicleComponent* vehicle) {
    m_Vehicle = vehicle;
    m_VehicleManager = RacingServices::Get<VehicleManager>();
    m_ChargeTimer.OnDone = [this] { OnCharged(); };
    m_BoostTimer.OnDone = [this] { OnBoostExpired(); };
}

// The callbacks are cleared before the timers stop, so from here on neither timer can reach the
// car through them.
void SlipStreamHandler::CleanUp() {
    m_ChargeTimer.OnDone = nullptr;
    m_BoostTimer.OnDone = nullptr;
    m_ChargeTimer.Stop();
    m_BoostTimer.Stop();
    m_Vehicle = nullptr;
    m_VehicleManager = nullptr;
}

bool SlipStreamHandler::CanSlipStream(const VehicleState* state) {
    if (state == nullptr) return false;
    // The cast accepts this class and whatever derives from it, whatever its ID; the list catches
    // states that are recognised by ID alone.
    if (dynamic_cast<const VehicleNormalRacingState*>(state) != nullptr) return true;
    return std::find(kSlipStreamStates.begin(), kSlipStreamStates.end(), state->VehicleStateID()) !=
           kSlipStreamStates.end();
}

bool SlipStreamHandler::IsSlipStreaming() const {
    TRVehicleBase* follower = m_Vehicle != nullptr ? m_Vehicle->VehicleBase() : nullptr;
    if (follower == nullptr || m_VehicleManager == nullptr) return false;
    // A car within the track distance is nearer than that distance plus the road's width (two
    // half-widths aside at most), so the far ones skip the walk along the road.
    const Grid* grid = RacingServices::Get<Grid>();
    // Without a grid the width counts as 10, so the default distance of 5 gives a reach of 15: a
    // car 16 units away is skipped, as 256 is more than 225.
    const float reach = m_TrackDistance + (grid != nullptr ? grid->ReferenceTileSize().x : 10.0f);
    const Engine::Vector3 position = follower->transform()->position();
    for (const Engine::Ref<VehicleComponent>& other : m_VehicleManager->Vehicles()) {
        if (!other || other.get() == m_Vehicle) continue;
        TRVehicleBase* otherFollower = other->VehicleBase();
        if (otherFollower == nullptr ||
            (otherFollower->transform()->position() - position).sqrMagnitude() > reach * reach)
            continue;
        float trackDistance = 0.0f;
        float widthDistance = 0.0f;
        // The distance must be above zero, which rules out cars level or behind. With the defaults
        // a car 4 units ahead and 0.1 aside counts; one 6 ahead or 0.2 aside does not.
        if (follower->GetTrackDistances(otherFollower, trackDistance, widthDistance) && trackDistance > 0.0f &&
            trackDistance <= m_TrackDistance && std::abs(widthDistance) <= m_TrackWidth)
            return true;
    }
    return false;
}

void SlipStreamHandler::UpdateSlipStream(float deltaTime) {
    // A follower exists only when m_Vehicle is set, so passing this test is what lets the rest of
    // the update use m_Vehicle unchecked.
    const TRVehicleBase* follower = m_Vehicle != nullptr ? m_Vehicle->VehicleBase() : nullptr;
    const bool mayStream = follower != nullptr && follower->CurrentTrackPath() != nullptr &&
                           m_Vehicle->GetVehicleContext() &&
                           CanSlipStream(m_Vehicle->GetVehicleContext()->CurrentVehicleState());
    if (!mayStream) {
        m_ChargeTimer.Stop();
        if (IsBoosting()) EndBoost();
        return;
    }
    if (IsBoosting()) {
        // The boosted speed is written before the timer advances, so when the boost runs out in
        // this call the normal speed is the last one set. The other way round, the raised speed
        // would outlast the boost.
        UpdateVehicleSimulation();
        m_BoostTimer.UpdateTimer(deltaTime);
        return;
    }
    if (!IsSlipStreaming()) {
        // The flag limits the stopping work to the first frame without a car ahead. It starts out
        // true, so that work also runs once if the very first check finds none.
        if (!m_WasSlipStreaming) return;
        m_WasSlipStreaming = false;
        m_ChargeTimer.Stop();
        m_Vehicle->GetVehicleParticleSystemHandler().StopParticles(GameEnums::eVFXType::SLIP_STREAM, false);
        return;
    }
    m_WasSlipStreaming = true;
    // Also reached after a boost has run out with a car still ahead, so charging begins again from
    // the full duration.
    if (!IsCharging()) {
        m_ChargeTimer.Start(m_ChargeDuration);
        m_Vehicle->GetVehicleParticleSystemHandler().PlayParticles(GameEnums::eVFXType::SLIP_STREAM,
                                                                   Engine::Color::white, m_ChargeDuration);
    } else {
        m_ChargeTimer.UpdateTimer(deltaTime);
    }
}

void SlipStreamHandler::OnCharged() {
    if (m_Vehicle != nullptr) {
        m_BoostTimer.Start(m_BoostDuration);
        // The update's boost branch is first reached on the next call, so the raised speed is
        // applied here for the current frame.
        UpdateVehicleSimulation();
    }
    m_OnSlipStreamCharged.Invoke();
}

// Reads the maximum from the stats at this moment instead of a value saved at the start, so a
// change during the boost is kept.
void SlipStreamHandler::OnBoostExpired() {
    if (m_Vehicle == nullptr) return;
    m_Vehicle->GetVehicleSimulationController().SetMaxVelocity(m_Vehicle->GetVehicleStatsHandler().GetMaxVelocity());
}

void SlipStreamHandler::EndBoost() {
    OnBoostExpired();
    m_BoostTimer.Stop();
}

// Multiplies the stats' maximum, not the current one, so calling it every frame does not compound:
// 50 at 1.4 stays 70. The caller must make sure m_Vehicle is set.
void SlipStreamHandler::UpdateVehicleSimulation() {
    VehicleStatsHandler& stats = m_Vehicle->GetVehicleStatsHandler();
    VehicleSimulationController& simulation = m_Vehicle->GetVehicleSimulationController();
    simulation.SetEngineAcceleration(stats.GetMaxAcceleration(), true);
    simulation.SetMaxVelocity(stats.GetMaxVelocity() * m_BoostVelocityMultiplier);
}

}  // namespace Tamsel::Racing
