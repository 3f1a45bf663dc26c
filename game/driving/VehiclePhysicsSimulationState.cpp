/*
 * Flies the car between leaving one lane and reaching another. The base state subscribes to the
 * simulation controller's landing and ground-hit events, switches the controller to its off-ground
 * mode, and unsubscribes again when it ends, is cancelled or is cleaned up. The airborne state
 * only chooses which flight state takes over and passes on what that state needs to know. The air
 * boost lays a stats modifier and a different clock pace over the same flight. The states look up
 * the context and its controllers anew for each step, so a missing part skips that step.
 */
#include "game/driving/VehiclePhysicsSimulationState.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/audio/GameAudioEvents.h"
#include "game/driving/OffGroundVehicleSimulationHandler.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/framework/vehicles/VehicleStats.h"
#include "game/grid/GridObject.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/vehicles/SpeedBoostController.h"
#include "game/vehicles/VehicleAnimationController.h"
#include "game/vehicles/VehicleBodyControllers.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleSimulationController.h"
#include "game/vehicles/VehicleStatsHandler.h"
#include "game/vehicles/VehicleStuntController.h"

namespace Tamsel::Racing {

using Gameplay::Tracks::Track::TrackPath;

namespace {

/// The race is in its payoff.
bool InRacePayoff() {
    // A scene without race-mode queries counts as not being in the payoff, so a ground hit there
    // still crashes the car.
    GameSceneContext* scene = GameSceneContextWrapperService::SceneContext();
    const IRaceModeQueries* race = scene != nullptr ? scene->RaceModeQueries() : nullptr;
    return race != nullptr && race->RaceStateId() == eRacingModeStateID::PAYOFF;
}

}  // namespace

// --- The flight

VehicleSimulationController* VehiclePhysicsSimulationState::Simulation() const {
    const VehicleContext* context = CurrentVehicleContext();
    return context != nullptr ? context->GetVehicleSimulationController() : nullptr;
}

VehicleComponent* VehiclePhysicsSimulationState::Car() const {
    const VehicleContext* context = CurrentVehicleContext();
    return context != nullptr ? context->Vehicle() : nullptr;
}

// The cast gives null both when there is no handler and when the current one is of another kind.
// Callers can therefore use the result as the test for being in off-ground flight.
OffGroundVehicleSimulationHandler* VehiclePhysicsSimulationState::CurrentOffGroundHandler() const {
    const VehicleSimulationController* simulation = Simulation();
    return simulation != nullptr
               ? dynamic_cast<OffGroundVehicleSimulationHandler*>(simulation->CurrentVehicleSimulationHandler())
               : nullptr;
}

// Both directions begin by removing this state's targets, so Subscribe(false) is just that removal
// and can be repeated without harm. Without a simulation controller nothing is done.
void VehiclePhysicsSimulationState::Subscribe(bool subscribe) {
    VehicleSimulationController* simulation = Simulation();
    if (simulation == nullptr) return;
    // A restart replaces the earlier subscriptions instead of doubling them.
    simulation->OnSimulationAttachToTrack().RemoveTarget(this);
    simulation->OnSimulationHitGround().RemoveTarget(this);
    if (!subscribe) return;
    simulation->OnSimulationAttachToTrack().Add({this, &VehiclePhysicsSimulationState::ProcessSimulationAttachToTrack});
    simulation->OnSimulationHitGround().Add({this, &VehiclePhysicsSimulationState::ProcessSimulationHitGround});
}

void VehiclePhysicsSimulationState::StartState() {
    VehicleState::StartState();
    // Subscribing comes before the mode change below, so a landing or ground hit raised while the
    // flight is being set up already reaches this state.
    Subscribe(true);
    VehicleSimulationController* simulation = Simulation();
    if (simulation == nullptr) return;
    // One flight state can follow another while the controller is already in SIMULATION mode. The
    // mode is then not requested again; the current off-ground handler recomputes its path from
    // the car's present situation instead.
    if (simulation->CurrentSimulationMode() != eSimulationMode::SIMULATION)
        simulation->ChangeSimulationMode(eSimulationMode::SIMULATION);
    else if (OffGroundVehicleSimulationHandler* flight = CurrentOffGroundHandler())
        flight->ReCalculateSimulationPath(true);
}

void VehiclePhysicsSimulationState::UpdateSimulationController() {
    if (VehicleSimulationController* simulation = Simulation()) simulation->SetEngineAcceleration(0.0f, true);
}

// The dragged piece may be the one the flight was going to land on, or may now stand in its way,
// so the path worked out earlier can be stale. Which piece it was does not matter, and a car that
// is not in off-ground flight is left alone.
void VehiclePhysicsSimulationState::ProcessGridObjectDragBegan(GridObject* /*gridObject*/) {
    if (OffGroundVehicleSimulationHandler* flight = CurrentOffGroundHandler()) flight->ReCalculateSimulationPath(true);
}

// The drop settles where the piece lies, which can differ from where the drag began, so the path
// is worked out once more.
void VehiclePhysicsSimulationState::ProcessGridObjectDragEnded(GridObject* /*gridObject*/) {
    if (OffGroundVehicleSimulationHandler* flight = CurrentOffGroundHandler()) flight->ReCalculateSimulationPath(true);
}

void VehiclePhysicsSimulationState::ProcessSimulationAttachToTrack(TrackPath* trackPath,
                                                                   Engine::Vector3 attachPosition) {
    // The car is fetched only to make sure there is one; the landing itself goes through the
    // context.
    VehicleComponent* car = Car();
    VehicleContext* context = CurrentVehicleContext();
    if (car == nullptr || context == nullptr || trackPath == nullptr) return;
    // No reset, a change of state (the landing's follower: the default, TRICK_BOOST after a jump
    // trick, WRONG_WAY against the race), not a respawn, no snap.
    context->AttachToTrack(trackPath, attachPosition, false, true, false, false);
}

void VehiclePhysicsSimulationState::ProcessSimulationHitGround() {
    // In the payoff the event is simply dropped: the car keeps its current state and its
    // subscriptions.
    if (InRacePayoff()) return;
    if (VehicleContext* context = CurrentVehicleContext()) context->SetState(eVehicleStateID::CRASH);
}

void VehiclePhysicsSimulationState::EndState() {
    // The call is virtual, so a derived state's modifiers go as well. It runs before the base
    // state ends and before the events are released, and the air boost uses it to put the flight's
    // clock back too.
    RemoveModifiers();
    VehicleState::EndState();
    Subscribe(false);
}

void VehiclePhysicsSimulationState::CancelState() {
    RemoveModifiers();
    VehicleState::CancelState();
    Subscribe(false);
}

void VehiclePhysicsSimulationState::CleanUp() {
    VehicleState::CleanUp();
    // The events hold a pointer to this state, so the targets are removed here as well, for a
    // state that is cleaned up without having ended or been cancelled.
    Subscribe(false);
}

// --- Knock-out

void VehicleKnockOutState::StartState() {
    if (VehicleComponent* car = Car()) {
        if (const TrackPath* path = car->CurrentTrackPath()) {
            // The ID is saved before the detach, while the car still has a current path to read it
            // from. A car that is already off the track keeps the ID it had.
            car->GetVehicleSimulationData().m_LastAttachedTrackPathID = path->ID;
            car->TryDetachFromCurrentTrack();
        }
    }
    // The flight starts last, so it begins with a car that no longer belongs to a lane.
    VehiclePhysicsSimulationState::StartState();
}

// --- Airborne dispatch

void VehicleAirbornState::RemoveModifiers() {
    VehiclePhysicsSimulationState::RemoveModifiers();
    if (!m_AirBoostModifier) return;
    const VehicleContext* context = CurrentVehicleContext();
    if (VehicleStatsHandler* stats = context != nullptr ? context->GetVehicleStatsHandler() : nullptr)
        stats->RemoveModifier(m_AirBoostModifier, true);
}

// The base StartState is deliberately not called: this state takes no subscriptions and builds no
// flight, because the state it selects does both.
void VehicleAirbornState::StartState() {
    VehicleContext* context = CurrentVehicleContext();
    VehicleComponent* car = Car();
    if (context == nullptr) return;
    if (VehicleAnimationController* animations = car != nullptr ? car->GetVehicleAnimationController() : nullptr)
        if (VehicleWheelieController* wheelie = animations->GetVehicleWheelieController()) wheelie->StopWheelie();
    // While this is true IsSendingEventStateChanged answers false, so passing through this state
    // is not announced as a change of state.
    m_ForceEndState = true;
    const SpeedBoostController* boost = context->BoostController();
    const VehicleStatsHandler* statsHandler = context->GetVehicleStatsHandler();
    const Vehicles::VehicleStats* stats = statsHandler != nullptr ? statsHandler->VehicleStats() : nullptr;
    // Either condition is enough. A missing boost controller or missing stats counts as a no,
    // which leaves the plain flight.
    if ((boost != nullptr && boost->IsBoostStarted()) || (stats != nullptr && stats->CanDoLightweightTrick())) {
        // The flag is set before the switch because the air boost reads it to decide whether to
        // cancel the vertical velocity. Going from SPEED_BOOST through AIRBORN gives true and
        // keeps the car's climb; a lightweight car that was driving normally gives false and is
        // levelled out.
        if (auto* airBoost = dynamic_cast<VehicleAirBoostState*>(context->GetVehicleState(eVehicleStateID::AIR_BOOST)))
            airBoost->m_WasBoostingBeforeStateStarted =
                context->PreviousStateID() == Engine::EnumName(eVehicleStateID::SPEED_BOOST);
        context->SetState(eVehicleStateID::AIR_BOOST);
        return;
    }
    context->SetState(eVehicleStateID::PHYSICS_SIMULATION);
    // The handler can be asked for only after the switch to PHYSICS_SIMULATION, since starting
    // that state is what puts the simulation into off-ground mode. It then knows which grid object
    // the car left.
    OffGroundVehicleSimulationHandler* flight = CurrentOffGroundHandler();
    GridObject* left = flight != nullptr ? flight->GetLastAttachedGridObject() : nullptr;
    if (left == nullptr) return;
    // The first component with jump data ends the search, so a grid object with several jump
    // pieces plays the sound once.
    for (GridObjectComponent* component : left->GetTrackPieceComponents(true, false)) {
        auto* piece = dynamic_cast<TrackPieceComponent*>(component);
        if (piece != nullptr && piece->GetTrackJumpData().IsJump()) {
            Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::JUMP_RAMP, car);
            return;
        }
    }
}

