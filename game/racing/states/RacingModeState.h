// The base of the race's states: a state with its typed id (set in the scene,
// defaulting to the class's own), whose every start announces the race's new
// state on the game event bus. It reaches its race context and the race's
// services through a few helpers.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/framework/states/MachineState.h"

namespace Tamsel::Audio {
class AudioManager;
}

namespace Tamsel::Racing {

class IFtuxProgress;
class IModeStage;
class IRaceParticipants;
class RaceModeUI;
class RacingModeContext;
class VehicleManager;

class RacingModeState : public MachineState {
public:
    /// Stores the context and takes the typed id as the state's id.
    void Initialize(MachineContext* context) override;
    /// The base start, then RacingModeContextChangeStateEvent with the state's id.
    void StartState() override;
    /// The context as a race context; null for another kind.
    RacingModeContext* CurrentRacingModeContext() const;
    /// The editor's free-text id is refused for race states.
    void OnValidate() override;

    std::string m_RacingModeStateID;  // the typed id, set in the scene

    static void DescribeFields(Engine::FieldTable<RacingModeState>& f);

protected:
    RacingModeState() { m_ShowStateIdInEditor = false; }
    explicit RacingModeState(std::string_view id) : m_RacingModeStateID(id) {
        m_ShowStateIdInEditor = false;
        SetStateID(id);
    }

    /// Switches the race to the state of that id when it has one.
    void GoToState(std::string_view id) const;
    RaceModeUI* HUD() const;
    static IModeStage* ModeStage();
    static VehicleManager* Vehicles();
    static IFtuxProgress* Onboarding();
    static IRaceParticipants* Participants();
    /// The audio manager when it exists (none is created).
    static Tamsel::Audio::AudioManager* Sounds();
    /// The onboarding's step and main step; without onboarding, one past every lesson.
    static int FtuxStep();
    static int MainFtuxStep();
    static bool IsFtuxCompleted();
};

/// A state with no work of its own (the INACTIVE id).
class RacingModePlainState final : public RacingModeState {
public:
    RacingModePlainState() : RacingModeState(eRacingModeStateID::INACTIVE) {}
};

/// Leads straight back to INITIALIZE.
class RacingModeRestartState final : public RacingModeState {
public:
    RacingModeRestartState();
    void StartState() override;
};

}  // namespace Tamsel::Racing
