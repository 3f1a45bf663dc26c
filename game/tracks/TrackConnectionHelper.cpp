/*
 * Answers how track pieces join and whether a car can jump from one to another. Paths name their
 * neighbours by id, which the track controller resolves to pointers; the path walks build on that,
 * while the piece walks follow each piece's own connections. Anchor searches compare squared
 * distances, which order the same way as real ones without a root. The jump checks solve an arc
 * from slope, end points and gravity, then cast rays along a rough outline of it. Gravity is the
 * signed vertical acceleration, so a downward pull is negative.
 */
#include "game/tracks/TrackConnectionHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "framework/tracks/track/TrackController.h"
#include "framework/tracks/track/TrackPath.h"
#include "framework/tracks/track/TrackPiece.h"
#include "game/framework/constants/GameConstants.h"
#include "game/tracks/BounceCastReceiver.h"
#include "game/tracks/CollisionManager.h"
#include "game/tracks/TrackPieceComponent.h"

namespace Tamsel::Racing {

using Engine::Vector3;

namespace {

/// Adds the registered path of each id to `output`, skipping unresolved ids and repeats.
void AddConnectionHelperPaths(const std::vector<std::string>& ids,
                              std::vector<TrackConnectionHelper::TrackPath*>& output) {
    using Gameplay::Tracks::Track::TrackController;
    // Asks first whether a controller exists; without one, nothing is added and the callers return
    // an empty list.
    if (TrackController::IsInstanceNull()) return;
    TrackController* controller = TrackController::Instance();
    for (const std::string& id : ids) {
        TrackConnectionHelper::TrackPath* path = controller->GetTrackPath(id);
        if (path != nullptr && std::find(output.begin(), output.end(), path) == output.end()) output.push_back(path);
    }
}

// Needs a non-null anchor, so the searches skip empty entries before calling it.
Vector3 ConnectionHelperAnchorPosition(const TrackConnectionHelper::TrackAnchor* anchor) {
    return anchor->AnchorPosition()->position();
}

}  // namespace

void TrackConnectionHelper::GetTrackPaths(TrackPiece* trackPiece, std::vector<TrackPath*>& output) {
    output.clear();
    if (trackPiece != nullptr) AddConnectionHelperPaths(trackPiece->PathIDs(), output);
}

void TrackConnectionHelper::GetConnectingPaths(const TrackPath* path, std::vector<TrackPath*>& output) {
    output.clear();
    if (path != nullptr) AddConnectionHelperPaths(path->ConnectingPaths, output);
}

// Compares pointers, not ids. Null entries never count as shared, and an empty list on either side
// gives false.
bool TrackConnectionHelper::IsOnePathContained(const std::vector<TrackPath*>& listA,
                                               const std::vector<TrackPath*>& listB) {
    return std::any_of(listB.begin(), listB.end(), [&](const TrackPath* path) {
        return path != nullptr && std::find(listA.begin(), listA.end(), path) != listA.end();
    });
}

// Walks depth first and adds every path it reaches to `usedPaths`, which doubles as the visited
// set. The list is not cleared here, so paths already in it are treated as visited. Skipping
// `startPath` keeps a looping track from entering its first path again.
void TrackConnectionHelper::GetAllTrackPaths(TrackPath* path, const TrackPath* previous, const TrackPath* startPath,
                                             std::vector<TrackPath*>& usedPaths,
                                             std::vector<TrackPieceComponent*>* uniqueTrackPieceComponents) {
    if (path == nullptr) return;
    if (uniqueTrackPieceComponents != nullptr) {
        if (auto* piece = path->GetComponentInParent<TrackPieceComponent>(true)) {
            auto& pieces = *uniqueTrackPieceComponents;
            // When pieces are collected, a second path on a known piece ends this branch before it
            // is recorded, so each piece is represented by one path. A path without a parent piece
            // is still walked.
            if (std::find(pieces.begin(), pieces.end(), piece) != pieces.end()) return;
            pieces.push_back(piece);
        }
    }
    usedPaths.push_back(path);
    // Each level keeps its own list: a recursion must not disturb its caller's walk.
    std::vector<TrackPath*> linked;
    GetConnectingPaths(path, linked);
    for (TrackPath* next : linked) {
        if (next == previous || next == startPath) continue;
        if (std::find(usedPaths.begin(), usedPaths.end(), next) != usedPaths.end()) continue;
        GetAllTrackPaths(next, path, startPath, usedPaths, uniqueTrackPieceComponents);
    }
}

// Follows the connections from one end of the piece until a dead end or a piece already listed.
// The given piece is not added up front: with an empty list and a loop A-B-C, starting from A
// gives B, C, A and then stops at B.
void TrackConnectionHelper::GetConnectedPathsFromAnchor(TrackPieceComponent* trackPieceComponent,
                                                        std::vector<TrackPieceComponent*>& trackPieceComponents,
                                                        bool fromStartAnchor, bool clearList,
                                                        std::vector<bool>* isConnectedBackwards) {
    if (clearList) trackPieceComponents.clear();
    if (trackPieceComponent == nullptr) return;
    TrackPieceComponent* current = trackPieceComponent;
    TrackPieceComponent* next = current->GetTrackPieceConnection(fromStartAnchor);
    while (next != nullptr &&
           std::find(trackPieceComponents.begin(), trackPieceComponents.end(), next) == trackPieceComponents.end()) {
        trackPieceComponents.push_back(next);
        // A piece whose start does not lead back to the piece just left was entered through its
        // end.
        const bool backwards = next->GetTrackPieceConnection(true) != current;
        // Gets one flag per piece added, in the same order. `clearList` does not clear this list,
        // so the two only line up if both start out level.
        if (isConnectedBackwards != nullptr) isConnectedBackwards->push_back(backwards);
        // Leaves through the opposite end: a piece entered through its end goes on from its start,
        // and the other way round.
        TrackPieceComponent* following = next->GetTrackPieceConnection(backwards);
        current = next;
        next = following;
    }
}

void TrackConnectionHelper::GetConnectedTracksPieceComponents(TrackPieceComponent* trackPieceComponent,
                                                              std::vector<TrackPieceComponent*>& output) {
    output.clear();
    if (trackPieceComponent == nullptr) return;
    // Listing the piece first makes both walks stop at it. On a loop the first walk collects every
    // piece, and the second finds its first neighbour already listed.
    output.push_back(trackPieceComponent);
    // The list must not be cleared here, or the piece itself and the first walk's results would be
    // lost.
    GetConnectedPathsFromAnchor(trackPieceComponent, output, true, false);
    GetConnectedPathsFromAnchor(trackPieceComponent, output, false, false);
}

// Compares each pair of anchors and returns the one on the first path, so swapping the arguments
// gives the other side of the joint. The first pair wins a tie, and paths without usable anchors
// give null.
TrackConnectionHelper::TrackAnchor* TrackConnectionHelper::GetClosestAnchor(TrackPath* outputAnchorPath, TrackPath* b) {
    if (outputAnchorPath == nullptr || b == nullptr) return nullptr;
    TrackAnchor* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& mine : outputAnchorPath->Anchors()) {
        if (!mine) continue;
        for (const auto& theirs : b->Anchors()) {
            if (!theirs) continue;
            const float distance =
                (ConnectionHelperAnchorPosition(mine.get()) - ConnectionHelperAnchorPosition(theirs.get()))
                    .sqrMagnitude();
            if (distance < bestDistance) {
                bestDistance = distance;
                best = mine.get();
            }
        }
    }
    return best;
}

