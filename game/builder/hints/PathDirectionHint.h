// The marker at the free end of the valid race path, re-evaluated on every
// race-configuration update: an arrow on the free tile ahead, or for a path
// that ends in a jump a landing marker where the jump comes down (a jump of
// variable length is left to the row of arrows of JumpDirectionHint).
// Loops and paths closed by a finish line show nothing. Between evaluations
// it only animates its sequences.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Director;
class GameObject;
}  // namespace Engine

namespace Tamsel::Gameplay::Tracks::Track {
class TrackAnchor;
}

namespace Tamsel::Racing {

class CollisionManager;
class JumpDirectionHint;
class TamselSpriteTimeline;
class Tile;

class PathDirectionHint : public Engine::Behaviour {
public:
    using TrackAnchor = Gameplay::Tracks::Track::TrackAnchor;

    /// Follows the race configuration's updates and reads its gravity.
    void Initialize();
    void CleanUp();
    void OnRaceValidated();
    bool IsHintEnabled() const { return m_IsHintEnabled; }
    /// True re-evaluates at once; false hides the arrow and the landing marker.
    void SetIsHintEnabled(bool value);
    void UpdatePathDirectionHint(float deltaTime);

    /// None when disabled; else the arrow when shown, else the landing marker.
    Engine::GameObject* CurrentHint() const;
    bool IsJumpHint() const;

    static TrackAnchor* GetEndConnectingAnchor();
    void ShowDirectionHint(TrackAnchor* endConnectingAnchor);
    static Tile* GetBasicPathTile(const TrackAnchor* endAnchor);
    Tile* GetJumpPathTile(const TrackAnchor* jumpAnchor) const;
    static Tile* GetTile(const TrackAnchor* endAnchor, float tileDistance);

    Engine::GameObject* ArrowVisual() const { return m_ArrowVisual.get(); }
    Engine::GameObject* LandingVisual() const { return m_LandingVisual.get(); }
    JumpDirectionHint* GetJumpDirectionHint() const { return m_JumpDirectionHint.get(); }

    static void DescribeFields(Engine::FieldTable<PathDirectionHint>& fields);

private:
    void HideMarkers();

    Engine::Ref<Engine::GameObject> m_ArrowVisual;                     // the arrow on the next free tile
    Engine::Ref<Engine::Director> m_ArrowTimeline;                     // its looping animation
    Engine::Ref<Engine::GameObject> m_LandingVisual;                   // the marker where a jump comes down
    Engine::Ref<Engine::Director> m_LandingTimeline;                   // its looping animation
    std::vector<Engine::Ref<TamselSpriteTimeline>> m_TimelineSprites;  // sprite colours the sequences animate
    Engine::Ref<JumpDirectionHint> m_JumpDirectionHint;                // may be absent
    bool m_IsInitialized = false;
    bool m_IsHintEnabled = true;
    float m_Gravity = 0.0f;                                // the race configuration's, at Initialize
    const CollisionManager* m_CollisionManager = nullptr;  // tests jump arcs; not owned
    bool m_Subscribed = false;
};

}  // namespace Tamsel::Racing