// --- Air boost

void VehicleAirBoostState::Initialize(MachineContext* context) {
    VehiclePhysicsSimulationState::Initialize(context);
    // AddModifiers writes this car's own speed ratio into the lightweight modifier. Without a
    // private copy that value would show up wherever else the same object is used.
    if (m_LightweightBoost) m_LightweightBoost = Engine::Instantiate(*m_LightweightBoost);
}

// Adding and removing both ask here rather than remembering the choice, so the two match as long
// as the car's lightweight ability stays the same during the flight. A lightweight car with no
// lightweight modifier set falls back to the boost modifier.
std::shared_ptr<StatsModifiers> VehicleAirBoostState::ChosenModifier() const {
    const VehicleContext* context = CurrentVehicleContext();
    const VehicleStatsHandler* statsHandler = context != nullptr ? context->GetVehicleStatsHandler() : nullptr;
    const Vehicles::VehicleStats* stats = statsHandler != nullptr ? statsHandler->VehicleStats() : nullptr;
    if (stats != nullptr && stats->CanDoLightweightTrick() && m_LightweightBoost) return m_LightweightBoost;
    return m_BoostModifier;
}

void VehicleAirBoostState::AddModifiers() {
    VehicleContext* context = CurrentVehicleContext();
    VehicleStatsHandler* statsHandler = context != nullptr ? context->GetVehicleStatsHandler() : nullptr;
    const std::shared_ptr<StatsModifiers> modifier = ChosenModifier();
    if (statsHandler == nullptr || !modifier) return;
    // Comparing the pointers tells whether the lightweight copy was chosen. Its ratio is filled in
    // before the handler receives it, while the ordinary boost modifier keeps the ratio it was set
    // up with.
    if (modifier == m_LightweightBoost && statsHandler->VehicleStats() != nullptr)
        modifier->m_MaxVelocityMultiplierRatio = statsHandler->VehicleStats()->GetLightweightSpeedMultiplier();
    statsHandler->AddModifier(modifier, true);
}

