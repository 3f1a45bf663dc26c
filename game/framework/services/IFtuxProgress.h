// What the layers below the builder ask of the player's onboarding: whether
// it is completed. The builder's FTUXController answers it and is registered
// in RacingServices under this interface as well as under its own class.
#pragma once

namespace Tamsel::Racing {

class IFtuxProgress {
public:
    virtual ~IFtuxProgress() = default;

    virtual bool IsFtuxCompleted() const = 0;
};

}  // namespace Tamsel::Racing
