/*
 * Chooses which of four rotations a piece takes by collecting, for each angle, the track ends it
 * could connect to there and then ranking the angles. ResetResults empties the four results,
 * AddConnection filters and stores one candidate at a time, SortResults fills in the totals and
 * sorts, and GetRotationResult reads the angle in front. CanConnect, MakeConnection and Compare
 * are the points where curves, jumps and launchers differ from the base rules. In the comparisons
 * a negative value puts the first result ahead, and a later criterion counts only when the earlier
 * ones tie.
 */
#include "game/builder/RotationBehaviours.h"

#include <algorithm>
#include <cmath>

#include "framework/tracks/track/TrackAnchor.h"
#include "framework/tracks/track/TrackPath.h"
#include "framework/tracks/track/TrackPiece.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IPuzzleHintPlacements.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/Tile.h"
#include "game/grid/TrackGrid.h"
#include "game/tracks/events/LauncherEventComponent.h"
#include "game/tracks/events/TrackEventRatioComponent.h"
#include "game/tracks/road/ConnectingAnchor.h"
#include "game/tracks/road/TrackConnectionHelper.h"
#include "game/tracks/road/TrackPathHelper.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

namespace {

using Engine::Vector3;

/// Scratch for the jump-range test; emptied after each use.
std::vector<TrackPieceComponent*>& TempTrackPieceCache() {
    // Clearing a vector keeps its capacity, so repeated jump tests reuse the memory. There is one
    // vector for all behaviours, so two tests must not use it at the same time.
    static std::vector<TrackPieceComponent*> s_Cache;
    return s_Cache;
}

// ResultFor matches these values exactly, so callers have to pass the same four numbers; 360 or
// -90 finds no result.
constexpr float kAngles[] = {0.0f, 90.0f, 180.0f, 270.0f};

/// Distinct counts: the one with more comes first.
int MoreFirst(int a, int b) { return a == b ? 0 : (a > b ? -1 : 1); }
/// Distinct values: the smaller comes first.
int SmallerFirst(float a, float b) { return a == b ? 0 : (a < b ? -1 : 1); }

// Looks at the first path only. Null when the anchor is null, has no path or its first path is
// null.
const RotationTrackAnchor* OtherEndOfFirstPath(const RotationTrackAnchor* anchor) {
    if (anchor == nullptr || anchor->Paths.empty() || anchor->Paths.front() == nullptr) return nullptr;
    const auto* path = anchor->Paths.front().get();
    return path->StartAnchor.get() == anchor ? path->EndAnchor.get() : path->StartAnchor.get();
}

}  // namespace

// --- RotationResult ----------------------------------------------------------

void RotationResult::ResetResults() {
    // Empties everything but the angle, so the result can be filled again for the next position of
    // the piece.
    m_Connections.clear();
    m_NumFreeConnections = 0;
    m_NumValidPathConnections = 0;
    m_AnchorDragDistances.clear();
    GridObjectID.clear();
    GridObjectDragPosition = Vector3::zero;
}

void RotationResult::CompleteResults() {
    m_NumFreeConnections = 0;
    m_NumValidPathConnections = 0;
    m_AnchorDragDistances.clear();
    for (const auto& connection : m_Connections) {
        if (std::find(m_AnchorDragDistances.begin(), m_AnchorDragDistances.end(), connection->DragDistanceToAnchor) ==
            m_AnchorDragDistances.end())
            m_AnchorDragDistances.push_back(connection->DragDistanceToAnchor);
        if (connection->ConnectToIsValidPath) ++m_NumValidPathConnections;
        if (connection->ConnectAnchorIsFree) ++m_NumFreeConnections;
    }
    std::sort(m_AnchorDragDistances.begin(), m_AnchorDragDistances.end());
}

bool RotationResult::Holds(const AnchorConnection& connection) const {
    return std::any_of(m_Connections.begin(), m_Connections.end(),
                       [&](const auto& held) { return held->Equals(connection); });
}

// --- BaseRotationBehaviour ---------------------------------------------------

BaseRotationBehaviour::BaseRotationBehaviour() {
    // The results are held by pointer, so sorting moves only the pointers and a RotationResult
    // keeps its address.
    for (float angle : kAngles) {
        m_RotationResults.push_back(std::make_unique<RotationResult>(angle));
        m_RotationAngles.push_back(angle);
    }
}

void BaseRotationBehaviour::ResetResults() {
    for (auto& result : m_RotationResults) result->ResetResults();
}

RotationResult* BaseRotationBehaviour::ResultFor(float rotationAngle) {
    // Searches by angle instead of by index, because SortResults changes the order and
    // ResetResults does not restore it.
    for (auto& result : m_RotationResults)
        if (result->Rotation() == rotationAngle) return result.get();
    return nullptr;
}

