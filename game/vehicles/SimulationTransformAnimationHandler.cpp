/*
 * Plans how a car turns and spins during a flight, then plays the plan back by time. Planning
 * picks the moments that matter from the processed path and fills two lists of time windows, one
 * of rotations to blend to and one of stunts to start, in seconds since the flight began. Playback
 * looks for the first window holding the current time, and a remembered index for each list tells
 * whether that window has already been entered. Clearing a list must therefore reset its index
 * too. The last jump piece is remembered apart from the lists, so it can outlast a single flight.
 */
#include "game/vehicles/SimulationTransformAnimationHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Random.h"
#include "game/audio/GameAudioEvents.h"
#include "game/vehicles/IVehicleStuntController.h"

namespace Tamsel::Racing {

using Engine::Quaternion;
using Engine::Vector3;
using Engine::Tweening::Ease;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
/// No extra full turns.
constexpr Vector3 kNoExtraTurns{kNaN, kNaN, kNaN};
constexpr Vector3 kOneTurnAboutX{1.0f, 0.0f, 0.0f};

}  // namespace

void SimulationTransformAnimationHandler::SendFlipSound(VehicleComponent* vehicle) {
    Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::CAR_FLIP, vehicle);
}

/// What the schedules of a flight are built from: its moments on the processed path, the piece it
/// took off from, the air boost's time multiplier and whether it got a jump trick.
struct SimulationTransformAnimationHandler::sFlightPlan {
    sFlightJumpPiece jumpPiece;
    bool forcedFlip = false;
    float airBoostMultiplier = 1.0f;
    // These pointers refer to the caller's path points and are null when the flight has no such
    // moment. The plan lives only inside one calculation, so it must not be kept beyond the path.
    const VehicleSimulationDataPoint* landing = nullptr;  // the last attachment to another lane
    const VehicleSimulationDataPoint* firstBounce = nullptr;
    const VehicleSimulationDataPoint* laterBounce = nullptr;  // the last bounce after the first
    const VehicleSimulationDataPoint* crash = nullptr;        // the last hit of the ground
    float speed = 0.0f;                                       // at the take-off
    bool trick = false;
    bool bounceLanding = false;  // the landing lane's grid object holds bounce receivers
    // The first bounce comes at LONG_BOUNCE_TIME or later, so this being true implies that
    // firstBounce and lastBounce are set.
    bool longBounce = false;
    const VehicleSimulationDataPoint* lastBounce = nullptr;
};

// PlanFlight has to run first, as it empties both lists and may already add a trick. Levelling out
// then hands its start time and flag on to the landing. A flight with neither a landing nor a
// crash keeps just what those two steps added.
void SimulationTransformAnimationHandler::CalculateVehicleTargetForwardInSimulationMode(
    const std::vector<VehicleSimulationDataPoint*>& simulationPath, const sFlightScheduleContext& context,
    Engine::RandomGenerator& random) {
    const sFlightPlan plan = PlanFlight(simulationPath, context, random);
    float startTime = 0.0f;
    bool levelledOrLongGap = false;
    ScheduleLevellingOut(plan, context, startTime, levelledOrLongGap);
    // A landing on a bounce object gets no landing schedule, so such a flight can still tumble if
    // it also hits the ground.
    if (plan.landing != nullptr && !plan.bounceLanding)
        return ScheduleLanding(plan, context, startTime, levelledOrLongGap);
    if (plan.crash != nullptr) ScheduleTumble(plan, startTime, random);
}

