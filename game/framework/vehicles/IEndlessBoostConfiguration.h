// The endless runner's boost phases, in seconds, as its configuration sets
// them: the scene's mode context answers it while the endless runner runs,
// and its boost modifier takes them over once.
#pragma once

namespace Tamsel::Racing {

class IEndlessBoostConfiguration {
public:
    virtual ~IEndlessBoostConfiguration() = default;

    virtual float BoostTopSpeedDuration() const = 0;
    virtual float BoostAccelerationDuration() const = 0;
    virtual float BoostDecelerationDuration() const = 0;
};

}  // namespace Tamsel::Racing