float BaseRotationBehaviour::TileSize() const {
    const GridHandler* grid = RacingServices::Get<GridHandler>();
    return grid != nullptr ? grid->TileSize() : 1.0f;
}

// Tells whether the two ends may connect, not whether something was stored: a duplicate or an
// unknown angle also returns true. The candidate goes through CanConnect first, then
// MakeConnection builds the kind of connection that the behaviour's own Compare understands, and
// the shared fields are filled in here.
bool BaseRotationBehaviour::AddConnection(float rotationAngle, int tileDistance,
                                          const RotationTrackAnchor* rotatedAnchor, bool rotatedAnchorIsJump,
                                          const RotationTrackAnchor* connectToAnchor, bool connectToIsValidPath,
                                          Vector3 dragPosition) {
    if (rotatedAnchor == nullptr || connectToAnchor == nullptr) return false;
    if (!CanConnect(tileDistance, rotatedAnchor, rotatedAnchorIsJump, connectToAnchor, connectToIsValidPath))
        return false;
    RotationResult* result = ResultFor(rotationAngle);
    if (result == nullptr) return true;
    std::unique_ptr<RotationResult::AnchorConnection> connection =
        MakeConnection(rotatedAnchor, rotatedAnchorIsJump, connectToAnchor);
    connection->ConnectToIsValidPath = connectToIsValidPath;
    const TrackPieceComponent* target = TrackPieceComponent::LanePieceOf(connectToAnchor);
    // The target is free when its piece has no neighbour at that end. An anchor without a lane
    // piece counts as free too.
    connection->ConnectAnchorIsFree =
        target == nullptr ||
        target->GetTrackPieceConnection(TrackPieceComponent::IsStartAnchor(connectToAnchor)) == nullptr;
    const Engine::Transform* at = connectToAnchor->AnchorPosition();
    // Measures only along the target's forward direction, on either side of it. With the target at
    // x 4 facing along x and the piece dragged to x 2.5, z 3, the distance is 1.5; the 3 units
    // sideways do not count.
    connection->DragDistanceToAnchor = std::fabs(Vector3::Dot(dragPosition - at->position(), at->forward()));
    // A duplicate would raise the connection total and favour this angle wrongly, so it is dropped
    // here.
    if (!result->Holds(*connection)) {
        result->m_Connections.push_back(std::move(connection));
        if (const TrackPieceComponent* own = TrackPieceComponent::LanePieceOf(rotatedAnchor))
            if (GridObject* gridObject = own->OwnerGridObject()) {
                // The puzzle hint test later asks about this object at this position. Each stored
                // connection overwrites the pair, so the last one stands.
                result->GridObjectID = gridObject->ItemID();
                result->GridObjectDragPosition = gridObject->transform()->position();
            }
    }
    return true;
}

std::unique_ptr<RotationResult::AnchorConnection> BaseRotationBehaviour::MakeConnection(
    const RotationTrackAnchor* rotatedAnchor, bool rotatedAnchorIsJump, const RotationTrackAnchor* connectToAnchor) {
    auto connection = std::make_unique<RotationResult::AnchorConnection>();
    connection->RotatedAnchor = rotatedAnchor;
    connection->RotatedAnchorIsJump = rotatedAnchorIsJump;
    connection->ConnectToAnchor = connectToAnchor;
    return connection;
}

bool BaseRotationBehaviour::SortResults() {
    // Compare reads the totals, so every result has to be completed before the sort.
    for (auto& result : m_RotationResults) result->CompleteResults();
    const bool any = std::any_of(m_RotationResults.begin(), m_RotationResults.end(),
                                 [](const auto& result) { return !result->m_Connections.empty(); });
    // Without a connection at any angle the order stays as it was, so GetRotationResult would
    // still give the front of an earlier sort. Callers have to look at the return value.
    if (!any) return false;
    std::stable_sort(m_RotationResults.begin(), m_RotationResults.end(),
                     [this](const auto& a, const auto& b) { return Compare(*a, *b) < 0; });
    return true;
}

float BaseRotationBehaviour::GetRotationResult() const {
    // The front is the best angle only after SortResults has returned true.
    return m_RotationResults.empty() ? 0.0f : m_RotationResults.front()->Rotation();
}

bool BaseRotationBehaviour::CanConnect(int tileDistance, const RotationTrackAnchor* rotatedAnchor,
                                       bool rotatedAnchorIsJump, const RotationTrackAnchor* connectToAnchor,
                                       bool /*connectToIsValidPath*/) {
    return PassesBaseTest(tileDistance, rotatedAnchor, rotatedAnchorIsJump, connectToAnchor);
}