SimulationTransformAnimationHandler::sFlightPlan SimulationTransformAnimationHandler::PlanFlight(
    const std::vector<VehicleSimulationDataPoint*>& simulationPath, const sFlightScheduleContext& context,
    Engine::RandomGenerator& random) {
    sFlightPlan plan;
    const IFlightLandingTrack* road = context.road;
    plan.jumpPiece = road != nullptr ? road->GetJumpPiece(context.lastAttachedTrackPathID) : sFlightJumpPiece{};
    plan.forcedFlip = plan.jumpPiece.forcesFlip;
    // The schedules divide by this value, so a multiplier of zero or less falls back to 1.
    plan.airBoostMultiplier =
        context.inAirBoost && context.airBoostDeltaTimeMultiplier > 0.0f ? context.airBoostDeltaTimeMultiplier : 1.0f;
    // Must come before the trick check below, which appends its stunt to the list; clearing later
    // would lose the trick.
    ClearTargetForwardDatas();
    ClearStuntsDatas();

    plan.speed = simulationPath.empty() ? 0.0f : simulationPath.front()->m_VehicleVelocity.magnitude();
    for (const VehicleSimulationDataPoint* point : simulationPath) {
        // Coming back to the lane the car took off from is no landing. Later matches overwrite
        // earlier ones, so the last one counts.
        if (point->m_VehicleStateAtPosition == eSimulationPointState::ATTACH_TO_TRACK &&
            point->m_AttachedTrackPathID != context.lastAttachedTrackPathID)
            plan.landing = point;
        if (point->IsBounce()) {
            if (plan.firstBounce == nullptr)
                plan.firstBounce = point;
            else
                plan.laterBounce = point;
        }
        if (point->m_VehicleStateAtPosition == eSimulationPointState::HIT_GROUND) plan.crash = point;
    }

    const VehicleSimulationDataPoint* landing = plan.landing;
    sJumpTrickCheck check;
    check.hasLandingPoint = landing != nullptr;
    check.landingTime = landing != nullptr ? landing->m_TimeElapsed : 0.0f;
    // The callback, when set, takes precedence over the plain flag, and it is asked only if there
    // is a landing.
    check.canDoTrick = landing != nullptr && (context.askCanDoTrick ? context.askCanDoTrick() : context.canDoTrick);
    check.lastAttachedGridObject = plan.jumpPiece.gridObject;
    check.lastObjectIsJump = plan.jumpPiece.isJump;
    check.speed = plan.speed;
    check.willBounce = plan.firstBounce != nullptr;
    check.willCrash = plan.crash != nullptr;
    check.forcedFlip = plan.forcedFlip;
    check.inBoostState = context.inBoostState;
    check.lastCollidedReceiverIsBounce = context.lastCollidedReceiverIsBounce;
    check.bounceCount = context.bounceCount;
    check.vehicle = context.vehicle;
    plan.trick = TryTriggerJumpTrick(check, random);
    plan.bounceLanding =
        landing != nullptr && road != nullptr && road->IsLandingOnBounceObject(landing->m_AttachedTrackPathID);
    plan.longBounce = plan.firstBounce != nullptr && plan.firstBounce->m_TimeElapsed >= LONG_BOUNCE_TIME;
    plan.lastBounce = plan.laterBounce != nullptr ? plan.laterBounce : plan.firstBounce;
    return plan;
}

// Picks a reference moment and levels the car out on the way to it: the landing if that is on a
// bounce object, otherwise the first bounce if it comes late. Without a reference no window is
// added, and startTime stays as it was.
void SimulationTransformAnimationHandler::ScheduleLevellingOut(const sFlightPlan& plan,
                                                               const sFlightScheduleContext& context, float& startTime,
                                                               bool& levelledOrLongGap) {
    if (!plan.bounceLanding && !plan.longBounce) return;
    const VehicleSimulationDataPoint* landing = plan.landing;
    const VehicleSimulationDataPoint* reference = nullptr;
    if (landing != nullptr && plan.bounceLanding) {
        reference = plan.trick ? nullptr : landing;
    } else if (landing != nullptr) {
        // lastBounce cannot be null here: the landing is not on a bounce object, so only a long
        // bounce gets past the first check. A short gap to the landing leaves no room for
        // levelling out, and the flag stays false.
        const float gap = landing->m_TimeElapsed - plan.lastBounce->m_TimeElapsed;
        if (plan.trick || gap < LONG_BOUNCE_TIME)
            levelledOrLongGap = gap >= LONG_BOUNCE_TIME;
        else
            reference = plan.firstBounce;
    } else {
        reference = plan.trick ? nullptr : plan.firstBounce;
    }
    if (reference == nullptr) return;
    const float referenceTime = reference->m_TimeElapsed / plan.airBoostMultiplier;
    Vector3 flatForward(context.currentForward.x, 0.0f, context.currentForward.z);
    flatForward = flatForward.normalized();
    // With the reference at 2.0 s the forward turn fills 0 to 1.0 s, the stunt below runs to 1.9
    // s, or 1.7 s when the car also has to roll over, and startTime becomes 1.0 s.
    m_VehicleTargetForwardDatas.emplace_back(0.0f, referenceTime * 0.5f, flatForward,
                                             Quaternion::LookRotation(flatForward, context.currentUp));
    const bool rollOver = plan.bounceLanding && !context.isUpright;
    m_VehicleSimulationStuntsDatas.emplace_back(
        0.0f, referenceTime * (rollOver ? 0.85f : 0.95f), eStuntDataType::ANIMATE_TO_POSITION,
        Vector3(LEVELLING_OUT_PITCH, 0.0f, 0.0f), rollOver ? kOneTurnAboutX : kNoExtraTurns, Ease::Linear);
    startTime = referenceTime * 0.5f;
    levelledOrLongGap = true;
}

