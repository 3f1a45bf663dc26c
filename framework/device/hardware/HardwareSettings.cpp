/*
 * Binds the four private settings members to the keys they are described under, so the aspect
 * limits and profiles can stay private while the field table reaches them.
 */
#include "framework/device/hardware/HardwareSettings.h"

#include "engine/content/FieldCodecs.h"

namespace Tamsel::Hardware {

void HardwareSettings::DescribeFields(Engine::FieldTable<HardwareSettings>& f) {
    f.Field("_minAspectRatio", &HardwareSettings::_minAspectRatio);
    f.Field("_maxAspectRatio", &HardwareSettings::_maxAspectRatio);
    f.Field("_screenAspectProfiles", &HardwareSettings::_screenAspectProfiles);
    f.Field("_splitScreenAspectProfile", &HardwareSettings::_splitScreenAspectProfile);
}

}  // namespace Tamsel::Hardware
