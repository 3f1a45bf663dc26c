/*
 * Binds the preset's priority, grid item ids and the two intensity and colour pairs to the names a
 * content document gives them; _skyBoxMaterial is left out, so a document cannot set it.
 */
#include "game/framework/definitions/CustomStageLightScriptable.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void CustomStageLightScriptable::DescribeFields(Engine::FieldTable<CustomStageLightScriptable>& f) {
    using S = CustomStageLightScriptable;
    f.Field("_priority", &S::_priority);
    f.Field("_gridObjectIds", &S::_gridObjectIds);
    f.Field("_intensity", &S::_intensity);
    f.Field("_lightColor", &S::_lightColor);
    f.Field("_buildeModeIntensity", &S::_buildeModeIntensity);
    f.Field("_buildModeLightColor", &S::_buildModeLightColor);
}

}  // namespace Tamsel::Racing
