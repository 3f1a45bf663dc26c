// The rules the automatic rotation scores a dragged piece's four quarter
// turns with. Each rule says which pieces it serves, how far the search walks
// from an end of the piece, which anchors it may meet there, and how two
// candidate rotations compare; the handler asks the first rule that serves
// the piece. A rotation's result gathers the connections found for it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace Tamsel::Gameplay::Tracks::Track {
class TrackAnchor;
}

namespace Tamsel::Racing {

class GridHandler;
class GridObject;
class TrackPieceComponent;

using RotationTrackAnchor = Gameplay::Tracks::Track::TrackAnchor;

/// One candidate rotation of the dragged piece and the anchors it would meet.
class RotationResult {
public:
    /// One meeting of an end of the dragged piece with another piece's anchor.
    struct AnchorConnection {
        virtual ~AnchorConnection() = default;
        const RotationTrackAnchor* RotatedAnchor = nullptr;
        const RotationTrackAnchor* ConnectToAnchor = nullptr;
        bool RotatedAnchorIsJump = false;
        /// The target belongs to no piece, or its piece has no neighbour at that end.
        bool ConnectAnchorIsFree = false;
        /// The target's piece is on the current valid race path.
        bool ConnectToIsValidPath = false;
        /// |(drag position - target position) . target forward|.
        float DragDistanceToAnchor = 0.0f;

        bool Equals(const AnchorConnection& other) const {
            return RotatedAnchor == other.RotatedAnchor && ConnectToAnchor == other.ConnectToAnchor &&
                   ConnectAnchorIsFree == other.ConnectAnchorIsFree &&
                   ConnectToIsValidPath == other.ConnectToIsValidPath &&
                   DragDistanceToAnchor == other.DragDistanceToAnchor;
        }
    };

    explicit RotationResult(float rotation) : m_Rotation(rotation) {}
    virtual ~RotationResult() = default;

    float Rotation() const { return m_Rotation; }
    virtual void ResetResults();
    /// Counts the connections and lists their distinct drag distances, ascending.
    virtual void CompleteResults();
    bool Holds(const AnchorConnection& connection) const;

    std::vector<std::unique_ptr<AnchorConnection>> m_Connections;
    int m_NumFreeConnections = -1;
    int m_NumValidPathConnections = -1;
    std::vector<float> m_AnchorDragDistances;
    std::string GridObjectID;
    Engine::Vector3 GridObjectDragPosition;

private:
    float m_Rotation = 0.0f;
};

/// What every rotation rule answers.
class IRotationBehaviour {
public:
    virtual ~IRotationBehaviour() = default;
    virtual bool IsValidPiece(GridObject* gridObject) = 0;
    virtual const std::vector<float>& GetRotationAngles() const = 0;
    virtual int GetMaxTilesToSearch() const = 0;
    virtual void ResetResults() = 0;
    /// Offers an anchor met `tileDistance` tiles from an end; true when the rule takes it.
    virtual bool AddConnection(float rotationAngle, int tileDistance, const RotationTrackAnchor* rotatedAnchor,
                               bool rotatedAnchorIsJump, const RotationTrackAnchor* connectToAnchor,
                               bool connectToIsValidPath, Engine::Vector3 dragPosition) = 0;
    /// Completes and sorts the results; false (nothing sorted) when none holds a connection.
    virtual bool SortResults() = 0;
    /// The best rotation after sorting (0 without results).
    virtual float GetRotationResult() const = 0;
};

/// The rules' common search settings, connection test and comparison steps.
class BaseRotationBehaviour : public IRotationBehaviour {
public:
    static constexpr int DEFAULT_MAX_TILES_TO_SEARCH = 6;

    BaseRotationBehaviour();

    bool IsValidPiece(GridObject* /*gridObject*/) override { return true; }
    const std::vector<float>& GetRotationAngles() const override { return m_RotationAngles; }
    int GetMaxTilesToSearch() const override { return DEFAULT_MAX_TILES_TO_SEARCH; }
    void ResetResults() override;
    bool AddConnection(float rotationAngle, int tileDistance, const RotationTrackAnchor* rotatedAnchor,
                       bool rotatedAnchorIsJump, const RotationTrackAnchor* connectToAnchor, bool connectToIsValidPath,
                       Engine::Vector3 dragPosition) override;
    bool SortResults() override;
    float GetRotationResult() const override;

