// The builder's automatic rotation of a dragged piece, and its puzzle variant.
// After every drag step the selection state machine asks the handler to turn
// the piece toward the track around it: the handler tries the piece's four
// quarter turns from its rotation at selection, snapped to the tile under the
// finger, walks the grid from each end of the piece for anchors of other
// pieces that would meet it, lets the piece's rule score the turns, and
// leaves the piece at the best one, or at its selection rotation when none
// connects. A piece turned by hand, or without track pieces, is left alone.
// The builder's type registration sets the maker the grid makes it with.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/builder/RotationBehaviours.h"
#include "game/grid/IAutomaticRotationHandler.h"
#include "game/grid/Tile.h"

namespace Tamsel::Racing {

class GridObject;
class TrackPieceComponent;

class AutomaticRotationHandler : public IAutomaticRotationHandler {
public:
    /// Where a search walks from: an end of the dragged piece, the tile it walks from and the side it faces.
    struct ConnectingEdgeData {
        const RotationTrackAnchor* TrackAnchor = nullptr;
        Engine::Vector3 TilePosition;
        eNeighbour Edge = eNeighbour::BOTTOM;
        eNeighbour NeighourEdge = eNeighbour::TOP;
        Engine::Vector3 EdgeDirection;
    };

    AutomaticRotationHandler();
    ~AutomaticRotationHandler() override;

    /// The piece's local Euler angles when it was selected.
    Engine::Vector3 CurrentGridObjectInitialRotation;

    void SetCurrentGridObjectInitialRotation(const Engine::Vector3& rotation) override {
        CurrentGridObjectInitialRotation = rotation;
    }
    /// Turns the piece to fit the track around it; true when the search ran
    /// (whether or not a rotation connects).
    bool HandleValidPathBehaviour(GridObject* gridObject, bool wasGridObjectManuallyRotated) override;
    void CleanUp() override;

    static bool CanGridObjectRotate(GridObject* gridObject);
    /// Back to the drop position and the selection rotation, then turned by the angle without effects.
    void RotateTo(GridObject* gridObject, float angle);
    void ResetRotation(GridObject* gridObject);

    const std::vector<std::unique_ptr<IRotationBehaviour>>& RotationBehaviours() const { return m_RotationBehaviours; }

protected:
    /// The rules, asked in order; the first that serves a piece scores it.
    virtual void SetRotationBehaviours();

    std::vector<std::unique_ptr<IRotationBehaviour>> m_RotationBehaviours;

private:
    bool TrySnapToTile(GridObject* gridObject, float angle);
    void CacheSearchStarts(const std::vector<TrackAnchorLink>& ends, bool includeNeighbours);
    void Search(const ConnectingEdgeData& start, float angle);
    bool IsOnValidPath(const TrackPieceComponent* piece) const;
    void RunPass(GridObject* gridObject, const std::vector<TrackAnchorLink>& ends, bool includeNeighbours);

    std::vector<ConnectingEdgeData> m_ConnectingEdgeData;
    IRotationBehaviour* m_CurrentBehaviour = nullptr;
    Engine::Vector3 m_OriginalGridObjectPosition;
    float m_TileSize = 1.0f;
    std::vector<const TrackPieceComponent*> m_ValidRacePath;
};

/// The puzzle scene's automatic rotation: the builder's rules with the
/// puzzle's jump rule (a shown hint, then the landing, before the number of
/// connections) in second place.
class PuzzleAutomaticRotationHandler : public AutomaticRotationHandler {
public:
    PuzzleAutomaticRotationHandler() { SetRotationBehaviours(); }

protected:
    /// Launcher, puzzle jump, small curve, big curve, default.
    void SetRotationBehaviours() override;
};

}  // namespace Tamsel::Racing
