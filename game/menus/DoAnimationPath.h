// A mover along a path through anchors in the scene: the anchors' world
// positions become the waypoints (once), and DoPath moves a transform
// through them along straight segments, with one ease over the whole path.
#pragma once

#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Racing {

class DoAnimationPath : public Engine::Behaviour {
public:
    static constexpr int PATH_RESOLUTION = 6;  // points per curved segment; straight segments need none

    // Set in the scene.
    std::vector<Engine::Ref<Engine::Transform>> m_PathAnchors;
    float m_Duration = 1.0f;
    Engine::Tweening::Ease m_EaseType = Engine::Tweening::Ease::InOutSine;

    /// Generates the waypoints the first time.
    virtual void Initialize();
    /// Moves `target` through the waypoints over `duration`, then calls `onDone`.
    void DoPath(Engine::Transform* target, float duration, std::function<void()> onDone);
    void DoPath(Engine::Transform* target, std::function<void()> onDone) {
        DoPath(target, m_Duration, std::move(onDone));
    }
    /// Drops the waypoints (they are generated again on the next path).
    virtual void Reset();

    int PathAnchorCount() const { return static_cast<int>(m_PathAnchors.size()); }
    const std::vector<Engine::Vector3>& Waypoints() const { return m_Waypoints; }
    const Engine::Tweening::Tween& Sequence() const { return m_Sequence; }

    static void DescribeFields(Engine::FieldTable<DoAnimationPath>& f);

protected:
    /// The waypoints of the anchors: their world positions, in order.
    virtual void GenerateWaypoints(const std::vector<Engine::Ref<Engine::Transform>>& anchors);
    void OnDestroy() override;

    std::vector<Engine::Vector3> m_Waypoints;
    Engine::Tweening::Tween m_Sequence;  // the running path
};

}  // namespace Tamsel::Racing