    const std::vector<std::unique_ptr<RotationResult>>& Results() const { return m_RotationResults; }

    // --- Shared tests.
    /// A piece of one tile.
    static bool HasSingleTileFootprint(GridObject* gridObject);
    /// The anchor is a jump anchor of its piece and the distance lies in that piece's jump range.
    static bool IsValidJumpDistance(const RotationTrackAnchor* anchor, int tileDistance);
    /// The piece's jump lengths, widened or narrowed by the road behind the anchor.
    static void GetJumpDistances(const RotationTrackAnchor* anchor, int& minJump, int& maxJump,
                                 int& maxJumpWithExtension);
    static bool IsJumpAnchor(const RotationTrackAnchor* anchor);

    // --- Comparison steps: negative puts `a` first, positive `b`, 0 leaves it open.
    static bool CanCompareByTotalConnections(const RotationResult& a, const RotationResult& b);
    static int CompareByTotalConnections(const RotationResult& a, const RotationResult& b);
    static bool CanCompareByFreeConnections(const RotationResult& a, const RotationResult& b);
    static int CompareByFreeConnections(const RotationResult& a, const RotationResult& b);
    static bool CanCompareByValidPathConnections(const RotationResult& a, const RotationResult& b);
    static int CompareByValidPathConnections(const RotationResult& a, const RotationResult& b);
    static bool CanCompareByDragDistances(const RotationResult& a, const RotationResult& b);
    static int CompareByDragDistances(const RotationResult& a, const RotationResult& b);
    static bool CanCompareByRotation(const RotationResult& a, const RotationResult& b);
    static int CompareByRotation(const RotationResult& a, const RotationResult& b);
    /// In a puzzle scene with hint holograms shown: exactly one of the two is the placement
    /// (item id, drag position, rotation (0, angle, 0)) of a shown hint.
    static bool CanCompareByActivePuzzleHints(const RotationResult& a, const RotationResult& b);
    /// The result a shown hint places comes first.
    static int CompareByActivePuzzleHints(const RotationResult& a, const RotationResult& b);
    /// Two connections whose target jump ends face each other along a row or column.
    static bool HoldsFacingJumpTargets(const RotationResult& result, float tileSize);
    static int CompareBetweenTwoJumps(const RotationResult& a, const RotationResult& b, float tileSize);

protected:
    /// The base test: a plain end meeting at distance 0, or a distance in either piece's jump range.
    static bool PassesBaseTest(int tileDistance, const RotationTrackAnchor* rotatedAnchor, bool rotatedAnchorIsJump,
                               const RotationTrackAnchor* connectToAnchor);
    virtual bool CanConnect(int tileDistance, const RotationTrackAnchor* rotatedAnchor, bool rotatedAnchorIsJump,
                            const RotationTrackAnchor* connectToAnchor, bool connectToIsValidPath);
    virtual std::unique_ptr<RotationResult::AnchorConnection> MakeConnection(
        const RotationTrackAnchor* rotatedAnchor, bool rotatedAnchorIsJump, const RotationTrackAnchor* connectToAnchor);
    /// The rule's comparison chain.
    virtual int Compare(const RotationResult& a, const RotationResult& b) const;
    /// The placement a puzzle hint shows comes first.
    virtual int CompareByActivePuzzleHint(const RotationResult& a, const RotationResult& b) const {
        return CanCompareByActivePuzzleHints(a, b) ? CompareByActivePuzzleHints(a, b) : 0;
    }
    RotationResult* ResultFor(float rotationAngle);
    float TileSize() const;

