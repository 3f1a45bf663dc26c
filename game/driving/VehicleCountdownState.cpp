/*
 * Turns taps into a launch ratio while the car waits, and shows that ratio on the start piece's
 * lever. Two tap counts run side by side: the player's is raised by TryAccelerate and read on a
 * straight scale, the computer car's is set by a repeating timer and read on a flattening curve.
 * UpdateState wears both down at the same rate. StartState resets the counts and finds the lever
 * before anything moves it, and LeaveCountdown stops the timer and lets the lever go.
 */
#include "game/driving/VehicleCountdownState.h"

#include <algorithm>

#include "engine/Random.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IRaceCountdown.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/framework/stage/IRacePlayerEvaluation.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/tracks/racestart/RaceStartTrackPieceComponent.h"
#include "game/tracks/racestart/RaceStartVisualsHandler.h"
#include "game/vehicles/VehicleAnimationController.h"
#include "game/vehicles/VehicleBodyControllers.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleSimulationController.h"

namespace Tamsel::Racing {

namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Any missing link from the grid objects to the start piece gives null, and MoveLever then does
// nothing.
RaceStartVisualsHandler* StartPieceVisuals() {
    const auto* gridObjects = RacingServices::Get<GridObjectManager>();
    GridObject* startPiece = gridObjects != nullptr ? gridObjects->GetStartPiece() : nullptr;
    auto* start = startPiece != nullptr ? startPiece->GetGridObjectComponent<RaceStartTrackPieceComponent>() : nullptr;
    return start != nullptr ? start->VisualsHandler() : nullptr;
}

}  // namespace

// 3.5 taps give 0.5; from 7 taps on the result stays at 1.
float VehicleCountdownState::LinearRatio(float taps) { return Clamp01(taps / MAX_ACCELERATION_TAP_COUNT); }

// Unlike LinearRatio this is not clamped: 5 taps give 0.85, and large counts approach 1.7, so
// callers limit it themselves.
float VehicleCountdownState::DiminishingRatio(float taps) { return taps * 17.0f / (taps + 5.0f) * 0.1f; }

// Solves DiminishingRatio for the taps: 0.85 gives 42.5 / 8.5 = 5. The ratio has to stay below
// 1.7, where the divisor reaches zero.
float VehicleCountdownState::TapsForRatio(float ratio) { return 50.0f * ratio / (17.0f - 10.0f * ratio); }

// Halfway, at 3.5 taps, the loss is 3 per second; above 7 taps it stays at 5 because LinearRatio
// is clamped.
float VehicleCountdownState::DecayRate(float taps) {
    return MIN_ACCELERATION_TAP_COUNT_DECREASING_RATE +
           (MAX_ACCELERATION_TAP_COUNT_DECREASING_RATE - MIN_ACCELERATION_TAP_COUNT_DECREASING_RATE) *
               LinearRatio(taps);
}

bool VehicleCountdownState::IsHuman() const {
    const VehicleContext* context = CurrentVehicleContext();
    return context != nullptr && context->Vehicle() != nullptr && context->Vehicle()->IsHuman();
}

bool VehicleCountdownState::IsInRace() const {
    const VehicleContext* context = CurrentVehicleContext();
    return context != nullptr && context->Vehicle() != nullptr && context->Vehicle()->IsInRaceMode();
}

void VehicleCountdownState::Initialize(MachineContext* context) {
    VehicleState::Initialize(context);
    m_AICrankTimer.SetIsHandlingPauseManager(true);
}

void VehicleCountdownState::UpdateSimulationController() {
    const VehicleContext* context = CurrentVehicleContext();
    if (VehicleSimulationController* simulation =
            context != nullptr ? context->GetVehicleSimulationController() : nullptr)
        simulation->SetMaxVelocity(0.0f);
}

