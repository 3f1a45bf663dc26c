/*
 * Keeps a car's steering, drift and sideways state and answers where it is on the track. Path work
 * goes to the IVehicleTrackFollowing service; without it the methods fall back to VehicleBase or
 * return an empty result. m_TrackFollowingState is the shared record: the steering and time
 * updates write it, and the road receives it with moves and distance queries. HandleDriftTimer
 * starts a timer, UpdateTime advances it, and its completion sets the flag that CanDrift requires.
 * Tuning values come from the car's stats handler, or from default assets when there is no car.
 */
#include "game/vehicles/TRVehicleBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Transform.h"
#include "framework/tracks/events/TrackAttachedEvent.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/vehicles/VehicleRaceInputData.h"
#include "game/framework/vehicles/VehicleRaceParameters.h"
#include "game/vehicles/IVehicleToVehicleCollider.h"
#include "game/vehicles/IVehicleTrackFollowing.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleForceLateralVelocity.h"

namespace Tamsel::Racing {

namespace {

// Looked up on each call and may be null, so every caller checks the result.
const IVehicleTrackFollowing* Road() { return RacingServices::Get<IVehicleTrackFollowing>(); }

}  // namespace

TRVehicleBase::TRVehicleBase() = default;

void TRVehicleBase::Initialize(VehicleComponent* vehicleComponent) {
    m_VehicleComponent = vehicleComponent;
    m_DriftInputTimer.SetIsHandlingPauseManager(true);
    // The callback captures this object, which is why CleanUp has to clear it.
    m_DriftInputTimer.OnDone = [this] { OnDriftTimerDone(); };
}

void TRVehicleBase::CleanUp() {
    m_VehicleComponent = nullptr;
    m_OnVehicleMoved.Clear();
    m_OnDriftingStateChanged.Clear();
    // Cleared before Stop so that neither stopping nor a later tick can call back into this
    // object.
    m_DriftInputTimer.OnDone = nullptr;
    m_DriftInputTimer.Stop();
    m_TrackFollowingState.m_SearchedList.clear();
}

void TRVehicleBase::OnDestroy() {
    VehicleBase::OnDestroy();
    CleanUp();
}

// Links both sides, whereas Initialize sets only this one. Passing null clears this side and
// leaves the former car's link as it was.
void TRVehicleBase::SetVehicleComponent(VehicleComponent* car) {
    m_VehicleComponent = car;
    if (car != nullptr) car->SetVehicleBase(this);
}

// Falls back to one default asset, created on first use and shared by all cars, when there is no
// car or its handler has no parameters yet. Callers can therefore use the reference without a
// check.
const VehicleRaceParameters& TRVehicleBase::RuntimeRaceParamters() const {
    if (const VehicleComponent* car = m_VehicleComponent.get())
        if (const VehicleRaceParameters* parameters = car->GetVehicleStatsHandler().RuntimeVehicleRaceParameters())
            return *parameters;
    static const auto s_Defaults = Engine::DataAsset::CreateInstance<VehicleRaceParameters>();
    return *s_Defaults;
}

const VehicleRaceInputData& TRVehicleBase::RaceInputData() const {
    if (const VehicleComponent* car = m_VehicleComponent.get()) return car->GetVehicleStatsHandler().RaceInputData();
    static const auto s_Defaults = Engine::DataAsset::CreateInstance<VehicleRaceInputData>();
    return *s_Defaults;
}

float TRVehicleBase::MaxRotationSpeedABS() const { return std::fabs(RuntimeRaceParamters().m_MaxRotationSpeed); }

// Keeps the sign of the rotation: -30 with a maximum of 60 gives -0.5. A maximum of 0 gives 0
// instead of a division by zero.
float TRVehicleBase::NormalizedRotationSpeed() const {
    const float max = MaxRotationSpeedABS();
    return max > 0.0f ? m_TrackFollowingState.m_CurrentRotationSpeedReadOnly / max : 0.0f;
}

float TRVehicleBase::RotationAcceleration() const {
    return RaceInputData().m_RotationAcceleration * RuntimeRaceParamters().m_RotationAccelerationMultiplier;
}

// Only a growing rotation is ramped; easing off is immediate. From 20, a target of 10 is taken at
// once, and a target of -10 first gives 0, so the next call ramps to the other side. From 10
// towards 30, with an acceleration of 100, a multiplier of 1 and a frame of 0.1 seconds, the
// result is 20.
void TRVehicleBase::UpdateRotationSpeed(float target, float frameTime) {
    float& current = m_TrackFollowingState.m_CurrentRotationSpeedReadOnly;
    const float c = current;
    if (c == target) return;
    const float d = target > c ? 1.0f : -1.0f;
    // A speed of 0 counts as negative here, which has no effect because the test below also
    // requires a speed other than 0.
    const float sign = c > 0.0f ? 1.0f : -1.0f;
    if ((target == 0.0f && c != 0.0f) || (c != 0.0f && sign != d)) {
        // A smaller target on the same side is taken at once; a reversal passes through 0.
        current = target * sign > 0.0f ? target : 0.0f;
        return;
    }
    // The absolute value leaves the direction to d alone, whatever the signs of the tuning values.
    float next =
        c + frameTime * d * std::fabs(RotationAcceleration() * m_TrackFollowingState.m_RotationAccelerationMultiplier);
    // Stops at the target when a long frame would carry the speed past it.
    if ((d > 0.0f && next > target) || (d < 0.0f && next < target)) next = target;
    current = next;
}

// Strong steering starts the delay once; the done flag then blocks a restart while the input is
// held. Boosting, or input below the stop share of the maximum, cancels a pending delay as well as
// a finished one.
void TRVehicleBase::HandleDriftTimer(float inputRotation, bool isBoosting) {
    const float max = MaxRotationSpeedABS();
    if (!isBoosting && std::fabs(inputRotation) >= DRIFT_START_PERCENTAGE * max && !m_DriftInputTimer.IsStarted() &&
        !m_DriftTimerDone)
        m_DriftInputTimer.Start(RuntimeRaceParamters().m_DriftStartDelayTime);
    if ((m_DriftInputTimer.IsStarted() || m_DriftTimerDone) &&
        (isBoosting || std::fabs(inputRotation) < DRIFT_STOP_PERCENTAGE * max)) {
        // m_LastDriftTime is not cleared here, so it keeps its value until the next delay
        // completes.
        m_DriftInputTimer.Stop();
        m_DriftTimerDone = false;
    }
}

void TRVehicleBase::OnDriftTimerDone() {
    const IVehicleTrackFollowing* road = Road();
    // Only the skid sound depends on the track piece. The flag is set either way, so a car that
    // keeps steering can drift once it reaches a suitable piece, which CanDrift checks for itself.
    if (road != nullptr && road->IsOnDriftableTrackPiece(*this))
        Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::SKID_TURN,
                                                      m_VehicleComponent.get());
    m_DriftTimerDone = true;
    m_LastDriftTime = 0.0f;
}