// Ends that touch (distance 0) connect unless the rotated one is a jump end. Otherwise the
// distance must lie within the jump range of either end. If the target's range is 1 to 3, a
// distance of 2 passes and 4 fails.
bool BaseRotationBehaviour::PassesBaseTest(int tileDistance, const RotationTrackAnchor* rotatedAnchor,
                                           bool rotatedAnchorIsJump, const RotationTrackAnchor* connectToAnchor) {
    return (tileDistance == 0 && !rotatedAnchorIsJump) || IsValidJumpDistance(rotatedAnchor, tileDistance) ||
           IsValidJumpDistance(connectToAnchor, tileDistance);
}

bool BaseRotationBehaviour::HasSingleTileFootprint(GridObject* gridObject) {
    // An object without a track grid counts as one tile, and so does null; callers have to reject
    // null themselves.
    const TrackGrid* footprint = gridObject != nullptr ? gridObject->GetTrackGrid() : nullptr;
    return footprint == nullptr || (footprint->GridSizeX() == 1 && footprint->GridSizeZ() == 1);
}

bool BaseRotationBehaviour::IsJumpAnchor(const RotationTrackAnchor* anchor) {
    return TrackPathHelper::IsJumpAnchor(anchor);
}

// All three distances are 0 when the anchor has no lane piece. Otherwise they depend on the road
// leading up to the jump as well as on the piece, so they can change when track is added behind
// it.
void BaseRotationBehaviour::GetJumpDistances(const RotationTrackAnchor* anchor, int& minJump, int& maxJump,
                                             int& maxJumpWithExtension) {
    minJump = maxJump = maxJumpWithExtension = 0;
    TrackPieceComponent* piece = TrackPieceComponent::LanePieceOf(anchor);
    if (piece == nullptr) return;
    // The road behind the jump end, ending with the jump piece.
    std::vector<TrackPieceComponent*>& connected = TempTrackPieceCache();
    // The negated test selects the piece's other end, so the walk leads away from the jump.
    TrackConnectionHelper::GetConnectedPathsFromAnchor(piece, connected, !TrackPieceComponent::IsStartAnchor(anchor),
                                                       true);
    std::reverse(connected.begin(), connected.end());
    RaceConfigurationManager::GetJumpDistances(minJump, maxJump, maxJumpWithExtension, piece, connected);
    connected.clear();
}

bool BaseRotationBehaviour::IsValidJumpDistance(const RotationTrackAnchor* anchor, int tileDistance) {
    // The cheap test comes first, since the distances need a walk along the road. Both limits are
    // included, and the upper one is the reach with extension, not the plain maximum.
    if (!IsJumpAnchor(anchor)) return false;
    int minJump = 0;
    int maxJump = 0;
    int maxJumpWithExtension = 0;
    GetJumpDistances(anchor, minJump, maxJump, maxJumpWithExtension);
    return minJump <= tileDistance && tileDistance <= maxJumpWithExtension;
}

// --- Comparison steps

bool BaseRotationBehaviour::CanCompareByTotalConnections(const RotationResult& a, const RotationResult& b) {
    // Each CanCompare function tells whether its criterion separates the two results; Compare then
    // lets the first one that does decide, and the matching CompareBy function gives the order.
    return a.m_Connections.size() != b.m_Connections.size();
}
int BaseRotationBehaviour::CompareByTotalConnections(const RotationResult& a, const RotationResult& b) {
    return MoreFirst(static_cast<int>(a.m_Connections.size()), static_cast<int>(b.m_Connections.size()));
}
bool BaseRotationBehaviour::CanCompareByFreeConnections(const RotationResult& a, const RotationResult& b) {
    return a.m_NumFreeConnections != b.m_NumFreeConnections;
}
int BaseRotationBehaviour::CompareByFreeConnections(const RotationResult& a, const RotationResult& b) {
    return MoreFirst(a.m_NumFreeConnections, b.m_NumFreeConnections);
}
bool BaseRotationBehaviour::CanCompareByValidPathConnections(const RotationResult& a, const RotationResult& b) {
    return a.m_NumValidPathConnections != b.m_NumValidPathConnections;
}
int BaseRotationBehaviour::CompareByValidPathConnections(const RotationResult& a, const RotationResult& b) {
    return MoreFirst(a.m_NumValidPathConnections, b.m_NumValidPathConnections);
}
bool BaseRotationBehaviour::CanCompareByDragDistances(const RotationResult& a, const RotationResult& b) {
    // A result without distances has nothing to compare, so this step is passed over for it.
    return !a.m_AnchorDragDistances.empty() && !b.m_AnchorDragDistances.empty() &&
           a.m_AnchorDragDistances != b.m_AnchorDragDistances;
}
int BaseRotationBehaviour::CompareByDragDistances(const RotationResult& a, const RotationResult& b) {
    const std::vector<float>& x = a.m_AnchorDragDistances;
    const std::vector<float>& y = b.m_AnchorDragDistances;
    // The nearest distances are compared first, then the next ones: 0.5 and 2 goes before 0.5 and
    // 3. If one list is the start of the other, the swapped arguments below turn "more first" into
    // "fewer first".
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i)
        if (const int order = SmallerFirst(x[i], y[i]); order != 0) return order;
    return MoreFirst(static_cast<int>(y.size()), static_cast<int>(x.size()));  // the shorter first
}
bool BaseRotationBehaviour::CanCompareByRotation(const RotationResult& a, const RotationResult& b) {
    return a.Rotation() != b.Rotation();
}
int BaseRotationBehaviour::CompareByRotation(const RotationResult& a, const RotationResult& b) {
    // The last tie-break. The four angles differ, so two results never tie completely and the
    // smaller angle wins.
    return SmallerFirst(a.Rotation(), b.Rotation());
}

