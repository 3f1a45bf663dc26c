// One way of filling one gap of a puzzle's race path: the pieces in the order
// the track runs through them, each with its item id, whole-number position
// and Euler angles, the anchors it is entered and left by and the tiles it
// covers. Stored in the puzzle map (SolvedPuzzle), matched against the
// player's pieces by the solution manager.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/grid/Tile.h"
#include "game/puzzles/PathfinderAnchor.h"

namespace Tamsel::Racing {

class GridObject;
class GridHandler;
class PathfinderPath;

/// Squared distance under which two positions or two rotations are the same.
inline constexpr float PLACEMENT_EQUALITY_SQR_DISTANCE = 1e-10f;
/// Anchor directions are the same (or opposite) when their dot product is this close to 1 (or -1).
inline constexpr float ANCHOR_DIRECTION_TOLERANCE = 0.0001f;

/// Each component replaced by the nearest whole number, a half going to the even neighbour.
Engine::Vector3 RoundToWholeNumbers(Engine::Vector3 value);
/// A hash of the six components, each rounded to a whole number first so that
/// records equal within the tolerance hash alike.
std::size_t HashPlacementVectors(std::size_t seed, Engine::Vector3 position, Engine::Vector3 rotation);

class PuzzleSegmentSolution {
public:
    /// One footprint cell of a placed piece on its tile.
    struct TilePlacement {
        TilePlacement() = default;
        TilePlacement(int tileId, Tile::ePlacementFlag flag) : TileId(tileId), PlacementFlag(flag) {}
        int TileId = 0;  // the tile's index on the grid (1-based)
        Tile::ePlacementFlag PlacementFlag = Tile::ePlacementFlag::NONE;
        friend bool operator==(const TilePlacement&, const TilePlacement&) = default;
    };

    /// One piece of a solution.
    class GridObjectPlacement {
        std::string m_GridObjectID;
        Engine::Vector3 m_Position;
        Engine::Vector3 m_Rotation;  // Euler angles, degrees

    public:
        GridObjectPlacement(std::string gridObjectId, Engine::Vector3 position, Engine::Vector3 rotation,
                            PathfinderAnchor fromAnchor, PathfinderAnchor toAnchor, bool hasMultipleTracks,
                            bool ignoreRotation)
            : m_GridObjectID(std::move(gridObjectId)),
              m_Position(position),
              m_Rotation(rotation),
              PlacementFromAnchor(fromAnchor),
              PlacementToAnchor(toAnchor),
              HasMultipleTracks(hasMultipleTracks),
              IgnoreRotation(ignoreRotation) {}

        const std::string& GridObjectID() const { return m_GridObjectID; }
        Engine::Vector3 Position() const { return m_Position; }
        void SetPosition(Engine::Vector3 position) { m_Position = position; }
        Engine::Vector3 Rotation() const { return m_Rotation; }

        /// Same id, and positions and rotations within the tolerance; anchors, tiles and flags are not compared.
        bool IsPlacementEquals(const GridObjectPlacement& other) const {
            return IsPlacementEquals(other.m_GridObjectID, other.m_Position, other.m_Rotation);
        }
        bool IsPlacementEquals(const std::string& gridObjectId, Engine::Vector3 position,
                               Engine::Vector3 rotation) const;
        friend bool operator==(const GridObjectPlacement& a, const GridObjectPlacement& b) {
            return a.IsPlacementEquals(b);
        }
        std::size_t Hash() const;

        /// Whether a scene grid object stands where this placement puts it: its id, its rounded
        /// position, and (unless the rotation is ignored) its lane anchors facing the same ways.
        bool IsGridObjectEqual(GridObject* gridObject) const;

        PathfinderAnchor PlacementFromAnchor;  // where the piece is entered
        PathfinderAnchor PlacementToAnchor;    // where it is left
        bool HasMultipleTracks = false;        // a crossroad: more than one track piece
        std::vector<TilePlacement> TilePlacements;
        bool IgnoreRotation = false;  // the piece's direction does not matter when it is matched
    };

    PuzzleSegmentSolution() = default;
    /// The pieces of a finished path, each read from its record; every scene object must stand at
    /// its record's placement (its tiles are looked up through the grid handler).
    PuzzleSegmentSolution(const PathfinderPath& path, const GridHandler* gridHandler);

    std::vector<GridObjectPlacement> GridObjectPlacements;  // in track order

    friend bool operator==(const PuzzleSegmentSolution& a, const PuzzleSegmentSolution& b) {
        return a.GridObjectPlacements == b.GridObjectPlacements;
    }
    std::size_t Hash() const;
};

using GridObjectPlacement = PuzzleSegmentSolution::GridObjectPlacement;
using TilePlacement = PuzzleSegmentSolution::TilePlacement;
using PuzzleSegmentSolutionPtr = std::shared_ptr<PuzzleSegmentSolution>;

}  // namespace Tamsel::Racing