// Needs the finished delay, a driftable piece and enough rotation all at once. m_DriftStartAngle
// serves as a threshold for the rotation speed here, with the signs of both ignored.
bool TRVehicleBase::CanDrift() const {
    const IVehicleTrackFollowing* road = Road();
    return road != nullptr && road->IsOnDriftableTrackPiece(*this) &&
           std::fabs(m_TrackFollowingState.m_CurrentRotationSpeedReadOnly) >
               std::fabs(RuntimeRaceParamters().m_DriftStartAngle) &&
           m_DriftTimerDone;
}

bool TRVehicleBase::IsOnCurvedTrackPiece() const {
    const IVehicleTrackFollowing* road = Road();
    return road != nullptr && road->IsOnCurvedTrackPiece(*this);
}

void TRVehicleBase::UpdateTime(float deltaTime) {
    // Advanced before the flag is read: if the delay completes inside this call, the same frame
    // already counts towards m_LastDriftTime.
    m_DriftInputTimer.UpdateTimer(deltaTime);
    if (m_DriftTimerDone) m_LastDriftTime += deltaTime;
    // Scaled by the frame time so that sideways slowing does not depend on the frame rate.
    m_TrackFollowingState.m_LateralVelocitySlowPerFrame = deltaTime * LATERAL_VELOCITY_SLOW_RATE;
}

