// What the layers below the builder ask of the player's onboarding: whether
// it is completed, whether its challenge part is, and the number of its
// current step. The builder's FTUXController answers it and is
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
};

}  // namespace Tamsel::Racing
