// The cinematic cameras a piece carries (the yeti jump's, the snake ramp's):
// the race's cinematic camera gathers them from every piece on the grid and
// picks among them for its shots.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/grid/GridObjectComponent.h"

namespace Tamsel::Racing {

class ClearShotChildCamera;

/// Extra cameras of a piece, gathered by the race's cinematic camera.
class VirtualCameraComponent : public GridObjectComponent {
public:
    const std::vector<Engine::Ref<ClearShotChildCamera>>& Cameras() const { return m_Cameras; }

    static void DescribeFields(Engine::FieldTable<VirtualCameraComponent>& fields);

private:
    std::vector<Engine::Ref<ClearShotChildCamera>> m_Cameras;
};

}  // namespace Tamsel::Racing