// Sideways work is needed while some lateral velocity remains or the collider reports an overlap
// or another vehicle. The small tolerance treats leftover rounding as standing still.
bool TRVehicleBase::ShouldProcessLateralVelocity() const {
    if (std::fabs(m_TrackFollowingState.m_LateralVelocity) >= 0.00001f) return true;
    const VehicleComponent* car = m_VehicleComponent.get();
    const IVehicleToVehicleCollider* contact = car != nullptr ? car->VehicleToVehicleCollider() : nullptr;
    return contact != nullptr && (contact->IntersectionDistance() >= 0.00001f || contact->OtherVehicle() != nullptr);
}

bool TRVehicleBase::MoveBy(float distance) {
    // An auto-driven car bypasses the road service and reports success whatever the base move
    // returned.
    if (m_ShouldAutoDrive) {
        VehicleBase::MoveBy(distance);
        return true;
    }
    if (const IVehicleTrackFollowing* road = Road()) return road->MoveBy(*this, m_TrackFollowingState, distance);
    // Without the road's lanes: the base's exact move and the pending sideways push taken.
    const bool moved = VehicleBase::MoveBy(distance);
    // The push component is looked for on this object first, then on the car.
    RXN::VehicleForceLateralVelocity* push = GetComponent<RXN::VehicleForceLateralVelocity>();
    if (push == nullptr && m_VehicleComponent)
        push = m_VehicleComponent->GetComponent<RXN::VehicleForceLateralVelocity>();
    if (push != nullptr) {
        float lateral = 0.0f;
        // Reading the push also resets it, so it counts once; it is added to the lateral velocity
        // already present instead of replacing it.
        push->GetAndResetLateralVelocity(lateral);
        m_TrackFollowingState.m_LateralVelocity += lateral;
    }
    // Raised last, so listeners see the new position and lateral velocity together.
    m_OnVehicleMoved.Invoke(this);
    return moved;
}

void TRVehicleBase::InitPositionOnSurface(TrackPath* initialTrackPath, Engine::Vector3 position) {
    if (const IVehicleTrackFollowing* road = Road()) {
        road->InitPositionOnSurface(*this, m_TrackFollowingState, initialTrackPath, position);
        return;
    }
    InitPosition(initialTrackPath, position);
}

void TRVehicleBase::UpdatePathDirectionNormal() {
    if (const IVehicleTrackFollowing* road = Road()) {
        road->UpdatePathDirectionNormal(*this);
        return;
    }
    VehicleBase::UpdatePathDirectionNormal();
}

TRVehicleBase::TrackPath* TRVehicleBase::GetNextTrackPath() {
    // Auto-driven cars take the base's next path, in line with MoveBy, which also uses the base
    // for them.
    if (const IVehicleTrackFollowing* road = Road(); road != nullptr && !m_ShouldAutoDrive)
        return road->GetNextTrackPath(*this);
    return VehicleBase::GetNextTrackPath();
}

// After a change of path, events on the path just left are put ahead of the others. With no
// change, no previous path or no list, the events go to the base as given.
void TRVehicleBase::TriggerAllTrackAttachedEvents(const std::vector<TrackAttachedEvent*>* events) {
    const TrackPath* previous = m_PreviousMoveByTrackPath.get();
    if (events == nullptr || previous == nullptr || previous == CurrentTrackPath()) {
        VehicleBase::TriggerAllTrackAttachedEvents(events);
        return;
    }
    // Works on a copy, leaving the caller's list as it was. The partition is stable: with A the
    // previous path, b1, a1, b2, a2 becomes a1, a2, b1, b2. Null entries go into the second group.
    std::vector<TrackAttachedEvent*> ordered(*events);
    std::stable_partition(ordered.begin(), ordered.end(), [previous](const TrackAttachedEvent* e) {
        return e != nullptr && e->TrackPath() == previous;
    });
    VehicleBase::TriggerAllTrackAttachedEvents(&ordered);
}

// --- Where the car is

TRVehicleBase::TrackPath* TRVehicleBase::CurrentOriginalTrackPath() const {
    const IVehicleTrackFollowing* road = Road();
    return road != nullptr ? road->GetOriginalTrackPath(CurrentTrackPath()) : nullptr;
}