    std::vector<std::unique_ptr<RotationResult>> m_RotationResults;
    std::vector<float> m_RotationAngles;
};

/// Every piece: the base test, the default chain.
class DefaultRotationBehaviour : public BaseRotationBehaviour {};

/// Curves: never turned so that the far end points off the grid.
class BaseCurveRotationBehaviour : public BaseRotationBehaviour {
protected:
    bool CanConnect(int tileDistance, const RotationTrackAnchor* rotatedAnchor, bool rotatedAnchorIsJump,
                    const RotationTrackAnchor* connectToAnchor, bool connectToIsValidPath) override;
    /// A piece of exactly two ends at a right angle.
    static bool IsCurve(GridObject* gridObject);
};

/// A one-tile curve; a single connection ranks by how close the finger is to the curve's other end.
class SmallCurveRotationBehaviour : public BaseCurveRotationBehaviour {
public:
    struct SmallCurveAnchorConnection : RotationResult::AnchorConnection {
        float DragDistanceToFreeAnchor = 0.0f;
    };

    bool IsValidPiece(GridObject* gridObject) override;
    static int CompareByFreeAnchorDistance(const RotationResult& a, const RotationResult& b);

protected:
    std::unique_ptr<RotationResult::AnchorConnection> MakeConnection(
        const RotationTrackAnchor* rotatedAnchor, bool rotatedAnchorIsJump,
        const RotationTrackAnchor* connectToAnchor) override;
    int Compare(const RotationResult& a, const RotationResult& b) const override;
};

/// A curve of any size.
class BigCurveRotationBehaviour : public BaseCurveRotationBehaviour {
public:
    bool IsValidPiece(GridObject* gridObject) override;
};

/// A one-tile jump ramp: searches its jump range and prefers jump ends no other jump faces yet.
class JumpRotationBehaviour : public BaseRotationBehaviour {
public:
    struct JumpAnchorConnection : RotationResult::AnchorConnection {
        bool ConnectToIsJumpAnchor = false;  // both anchors are jump ends
        bool ConnectToIsPaired = false;      // and the target's jump end already faces another jump
    };

    bool IsValidPiece(GridObject* gridObject) override;
    int GetMaxTilesToSearch() const override { return m_MaxJump + 1; }

    /// One tile, one track piece whose jump is not of constant length and whose jump end has no connecting anchor.
    static bool IsJumpPiece(GridObject* gridObject);
    /// The entry end (not the jump end) of a jump piece.
    static bool IsJumpPieceBackAnchor(const RotationTrackAnchor* anchor);
    /// Another jump piece's jump end lies within the target jump end's range, facing it.
    static bool IsPairedJumpAnchor(const RotationTrackAnchor* jumpAnchor, const GridHandler* gridHandler);
    static int CompareByJumpLanding(const RotationResult& a, const RotationResult& b);
    static int CompareByJumpAnchorDistance(const RotationResult& a, const RotationResult& b);

protected:
    bool CanConnect(int tileDistance, const RotationTrackAnchor* rotatedAnchor, bool rotatedAnchorIsJump,
                    const RotationTrackAnchor* connectToAnchor, bool connectToIsValidPath) override;
    std::unique_ptr<RotationResult::AnchorConnection> MakeConnection(
        const RotationTrackAnchor* rotatedAnchor, bool rotatedAnchorIsJump,
        const RotationTrackAnchor* connectToAnchor) override;
    int Compare(const RotationResult& a, const RotationResult& b) const override;

    int m_MaxJump = 0;
};

/// The puzzle scene's jump rule: after the jump sort, the candidates are
/// sorted again so that a shown hint wins, then the landing on a jump and the
/// jump-anchor distance, and only then the numbers of connections.
class PuzzleJumpRotationBehaviour : public JumpRotationBehaviour {
public:
    /// False when the jump sort finds no candidate with a connection.
    bool SortResults() override;
    /// Negative puts `a` first.
    int PuzzleJumpSort(const RotationResult& a, const RotationResult& b) const;
};

/// A one-tile launcher: reaches the race path within its jump range, never jump end to jump end.
class LauncherRotationBehaviour : public BaseRotationBehaviour {
public:
    bool IsValidPiece(GridObject* gridObject) override;

protected:
    bool CanConnect(int tileDistance, const RotationTrackAnchor* rotatedAnchor, bool rotatedAnchorIsJump,
                    const RotationTrackAnchor* connectToAnchor, bool connectToIsValidPath) override;
};

}  // namespace Tamsel::Racing
