// The device tier's grid limits (a data asset): the factor on every grid
// object's instance limit and the most decorations a track may hold. A
// negative value means no limit.
#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class TierSettingsDataAsset : public Engine::DataAsset {
public:
    static constexpr const char* DATA_PATH = "DataAssets/TierSettings";

    int m_MaxGridObjectInstanceMultiplier = -1;
    int m_MaxDecorations = -1;

    static void DescribeFields(Engine::FieldTable<TierSettingsDataAsset>& fields);
};

}  // namespace Tamsel::Racing
