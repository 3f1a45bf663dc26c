// The styled screens' own neighbour search for directional input, in place
// of the engine's automatic one: from a selectable, the nearest candidate
// that lies ahead in a direction (within 90 degrees of it) and inside the
// region that widens at 45 degrees from the two corners of the edge it
// faces. Candidates are those that exist, are not the selectable itself,
// are active in the hierarchy and take part in navigation (mode not none);
// distances and angles use the x and y of world positions only, and of
// candidates at the same distance the first met wins.
#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Selectable;
}

namespace Tamsel::UI {

enum class SelectableDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

class SelectableExtensions {
public:
    static constexpr int BottomLeftCornerIndex = 0;
    static constexpr int TopLeftCornerIndex = 1;
    static constexpr int TopRightCornerIndex = 2;
    static constexpr int BottomRightCornerIndex = 3;

    /// The edge faced in a direction: its two corners, left and right as
    /// seen looking that way, and the direction.
    struct QuadrantInfo {
        Engine::Vector3 LeftCorner;
        Engine::Vector3 RightCorner;
        Engine::Vector3 Direction;
    };

    SelectableExtensions() = delete;

    using Candidates = std::vector<Engine::Selectable*>;

    static Engine::Selectable* FindSelectableOnUp(const Engine::Selectable& selectable, const Candidates& others);
    static Engine::Selectable* FindSelectableOnDown(const Engine::Selectable& selectable, const Candidates& others);
    static Engine::Selectable* FindSelectableOnLeft(const Engine::Selectable& selectable, const Candidates& others);
    static Engine::Selectable* FindSelectableOnRight(const Engine::Selectable& selectable, const Candidates& others);
    /// The search of the direction; null for a value that names none.
    static Engine::Selectable* FindNearestSelectable(const Engine::Selectable& selectable, const Candidates& others,
                                                     SelectableDirection direction);
    /// The nearest candidate in any direction.
    static Engine::Selectable* FindNearestSelectable(const Engine::Selectable& selectable, const Candidates& others);
    static Engine::Selectable* FindNearestSelectableInQuadrant(const Engine::Selectable& selectable,
                                                               const Candidates& others, const QuadrantInfo& quadrant);
    /// Degrees from `from` to `to`, positive when the turn is clockwise; 0
    /// when either is (nearly) zero.
    static float GetSignedAngle(Engine::Vector2 from, Engine::Vector2 to);
    /// The quadrant of the selectable's rectangle in a direction.
    static QuadrantInfo Quadrant(const Engine::Selectable& selectable, SelectableDirection direction);

    /// A candidate and its world position (x and y), gathered once for many searches.
    struct CandidatePoint {
        Engine::Selectable* Selectable = nullptr;
        Engine::Vector2 Position;
    };
    /// The candidates among `others`: existing, active in the hierarchy, in navigation.
    static std::vector<CandidatePoint> GatherCandidates(const Candidates& others);
    /// The quadrant search over gathered candidates (the selectable itself is skipped).
    static Engine::Selectable* FindNearestInQuadrant(const Engine::Selectable& selectable,
                                                     const std::vector<CandidatePoint>& candidates,
                                                     const QuadrantInfo& quadrant);
};

}  // namespace Tamsel::UI
