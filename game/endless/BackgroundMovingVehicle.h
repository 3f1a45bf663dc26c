// A background prop that drives from anchor to anchor (a car on a side
// street, a boat on a canal): it looks at its target and covers a share of
// the remaining distance each frame, so it slows down towards each anchor,
// then takes the next set anchor once it is close. Without anchors the
// component removes itself.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class BackgroundMovingVehicle : public Engine::Behaviour {
public:
    static void DescribeFields(Engine::FieldTable<BackgroundMovingVehicle>& f);

    void Awake() override;
    void Update() override;
    /// One step of `deltaTime` seconds.
    void Step(float deltaTime);

    Engine::Transform* TargetTransform() const { return m_TargetTransform.get(); }

    float m_StoppingDistance = 50.0f;                       // compared with the squared distance to the target
    std::vector<Engine::Ref<Engine::Transform>> m_Anchors;  // the anchors driven to, in order
    float m_Speed = 50.0f;                                  // share of the remaining distance per second

private:
    /// The next anchor that is set, after the current one (wrapping round).
    void ChooseNextTarget();

    int m_Index = -1;                                  // the current anchor's index
    Engine::Ref<Engine::Transform> m_TargetTransform;  // the anchor driven to
};

}  // namespace Tamsel::Racing