// True when the result connects to exactly two jump ends that look at each other across a gap,
// with the piece between them. The sizes of the dot products allow about 26 degrees of deviation.
bool BaseRotationBehaviour::HoldsFacingJumpTargets(const RotationResult& result, float tileSize) {
    if (result.m_Connections.size() != 2) return false;
    const RotationTrackAnchor* first = result.m_Connections[0]->ConnectToAnchor;
    const RotationTrackAnchor* second = result.m_Connections[1]->ConnectToAnchor;
    if (!IsJumpAnchor(first) || !IsJumpAnchor(second)) return false;
    const Engine::Transform* p = first->AnchorPosition();
    const Engine::Transform* q = second->AnchorPosition();
    // Near -1 means that the two ends face in opposite directions. That also holds for ends
    // standing back to back, which the next test rules out by asking that the second lies ahead of
    // the first.
    if (Vector3::Dot(p->forward(), q->forward()) >= -0.9f) return false;
    if (Vector3::Dot((q->position() - p->position()).normalized(), p->forward()) <= 0.9f) return false;
    // The two ends must also share a line along x or z. With tiles of 4 units they may be 1 unit
    // apart across it.
    const float quarter = tileSize * 0.25f;
    return std::fabs(p->position().x - q->position().x) <= quarter ||
           std::fabs(p->position().z - q->position().z) <= quarter;
}

int BaseRotationBehaviour::CompareBetweenTwoJumps(const RotationResult& a, const RotationResult& b, float tileSize) {
    // A result between two facing jump ends goes behind one that is not. Compare asks this before
    // it counts connections, so having two connections does not bring such a result forward.
    const bool x = HoldsFacingJumpTargets(a, tileSize);
    const bool y = HoldsFacingJumpTargets(b, tileSize);
    return x == y ? 0 : (x ? 1 : -1);
}

namespace {

bool IsShownAsPuzzleHint(const IPuzzleHintPlacements& hints, const RotationResult& result) {
    // The result's angle is passed as a turn about the y axis.
    return hints.IsHintShownAt(result.GridObjectID, result.GridObjectDragPosition,
                               Vector3(0.0f, result.Rotation(), 0.0f));
}

const IPuzzleHintPlacements* ShownPuzzleHints() {
    // A missing service and a service without active hints both give null, so callers need one
    // check.
    const IPuzzleHintPlacements* hints = RacingServices::Get<IPuzzleHintPlacements>();
    return hints != nullptr && hints->HasActiveHints() ? hints : nullptr;
}

}  // namespace

bool BaseRotationBehaviour::CanCompareByActivePuzzleHints(const RotationResult& a, const RotationResult& b) {
    const IPuzzleHintPlacements* hints = ShownPuzzleHints();
    return hints != nullptr && IsShownAsPuzzleHint(*hints, a) != IsShownAsPuzzleHint(*hints, b);
}

int BaseRotationBehaviour::CompareByActivePuzzleHints(const RotationResult& a, const RotationResult& b) {
    const IPuzzleHintPlacements* hints = ShownPuzzleHints();
    if (hints == nullptr) return 0;
    const bool x = IsShownAsPuzzleHint(*hints, a);
    const bool y = IsShownAsPuzzleHint(*hints, b);
    return x == y ? 0 : (x ? -1 : 1);
}