void SimulationTransformAnimationHandler::ScheduleLanding(const sFlightPlan& plan,
                                                          const sFlightScheduleContext& context, float startTime,
                                                          bool levelledOrLongGap) {
    // Aim at the landing lane, then turn back upright (or flip) on the way down.
    const IFlightLandingTrack* road = context.road;
    const VehicleSimulationDataPoint* landing = plan.landing;
    const float airBoostMultiplier = plan.airBoostMultiplier;
    const float landingTime = landing->m_TimeElapsed;
    // After a levelled-out bounce the landing manoeuvre begins at the last bounce, replacing the
    // start time set while levelling out. In other cases it starts at the take-off.
    if (levelledOrLongGap && plan.lastBounce != nullptr) startTime = plan.lastBounce->m_TimeElapsed;
    const std::optional<sFlightLandingAim> aim =
        road != nullptr ? road->GetLandingAim(landing->m_AttachedTrackPathID, landing->m_WorldPosition,
                                              context.lastAttachedVehicleRightDirection)
                        : std::nullopt;
    // With the last bounce at 1.2 s and the landing at 3.2 s, the car turns to the lane between
    // 1.2 and 2.2 s. Without a road or an aim only the stunts below are planned.
    if (aim)
        m_VehicleTargetForwardDatas.emplace_back(startTime, startTime + (landingTime - startTime) * 0.5f, aim->forward,
                                                 Quaternion::LookRotation(aim->forward, aim->up));
    // The trick has already added its own stunt and sent its sound, so only the aim is added for
    // it.
    if (plan.trick) return;
    SendFlipSound(context.vehicle);
    // The factor ends the turn shortly before touchdown: from 1.2 s to a landing at 3.2 s it lasts
    // 1.9 s without an air boost and is over at 3.1 s.
    const float length = (landingTime - startTime) * 0.95f / airBoostMultiplier;
    // The first matching case wins. A forced flip uses the piece's own loops if it has any,
    // otherwise one turn; a boosted car goes level within half a second or less for multipliers of
    // 1 and up; an upside-down car makes one turn. An upright car with none of these gets no
    // stunt.
    if (plan.forcedFlip || levelledOrLongGap) {
        const Vector3 turns = plan.forcedFlip && plan.jumpPiece.forceFlipExtraLoops
                                  ? *plan.jumpPiece.forceFlipExtraLoops
                                  : kOneTurnAboutX;
        m_VehicleSimulationStuntsDatas.emplace_back(startTime, startTime + length, eStuntDataType::ANIMATE_TO_POSITION,
                                                    Vector3::zero, turns, Ease::Linear);
    } else if (context.inAirBoost) {
        m_VehicleSimulationStuntsDatas.emplace_back(startTime, startTime + 0.5f / airBoostMultiplier,
                                                    eStuntDataType::ANIMATE_TO_POSITION, Vector3::zero, kNoExtraTurns,
                                                    Ease::Linear);
    } else if (!context.isUpright) {
        m_VehicleSimulationStuntsDatas.emplace_back(startTime, startTime + length, eStuntDataType::ANIMATE_TO_POSITION,
                                                    Vector3::zero, kOneTurnAboutX, Ease::Linear);
    }
}

