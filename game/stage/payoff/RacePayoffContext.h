// The race payoff screen's state machine: it keeps the flow parameters the
// screen opened with (the race's car visuals among them) and the player of
// the payoff's sound events. Its states (RacePayoffState) place the cars,
// run the onboarding step and announce the winner.
#pragma once

#include <memory>

#include "engine/content/FieldTableFwd.h"
#include "game/framework/states/MachineContext.h"
#include "game/framework/states/MachineState.h"
#include "game/menus/MenuSFXPlayers.h"

namespace Tamsel::Racing {

class RacePayoffContext : public MachineContext {
public:
    /// The view starts the machine when it opens.
    RacePayoffContext() { m_StartMachineOnInitialize = false; }

    /// The base initialisation; keeps the parameters and starts the sound player.
    void Initialize(const ParameterDictionary& parameters = NoParameters()) override;
    /// The base clean-up; forgets the parameters and cleans the sound player up.
    void Cleanup() override;

    /// The flow parameters the screen opened with.
    const ParameterDictionary& InitializationParameters() const { return m_InitializationParameters; }

    static void DescribeFields(Engine::FieldTable<RacePayoffContext>& f);

private:
    std::unique_ptr<Audio::RacePayoffSFXPlayer> m_RacePayoffSFXPlayer;  // plays the payoff's sound events
    ParameterDictionary m_InitializationParameters;                     // the screen's flow parameters
};

/// The base of the payoff's states.
class RacePayoffState : public MachineState {
public:
    /// The state's context as a payoff context, or null.
    RacePayoffContext* PayoffContext() const;
};

}  // namespace Tamsel::Racing
