#include "framework/device/platforms/PlatformService.h"

#include "engine/SystemInfo.h"
#include "engine/content/EnumNames.h"
#include "engine/platform/PlatformEnums.h"

namespace Tamsel::Platform {

std::string PlatformService::GetDeviceFamily() const {
    return Engine::EnumToString(Engine::SystemInfo::operatingSystemFamily());
}

std::string PlatformService::GetDeviceType() const { return Engine::EnumToString(Engine::SystemInfo::deviceType()); }

}  // namespace Tamsel::Platform
