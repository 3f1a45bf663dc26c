// The name tables of the system facts' enumerations (engine/SystemInfo.h),
// so that device profiles and logs read and print them by name.
#pragma once

#include <utility>  // std::in_range, used by the name tables

#include "engine/SystemInfo.h"
#include "engine/content/EnumNames.h"

namespace Engine {

ENGINE_ENUM_NAMES(DeviceType, ENGINE_DEVICE_TYPE)
ENGINE_ENUM_NAMES(OperatingSystemFamily, ENGINE_OPERATING_SYSTEM_FAMILY)
ENGINE_ENUM_NAMES(BatteryStatus, ENGINE_BATTERY_STATUS)

}  // namespace Engine
