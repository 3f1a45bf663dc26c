// A tapping hand as a mode other than the builder shows it: at one point,
// then hidden (the race's boost lesson points it at the boost button).
#pragma once

#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

class ITapHint {
public:
    virtual ~ITapHint() = default;

    /// Readies the hand (hidden) outside the builder.
    virtual void InitializeTapHint() = 0;
    /// Shows the hand tapping at the world position.
    virtual void ShowTapHint(Engine::Vector3 position) = 0;
    virtual void HideTapHint() = 0;
    virtual void CleanUpTapHint() = 0;
};

}  // namespace Tamsel::Racing