// Takes the anchor nearest to the previous path as the joint and returns the first other one,
// which is the far end of a path with two anchors. A path with a single anchor gives null.
TrackConnectionHelper::TrackAnchor* TrackConnectionHelper::GetUnconnectedAnchor(TrackPath* path,
                                                                                TrackPath* previousPath) {
    if (path == nullptr || previousPath == nullptr) return nullptr;
    const TrackAnchor* meeting = GetClosestAnchor(path, previousPath);
    for (const auto& anchor : path->Anchors())
        if (anchor && anchor.get() != meeting) return anchor.get();
    return nullptr;
}

// Only a path with exactly one connection has a clear open end, so none or several give null. The
// single id may also fail to resolve, which leaves `linked` empty.
TrackConnectionHelper::TrackAnchor* TrackConnectionHelper::GetUnconnectedAnchor(TrackPath* path) {
    if (path == nullptr || path->ConnectingPaths.size() != 1) return nullptr;
    std::vector<TrackPath*> linked;
    GetConnectingPaths(path, linked);
    return linked.empty() ? nullptr : GetUnconnectedAnchor(path, linked.front());
}

namespace {

/// The anchor whose squared distance to `position` is best by `better` (first on ties).
template <typename Better>
TrackConnectionHelper::TrackAnchor* ConnectionHelperPickAnchor(TrackConnectionHelper::TrackPath* trackPath,
                                                               Vector3 position, float start, Better better) {
    if (trackPath == nullptr) return nullptr;
    TrackConnectionHelper::TrackAnchor* best = nullptr;
    float bestDistance = start;
    for (const auto& anchor : trackPath->Anchors()) {
        if (!anchor) continue;
        const float distance = (ConnectionHelperAnchorPosition(anchor.get()) - position).sqrMagnitude();
        if (better(distance, bestDistance)) {
            bestDistance = distance;
            best = anchor.get();
        }
    }
    return best;
}

}  // namespace

