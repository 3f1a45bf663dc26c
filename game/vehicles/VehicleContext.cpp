/*
 * Runs the car's behaviour state machine and carries what its states need from the car. Initialize
 * fills the collaborator fields from a keyed dictionary, makes sure there are states and starts
 * hearing accelerate taps; Cleanup undoes this but keeps the states for the next loan. Requests by
 * id pass through SetState, which swaps in the mode's default id, records the request and then
 * restarts the running state or hands over to MachineContext. Pause, drag, tap and unscaled-time
 * calls are forwarded to the running state, and do nothing further when it is not a car state.
 * AttachToTrack joins the parts: it attaches through the controller, then picks the next state
 * from the result.
 */
#include "game/vehicles/VehicleContext.h"

#include "game/vehicles/VehicleAnimationController.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/UIButtonFiredEvent.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/states/MachineContextInitKeys.h"
#include "game/vehicles/BaseVehicleSimulationHandler.h"
#include "game/vehicles/IVehicleRoad.h"
#include "game/vehicles/IVehicleTrackFollowing.h"
#include "game/vehicles/SpeedBoostController.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleAnimationController.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleSimulationController.h"
#include "game/vehicles/VehicleSpecialStatusState.h"
#include "game/vehicles/VehicleStatsHandler.h"
#include "game/vehicles/VehicleTimerStopState.h"