// The first criterion that separates the results decides: an angle with two connections and no
// free end beats one with a single free connection, because the total is asked before the free
// count. Ending with the rotation makes the outcome independent of the order left by an earlier
// sort.
int BaseRotationBehaviour::Compare(const RotationResult& a, const RotationResult& b) const {
    if (const int order = CompareByActivePuzzleHint(a, b); order != 0) return order;
    if (const int order = CompareBetweenTwoJumps(a, b, TileSize()); order != 0) return order;
    if (CanCompareByTotalConnections(a, b)) return CompareByTotalConnections(a, b);
    if (CanCompareByFreeConnections(a, b)) return CompareByFreeConnections(a, b);
    if (CanCompareByValidPathConnections(a, b)) return CompareByValidPathConnections(a, b);
    if (CanCompareByDragDistances(a, b)) return CompareByDragDistances(a, b);
    return CanCompareByRotation(a, b) ? CompareByRotation(a, b) : 0;
}

// --- Curves ------------------------------------------------------------------

bool BaseCurveRotationBehaviour::IsCurve(GridObject* gridObject) {
    // A curve has exactly two left lane ends whose directions are about at right angles. A
    // straight piece gives a dot product near 1 in size and fails; a quarter turn gives about 0.
    if (gridObject == nullptr) return false;
    const std::vector<TrackAnchorLink>& ends = gridObject->GetAllLeftTrackAnchors();
    if (ends.size() != 2 || ends[0].anchorPosition == nullptr || ends[1].anchorPosition == nullptr) return false;
    return std::fabs(Vector3::Dot(ends[0].anchorPosition->forward(), ends[1].anchorPosition->forward())) < 0.1f;
}

// Adds to the base rules that the curve must not lead off the grid at its other end. Where the
// lanes, an anchor or the grid are missing the extra test cannot be made, and the base answer
// stands.
bool BaseCurveRotationBehaviour::CanConnect(int tileDistance, const RotationTrackAnchor* rotatedAnchor,
                                            bool rotatedAnchorIsJump, const RotationTrackAnchor* connectToAnchor,
                                            bool connectToIsValidPath) {
    if (!BaseRotationBehaviour::CanConnect(tileDistance, rotatedAnchor, rotatedAnchorIsJump, connectToAnchor,
                                           connectToIsValidPath))
        return false;
    // The end of lane A farthest from this end, half a tile beyond it, must lie on the grid.
    const TrackPieceComponent* piece = TrackPieceComponent::LanePieceOf(rotatedAnchor);
    const DoublePathGenerator* lanes = piece != nullptr ? piece->PathGenerator() : nullptr;
    const auto* laneA = lanes != nullptr ? lanes->LeftPath() : nullptr;
    const GridHandler* grid = RacingServices::Get<GridHandler>();
    if (laneA == nullptr || grid == nullptr) return true;
    const Vector3 from = rotatedAnchor->AnchorPosition()->position();
    const RotationTrackAnchor* start = laneA->StartAnchor.get();
    const RotationTrackAnchor* end = laneA->EndAnchor.get();
    if (start == nullptr || end == nullptr) return true;
    // The end farther from the connecting one is the one that stays open; at equal distance the
    // start is taken.
    const Engine::Transform* far = Vector3::Distance(from, start->AnchorPosition()->position()) >=
                                           Vector3::Distance(from, end->AnchorPosition()->position())
                                       ? start->AnchorPosition()
                                       : end->AnchorPosition();
    // Half a tile reaches the middle of the next tile when the end lies on a tile edge. With tiles
    // of 4 units, an end at x 8 facing along x is probed at x 10.
    return grid->GetTileFromWorldPosition(far->position() + far->forward() * (grid->TileSize() * 0.5f)) != nullptr;
}

bool SmallCurveRotationBehaviour::IsValidPiece(GridObject* gridObject) {
    // Null passes the footprint test, so IsCurve is what rejects it.
    return HasSingleTileFootprint(gridObject) && IsCurve(gridObject);
}

std::unique_ptr<RotationResult::AnchorConnection> SmallCurveRotationBehaviour::MakeConnection(
    const RotationTrackAnchor* rotatedAnchor, bool rotatedAnchorIsJump, const RotationTrackAnchor* connectToAnchor) {
    // Built here in full because Compare needs the derived type, which also holds the distance to
    // the curve's other end.
    auto connection = std::make_unique<SmallCurveAnchorConnection>();
    connection->RotatedAnchor = rotatedAnchor;
    connection->RotatedAnchorIsJump = rotatedAnchorIsJump;
    connection->ConnectToAnchor = connectToAnchor;
    // Without another end the extra distance keeps its default. The drag position comes from the
    // owning grid object and is zero when there is none; the distance is measured along the other
    // end's direction, as in AddConnection.
    if (const RotationTrackAnchor* other = OtherEndOfFirstPath(rotatedAnchor)) {
        const TrackPieceComponent* piece = TrackPieceComponent::LanePieceOf(rotatedAnchor);
        const GridObject* gridObject = piece != nullptr ? piece->OwnerGridObject() : nullptr;
        const Vector3 drag = gridObject != nullptr ? gridObject->transform()->position() : Vector3::zero;
        const Engine::Transform* at = other->AnchorPosition();
        connection->DragDistanceToFreeAnchor = std::fabs(Vector3::Dot(drag - at->position(), at->forward()));
    }
    return connection;
}

