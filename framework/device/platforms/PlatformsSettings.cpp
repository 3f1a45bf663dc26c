#include "framework/device/platforms/PlatformsSettings.h"

#include "engine/content/FieldCodecs.h"

namespace Tamsel::Platform {

void PlatformsSettings::DescribeFields(Engine::FieldTable<PlatformsSettings>& f) {
    f.Field("_isStylusEnabled", &PlatformsSettings::_isStylusEnabled);
    f.Field("_productName", &PlatformsSettings::_productName);
    f.Field("_googlePlayHost", &PlatformsSettings::_googlePlayHost);
    f.Field("_amazonAppstoreHost", &PlatformsSettings::_amazonAppstoreHost);
}

}  // namespace Tamsel::Platform