void SimulationTransformAnimationHandler::ScheduleTumble(const sFlightPlan& plan, float startTime,
                                                         Engine::RandomGenerator& random) {
    // The tumble: a quick spin off the take-off (or the bounce), then a roll until the impact.
    const float speed = plan.speed;
    if (plan.firstBounce != nullptr) startTime = plan.firstBounce->m_TimeElapsed;
    const float crashTime = plan.crash->m_TimeElapsed;
    // The first spin gets shorter with speed: at 10 it takes half of TUMBLE_FIRST_SPIN_TIME. A car
    // without speed spins all the way to the crash, which also avoids dividing by zero. The line
    // below never lets the spin outlast the crash.
    const float firstSpin = speed > 0.0f ? 5.0f / speed * TUMBLE_FIRST_SPIN_TIME : crashTime - startTime;
    const float firstSpinEnd = startTime + std::min(crashTime - startTime, firstSpin);
    // The draws come in a fixed order, so adding or moving one changes the tumble that a given
    // generator state produces.
    const float pitch = random.Range(45.0f, 90.0f);
    float yaw = random.Range(45.0f, 90.0f);
    if (random.Range(0, 2) == 0) yaw = -yaw;
    m_VehicleSimulationStuntsDatas.emplace_back(startTime, firstSpinEnd, eStuntDataType::DO_STUNT,
                                                Vector3(pitch, yaw, 0.0f), kNoExtraTurns, Ease::Linear);
    // When the first spin already fills the time to the crash, there is no roll and no further
    // random draw.
    if (firstSpinEnd < crashTime) {
        const float turns = random.Range(275.0f, 360.0f);
        // At speed 10 with 1.5 s left, the factor is 2 * 2 = 4, so a draw of 300 becomes 1200
        // about x. A faster or longer fall thus rolls further.
        const float roll = speed / 5.0f * ((crashTime - firstSpinEnd) / 0.75f);
        m_VehicleSimulationStuntsDatas.emplace_back(firstSpinEnd, crashTime, eStuntDataType::DO_STUNT,
                                                    Vector3(turns * roll, 0.0f, 0.0f), kNoExtraTurns, Ease::OutSine);
    }
}

void SimulationTransformAnimationHandler::ClearTargetForwardDatas() {
    m_VehicleTargetForwardDatas.clear();
    // Left at an old index, the new list's window with the same number would count as entered, and
    // its blend would start from the previous flight's rotation.
    m_LastUpdatedTargetForwardData = -1;
    m_VehicleForwardBeforeCurrentTragetForwardData = Engine::Vector3::zero;
}

void SimulationTransformAnimationHandler::ClearStuntsDatas() {
    m_VehicleSimulationStuntsDatas.clear();
    // Playback skips a stunt whose index equals this one, so without the reset a new flight's
    // first stunt might never start.
    m_CurrentStuntsData = -1;
}

