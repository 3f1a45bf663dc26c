// A stage's template level-of-detail group (a data asset): whether levels
// cross-fade and the screen-height fraction at which each level ends. The
// tier mapping that fills it comes with rendering.
#pragma once

#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

class LODSetting : public Engine::DataAsset {
public:
    bool CrossFade() const { return m_CrossFade; }
    const std::vector<float>& Levels() const { return m_Levels; }
    void SetLevels(std::vector<float> levels) { m_Levels = std::move(levels); }

    static void DescribeFields(Engine::FieldTable<LODSetting>& fields);

private:
    bool m_CrossFade = false;
    std::vector<float> m_Levels;  // screen-height fraction where each level ends
};

}  // namespace Tamsel::Racing
