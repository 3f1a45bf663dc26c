// Where an endless track piece hangs its roadside backgrounds: one anchor
// per background row on each side of the road.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class BackgroundAnchors : public Engine::Behaviour {
public:
    const std::vector<Engine::Ref<Engine::Transform>>& LeftAnchors() const { return m_LeftAnchors; }
    const std::vector<Engine::Ref<Engine::Transform>>& RightAnchors() const { return m_RightAnchors; }

    static void DescribeFields(Engine::FieldTable<BackgroundAnchors>& f);

    std::vector<Engine::Ref<Engine::Transform>> m_LeftAnchors;   // one per background row, left of the road
    std::vector<Engine::Ref<Engine::Transform>> m_RightAnchors;  // one per background row, right of the road
};

}  // namespace Tamsel::Racing
