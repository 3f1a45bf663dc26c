#include "game/rendering/LODSetting.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void LODSetting::DescribeFields(Engine::FieldTable<LODSetting>& fields) {
    fields.Field("m_CrossFade", &LODSetting::m_CrossFade);
    fields.Field("m_Levels", &LODSetting::m_Levels);
    fields.Field("m_LODLevels", &LODSetting::m_LODLevels);
}

}  // namespace Tamsel::Racing
