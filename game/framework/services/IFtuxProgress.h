// What the layers below the builder ask of the player's onboarding: whether
// it is completed, whether its challenge part is, the number of its
// current step and of its main step, whether the configuration shortens it,
// skipping the race lessons, moving to a step, and whether the track choice
// after the first free race was seen. The builder's FTUXController answers it and is
// registered in RacingServices under this interface as well as under its own
// class.
#pragma once

namespace Tamsel::Racing {

class IFtuxProgress {
public:
    virtual ~IFtuxProgress() = default;

    virtual bool IsFtuxCompleted() const = 0;
    /// The challenge onboarding (the first puzzle and race challenge) is done.
    virtual bool IsChallengeFTUXCompleted() const = 0;
    /// The current step's number.
    virtual int CurrentFtuxStepNumber() const = 0;
    /// Moves the onboarding to the step of that number (saved).
    virtual void SetCurrentFtuxStepNumber(int /*step*/) {}
    /// The number of the current step's main step (its ten).
    virtual int CurrentMainFtuxStepNumber() const { return CurrentFtuxStepNumber() / 10 * 10; }
    /// The onboarding configuration shortens the onboarding.
    virtual bool SkipFtuxConfigActive() const { return false; }
    /// A step of the race lessons jumps past them.
    virtual void TrySkipRaceFtuxSteps() {}
    /// The track choice after the first free race was seen.
    virtual bool IsPostRaceTrackSelectionSeen() const { return false; }
};

}  // namespace Tamsel::Racing
