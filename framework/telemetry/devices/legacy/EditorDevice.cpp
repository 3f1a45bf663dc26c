/*
 * Keeps a desktop's internal mark as an integer engine preference, so IsInternal reads back what
 * SetIsInternal wrote. A value other than 1 counts as not internal, and the device name plays no
 * part in the test.
 */
#include "framework/telemetry/devices/legacy/EditorDevice.h"

#include "engine/PlayerPrefs.h"
#include "engine/SystemInfo.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Authentication::Legacy {

bool EditorDevice::IsInternal() const { return Engine::PlayerPrefs::GetInt(kIsInternalKey, 0) == 1; }

void EditorDevice::SetIsInternal(bool value) { Engine::PlayerPrefs::SetInt(kIsInternalKey, value ? 1 : 0); }

std::string EditorDevice::Name() const { return Engine::SystemInfo::deviceName(); }

void EditorDevice::Log(std::string_view message) const { Debugging::Detamsel::Log("EditorDevice", message); }

std::string EditorDevice::ToString() const {
    return "EditorDevice {Name=\"" + Name() + "\", IsInternal=" + (IsInternal() ? "True" : "False") + "}";
}

}  // namespace Tamsel::Authentication::Legacy
