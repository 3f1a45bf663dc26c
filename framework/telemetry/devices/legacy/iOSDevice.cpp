/*
 * Derives the internal answer from the engine's device name each time it is asked and stores
 * nothing. That leaves SetIsInternal with nothing to write, so it throws for true and false alike.
 */
#include "framework/telemetry/devices/legacy/iOSDevice.h"

#include "engine/SystemInfo.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Authentication::Legacy {

std::string iOSDevice::Name() const { return Engine::SystemInfo::deviceName(); }

void iOSDevice::SetIsInternal(bool) {
    throw InvalidOperationException("An iOS device cannot be marked as internal by hand.");
}

void iOSDevice::Log(std::string_view message) const { Debugging::Detamsel::LogNative("iOSDevice", message); }

std::string iOSDevice::ToString() const {
    return "iOSDevice {Name=\"" + Name() + "\", IsInternal=" + (IsInternal() ? "True" : "False") + "}";
}

}  // namespace Tamsel::Authentication::Legacy