void VehicleAirBoostState::UpdateSimulationController() {
    VehiclePhysicsSimulationState::UpdateSimulationController();
    VehicleContext* context = CurrentVehicleContext();
    VehicleSimulationController* simulation = Simulation();
    const VehicleStatsHandler* statsHandler = context != nullptr ? context->GetVehicleStatsHandler() : nullptr;
    if (simulation == nullptr) return;
    if (statsHandler != nullptr) {
        // The simulation is given the handler's present limits, so that modifiers held by the
        // handler count in the air as well.
        simulation->SetMaxAcceleration(statsHandler->GetMaxAcceleration());
        simulation->SetMaxVelocity(statsHandler->GetMaxVelocity());
    }
    simulation->SetEngineAcceleration(0.0f, true);
    ApplyAirBoostDeltaTimeMultiplier();
    if (!m_WasBoostingBeforeStateStarted) simulation->ResetVerticalVelocity();
}

void VehicleAirBoostState::ApplyAirBoostDeltaTimeMultiplier() {
    OffGroundVehicleSimulationHandler* flight = CurrentOffGroundHandler();
    if (flight == nullptr) return;
    const VehicleContext* context = CurrentVehicleContext();
    const VehicleStatsHandler* statsHandler = context != nullptr ? context->GetVehicleStatsHandler() : nullptr;
    const Vehicles::VehicleStats* stats = statsHandler != nullptr ? statsHandler->VehicleStats() : nullptr;
    // A multiplier of 1 is the plain pace, used when the car has no stats.
    flight->ChangeAirBoostDeltaTimeMultiplier(stats != nullptr ? stats->AirBoostDeltaTimeMultiplier() : 1.0f);
}

