// The row of animated arrows ahead of a race path that ends in a jump of
// variable length: one arrow over every empty tile a landing piece could go
// on, from the jump's minimum plus one to its extended maximum, started one
// after another in a looping sequence. Re-evaluating the same end keeps the
// running animation.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"

namespace Engine {
class Director;
class Transform;
}  // namespace Engine

namespace Tamsel::Gameplay::Tracks::Track {
class TrackAnchor;
}

namespace Tamsel::Racing {

class CollisionManager;
class TamselSpriteTimeline;

class JumpDirectionHint : public Engine::Behaviour {
public:
    using TrackAnchor = Gameplay::Tracks::Track::TrackAnchor;

    /// True when the row takes care of the anchor (a jump anchor of a variable jump).
    bool OnRaceValidated(const TrackAnchor* endConnectingAnchor, float gravity,
                         const CollisionManager* collisionManager);
    /// Kills the animation and deactivates every arrow.
    void HideHint();
    void GetHintPositions(const TrackAnchor* endConnectingAnchor, float gravity,
                          const CollisionManager* collisionManager);
    void UpdateHint(float deltaTime);

    const std::vector<Engine::Vector3>& HintPositions() const { return m_HintPositions; }
    bool IsAnimating() const { return static_cast<bool>(m_ArrowTweenSequence); }
    const Engine::Tweening::Sequence& ArrowTweenSequence() const { return m_ArrowTweenSequence; }
    const std::vector<Engine::Ref<Engine::Director>>& ArrowPool() const { return m_ArrowPool; }

    static void DescribeFields(Engine::FieldTable<JumpDirectionHint>& fields);

private:
    std::vector<Engine::Ref<Engine::Director>> m_ArrowPool;             // one arrow a node; bounds the row
    std::vector<Engine::Ref<TamselSpriteTimeline>> m_TamselSprites;     // sprite colours refreshed each frame
    std::vector<Engine::Vector3> m_HintPositions;                       // of the last evaluation
    std::vector<Engine::Ref<Engine::Transform>> m_PreviousHintTargets;  // the arrows the animation placed
    Engine::Tweening::Sequence m_ArrowTweenSequence;                    // the running loop, or none
};

}  // namespace Tamsel::Racing
