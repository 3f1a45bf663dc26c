/*
 * Finds a control's neighbour in a direction by filtering candidates, then testing distance and
 * angles on a flat plane. Quadrant turns a control and a direction into an edge, GatherCandidates
 * turns a list into usable points, and FindNearestInQuadrant combines the two. The four
 * directional functions do all of this for a single query, while a caller with many queries can
 * gather once and call the last step itself. No state is kept between calls, so gathered points
 * are only as fresh as the moment they were taken.
 */
#include "framework/meta/ui/navigation/SelectableExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Tamsel::UI {

namespace {

constexpr float kRadiansToDegrees = 57.29578f;

Engine::Vector2 Flat(Engine::Vector3 v) { return {v.x, v.y}; }

Engine::Vector2 PositionOf(const Engine::Selectable& selectable) { return Flat(selectable.transform()->position()); }

// The same conditions as in GatherCandidates, plus the exclusion of the control itself; a change
// to one belongs in the other, or the directional and the directionless search will disagree on
// who takes part.
bool IsCandidate(const Engine::Selectable* candidate, const Engine::Selectable& selectable) {
    if (!Engine::IsAlive(candidate) || candidate == &selectable) return false;
    const Engine::GameObject* object = candidate->gameObject();
    return object != nullptr && object->activeInHierarchy() &&
           candidate->navigation().mode != Engine::Navigation::Mode::None;
}

}  // namespace

