// What the selection state machine asks of the builder's automatic
// rotation while the player drags a piece: the piece's rotation when it was
// picked up, a turn toward the track around it after every drag step (not
// for a piece the player turned by hand) and the clean-up. The machine makes
// its handler through the maker the builder sets when it registers its
// types; without one it makes none and nothing turns by itself.
#pragma once

#include <functional>
#include <memory>

#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

class GridObject;

class IAutomaticRotationHandler {
public:
    /// Makes a handler: with the puzzle's rules or the builder's own.
    using Maker = std::function<std::unique_ptr<IAutomaticRotationHandler>(bool usePuzzleRules)>;

    virtual ~IAutomaticRotationHandler() = default;

    /// The piece's local Euler angles when it was selected.
    virtual void SetCurrentGridObjectInitialRotation(const Engine::Vector3& rotation) = 0;
    /// Turns the piece to fit the track around it; true when the search ran.
    /// A piece the player rotated by hand is left alone.
    virtual bool HandleValidPathBehaviour(GridObject* gridObject, bool wasGridObjectManuallyRotated) = 0;
    virtual void CleanUp() = 0;

    /// The maker the selection state machine uses (empty until the builder sets it).
    static Maker& HandlerMaker() {
        static Maker s_Maker;
        return s_Maker;
    }
};

}  // namespace Tamsel::Racing