float TRVehicleBase::CurrentTrackPathRatio() const {
    const TrackPath* original = CurrentOriginalTrackPath();
    // Written as a negated comparison so that a NaN length also gives 0. The ratio returned below
    // is not clamped.
    if (original == nullptr || !(original->Length() > 0.0f)) return 0.0f;
    return CurrentDistance() / original->Length();
}

// Unlike CurrentTrackPathRatio, this clamps to 0..1, uses the current path when no original is
// known, and returns NaN when the car is on no path.
float TRVehicleBase::GetCurrentTrackRatio() const {
    const TrackPath* path = CurrentTrackPath();
    if (path == nullptr) return std::numeric_limits<float>::quiet_NaN();
    const TrackPath* original = CurrentOriginalTrackPath();
    if (original == nullptr) original = path;
    const float length = original->Length();
    return length > 0.0f ? std::clamp(CurrentDistance() / length, 0.0f, 1.0f) : 0.0f;
}

// Measures along the driving direction: 0.25 becomes 0.75 for a car heading towards the start of
// the path. NaN stays NaN.
float TRVehicleBase::GetCurrentTrackPathRatio() const {
    const float r = GetCurrentTrackRatio();
    return IsTowardEndOfTrackPath() ? r : 1.0f - r;
}

Engine::Vector3 TRVehicleBase::GetCurrentTrackPathPointWorldUpVector() const {
    const TrackPath* path = CurrentTrackPath();
    // Checked first, because the ratio would be NaN without a path.
    if (path == nullptr) return InvalidVector3;
    return path->GetWorldUp(GetCurrentTrackRatio());
}

// --- Distances

bool TRVehicleBase::GetTrackDistances(TRVehicleBase* otherVehicle, float& trackDistance, float& widthDistance) {
    if (otherVehicle == nullptr || CurrentTrackPath() == nullptr || otherVehicle->CurrentTrackPath() == nullptr)
        return false;
    // The other car is described by its original path and ratios, so the second overload can
    // handle it like any other point on the track.
    TrackPath* original = otherVehicle->CurrentOriginalTrackPath();
    if (original == nullptr) return false;
    return GetTrackDistances(original, otherVehicle->CurrentTrackPathRatio(), otherVehicle->CurrentWidthRatio(),
                             trackDistance, widthDistance);
}

bool TRVehicleBase::GetTrackDistances(TrackPath* trackPath, float distanceRatio, float widthRatio, float& trackDistance,
                                      float& widthDistance) {
    const IVehicleTrackFollowing* road = Road();
    // On this early return the two distances are left unwritten, so callers must check the result
    // before reading them.
    if (road == nullptr || CurrentTrackPath() == nullptr) return false;
    return road->GetTrackDistances(*this, m_TrackFollowingState, trackPath, distanceRatio, widthRatio, trackDistance,
                                   widthDistance);
}

GridObjectComponent* TRVehicleBase::GetTrackLocation(float trackDistance, float& currentRatio) {
    const IVehicleTrackFollowing* road = Road();
    // Null means no road service or no current path; currentRatio is then left untouched.
    if (road == nullptr || CurrentTrackPath() == nullptr) return nullptr;
    return road->GetTrackLocation(*this, m_TrackFollowingState, trackDistance, currentRatio);
}

Engine::Vector3 TRVehicleBase::GetAheadPositionOriginalPath(float distance) {
    TrackPath* path = nullptr;
    return GetAheadPositionOriginalPath(distance, path);
}

Engine::Vector3 TRVehicleBase::GetAheadPositionOriginalPath(float distance, TrackPath*& aheadOriginalTrackPath) {
    // Cleared first so that the early return cannot leave the caller with an old path.
    aheadOriginalTrackPath = nullptr;
    if (CurrentTrackPath() == nullptr) return InvalidVector3;
    const IVehicleTrackFollowing* road = Road();
    // Without the road's lanes a path is its own original.
    if (road == nullptr) return GetAheadPosition(distance, aheadOriginalTrackPath);
    return road->GetAheadPositionOriginalPath(*this, distance, aheadOriginalTrackPath);
}

}  // namespace Tamsel::Racing
