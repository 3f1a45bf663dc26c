// The builder's automatic rotation of a dragged piece, and its puzzle variant.
// Stand-in: the rotation rules and the search for a rotation that connects the piece with the track.
// It holds what the selection state machine calls: the piece's rotation at
// selection, one request per drag step (refused for a piece rotated by hand;
// otherwise counted, with the piece, and nothing is turned) and the clean-up.
// The builder's type registration sets the maker the grid makes it with.
#pragma once

#include "engine/math/Vector3.h"
#include "game/grid/IAutomaticRotationHandler.h"

namespace Tamsel::Racing {

class GridObject;

class AutomaticRotationHandler : public IAutomaticRotationHandler {
public:
    /// The piece's local Euler angles when it was selected.
    Engine::Vector3 CurrentGridObjectInitialRotation;

    void SetCurrentGridObjectInitialRotation(const Engine::Vector3& rotation) override {
        CurrentGridObjectInitialRotation = rotation;
    }
    /// Turns the piece to fit the track around it; true when the search ran.
    /// A piece the player rotated by hand is left alone.
    bool HandleValidPathBehaviour(GridObject* gridObject, bool wasGridObjectManuallyRotated) override {
        if (gridObject == nullptr || wasGridObjectManuallyRotated) return false;
        ++m_Requests;
        m_LastGridObject = gridObject;
        return false;
    }
    void CleanUp() override { m_LastGridObject = nullptr; }

    int Requests() const { return m_Requests; }
    const GridObject* LastGridObject() const { return m_LastGridObject; }

private:
    int m_Requests = 0;
    const GridObject* m_LastGridObject = nullptr;  // compared, never dereferenced
};

/// The puzzle mode's automatic rotation.
// Seam: the puzzle mode's own rotation rules; challenges and progression (subsystem 12).
class PuzzleAutomaticRotationHandler : public AutomaticRotationHandler {};

}  // namespace Tamsel::Racing