// The arc cosine gives the size of the turn and the sign of the cross product its side. From (0,
// 1) to (1, 0) the dot product is 0, so the size is 90; the cross product is 0 * 0 - 1 * 1 = -1,
// so the result is +90, clockwise. Exactly opposite vectors have a cross product of 0 and give
// -180.
float SelectableExtensions::GetSignedAngle(Engine::Vector2 from, Engine::Vector2 to) {
    const float d = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    // Keeps the division below away from a zero length.
    if (d < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1 or -1, where the arc cosine is not a number.
    const float cosine = std::clamp(Engine::Vector2::Dot(from, to) / d, -1.0f, 1.0f);
    const float angle = std::acos(cosine) * kRadiansToDegrees;
    return from.x * to.y - from.y * to.x < 0.0f ? angle : -angle;
}

SelectableExtensions::QuadrantInfo SelectableExtensions::Quadrant(const Engine::Selectable& selectable,
                                                                  SelectableDirection direction) {
    std::array<Engine::Vector3, 4> corners{};
    // A control without a rectangle gets its position as all four corners, so its region opens
    // from a single point.
    corners.fill(selectable.transform()->position());
    if (const Engine::RectTransform* rect = selectable.GetComponent<Engine::RectTransform>())
        corners = rect->GetWorldCorners();
    switch (direction) {
        case SelectableDirection::Up:
            return {corners[TopLeftCornerIndex], corners[TopRightCornerIndex], Engine::Vector3(0.0f, 1.0f, 0.0f)};
        // Looking down, the left hand is on the rectangle's right side, hence the bottom right
        // corner comes first. Swapping the two would turn the corner limits in
        // FindNearestInQuadrant inside out.
        case SelectableDirection::Down:
            return {corners[BottomRightCornerIndex], corners[BottomLeftCornerIndex],
                    Engine::Vector3(0.0f, -1.0f, 0.0f)};
        case SelectableDirection::Left:
            return {corners[BottomLeftCornerIndex], corners[TopLeftCornerIndex], Engine::Vector3(-1.0f, 0.0f, 0.0f)};
        case SelectableDirection::Right:
            return {corners[TopRightCornerIndex], corners[BottomRightCornerIndex], Engine::Vector3(1.0f, 0.0f, 0.0f)};
    }
    return {};
}

// Keeps the order of the input, which decides between equally distant candidates later. The
// control being linked is not left out here, since one list serves many controls; the search skips
// it.
std::vector<SelectableExtensions::CandidatePoint> SelectableExtensions::GatherCandidates(const Candidates& others) {
    std::vector<CandidatePoint> candidates;
    candidates.reserve(others.size());
    for (Engine::Selectable* candidate : others) {
        if (!Engine::IsAlive(candidate)) continue;
        const Engine::GameObject* object = candidate->gameObject();
        if (object == nullptr || !object->activeInHierarchy() ||
            candidate->navigation().mode == Engine::Navigation::Mode::None)
            continue;
        candidates.push_back({candidate, PositionOf(*candidate)});
    }
    return candidates;
}

// Take a control 2 by 2 around (0, 0), looking up, with corners (-1, 1) and (1, 1). A candidate at
// (2, 3) lies about 34 degrees off the direction and, seen from the right corner, at offset (1,
// 2), about 27 degrees, so it passes. One at (3, 2) is equally far and about 56 degrees off, but
// from the right corner its offset is (2, 1), about 63 degrees, so it is dropped.
Engine::Selectable* SelectableExtensions::FindNearestInQuadrant(const Engine::Selectable& selectable,
                                                                const std::vector<CandidatePoint>& candidates,
                                                                const QuadrantInfo& quadrant) {
    Engine::Selectable* result = nullptr;
    float best = std::numeric_limits<float>::max();
    const Engine::Vector2 origin = PositionOf(selectable);
    // A zero direction would make all the angles below 0 and so let each candidate through.
    const Engine::Vector2 direction = Flat(quadrant.Direction);
    const Engine::Vector2 left = Flat(quadrant.LeftCorner);
    const Engine::Vector2 right = Flat(quadrant.RightCorner);
    for (const CandidatePoint& candidate : candidates) {
        if (candidate.Selectable == &selectable) continue;
        // Only a nearer candidate can win: the distance first spares the angles of the others.
        const float distance = Engine::Vector2::Distance(origin, candidate.Position);
        if (!(distance < best)) continue;
        const float ahead = GetSignedAngle(direction, candidate.Position - origin);
        // Both ends are included: a candidate exactly sideways, at 90 degrees, goes on to the
        // corner tests.
        if (ahead < -90.0f || ahead > 90.0f) continue;
        // Each corner limits its own side only. A point ahead and between the corners lies
        // clockwise of the direction from the left one and anticlockwise from the right one, so it
        // passes both tests.
        if (GetSignedAngle(direction, candidate.Position - left) < -45.0f) continue;
        if (GetSignedAngle(direction, candidate.Position - right) > 45.0f) continue;
        // Set only after all tests have passed; a near candidate outside the region must not shut
        // out a farther one inside it.
        best = distance;
        result = candidate.Selectable;
    }
    return result;
}

// Gathers the whole list on each call; for repeated searches over one list, gather once and call
// FindNearestInQuadrant, as NavigationGroup does.
Engine::Selectable* SelectableExtensions::FindNearestSelectableInQuadrant(const Engine::Selectable& selectable,
                                                                          const Candidates& others,
                                                                          const QuadrantInfo& quadrant) {
    return FindNearestInQuadrant(selectable, GatherCandidates(others), quadrant);
}

// Compares distance alone, with no angle test, and returns null when no candidate qualifies.
Engine::Selectable* SelectableExtensions::FindNearestSelectable(const Engine::Selectable& selectable,
                                                                const Candidates& others) {
    Engine::Selectable* result = nullptr;
    float best = std::numeric_limits<float>::max();
    const Engine::Vector2 origin = PositionOf(selectable);
    for (Engine::Selectable* candidate : others) {
        if (!IsCandidate(candidate, selectable)) continue;
        const float distance = Engine::Vector2::Distance(origin, PositionOf(*candidate));
        if (distance < best) {
            best = distance;
            result = candidate;
        }
    }
    return result;
}

Engine::Selectable* SelectableExtensions::FindSelectableOnUp(const Engine::Selectable& selectable,
                                                             const Candidates& others) {
    return FindNearestSelectableInQuadrant(selectable, others, Quadrant(selectable, SelectableDirection::Up));
}

Engine::Selectable* SelectableExtensions::FindSelectableOnDown(const Engine::Selectable& selectable,
                                                               const Candidates& others) {
    return FindNearestSelectableInQuadrant(selectable, others, Quadrant(selectable, SelectableDirection::Down));
}

Engine::Selectable* SelectableExtensions::FindSelectableOnLeft(const Engine::Selectable& selectable,
                                                               const Candidates& others) {
    return FindNearestSelectableInQuadrant(selectable, others, Quadrant(selectable, SelectableDirection::Left));
}

Engine::Selectable* SelectableExtensions::FindSelectableOnRight(const Engine::Selectable& selectable,
                                                                const Candidates& others) {
    return FindNearestSelectableInQuadrant(selectable, others, Quadrant(selectable, SelectableDirection::Right));
}

Engine::Selectable* SelectableExtensions::FindNearestSelectable(const Engine::Selectable& selectable,
                                                                const Candidates& others,
                                                                SelectableDirection direction) {
    switch (direction) {
        case SelectableDirection::Up:
            return FindSelectableOnUp(selectable, others);
        case SelectableDirection::Down:
            return FindSelectableOnDown(selectable, others);
        case SelectableDirection::Left:
            return FindSelectableOnLeft(selectable, others);
        case SelectableDirection::Right:
            return FindSelectableOnRight(selectable, others);
    }
    // Reached only by a value outside the four enumerators, as each case returns.
    return nullptr;
}

}  // namespace Tamsel::UI