namespace Tamsel::Racing {

namespace {

using Keys = MachineContextInitKeys::VehicleContext;

/// The collaborator under the key: the value when it is a T*, none when it is
/// something else; a missing key leaves the field as it was.
template <typename T>
void TakeCollaborator(const ParameterDictionary& parameters, std::string_view key, T*& field) {
    const auto found = parameters.find(key);
    if (found == parameters.end()) return;
    // any_cast matches the stored type exactly, with no conversion from a derived pointer. Whoever
    // fills the dictionary must store precisely a T*, or the field ends up null.
    T* const* typed = std::any_cast<T*>(&found->second);
    field = typed != nullptr ? *typed : nullptr;
}

}  // namespace

// The engine does not tick this machine and initialising does not start it, so a state runs only
// after a SetState request.
VehicleContext::VehicleContext() {
    SetUseEngineUpdate(false);
    SetStartMachineOnInitialize(false);
}

// The tap handler holds a raw pointer to this context, so it has to be removed before the object
// goes. States in m_OwnedStates are freed with the vector, while those of the state set belong to
// its game object and go with it.
VehicleContext::~VehicleContext() {
    ListenForTaps(false);
    if (Engine::GameObject* stateSet = m_StateSet.get()) Engine::Object::Destroy(stateSet);
}

// Takes over the set in both outcomes: it is either kept or destroyed here, so the caller must not
// use a refused set afterwards.
void VehicleContext::UseStateSet(Engine::GameObject* stateSet) {
    if (stateSet == nullptr) return;
    if (!States().empty() || m_StateSet) {
        Engine::Debug::LogWarning("VehicleContext: the context already carries its states; the state set is dropped.");
        Engine::Object::Destroy(stateSet);
        return;
    }
    m_StateSet = stateSet;
    for (VehicleState* state : stateSet->GetComponentsInChildren<VehicleState>(true)) {
        AddState(state);
        // Initialising the machine initialises the states it holds at that moment, so a state
        // added later has to be initialised by hand.
        if (IsInitialized()) state->Initialize(this);
    }
}

void VehicleContext::Initialize(const ParameterDictionary& parameters) {
    // Each initialisation puts the default id back to NORMAL_RACING, so a mode has to be chosen
    // after this call, not before it.
    m_DefaultVehicleState = eVehicleStateID::NORMAL_RACING;
    TakeCollaborator(parameters, Keys::INIT_VEHICLE_COMPONENT_KEY, m_VehicleComponent);
    TakeCollaborator(parameters, Keys::INIT_VEHICLE_CONTROLLER_KEY, m_VehicleController);
    TakeCollaborator(parameters, Keys::INIT_VEHICLE_SIMULATION_CONTROLLER_KEY, m_VehicleSimulationController);
    // The field is a Ref and cannot bind to the T*& parameter, so a raw copy stands in. It starts
    // with the current value, which keeps the field unchanged when the key is missing.
    VehicleAnimationController* animations = m_VehicleAnimationController.get();
    TakeCollaborator(parameters, Keys::INIT_VEHICLE_ANIMATION_CONTROLLER_KEY, animations);
    m_VehicleAnimationController = animations;
    TakeCollaborator(parameters, Keys::INIT_VEHICLE_STATS_HANDLER_KEY, m_VehicleStatsHandler);
    TakeCollaborator(parameters, Keys::INIT_VEHICLE_BOOST_CONTROLLER_KEY, m_BoostController);
    ListenForTaps(true);
    // The plain states must be in place before the base call, which initialises them with the
    // machine. A context that already has states, from a set or an earlier loan, keeps those.
    if (States().empty()) AddPlainStates();
    MachineContext::Initialize(parameters);
}

// With a null component only the component key is stored, holding null: m_VehicleComponent is
// cleared, while the other five keys are missing and their fields stay as they were.
void VehicleContext::Initialize(VehicleComponent* vehicleComponent) {
    ParameterDictionary parameters;
    parameters.emplace(std::string(Keys::INIT_VEHICLE_COMPONENT_KEY), vehicleComponent);
    if (vehicleComponent != nullptr) {
        parameters.emplace(std::string(Keys::INIT_VEHICLE_CONTROLLER_KEY), vehicleComponent->GetVehicleController());
        parameters.emplace(std::string(Keys::INIT_VEHICLE_SIMULATION_CONTROLLER_KEY),
                           &vehicleComponent->GetVehicleSimulationController());
        parameters.emplace(std::string(Keys::INIT_VEHICLE_ANIMATION_CONTROLLER_KEY),
                           vehicleComponent->GetVehicleAnimationController());
        parameters.emplace(std::string(Keys::INIT_VEHICLE_STATS_HANDLER_KEY),
                           &vehicleComponent->GetVehicleStatsHandler());
        parameters.emplace(std::string(Keys::INIT_VEHICLE_BOOST_CONTROLLER_KEY), vehicleComponent->BoostController());
    }
    Initialize(parameters);
}

void VehicleContext::AddPlainStates() {
    for (const auto& entry : Engine::EnumEntries<eVehicleStateID>())
        AddVehicleState(std::make_unique<VehicleState>(entry.Value));
}

// The returned pointer stays valid while the context lives: the vector owns the state through a
// unique_ptr, so its growth moves the pointers and not the states. A null state is ignored and
// gives null back.
VehicleState* VehicleContext::AddVehicleState(std::unique_ptr<VehicleState> state) {
    VehicleState* added = state.get();
    if (added == nullptr) return nullptr;
    m_OwnedStates.push_back(std::move(state));
    AddState(added);
    if (IsInitialized()) added->Initialize(this);
    return added;
}

void VehicleContext::Cleanup() {
    MachineContext::Cleanup();
    // A pooled context goes back without a running state, so the next car does
    // not start in this one's (the states themselves are cleaned up once).
    if (CurrentState() != nullptr) MachineContext::SetState(static_cast<MachineState*>(nullptr));
    ListenForTaps(false);
    // The collaborators are forgotten only after the running state has been left, so they are
    // still set while the machine cleans up. The states and the state set are kept for the next
    // car.
    m_VehicleController = nullptr;
    m_VehicleSimulationController = nullptr;
    m_VehicleAnimationController = nullptr;
    m_VehicleStatsHandler = nullptr;
    m_VehicleComponent = nullptr;
    m_BoostController = nullptr;
    m_IsPaused = false;
    m_DefaultVehicleState = eVehicleStateID::NORMAL_RACING;
    m_RequestedStates.clear();
    m_StateExtensions = 0;
    m_DragEndedNotices = 0;
}

// One collaborator is enough to count as lent. A context initialised by its first request with no
// parameters gets none from it, so that alone does not mark it as in use.
bool VehicleContext::IsInUse() const {
    return m_VehicleController != nullptr || m_VehicleSimulationController != nullptr ||
           m_VehicleAnimationController != nullptr || m_VehicleStatsHandler != nullptr ||
           m_VehicleComponent != nullptr || m_BoostController != nullptr;
}

VehicleParticleSystemHandler* VehicleContext::GetVehicleParticleSystemHandler() const {
    return m_VehicleComponent != nullptr ? &m_VehicleComponent->GetVehicleParticleSystemHandler() : nullptr;
}

// Null both when nothing runs and when the running state is not a VehicleState; the forwarding
// methods below rely on that one test.
VehicleState* VehicleContext::CurrentVehicleState() const { return dynamic_cast<VehicleState*>(CurrentState()); }

std::optional<eVehicleStateID> VehicleContext::CurrentStateID() const {
    if (const VehicleState* state = CurrentVehicleState()) return state->VehicleStateID();
    return std::nullopt;
}

VehicleState* VehicleContext::GetVehicleState(eVehicleStateID id) const {
    return dynamic_cast<VehicleState*>(GetState(Engine::EnumName(id)));
}

void VehicleContext::SetState(std::string_view stateID) {
    // With the default at ENDLESS_NORMAL_RACING, a request for NORMAL_RACING becomes
    // ENDLESS_NORMAL_RACING here. This comes first, so the record, the retrigger test and the
    // switch all see the replaced id.
    if (stateID == Engine::EnumName(eVehicleStateID::NORMAL_RACING) &&
        m_DefaultVehicleState != eVehicleStateID::NORMAL_RACING)
        stateID = Engine::EnumName(m_DefaultVehicleState);
    // A request is recorded before its outcome is known, so refused and restarted ones count too.
    // A name that is no eVehicleStateID is not recorded but still goes on to the machine.
    if (const auto requested = Engine::EnumFromName<eVehicleStateID>(stateID)) {
        // The record keeps the latest requests only, so a long race neither grows it nor allocates.
        if (m_RequestedStates.size() == kRequestRecordSize)
            m_RequestedStates.erase(m_RequestedStates.begin(), m_RequestedStates.begin() + kRequestRecordSize / 2);
        m_RequestedStates.push_back(*requested);
    }
    // A car set up without its hub's initialisation (a bare car on a piece) carries the plain
    // states from its first request; a context with a state set of its own refuses early
    // switches as the machine does.
    if (!IsInitialized() && States().empty()) {
        // Initialize resets the default id, which would lose a mode chosen before the first
        // request. With ENDLESS_NORMAL_RACING set beforehand, it is put back after the call.
        const eVehicleStateID defaultState = m_DefaultVehicleState;
        Initialize(NoParameters());
        m_DefaultVehicleState = defaultState;
    }
    VehicleState* current = CurrentVehicleState();
    // A restart skips the machine's switch altogether; the same state object goes on running.
    if (current != nullptr && current->CanRetriggerState() && current->StateID() == stateID) {
        current->RetriggerState();
        return;
    }
    MachineContext::SetState(stateID);
}

void VehicleContext::SetState(MachineState* state) {
    VehicleState* current = CurrentVehicleState();
    if (current != nullptr && current->CanRetriggerState() && current == state) {
        current->RetriggerState();
        return;
    }
    // A null state asks for no state at all and is not held back by the interruption list.
    if (current != nullptr && state != nullptr && !current->CanBeInterruptedBy(state->StateID())) return;
    MachineContext::SetState(state);
}

// The count rises on each call, even when the running state is neither of the two timed kinds and
// nothing is lengthened.
void VehicleContext::ExtendState() {
    ++m_StateExtensions;
    if (auto* timedStop = dynamic_cast<VehicleTimerStopState*>(CurrentVehicleState())) timedStop->ExtendState();
    if (auto* status = dynamic_cast<VehicleSpecialStatusState*>(CurrentVehicleState())) status->ExtendState();
}

void VehicleContext::UpdateWithStandardDeltatime(float deltaTime) {
    if (VehicleState* current = CurrentVehicleState()) current->UpdateStateWithStandardTime(deltaTime);
}

// The flag is set even without a running car state, so IsPaused answers for the context and not
// for a state.
void VehicleContext::PauseState() {
    m_IsPaused = true;
    if (VehicleState* current = CurrentVehicleState()) current->Pause();
}

void VehicleContext::ResumeState() {
    m_IsPaused = false;
    if (VehicleState* current = CurrentVehicleState()) current->Resume();
}

void VehicleContext::TryAccelerate() {
    if (VehicleState* current = CurrentVehicleState()) current->TryAccelerate();
}

void VehicleContext::ProcessGridObjectDragBegan(GridObject* gridObject) {
    if (VehicleState* current = CurrentVehicleState()) current->ProcessGridObjectDragBegan(gridObject);
}

void VehicleContext::ProcessGridObjectDragEnded(GridObject* gridObject) {
    ++m_DragEndedNotices;
    if (VehicleState* current = CurrentVehicleState()) current->ProcessGridObjectDragEnded(gridObject);
}

// The event reaches each listening context, so both the player and the vehicle id must match
// before this car accelerates. Without a component there is nothing to compare, and the tap is
// dropped.
void VehicleContext::ProcessUIButtonFiredEvent(UIButtonFiredEvent& gameEvent) {
    if (m_VehicleComponent == nullptr || gameEvent.m_ButtonType != UIButtonFiredEvent::eButtonType::ACCELERATE) return;
    if (gameEvent.m_PlayerID != m_VehicleComponent->PlayerID() ||
        gameEvent.m_VehicleID != m_VehicleComponent->VehicleID())
        return;
    TryAccelerate();
}

void VehicleContext::ListenForTaps(bool listen) {
    // Repeated calls with the same value do nothing, so initialising twice still registers one
    // handler and cleaning up before destruction removes it once.
    if (listen == m_IsListeningForTaps) return;
    m_IsListeningForTaps = listen;
    const Utilities::GameEventListener<UIButtonFiredEvent>::Handler handler{this,
                                                                            &VehicleContext::ProcessUIButtonFiredEvent};
    if (listen) {
        Utilities::GameEventDispatcher::AddEventHandler<UIButtonFiredEvent>(handler);
    } else {
        Utilities::GameEventDispatcher::RemoveEventHandler<UIButtonFiredEvent>(handler);
    }
}

bool VehicleContext::InAirState() const {
    const std::optional<eVehicleStateID> current = CurrentStateID();
    // An empty optional equals none of these ids, so a context with no running car state is not in
    // the air.
    return current == eVehicleStateID::AIRBORN || current == eVehicleStateID::KNOCK_OUT ||
           current == eVehicleStateID::AIR_BOOST || current == eVehicleStateID::ROCKET_AIR_BOOST;
}

void VehicleContext::AttachToTrack(Gameplay::Tracks::Track::TrackPath* trackPath, Engine::Vector3 attachPosition,
                                   bool resetVehicleStatsPreAttach, bool changeVehicleStatePostAttach, bool isRespawn,
                                   bool snapToTrackPath) {
    if (m_VehicleController == nullptr || m_VehicleComponent == nullptr) return;
    // The reset has to come before the attach, so that it does not wipe what attaching sets up.
    if (resetVehicleStatsPreAttach && m_VehicleSimulationController != nullptr) {
        m_VehicleSimulationController->ResetVehicleParameters();
        m_VehicleSimulationController->ChangeSimulationMode(eSimulationMode::NONE);
    }
    m_VehicleController->AttachToTrack(trackPath, attachPosition, snapToTrackPath);
    // The attach call returns nothing, so success is read from the car: it must now be on the very
    // path asked for.
    if (trackPath == nullptr || m_VehicleComponent->CurrentTrackPath() != trackPath) return;
    if (IsOnAutopilot()) return;
    if (m_VehicleComponent->IsInRaceMode()) {
        const IVehicleTrackFollowing* road = RacingServices::Get<IVehicleTrackFollowing>();
        const GridObjectComponent* piece = road != nullptr ? road->GetTrackPiece(trackPath) : nullptr;
        const TRVehicleBase* follower = m_VehicleComponent->VehicleBase();
        const bool towardEnd = follower != nullptr && follower->IsTowardEndOfTrackPath();
        // A non-null piece implies a non-null road. A path with no known piece skips the direction
        // check, and the switch to WRONG_WAY does not depend on changeVehicleStatePostAttach.
        if (piece != nullptr && !road->IsInValidRacePathAndDirection(piece, towardEnd)) {
            SetState(eVehicleStateID::WRONG_WAY);
            return;
        }
    }
    if (isRespawn) m_VehicleComponent->ResetCachedPositioningVariables();
    if (!changeVehicleStatePostAttach) return;
    Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::CAR_LANDING,
                                                  m_VehicleComponent);
    SetState(LandedJumpTrickForBoost(isRespawn) ? eVehicleStateID::TRICK_BOOST : m_DefaultVehicleState);
}

