// The race onboarding: a state machine of its own, made by the race scene view
// from the scene's template, that the engine advances every frame (so it keeps
// running while the stage is paused). It follows the race's state changes and
// moves through its lessons, each keyed to the saved onboarding step.
//
// The free race carries the base context (its idle state adjusts the pause
// menu); the first puzzle race teaches the launch and acceleration (steps 40
// to 43), the first challenge race the launch, acceleration, boost and pickups
// (steps 50 to 56).
#pragma once

#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "framework/core/types/TypeSafeEnum.h"
#include "game/framework/states/MachineContext.h"

namespace Tamsel::Racing {

class IFtuxProgress;
class RacingModeContextChangeStateEvent;

class eRaceFtuxStateID final : public Types::TypeSafeEnumOf<eRaceFtuxStateID> {
public:
    TAMSEL_ENUM_VALUE(PUZZLE_RACE_LAUNCHER_FTUX);
    TAMSEL_ENUM_VALUE(PUZZLE_RACE_ACCELERATION_FTUX);
    TAMSEL_ENUM_VALUE(PUZZLE_RACE_BOOST_FTUX);
    TAMSEL_ENUM_VALUE(RACE_LAUNCHER_FTUX);
    TAMSEL_ENUM_VALUE(RACE_SUCCESS_LAUNCH_FTUX);
    TAMSEL_ENUM_VALUE(RACE_ACCELERATION_FTUX);
    TAMSEL_ENUM_VALUE(RACE_BOOST_FTUX);

private:
    TAMSEL_ENUM_CLASS(eRaceFtuxStateID);
};

/// The onboarding steps the race lessons use.
struct RaceFtuxSteps {
    static constexpr int CHALLENGE_SELECTION_FIRST_PUZZLE = 40;
    static constexpr int FIRST_PUZZLE_RACE_LAUNCHER_FTUX = 41;
    static constexpr int FIRST_PUZZLE_RACE_ACCELERATION_FTUX = 42;
    static constexpr int FIRST_PUZZLE_RACE_PAYOFF = 43;
    static constexpr int CHALLENGE_SELECTION_FIRST_CHALLENGE_RACE = 50;
    static constexpr int FIRST_CHALLENGE_RACE_LAUNCHER_FTUX = 51;
    static constexpr int FIRST_CHALLENGE_RACE_ACCELERATION_FTUX = 52;
    static constexpr int FIRST_CHALLENGE_RACE_BOOST_FTUX = 53;
    static constexpr int FIRST_CHALLENGE_RACE_PICKUPS_FTUX = 54;
    static constexpr int FIRST_CHALLENGE_RACE_PAYOFF = 56;
    static constexpr int RACE_MODE = 80;
};

class RaceFtuxContext : public MachineContext {
public:
    /// The machine's initialisation; takes the onboarding and follows the race's states.
    void Initialize(const ParameterDictionary& parameters = NoParameters()) override;
    /// The machine's clean-up; drops the onboarding and stops following the race.
    void Cleanup() override;
    /// The race entered a state; nothing in the free race.
    virtual void OnRacingContextChangeState(RacingModeContextChangeStateEvent& /*event*/) {}

    IFtuxProgress* FtuxController() const { return m_FtuxController; }
    /// The current step (-1 without onboarding).
    int Step() const;
    void SetStep(int step) const;

    static void DescribeFields(Engine::FieldTable<RaceFtuxContext>& fields);

protected:
    IFtuxProgress* m_FtuxController = nullptr;

private:
    void HandleRacingContextChangeState(RacingModeContextChangeStateEvent& event) { OnRacingContextChangeState(event); }
    void StopListening();
    bool m_IsListening = false;
};

/// The first puzzle race: the launch and acceleration lessons.
class PuzzleRaceFtuxContext final : public RaceFtuxContext {
public:
    /// Step 40 becomes 41 before the machine starts.
    void Initialize(const ParameterDictionary& parameters = NoParameters()) override;
    void OnRacingContextChangeState(RacingModeContextChangeStateEvent& event) override;
};

/// The first challenge race: the launch, acceleration and boost lessons.
class VersusRaceFtuxContext final : public RaceFtuxContext {
public:
    /// The launch ratio from which a launch counts as a success.
    static constexpr float HALF_BOOST_PERCENTAGE = 0.5f;
    void OnRacingContextChangeState(RacingModeContextChangeStateEvent& event) override;
};

}  // namespace Tamsel::Racing
