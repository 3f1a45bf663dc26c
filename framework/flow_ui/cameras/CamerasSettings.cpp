/*
 * Lists both settings for the field table under names written as strings, which do not follow a
 * renamed member.
 */
#include "framework/flow_ui/cameras/CamerasSettings.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Cameras {

void CamerasSettings::DescribeFields(Engine::FieldTable<CamerasSettings>& f) {
    f.Field("_isOverlayEnabled", &CamerasSettings::_isOverlayEnabled);
    f.Field("_overlayTemplates", &CamerasSettings::_overlayTemplates);
}

}  // namespace Tamsel::Cameras
