// Pulls the transitions of the engine level-of-detail group on its object
// towards coarser levels on a low-end device, by its limits' shift. The
// authoring statistics it keeps are read by the tools only.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/stadium/sandbox/culling/TamselLODLimits.h"

namespace Engine {
class LODGroup;
}  // namespace Engine

namespace KOVA::Culling {

/// Authoring statistics of one level (or of the whole group).
struct LODData {
    Engine::Vector3 BoundsSize;
    Engine::Vector3 BoundsCenter;
    int VertCount = 0;
    float CameraDistance = 0.0f;
    float Pixels = 0.0f;

    static void DescribeFields(Engine::FieldTable<LODData>& fields);
};

class TamselLODGroup : public Engine::Behaviour {
public:
    /// On a low-end device: h[i] += (previous − h[i]) × clamp01(shift), the
    /// previous being level i − 1's height before the shift (1 for level 0).
    void Initialize();

    Engine::LODGroup* Group() const;
    void SetLODLimits(std::shared_ptr<TamselLODLimits> limits) { m_LODLimits = std::move(limits); }

    static void DescribeFields(Engine::FieldTable<TamselLODGroup>& fields);

private:
    std::shared_ptr<TamselLODLimits> m_LODLimits;
    Engine::Ref<Engine::LODGroup> m_LODGroup;  // on the same object
    std::vector<LODData> m_GroupStats;
    LODData m_TotalStats;
};

}  // namespace KOVA::Culling