void VehicleCountdownState::StartState() {
    VehicleState::StartState();
    const GameSceneContext* scene = GameSceneContextWrapperService::SceneContext();
    const IRaceModeQueries* race = scene != nullptr ? scene->RaceModeQueries() : nullptr;
    m_IsPuzzleRace = race != nullptr && race->IsFromPuzzleMode();
    m_CurrentAccelerationTapCount = 0.0f;
    m_LastUpdatedTapCount = 0.0f;
    m_RaceStartVisualHandler = StartPieceVisuals();
    // With both counts just set to zero this publishes a ratio of 0 but does not touch the lever,
    // since the capped count equals the last one.
    UpdatePowerUpController();
    m_AICrankTimer.OnDone = [this] { OnCrankTimerCompleted(); };
    if (IsHuman() || !IsInRace()) return;
    m_AITargetLaunchRatio = Engine::Random::Range(AI_INITIAL_BOOST_RANGE.x, AI_INITIAL_BOOST_RANGE.y);
    m_AICurrentLaunchRatio = 0.0f;
    m_AICurrentTapCount = 0.0f;
    // A computer car launches with its target, wherever its lever stands. This has to come after
    // UpdatePowerUpController, which has just written 0 here.
    m_LaunchBoostRatio = m_AITargetLaunchRatio;
    // Called directly to make the first crank, which also starts the timer for the next one.
    OnCrankTimerCompleted();
}

void VehicleCountdownState::TryAccelerate() {
    const VehicleContext* context = CurrentVehicleContext();
    if (context == nullptr) return;
    // Tested before the tap is added, so a tap at exactly 7 still sounds and one above 7 is
    // silent.
    if (m_CurrentAccelerationTapCount <= MAX_ACCELERATION_TAP_COUNT)
        Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::LAUNCH_TAP,
                                                      context->Vehicle());
    // The count is not capped. Surplus taps hold the lever full for a while: 9 taps lose 5 a
    // second and need 0.4 seconds to fall back to 7.
    m_CurrentAccelerationTapCount += 1.0f;
    UpdatePowerUpController();
    if (VehicleAnimationController* animations = context->GetVehicleAnimationController())
        animations->OnInitialBoostTap(CurrentBoostRatio());
}

void VehicleCountdownState::UpdatePowerUpController() {
    const VehicleContext* context = CurrentVehicleContext();
    const VehicleComponent* vehicle = context != nullptr ? context->Vehicle() : nullptr;
    const float ratio = CurrentBoostRatio();
    if (IsHuman()) {
        // The evaluation receives the plain lever ratio, not the one reduced for the onboarding
        // below.
        if (IRacePlayerEvaluation* evaluation = RacePlayerEvaluation(GameSceneContextWrapperService::SceneContext()))
            evaluation->SetInitialBoostPercentage(vehicle->PlayerID(), ratio);
    }
    const IFtuxProgress* ftux = RacingServices::Get<IFtuxProgress>();
    // Without a progress service the onboarding counts as done. Before that, a ratio of 0.6
    // becomes a launch ratio of 0.198.
    const bool challengeOnboarded = ftux == nullptr || ftux->IsChallengeFTUXCompleted();
    m_LaunchBoostRatio = challengeOnboarded ? ratio : ratio * FTUX_BOOST_RATIO_MULTIPLIER;
    const float capped = std::min(m_CurrentAccelerationTapCount, MAX_ACCELERATION_TAP_COUNT);
    // Skips lever and wheels while nothing visible changes: 8 and 9 taps both cap to 7. The launch
    // ratio is already stored above, so it is current either way.
    if (capped == m_LastUpdatedTapCount) return;
    m_LastUpdatedTapCount = capped;
    MoveLever(ratio);
    if (VehicleAnimationController* animations = vehicle->GetVehicleAnimationController())
        if (VehicleWheelsController* wheels = animations->GetVehicleWheelsController())
            wheels->UpdateWheelRotation(ratio * MAX_VEHICLE_WHEEL_SPEED, false);
}

void VehicleCountdownState::UpdateState(float deltaTime) {
    VehicleState::UpdateState(deltaTime);
    // Returning here also keeps the crank timer from advancing.
    if (m_IsPuzzleRace) return;
    if (IsHuman()) {
        // The rate is taken from the count before the step: 3.5 taps after 0.1 seconds become 3.2.
        // The floor at zero stops a long frame from making the count negative.
        m_CurrentAccelerationTapCount =
            std::max(0.0f, m_CurrentAccelerationTapCount - deltaTime * DecayRate(m_CurrentAccelerationTapCount));
        UpdatePowerUpController();
        return;
    }
    m_AICurrentTapCount = std::max(0.0f, m_AICurrentTapCount - deltaTime * DecayRate(m_AICurrentTapCount));
    // Shows the decayed count first; if the timer then fires, OnCrankTimerCompleted sets a new
    // count and moves the lever again.
    SimulateAICrank();
    m_AICrankTimer.UpdateTimer(deltaTime);
}