TrackConnectionHelper::TrackAnchor* TrackConnectionHelper::GetClosestTrackAnchor(TrackPath* trackPath,
                                                                                 Vector3 position) {
    // Starting at infinity lets the first anchor at a finite distance win.
    return ConnectionHelperPickAnchor(trackPath, position, std::numeric_limits<float>::infinity(),
                                      [](float a, float b) { return a < b; });
}

TrackConnectionHelper::TrackAnchor* TrackConnectionHelper::GetFurthestTrackAnchor(TrackPath* trackPath,
                                                                                  Vector3 position) {
    // Squared distances are never negative, so starting at -1 lets even an anchor exactly at
    // `position` be chosen.
    return ConnectionHelperPickAnchor(trackPath, position, -1.0f, [](float a, float b) { return a > b; });
}

// Accepts only directions almost exactly on an axis: the squared difference must stay under 1e-10,
// a length of 0.00001. A diagonal such as (1, 0, 1) is UNKNOWN, and so is a sloping one.
TrackConnectionHelper::TrackConnectionDirection TrackConnectionHelper::GetDirection(Vector3 direction) {
    const Vector3 n = direction.normalized();
    constexpr float kSameDirection = 1e-10f;
    if ((n - Vector3(0, 0, 1)).sqrMagnitude() < kSameDirection) return TrackConnectionDirection::UP;
    if ((n - Vector3(0, 0, -1)).sqrMagnitude() < kSameDirection) return TrackConnectionDirection::DOWN;
    if ((n - Vector3(1, 0, 0)).sqrMagnitude() < kSameDirection) return TrackConnectionDirection::RIGHT;
    if ((n - Vector3(-1, 0, 0)).sqrMagnitude() < kSameDirection) return TrackConnectionDirection::LEFT;
    return TrackConnectionDirection::UNKNOWN;
}

// Sharing one grid line is enough, so x or z may differ freely as long as the other is within the
// limit. Height is ignored.
bool TrackConnectionHelper::PositionsLinedUpOnGrid(Vector3 firstPosition, Vector3 secondPosition,
                                                   float maxOffsetDistance) {
    return std::fabs(firstPosition.x - secondPosition.x) <= maxOffsetDistance ||
           std::fabs(firstPosition.z - secondPosition.z) <= maxOffsetDistance;
}

bool TrackConnectionHelper::FastApproximately(float a, float b, float threshold) {
    return std::fabs(a - b) <= threshold;
}