void VehicleAirBoostState::StartState() {
    VehiclePhysicsSimulationState::StartState();
    // Building the flight resets its clock's pace.
    ApplyAirBoostDeltaTimeMultiplier();
}

void VehicleAirBoostState::RemoveModifiers() {
    VehiclePhysicsSimulationState::RemoveModifiers();
    VehicleContext* context = CurrentVehicleContext();
    VehicleStatsHandler* statsHandler = context != nullptr ? context->GetVehicleStatsHandler() : nullptr;
    if (const std::shared_ptr<StatsModifiers> modifier = ChosenModifier(); statsHandler != nullptr && modifier)
        statsHandler->RemoveModifier(modifier, true);
    // The same flight may go on under another state, so its clock is put back to the plain pace
    // here.
    if (OffGroundVehicleSimulationHandler* flight = CurrentOffGroundHandler())
        flight->ChangeAirBoostDeltaTimeMultiplier(1.0f);
}

void VehicleAirBoostState::EndState() {
    VehiclePhysicsSimulationState::EndState();
    // The flag describes a single flight. If it stayed true, a later air boost entered without the
    // airborne dispatch would skip the levelling out.
    m_WasBoostingBeforeStateStarted = false;
}

void VehicleAirBoostState::CancelState() {
    VehiclePhysicsSimulationState::CancelState();
    m_WasBoostingBeforeStateStarted = false;
}

void VehicleAirBoostState::CleanUp() {
    VehiclePhysicsSimulationState::CleanUp();
    const VehicleContext* context = CurrentVehicleContext();
    // The copy is taken off the handler before the pointer is dropped, as the pointer is what
    // identifies it there.
    if (VehicleStatsHandler* statsHandler = context != nullptr ? context->GetVehicleStatsHandler() : nullptr;
        statsHandler != nullptr && m_LightweightBoost)
        statsHandler->RemoveModifier(m_LightweightBoost, true);
    m_LightweightBoost.reset();
}

void VehicleAirbornState::DescribeFields(Engine::FieldTable<VehicleAirbornState>& fields) {
    fields.Field("m_AirBoostModifier", &VehicleAirbornState::m_AirBoostModifier);
}

// m_WasBoostingBeforeStateStarted is left out because the airborne dispatch sets it at run time.
void VehicleAirBoostState::DescribeFields(Engine::FieldTable<VehicleAirBoostState>& fields) {
    fields.Field("m_BoostModifier", &VehicleAirBoostState::m_BoostModifier);
    fields.Field("m_LightweightBoost", &VehicleAirBoostState::m_LightweightBoost);
}

}  // namespace Tamsel::Racing
