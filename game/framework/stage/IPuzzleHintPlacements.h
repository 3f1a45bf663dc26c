// What the builder's automatic rotation reads of the puzzle's hints: whether
// a hint hologram now shows a piece at a placement. The puzzle help button
// answers it and registers itself under this interface while it lives; the
// builder asks the racing services, so it never names the puzzle mode.
#pragma once

#include <string_view>

#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

class IPuzzleHintPlacements {
public:
    virtual ~IPuzzleHintPlacements() = default;

    /// Whether any hint hologram is shown now.
    virtual bool HasActiveHints() const = 0;
    /// Whether a shown hologram places that item at the position with the
    /// Euler angles (the puzzle placements' equality: same id, squared
    /// distances of position and rotation below 1e-10).
    virtual bool IsHintShownAt(std::string_view itemId, Engine::Vector3 position, Engine::Vector3 rotation) const = 0;
};

}  // namespace Tamsel::Racing