// Looks for an anchor of the piece that lies ahead of the reference anchor and faces back at it.
// With the reference at the origin facing +z and a candidate at (0, 0, 5), the direction back is
// (0, 0, -1) and the dot product is -1. The candidate is accepted if it also faces -z.
bool TrackConnectionHelper::IsTrackInAnchorOrientation(TrackPieceComponent* trackPieceComponent,
                                                       const TrackAnchor* referenceAnchor, TrackAnchor*& output) {
    output = nullptr;
    if (trackPieceComponent == nullptr || referenceAnchor == nullptr) return false;
    std::vector<TrackPath*> paths;
    GetTrackPaths(trackPieceComponent->GetTrackPiece(), paths);
    const Vector3 referenceForward = referenceAnchor->transform()->forward();
    Vector3 reference = referenceAnchor->transform()->position();
    // Candidates must beat -0.5, and then the best so far, before the stricter -0.9 tests are
    // made.
    float best = -0.5f;
    for (TrackPath* path : paths) {
        TrackAnchor* candidate = GetClosestTrackAnchor(path, reference);
        if (candidate == nullptr) continue;
        const Engine::Transform* at = candidate->AnchorPosition();
        // Levelling the height makes the test a flat one, so a piece higher or lower can still
        // line up.
        reference.y = at->position().y;  // kept for the following paths too
        const Vector3 offset = reference - at->position();
        // Nearly touching anchors (closer than about 0.32 units) give no reliable direction
        // between them, so the candidate's own forward is used instead.
        const Vector3 direction = offset.sqrMagnitude() < 0.1f ? at->forward() : offset.normalized();
        const float alignment = Vector3::Dot(direction, referenceForward);
        if (alignment < best) {
            best = alignment;
            // A better aligned candidate that fails these tests raises the bar for later paths but
            // leaves an earlier accepted anchor in `output`.
            if (alignment <= -0.9f && Vector3::Dot(at->forward(), referenceForward) <= -0.9f) output = candidate;
        }
    }
    return output != nullptr;
}

// One landing anchor is enough. It must share a grid line with the jump within 0.25 units and face
// it to within about 26 degrees, as a dot product of -0.9 allows. Distance and height are not
// checked.
bool TrackConnectionHelper::AreJumpAnchorsValid(const TrackAnchor* jumpAnchor, TrackPath* landingPath) {
    if (jumpAnchor == nullptr || landingPath == nullptr) return false;
    constexpr float kGridLineTolerance = 0.25f;
    const Engine::Transform* jump = jumpAnchor->AnchorPosition();
    for (const auto& anchor : landingPath->Anchors()) {
        if (!anchor) continue;
        const Engine::Transform* at = anchor->AnchorPosition();
        if (PositionsLinedUpOnGrid(jump->position(), at->position(), kGridLineTolerance) &&
            Vector3::Dot(jump->forward(), at->forward()) <= -0.9f)
            return true;
    }
    return false;
}

// Slope is rise over horizontal run: (0, 1, 1) gives 1. A vertical direction has no run and gives
// 0 instead of a division by zero.
float TrackConnectionHelper::DirectionToSlope(Vector3 direction) {
    const Vector3 n = direction.normalized();
    const float run = std::sqrt(n.x * n.x + n.z * n.z);
    return run > 0.0f ? n.y / run : 0.0f;
}

float TrackConnectionHelper::DegreesToSlope(float degrees) {
    return std::tan(degrees * std::numbers::pi_v<float> / 180.0f);
}

// Finds the speed at which an arc leaving at `slope` comes down on the landing point. With slope
// 1, 10 units of flat distance, equal heights and gravity -10, the drop is -10 and the squared
// speed 10 * -50 / -10 = 50. The horizontal speed is then about 7.07, and so is the upward one.
std::optional<Vector3> TrackConnectionHelper::GetLaunchVelocity(float slope, Vector3 launchPosition,
                                                                Vector3 landingPosition, float gravity) {
    const float dx = landingPosition.x - launchPosition.x;
    const float dz = landingPosition.z - launchPosition.z;
    const float h = std::sqrt(dx * dx + dz * dz);
    if (h <= 1e-5f || !std::isfinite(slope)) return std::nullopt;
    // The arc y(x) = y0 + slope x + (g / 2)(x / v)^2 through the landing point.
    const float drop = landingPosition.y - (launchPosition.y + h * slope);
    // Under downward gravity the landing must lie below the straight launch line. On the line the
    // division is by zero, and above it the square is negative; both end in no velocity at the
    // next check.
    const float squared = h * (gravity * 0.5f * h) / drop;
    if (!(squared > 0.0f) || !std::isfinite(squared)) return std::nullopt;
    const float v = std::sqrt(squared);
    // `v` is the horizontal speed only, split over x and z by the direction to the landing; the
    // slope turns it into the vertical part.
    return Vector3(v * dx / h, v * slope, v * dz / h);
}

