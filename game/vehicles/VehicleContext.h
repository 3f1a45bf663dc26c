// The car's state machine: the state machine of the game with one state per
// behaviour of the car, switched only on request by an id. The running state
// refuses, silently, ids its interruption list does not hold; asking for the
// running state's id restarts it only when it is retriggerable; in the
// endless runner NORMAL_RACING stands for ENDLESS_NORMAL_RACING. The car's
// hub component advances it by hand (scaled and unscaled passes) and it
// hears the accelerate taps meant for its car. The scene's VehicleManager
// lends one from its pool to each car it registers; the car takes it at its
// initialisation and gives it back at its clean-up.
// Its states come from the state set the vehicle manager instantiates for it
// (UseStateSet: each state's id, interruption list, retrigger flag and
// tuning are that template's data); a context given no states carries one
// plain state per id, from its initialisation or its first request.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "game/framework/states/MachineContext.h"
#include "game/vehicles/VehicleState.h"
#include "game/vehicles/VehicleStateID.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::Gameplay::Tracks::Track {
class TrackPath;
}

namespace Tamsel::Racing {

class GridObject;
class SpeedBoostController;
class UIButtonFiredEvent;
class VehicleAnimationController;
class VehicleComponent;
class VehicleController;
class VehicleParticleSystemHandler;
class VehicleSimulationController;
class VehicleStatsHandler;

class VehicleContext : public MachineContext {
public:
    VehicleContext();
    ~VehicleContext() override;

    /// Takes the collaborators under the keys of MachineContextInitKeys::VehicleContext (a value
    /// of another type leaves its field empty, a missing key leaves it as it was), listens for
    /// taps and initialises the machine (its states once).
    void Initialize(const ParameterDictionary& parameters) override;
    /// The car's own parts handed over under their keys.
    void Initialize(VehicleComponent* vehicleComponent);
    /// Cancels the running state, cleans the states up (once), stops listening for taps and
    /// forgets the collaborators and the mode's default id.
    void Cleanup() override;
    void CleanUp() { Cleanup(); }
    /// A collaborator is set: the context is lent to a car.
    bool IsInUse() const;

    VehicleComponent* Vehicle() const { return m_VehicleComponent; }
    VehicleController* GetVehicleController() const { return m_VehicleController; }
    VehicleSimulationController* GetVehicleSimulationController() const { return m_VehicleSimulationController; }
    VehicleAnimationController* GetVehicleAnimationController() const { return m_VehicleAnimationController.get(); }
    VehicleStatsHandler* GetVehicleStatsHandler() const { return m_VehicleStatsHandler; }
    SpeedBoostController* BoostController() const { return m_BoostController; }
    VehicleParticleSystemHandler* GetVehicleParticleSystemHandler() const;
    bool IsPaused() const { return m_IsPaused; }

    /// A state the car carries; it is owned by the context.
    VehicleState* AddVehicleState(std::unique_ptr<VehicleState> state);
    /// Carries the car states of an instantiated state set, in its hierarchy order; the context
    /// destroys the set when it goes. Only before the states are first used (a context that
    /// already has states keeps them and the set is destroyed).
    void UseStateSet(Engine::GameObject* stateSet);
    Engine::GameObject* StateSet() const { return m_StateSet.get(); }
    /// The running state when it is a car state.
    VehicleState* CurrentVehicleState() const;
    /// The running state's id; none without one.
    std::optional<eVehicleStateID> CurrentStateID() const;
    /// The first state carried for the id, or null.
    VehicleState* GetVehicleState(eVehicleStateID id) const;

    using MachineContext::SetState;
    void SetState(std::string_view stateID) override;
    void SetState(MachineState* state) override;
    void SetState(eVehicleStateID state) { SetState(Engine::EnumName(state)); }

    /// The unscaled-time pass of the car's frame.
    void UpdateWithStandardDeltatime(float deltaTime);
    void PauseState();
    void ResumeState();
    /// A tap on the accelerate control.
    void TryAccelerate();
    void ProcessGridObjectDragBegan(GridObject* gridObject);
    void ProcessGridObjectDragEnded(GridObject* gridObject);
    /// The accelerate taps of this car's player and car.
    void ProcessUIButtonFiredEvent(UIButtonFiredEvent& gameEvent);
    /// The running state is a flight of the airborne, knock-out or air-boost kind.
    bool InAirState() const;

