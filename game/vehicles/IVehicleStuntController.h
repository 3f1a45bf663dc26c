// What a flight asks of the car's stunt controller: spins of the visual,
// turns to a pose, and whether the car stands upright.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/motion/Ease.h"

namespace Tamsel::Racing {

class IVehicleStuntController {
public:
    virtual ~IVehicleStuntController() = default;
    virtual void DoStunt(Engine::Vector3 eulerAngles, float duration, Engine::Tweening::Ease ease) = 0;
    virtual void AnimateToEulerAngle(Engine::Vector3 eulerAngles, float duration, Engine::Vector3 additionalTurns,
                                     Engine::Tweening::Ease ease, bool capAngles) = 0;
    virtual bool IsVehicleUpright() const = 0;
};

}  // namespace Tamsel::Racing