Engine::Vector3 SimulationTransformAnimationHandler::GetRandomJumpTrick(Engine::RandomGenerator& random) {
    static constexpr Engine::Vector3 kTricks[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    // Relies on the integer Range leaving out its upper bound, since index 4 would lie past the
    // four tricks.
    return kTricks[random.Range(0, 4)];
}

// Adds one random turn as a stunt if every condition holds. The generator is used only then, so a
// refused trick does not shift later draws.
bool SimulationTransformAnimationHandler::TryTriggerJumpTrick(const sJumpTrickCheck& check,
                                                              Engine::RandomGenerator& random) {
    m_PerformedJumpTrick = false;
    if (!check.hasLandingPoint || !check.canDoTrick) return false;
    // The same known piece does not give tricks on two checks in a row; a null piece is never held
    // back by this.
    if (m_PreviousJumpTrackPiece != nullptr && m_PreviousJumpTrackPiece == check.lastAttachedGridObject) return false;
    // Remembered before the conditions below, so a piece counts as the previous one even if they
    // then refuse the trick.
    m_PreviousJumpTrackPiece = check.lastAttachedGridObject;
    // The trick ends before touchdown: a landing at 2.0 s gives it 1.6 s, and that shortened time
    // is what must reach the minimum duration.
    const float trickTime = check.landingTime * 0.8f;
    if (trickTime < MINIMUM_JUMP_TRICK_DURATION || check.willBounce || check.willCrash || check.inBoostState ||
        check.speed < JUMP_TRICK_MINIMUM_SPEED || !check.lastObjectIsJump || check.forcedFlip ||
        check.lastCollidedReceiverIsBounce || check.bounceCount >= 1)
        return false;
    m_VehicleSimulationStuntsDatas.emplace_back(0.0f, trickTime, eStuntDataType::ANIMATE_TO_POSITION,
                                                Engine::Vector3::zero, GetRandomJumpTrick(random),
                                                Engine::Tweening::Ease::Linear);
    m_PerformedJumpTrick = true;
    SendFlipSound(check.vehicle);
    return true;
}

// Passing false keeps the remembered jump piece, so the guard against repeated tricks carries over
// to the next flight.
void SimulationTransformAnimationHandler::ResetData(bool resetPreviousJumpTrackPiece) {
    ClearTargetForwardDatas();
    ClearStuntsDatas();
    if (resetPreviousJumpTrackPiece) m_PreviousJumpTrackPiece = nullptr;
}

void SimulationTransformAnimationHandler::CleanUp() { ResetData(true); }

// Gives the rotation for this moment, or none when no window holds the time. Both window ends are
// included, so where two windows meet or overlap, the one earlier in the list wins.
std::optional<Engine::Quaternion> SimulationTransformAnimationHandler::UpdateVehicleForwardInSimulationMode(
    float timeSinceSimulationStarted, Engine::Vector3 currentForward, Engine::Quaternion currentRotation) {
    for (int i = 0; i < static_cast<int>(m_VehicleTargetForwardDatas.size()); ++i) {
        const VehicleSimulationTargetForwardData& data = m_VehicleTargetForwardDatas[i];
        if (timeSinceSimulationStarted < data.m_StartLerpTime || timeSinceSimulationStarted > data.m_StopLerpTime)
            continue;
        // The starting rotation is taken once, on entering the window. Blending from the current
        // rotation on every call would compound the blend and bend its even course.
        if (i != m_LastUpdatedTargetForwardData) {
            m_LastUpdatedTargetForwardData = i;
            m_VehicleForwardBeforeCurrentTragetForwardData = currentForward;
            m_VehicleForwardBeforeCurrentTragetRotationData = currentRotation;
        }
        // A window without length (a landing on the take-off point) blends fully at once.
        const float blend = data.m_LerpDuration > 0.0f
                                ? 1.0f - (data.m_StopLerpTime - timeSinceSimulationStarted) / data.m_LerpDuration
                                : 1.0f;
        return Engine::Quaternion::Lerp(m_VehicleForwardBeforeCurrentTragetRotationData, data.m_TargetRotation, blend);
    }
    return std::nullopt;
}

// Hands each stunt to the controller once, with its full duration, and leaves the motion to it. A
// window lying wholly between two calls is passed over.
void SimulationTransformAnimationHandler::UpdateVehicleStuntsInSimulationMode(float timeSinceSimulationStarted,
                                                                              IVehicleStuntController& stunts) {
    for (int i = 0; i < static_cast<int>(m_VehicleSimulationStuntsDatas.size()); ++i) {
        const VehicleSimulationStuntsData& data = m_VehicleSimulationStuntsDatas[i];
        if (timeSinceSimulationStarted < data.m_StartTime || timeSinceSimulationStarted > data.m_EndTime) continue;
        // Returning here, not moving on, keeps a later overlapping window from starting while this
        // one still holds the time.
        if (i == m_CurrentStuntsData) return;
        m_CurrentStuntsData = i;
        // DO_STUNT does not pass on the extra turns, so those stored for the tumble have no
        // effect.
        if (data.m_StuntDataType == eStuntDataType::DO_STUNT)
            stunts.DoStunt(data.m_StuntInput, data.m_Duration, data.m_EaseType);
        else if (data.m_StuntDataType == eStuntDataType::ANIMATE_TO_POSITION)
            stunts.AnimateToEulerAngle(data.m_StuntInput, data.m_Duration, data.m_StuntAdditionalInput, data.m_EaseType,
                                       true);
        return;
    }
}

}  // namespace Tamsel::Racing