int SmallCurveRotationBehaviour::CompareByFreeAnchorDistance(const RotationResult& a, const RotationResult& b) {
    // With one connection on each side, the other end of the curve is the open one and its
    // distance means something. With more or none the step does not decide.
    if (a.m_Connections.size() != 1 || b.m_Connections.size() != 1) return 0;
    const auto* x = dynamic_cast<const SmallCurveAnchorConnection*>(a.m_Connections.front().get());
    const auto* y = dynamic_cast<const SmallCurveAnchorConnection*>(b.m_Connections.front().get());
    if (x == nullptr || y == nullptr) return 0;
    return SmallerFirst(x->DragDistanceToFreeAnchor, y->DragDistanceToFreeAnchor);
}

// Leaves out the base test for two facing jumps and asks for the open end's distance just before
// the rotation, so a curve that could turn either way follows the drag.
int SmallCurveRotationBehaviour::Compare(const RotationResult& a, const RotationResult& b) const {
    if (const int order = CompareByActivePuzzleHint(a, b); order != 0) return order;
    if (CanCompareByTotalConnections(a, b)) return CompareByTotalConnections(a, b);
    if (CanCompareByFreeConnections(a, b)) return CompareByFreeConnections(a, b);
    if (CanCompareByValidPathConnections(a, b)) return CompareByValidPathConnections(a, b);
    if (CanCompareByDragDistances(a, b)) return CompareByDragDistances(a, b);
    if (const int order = CompareByFreeAnchorDistance(a, b); order != 0) return order;
    return CanCompareByRotation(a, b) ? CompareByRotation(a, b) : 0;
}

// Accepts a curve of any footprint, single tile ones included, so the small curve behaviour has to
// be asked first if it is to get those.
bool BigCurveRotationBehaviour::IsValidPiece(GridObject* gridObject) { return IsCurve(gridObject); }

// --- Jumps -------------------------------------------------------------------

bool JumpRotationBehaviour::IsJumpPiece(GridObject* gridObject) {
    // Needs a single tile with exactly one track piece whose jump is not a constant one. The final
    // count then tells whether some authored anchor point stays unconnected.
    if (gridObject == nullptr || !HasSingleTileFootprint(gridObject)) return false;
    const std::vector<TrackPieceComponent*> pieces = gridObject->GetGridObjectComponents<TrackPieceComponent>();
    if (pieces.size() != 1) return false;
    TrackPieceComponent* piece = pieces.front();
    const TrackJumpData& jump = piece->GetTrackJumpData();
    if (!jump.IsJump() || jump.IsConstantJump()) return false;
    // The lanes give every lane end a connecting anchor; those at an end the
    // piece never stitches (its jump end) connect nothing, so they do not count.
    std::size_t connecting = 0;
    for (const auto& anchor : piece->ConnectingAnchorList())
        if (anchor != nullptr && piece->CanStitch(anchor->GetTrackAnchor())) ++connecting;
    const auto* authored = piece->GetTrackPiece();
    const std::size_t anchorPoints = authored != nullptr ? authored->AnchorPoints.size() : 0;
    // With two authored points and one anchor that can stitch, 1 differs from 2 and the piece is a
    // jump piece; equal numbers mean that it is not. Without an authored piece the number to
    // compare with is 0.
    return connecting != anchorPoints;
}

bool JumpRotationBehaviour::IsJumpPieceBackAnchor(const RotationTrackAnchor* anchor) {
    // The back is the end of a jump piece that is not its jump end. An anchor without a lane piece
    // is no back end.
    const TrackPieceComponent* piece = TrackPieceComponent::LanePieceOf(anchor);
    return piece != nullptr && IsJumpPiece(piece->OwnerGridObject()) && !piece->IsJumpAnchor(anchor);
}

// Besides answering, this stores the reach that CanConnect uses, so it has to be called for a
// piece before its connections are added. A rejected piece leaves the earlier reach in place.
// IsJumpPiece has found exactly one track piece, so the lookup is used without a null check.
bool JumpRotationBehaviour::IsValidPiece(GridObject* gridObject) {
    if (!IsJumpPiece(gridObject)) return false;
    m_MaxJump = gridObject->GetGridObjectComponent<TrackPieceComponent>()->GetTrackJumpData().MaxJumpWithExtension();
    return true;
}