Vector3 TrackConnectionHelper::GetPosition(Vector3 startPosition, Vector3 velocity, Vector3 acceleration, float t) {
    return startPosition + velocity * t + acceleration * (0.5f * t * t);
}

Vector3 TrackConnectionHelper::GetCurrentVelocity(Vector3 initialVelocity, Vector3 acceleration, float time) {
    return initialVelocity + acceleration * time;
}

// Uses heights only: solves for when the arc is at the target's height and ignores x and z. No
// vertical acceleration, or a target the arc never reaches in height, gives none.
std::optional<float> TrackConnectionHelper::GetTimeToReachPostion(Vector3 startPosition, Vector3 initialVelocity,
                                                                  Vector3 acceleration, Vector3 targetPosition) {
    const float a = 0.5f * acceleration.y;
    const float b = initialVelocity.y;
    const float c = startPosition.y - targetPosition.y;
    if (a == 0.0f) return std::nullopt;
    const float discriminant = b * b - 4.0f * a * c;
    if (!(discriminant >= 0.0f)) return std::nullopt;
    const float root = std::sqrt(discriminant);
    // The later crossing is the one on the way down. Rising at 7.07 under gravity -10 to the
    // starting height gives times 0 and about 1.41, and 1.41 is returned.
    const float t = std::max((-b + root) / (2.0f * a), (-b - root) / (2.0f * a));
    if (!std::isfinite(t)) return std::nullopt;
    return t;
}

// Tests two straight lines, from start to apex and from apex to landing, in place of the curve.
// The example arc of GetLaunchVelocity peaks after about 0.71 seconds, 5 units along and 2.5 up,
// and the lines run through that point.
bool TrackConnectionHelper::IsJumpPathBlocked(Vector3 jumpStartPosition, float launchSlope, Vector3 landingPosition,
                                              float gravity, const CollisionManager* collisionManager) {
    const std::optional<Vector3> velocity = GetLaunchVelocity(launchSlope, jumpStartPosition, landingPosition, gravity);
    if (!velocity) return true;  // no arc reaches the landing
    const float toApex = std::fabs(velocity->y / gravity);
    const Vector3 apex = GetPosition(jumpStartPosition, *velocity, {0, gravity, 0}, toApex);
    const int mask = GameConstants::LayerInfo::LayerMasks::COLLISION_DETECTION();
    // The buffer is shared by all calls and holds ten hits per line, so its contents are only good
    // until the next cast.
    static Engine::RaycastHit s_JumpPathHits[10];  // main thread only, as every query here
    const Vector3 polyline[] = {jumpStartPosition, apex, landingPosition};
    for (int segment = 0; segment < 2; ++segment) {
        const Vector3 along = polyline[segment + 1] - polyline[segment];
        const float length = along.magnitude();
        // A line of almost no length gets a zero direction, which avoids dividing by its length.
        const Vector3 direction = length > 1e-5f ? along * (1.0f / length) : Vector3::zero;
        const int count = Engine::Physics::RaycastNonAlloc(polyline[segment], direction, s_JumpPathHits, length, mask);
        for (int i = 0; i < count && i < 10; ++i) {
            const CollisionCastReceiver* receiver =
                collisionManager != nullptr
                    ? collisionManager->GetCollisionCastReceiver(s_JumpPathHits[i].collider.get())
                    : nullptr;
            // A collider without a receiver counts as solid. Without a collision manager no
            // receiver can be found, so any hit blocks the jump.
            if (receiver == nullptr) return true;
            // Receivers that are not physics obstacles let the car through, and so do bounce
            // receivers even when they are obstacles.
            if (receiver->IsPhysicsObstacle() && dynamic_cast<const BounceCastReceiver*>(receiver) == nullptr)
                return true;
        }
    }
    return false;
}

}  // namespace Tamsel::Racing
