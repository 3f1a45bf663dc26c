// The base of every endless-runner state: its id is one of the mode's ids
// (set by the scene in m_EndlessRunnerModeStateID; each state type starts
// with its own), and it knows its owner as the endless runner's context.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "game/framework/states/MachineState.h"
#include "game/framework/states/ParameterDictionary.h"

namespace Tamsel::Audio {
class AudioManager;
}

namespace Tamsel::Racing {

class EndlessRunnerContext;
class IModeStage;
class VehicleComponent;

/// The endless runner's state ids, in declaration order (each value's text is its name).
struct eEndlessRunnerModeID {
    static constexpr std::string_view INACTIVE = "INACTIVE";
    static constexpr std::string_view INITIALIZE = "INITIALIZE";
    static constexpr std::string_view INTRO = "INTRO";
    static constexpr std::string_view ONBOARDING_POPUP = "ONBOARDING_POPUP";
    static constexpr std::string_view COUNTDOWN = "COUNTDOWN";
    static constexpr std::string_view START = "START";
    static constexpr std::string_view PLAY = "PLAY";
    static constexpr std::string_view PAUSE = "PAUSE";
    static constexpr std::string_view LOSE = "LOSE";
    static constexpr std::string_view GAME_OVER = "GAME_OVER";
};

class EndlessRunnerState : public MachineState {
public:
    /// Stores the owner and takes the id from m_EndlessRunnerModeStateID.
    void Initialize(MachineContext* context) override;
    void StartState() override;
    void EndState() override;
    /// The owner as the endless runner's context, or none.
    EndlessRunnerContext* EndlessContext() const;
    /// Refuses an id typed by hand.
    void OnValidate() override;

    std::string m_EndlessRunnerModeStateID;

    static void DescribeFields(Engine::FieldTable<EndlessRunnerState>& f);

protected:
    explicit EndlessRunnerState(std::string_view id = eEndlessRunnerModeID::INACTIVE);
    /// Switches the context to `id` when it has that state.
    void SwitchTo(std::string_view id);

public:
    /// The timer delay of the runner's voice-overs.
    static constexpr float VOICE_OVER_DELAY = 0.5f;

    // What the states (and their context) share.
    static Tamsel::Audio::AudioManager* Sounds();
    static IModeStage* ModeStage();
    /// Player one's car, or none.
    static VehicleComponent* PlayerCar();
    /// The first car that is not a player's (the chasing truck), or none.
    static VehicleComponent* TruckCar();
    /// Plays the sound of a key, not placed in space, at full volume after `delay` seconds.
    static void PlayFlat(std::string_view key, float delay = 0.0f);
    static void TriggerFlowAction(std::string_view action, const ParameterDictionary* parameters = nullptr);
};

}  // namespace Tamsel::Racing