bool VehicleContext::IsOnAutopilot() const {
    const std::optional<eVehicleStateID> current = CurrentStateID();
    return current == eVehicleStateID::AUTOPILOT || current == eVehicleStateID::TRACK_SPECIFIC_AUTOPILOT;
}

// The controller and stats handler are required, but a missing boost controller merely means that
// no boost is running. The jump trick is read from the off-ground handler, which holds the flight
// just ended.
bool VehicleContext::LandedJumpTrickForBoost(bool isRespawn) const {
    if (isRespawn || m_VehicleSimulationController == nullptr || m_VehicleStatsHandler == nullptr) return false;
    const BaseVehicleSimulationHandler* flight = m_VehicleSimulationController->OffGroundSimulationHandler();
    if (flight == nullptr || !flight->PerformedJumpTrick()) return false;
    if (m_BoostController != nullptr && m_BoostController->IsBoostStarted()) return false;
    return m_VehicleStatsHandler->TrickState().m_TriggerTrickBoost;
}

void VehicleContext::PlaceVehicleAtStart() {
    if (m_VehicleComponent == nullptr) return;
    if (const IVehicleRoad* road = RacingServices::Get<IVehicleRoad>()) road->PlaceVehicleAtStart(*m_VehicleComponent);
}

void VehicleContext::PlaceVehicleAtSameLocalPosition(const Engine::Transform* sourceVehicle,
                                                     const Gameplay::Tracks::Track::TrackPath* sourcePath,
                                                     float sourceRatio, Engine::Transform* destVehicle,
                                                     const Gameplay::Tracks::Track::TrackPath* destPath,
                                                     float destRatio) {
    using Engine::Vector3;
    if (sourceVehicle == nullptr || sourcePath == nullptr || destVehicle == nullptr || destPath == nullptr) return;
    const Vector3 point = sourcePath->GetPointOnPath(sourceRatio);
    // The path gives its directions in local space, so they are turned into world space to be
    // compared with the vehicle's.
    const Vector3 forward = sourcePath->transform()->TransformDirection(sourcePath->GetLocalForward(sourceRatio));
    const Vector3 right = sourcePath->transform()->TransformDirection(sourcePath->GetRight(sourceRatio));
    // The angle is measured around the path's own up axis, the cross product of forward and right,
    // so it also holds on banked or looping track.
    const float angle =
        Vector3::SignedAngle(forward, sourceVehicle->forward(), Vector3::Cross(forward, right).normalized());
    // Only the sideways part is kept. With right at (1, 0, 0) and the vehicle 0.4 right of and 0.2
    // above the point, the offset is 0.4 and the height is dropped.
    const float offset = Vector3::Dot(right, sourceVehicle->position() - point);
    const Vector3 destPoint = destPath->GetPointOnPath(destRatio);
    const Vector3 destForward = destPath->transform()->TransformDirection(destPath->GetLocalForward(destRatio));
    const Vector3 destRight = destPath->transform()->TransformDirection(destPath->GetRight(destRatio));
    destVehicle->setPosition(destPoint + destRight * offset);
    // Setting forward replaces the rotation, so it must come before the heading is added. A source
    // turned 10 degrees off its path leaves the destination 10 degrees off its own.
    destVehicle->setForward(destForward);
    destVehicle->setRotation(Engine::Quaternion::AngleAxis(angle, Vector3::Cross(destForward, destRight).normalized()) *
                             destVehicle->rotation());
}

}  // namespace Tamsel::Racing
