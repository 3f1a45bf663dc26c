// An animation anchor of a grid object and two flags that the code animating
// the object reads: whether the anchor is the object's root, and whether the
// animation is on. It animates nothing itself.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/grid/GridObjectComponent.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Racing::Grids::Component {

class AnimationComponent : public GridObjectComponent {
public:
    /// Without a configured anchor, the component's own node becomes the anchor.
    void Initialize(GridObject* gridObject) override;

    Engine::Transform* AnimationAnchor() const { return m_AnimationAnchor.get(); }
    bool IsRootAnchor() const { return m_IsRootAnchor; }
    bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool value) { m_IsEnabled = value; }

    static void DescribeFields(Engine::FieldTable<AnimationComponent>& fields);

private:
    Engine::Ref<Engine::Transform> m_AnimationAnchor;
    bool m_IsRootAnchor = false;
    bool m_IsEnabled = true;
};

}  // namespace Tamsel::Racing::Grids::Component