// Looks along the jump's direction for another jump piece whose jump end faces back. Both
// arguments are used without a null check for the grid handler, so callers have to provide one.
bool JumpRotationBehaviour::IsPairedJumpAnchor(const RotationTrackAnchor* jumpAnchor, const GridHandler* gridHandler) {
    const Tile* tile = TrackPathHelper::GetContainingTile(jumpAnchor, gridHandler);
    if (tile == nullptr) return false;
    int minJump = 0;
    int maxJump = 0;
    int maxJumpWithExtension = 0;
    GetJumpDistances(jumpAnchor, minJump, maxJump, maxJumpWithExtension);
    const eNeighbour edge = Tile::GetConnectingEdge(jumpAnchor->AnchorPosition()->forward());
    const Vector3 step = Tile::GetEdgeDirection(edge) * gridHandler->TileSize();
    Vector3 position = tile->transform()->position();
    // The step comes before the test, so the jump's own tile is not examined. With a reach of 2,
    // the tiles 1, 2 and 3 steps away are looked at, which leaves at most 2 tiles between the
    // ends. The edge of the grid ends the search.
    for (int i = 0; i <= maxJumpWithExtension; ++i) {
        position = position + step;
        const Tile* next = gridHandler->GetTileFromWorldPosition(position);
        if (next == nullptr) return false;
        const TrackAnchorLink* facing = next->GetConnectingAnchor(Tile::GetNeighbourEdge(edge));
        // A tile with nothing on the facing edge lies in the gap and is flown over. A facing end
        // that is not a jump end does not stop the search either.
        if (facing == nullptr) continue;
        const RotationTrackAnchor* other = facing->anchor.get();
        const TrackPieceComponent* piece = TrackPieceComponent::LanePieceOf(other);
        if (piece != nullptr && piece->IsJumpAnchor(other) && IsJumpPiece(piece->OwnerGridObject())) return true;
    }
    return false;
}

bool JumpRotationBehaviour::CanConnect(int tileDistance, const RotationTrackAnchor* rotatedAnchor,
                                       bool rotatedAnchorIsJump, const RotationTrackAnchor* connectToAnchor,
                                       bool connectToIsValidPath) {
    // Must come before the base test, which would accept the distance: a jump end may not land on
    // the back of another jump piece.
    if (rotatedAnchorIsJump && IsJumpPieceBackAnchor(connectToAnchor)) return false;
    if (PassesBaseTest(tileDistance, rotatedAnchor, rotatedAnchorIsJump, connectToAnchor)) return true;
    // The back end may also reach over a gap to an ordinary end on the valid path. With a stored
    // reach of 3, a distance of 2 is accepted although neither end there is a jump end.
    return !IsJumpAnchor(connectToAnchor) && !rotatedAnchorIsJump && connectToIsValidPath && tileDistance <= m_MaxJump;
}

std::unique_ptr<RotationResult::AnchorConnection> JumpRotationBehaviour::MakeConnection(
    const RotationTrackAnchor* rotatedAnchor, bool rotatedAnchorIsJump, const RotationTrackAnchor* connectToAnchor) {
    auto connection = std::make_unique<JumpAnchorConnection>();
    connection->RotatedAnchor = rotatedAnchor;
    connection->RotatedAnchorIsJump = rotatedAnchorIsJump;
    connection->ConnectToAnchor = connectToAnchor;
    connection->ConnectToIsJumpAnchor = rotatedAnchorIsJump && IsJumpAnchor(connectToAnchor);
    // The search over the tiles is made only for jump to jump connections, where
    // CompareByJumpLanding uses its outcome.
    if (connection->ConnectToIsJumpAnchor)
        connection->ConnectToIsPaired = IsPairedJumpAnchor(connectToAnchor, RacingServices::Get<GridHandler>());
    return connection;
}

int JumpRotationBehaviour::CompareByJumpLanding(const RotationResult& a, const RotationResult& b) {
    // 0: the last jump-to-jump connection reaches an unpaired jump end; 1: none; 2: it is paired.
    const auto rank = [](const RotationResult& result) {
        // Completing a jump that has no partner is worth most, while aiming at a pair that already
        // exists ranks below having no such connection. Later connections overwrite earlier ones.
        int found = 1;
        for (const auto& connection : result.m_Connections)
            if (const auto* jump = dynamic_cast<const JumpAnchorConnection*>(connection.get());
                jump != nullptr && jump->ConnectToIsJumpAnchor)
                found = jump->ConnectToIsPaired ? 2 : 0;
        return found;
    };
    return SmallerFirst(static_cast<float>(rank(a)), static_cast<float>(rank(b)));
}