// Outside puzzle races the curve is the inverse of TapsForRatio, so the taps set by a crank come
// back as the ratio it aimed for.
void VehicleCountdownState::SimulateAICrank() {
    // The diminishing lever passes 1 above 50/7 taps; the lever ends at full.
    m_AICurrentLaunchRatio =
        Clamp01(m_IsPuzzleRace ? LinearRatio(m_AICurrentTapCount) : DiminishingRatio(m_AICurrentTapCount));
    MoveLever(m_AICurrentLaunchRatio);
}

// Places the computer car's lever where it should be when the next crank is due. Without a
// countdown both times stay 0, the taps drop to 0 and the timer is not started again.
void VehicleCountdownState::OnCrankTimerCompleted() {
    float elapsed = 0.0f;
    float duration = 0.0f;
    if (const IRaceCountdown* countdown = RaceCountdown(GameSceneContextWrapperService::SceneContext())) {
        elapsed = countdown->CountdownElapsedTime();
        duration = countdown->CountdownDuration();
    }
    // Cut to the time left; it turns negative once the countdown has overrun, hence the floors at
    // zero below.
    const float interval = std::min(AI_CRANK_INTERVAL.GetRandomValue(), duration - elapsed);
    if (duration > 0.0f) {
        // The aim grows with the countdown: a target of 0.8, 1.3 of 3 seconds gone and an interval
        // of 0.2 give 0.8 * 1.5 / 3 = 0.4.
        const float target = m_AITargetLaunchRatio * (elapsed + std::max(interval, 0.0f)) / duration;
        const float taps = TapsForRatio(std::min(target, 1.0f));
        // Adds roughly what will decay before the next crank: 0.4 needs about 1.54 taps, which
        // lose 1.88 a second, so the count becomes about 1.91.
        m_AICurrentTapCount = taps + std::max(interval, 0.0f) * DecayRate(taps);
    } else {
        m_AICurrentTapCount = 0.0f;
    }
    SimulateAICrank();
    // Once the countdown has (almost) run out there is no time left for another crank.
    if (interval >= MIN_AI_CRANK_INTERVAL) m_AICrankTimer.Start(interval);
}

void VehicleCountdownState::MoveLever(float ratio) {
    const VehicleContext* context = CurrentVehicleContext();
    if (m_RaceStartVisualHandler == nullptr || context == nullptr || context->Vehicle() == nullptr) return;
    // The callback looks up the countdown and reads the tap count when it runs, not when the lever
    // is sent off, so taps that have decayed below 7 by then no longer end the wait.
    m_RaceStartVisualHandler->MoveLever(
        context->Vehicle()->PlayerID(), Clamp01(ratio), [this](RaceStartVisualsHandler::LaunchData&) {
            IRaceCountdown* countdown = RaceCountdown(GameSceneContextWrapperService::SceneContext());
            if (countdown != nullptr && !countdown->IsCountdownEnabledDuringRace() &&
                m_CurrentAccelerationTapCount >= MAX_ACCELERATION_TAP_COUNT)
                countdown->EndCountdown();
        });
}

void VehicleCountdownState::CancelState() {
    VehicleState::CancelState();
    LeaveCountdown();
}

void VehicleCountdownState::EndState() {
    // Hands the leaving steps to the base class as a callable instead of running them after it, as
    // CancelState does.
    EndStateLeavingFirst([this] { LeaveCountdown(); });
}

void VehicleCountdownState::LeaveCountdown() {
    // Stopped ahead of the context check, so no further crank comes even when the context is gone.
    m_AICrankTimer.Stop();
    const VehicleContext* context = CurrentVehicleContext();
    if (context == nullptr) return;
    if (VehicleAnimationController* animations = context->GetVehicleAnimationController())
        animations->OnIntitialBoostDone();
    if (m_RaceStartVisualHandler != nullptr && context->Vehicle() != nullptr)
        m_RaceStartVisualHandler->ReleaseLever(context->Vehicle()->PlayerID());
}

void VehicleCountdownState::CleanUp() {
    VehicleState::CleanUp();
    // The callback holds this object's pointer, so it is dropped here; StartState sets it again
    // and looks up the lever anew.
    m_AICrankTimer.OnDone = nullptr;
    m_RaceStartVisualHandler = nullptr;
}

}  // namespace Tamsel::Racing
