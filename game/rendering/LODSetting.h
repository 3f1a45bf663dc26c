// A stage's template level-of-detail group (a data asset): whether levels
// cross-fade, the screen-height fraction at which each level ends and the
// visual tier each level shows.
// Seam: the tier mapping that fills it; cameras, rendering and visual tiers (subsystem 10).
#pragma once

#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/tracks/rendering/DynamicTrackMesh.h"

namespace Tamsel::Racing {

class LODSetting : public Engine::DataAsset {
public:
    using TrackDefinition = Gameplay::Tracks::TrackRendering::TrackDefinition;

    bool CrossFade() const { return m_CrossFade; }
    const std::vector<float>& Levels() const { return m_Levels; }
    void SetLevels(std::vector<float> levels) { m_Levels = std::move(levels); }
    /// The visual tier each level shows, in level order.
    const std::vector<TrackDefinition>& LODLevels() const { return m_LODLevels; }
    void SetLODLevels(std::vector<TrackDefinition> tiers) { m_LODLevels = std::move(tiers); }

    static void DescribeFields(Engine::FieldTable<LODSetting>& fields);

private:
    bool m_CrossFade = false;
    std::vector<float> m_Levels;  // screen-height fraction where each level ends
    std::vector<TrackDefinition> m_LODLevels;
};

}  // namespace Tamsel::Racing