int JumpRotationBehaviour::CompareByJumpAnchorDistance(const RotationResult& a, const RotationResult& b) {
    const auto distance = [](const RotationResult& result) {
        // Takes the first connection made by the piece's jump end. A result without one counts as
        // 0 and so goes before any result with a larger distance.
        for (const auto& connection : result.m_Connections)
            if (connection->RotatedAnchorIsJump) return connection->DragDistanceToAnchor;
        return 0.0f;
    };
    return SmallerFirst(distance(a), distance(b));
}

// Counts come first here, and the landing and the jump end's distance only separate angles with
// equal counts. Puzzle hints and the base test for two facing jumps play no part.
int JumpRotationBehaviour::Compare(const RotationResult& a, const RotationResult& b) const {
    if (CanCompareByTotalConnections(a, b)) return CompareByTotalConnections(a, b);
    if (CanCompareByFreeConnections(a, b)) return CompareByFreeConnections(a, b);
    if (CanCompareByValidPathConnections(a, b)) return CompareByValidPathConnections(a, b);
    if (const int order = CompareByJumpLanding(a, b); order != 0) return order;
    if (const int order = CompareByJumpAnchorDistance(a, b); order != 0) return order;
    if (CanCompareByDragDistances(a, b)) return CompareByDragDistances(a, b);
    return CanCompareByRotation(a, b) ? CompareByRotation(a, b) : 0;
}

bool PuzzleJumpRotationBehaviour::SortResults() {
    // The first sort is still needed: it completes the totals that PuzzleJumpSort reads and
    // returns early when nothing connects. The second sort then sets the final order.
    if (!JumpRotationBehaviour::SortResults()) return false;
    std::stable_sort(m_RotationResults.begin(), m_RotationResults.end(),
                     [this](const auto& a, const auto& b) { return PuzzleJumpSort(*a, *b) < 0; });
    return true;
}

// Asks for the hint and the landing before any count. An angle whose single connection reaches an
// unpaired jump end therefore beats one with two ordinary connections, the reverse of the plain
// jump order.
int PuzzleJumpRotationBehaviour::PuzzleJumpSort(const RotationResult& a, const RotationResult& b) const {
    if (const int order = CompareByActivePuzzleHint(a, b); order != 0) return order;
    if (const int order = CompareByJumpLanding(a, b); order != 0) return order;
    if (const int order = CompareByJumpAnchorDistance(a, b); order != 0) return order;
    if (CanCompareByTotalConnections(a, b)) return CompareByTotalConnections(a, b);
    if (CanCompareByFreeConnections(a, b)) return CompareByFreeConnections(a, b);
    if (CanCompareByValidPathConnections(a, b)) return CompareByValidPathConnections(a, b);
    if (CanCompareByDragDistances(a, b)) return CompareByDragDistances(a, b);
    return CanCompareByRotation(a, b) ? CompareByRotation(a, b) : 0;
}

// --- Launchers ---------------------------------------------------------------

bool LauncherRotationBehaviour::IsValidPiece(GridObject* gridObject) {
    if (gridObject == nullptr || !HasSingleTileFootprint(gridObject)) return false;
    // One launcher event in any of the object's event zones is enough, whatever else is attached
    // there.
    for (TrackEventRatioComponent* zone : gridObject->GetGridObjectComponents<TrackEventRatioComponent>())
        for (const auto& event : zone->TrackAttachedEventComponents())
            if (dynamic_cast<const LauncherEventComponent*>(event.get()) != nullptr) return true;
    return false;
}

bool LauncherRotationBehaviour::CanConnect(int tileDistance, const RotationTrackAnchor* rotatedAnchor,
                                           bool rotatedAnchorIsJump, const RotationTrackAnchor* connectToAnchor,
                                           bool connectToIsValidPath) {
    const bool targetIsJump = IsJumpAnchor(connectToAnchor);
    // Two jump ends are refused at once, even at a distance that the base test would accept.
    if (rotatedAnchorIsJump && targetIsJump) return false;
    if (PassesBaseTest(tileDistance, rotatedAnchor, rotatedAnchorIsJump, connectToAnchor)) return true;
    TrackPieceComponent* own = TrackPieceComponent::LanePieceOf(rotatedAnchor);
    // The reach is read from the piece on each call, so unlike the jump behaviour this needs no
    // IsValidPiece call before it. Without a lane piece it is 0. With a reach of 4, an ordinary
    // end on the valid path is accepted up to 4 tiles away, also from the launcher's own jump end.
    const int maxJump = own != nullptr ? own->GetTrackJumpData().MaxJumpWithExtension() : 0;
    return !targetIsJump && connectToIsValidPath && tileDistance <= maxJump;
}

}  // namespace Tamsel::Racing