    /// The mode's default state, then a switch to it.
    void ChangeToBuilderMode() { ChangeDefaultState(eVehicleStateID::NORMAL_RACING); }
    void ChangeToRacingMode() { ChangeDefaultState(eVehicleStateID::NORMAL_RACING); }
    void ChangeToEndlessRunnerMode() { ChangeDefaultState(eVehicleStateID::ENDLESS_NORMAL_RACING); }
    void SetToDefaultRacingState() { SetState(m_DefaultVehicleState); }
    eVehicleStateID DefaultVehicleState() const { return m_DefaultVehicleState; }
    void SetDefaultVehicleState(eVehicleStateID state) { m_DefaultVehicleState = state; }

    /// Attaches the car to the path and chooses what follows: nothing when the attach did not
    /// happen or the car is on autopilot (it keeps control); WRONG_WAY in a race against its
    /// direction; else, when asked to change state, the landing sound and the default id (a boost
    /// for a jump trick landed without a boost effect running, never on a respawn).
    void AttachToTrack(Gameplay::Tracks::Track::TrackPath* trackPath, Engine::Vector3 attachPosition,
                       bool resetVehicleStatsPreAttach, bool changeVehicleStatePostAttach, bool isRespawn,
                       bool snapToTrackPath);
    /// Back on the start piece at the race's end (a car on no piece's lane stays where it is).
    void PlaceVehicleAtStart();
    /// Moves the destination to the destination path's ratio keeping the source's lateral offset
    /// and its heading relative to the source path at the source ratio.
    static void PlaceVehicleAtSameLocalPosition(const Engine::Transform* sourceVehicle,
                                                const Gameplay::Tracks::Track::TrackPath* sourcePath, float sourceRatio,
                                                Engine::Transform* destVehicle,
                                                const Gameplay::Tracks::Track::TrackPath* destPath, float destRatio);

    /// Lengthens the current timed state (crushed, jammed, timed stop) instead of restarting it.
    void ExtendState();

    // --- What tests read: the ids asked for, in order (the latest
    // kRequestRecordSize at most), the extensions and the drag-ended notices.
    static constexpr std::size_t kRequestRecordSize = 512;
    const std::vector<eVehicleStateID>& RequestedStates() const { return m_RequestedStates; }
    int StateExtensions() const { return m_StateExtensions; }
    int DragEndedNotices() const { return m_DragEndedNotices; }

private:
    void ChangeDefaultState(eVehicleStateID state) {
        m_DefaultVehicleState = state;
        SetToDefaultRacingState();
    }
    /// A plain state per id, for a context given no states.
    void AddPlainStates();
    void ListenForTaps(bool listen);
    bool IsOnAutopilot() const;
    /// A landing that earns the trick boost: a jump trick in the flight, no boost effect
    /// running, not a respawn, and a car whose stats trigger it.
    bool LandedJumpTrickForBoost(bool isRespawn) const;

    VehicleController* m_VehicleController = nullptr;
    VehicleSimulationController* m_VehicleSimulationController = nullptr;
    // A component of the car's visual, which can go before the car's own clean-up.
    Engine::Ref<VehicleAnimationController> m_VehicleAnimationController;
    VehicleStatsHandler* m_VehicleStatsHandler = nullptr;
    VehicleComponent* m_VehicleComponent = nullptr;
    SpeedBoostController* m_BoostController = nullptr;
    bool m_IsPaused = false;
    eVehicleStateID m_DefaultVehicleState = eVehicleStateID::NORMAL_RACING;

    std::vector<std::unique_ptr<VehicleState>> m_OwnedStates;
    Engine::Ref<Engine::GameObject> m_StateSet;  // the instantiated state set whose states these are
    std::vector<eVehicleStateID> m_RequestedStates;
    int m_StateExtensions = 0;
    int m_DragEndedNotices = 0;
    bool m_IsListeningForTaps = false;
};

}  // namespace Tamsel::Racing
