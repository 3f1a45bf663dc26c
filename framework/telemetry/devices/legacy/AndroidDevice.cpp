/*
 * Answers the legacy check's questions about an Android device through static methods of a Java
 * class, falling back to an empty name or no file off Android or when the call fails. IsInternal
 * and ToString build on those two answers, which are fetched anew each time and not stored.
 */
#include "framework/telemetry/devices/legacy/AndroidDevice.h"

#include <exception>

#include "engine/Application.h"
#include "engine/platform/JavaBridge.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Authentication::Legacy {

namespace {

constexpr std::string_view kAndroidDeviceLogTag = "AndroidDevice";

bool OnAndroid() { return Engine::Application::platform() == Engine::RuntimePlatform::Android; }

}  // namespace

std::string AndroidDevice::Name() const {
    if (!OnAndroid()) return {};
    try {
        Engine::JavaClass device(kJavaClass);
        std::string name = device.CallStatic<std::string>("GetDeviceName");
        device.Dispose();
        return name;
    } catch (const std::exception& e) {
        Debugging::Detamsel::LogErrorFormat(kAndroidDeviceLogTag, "The Java side failed: {0}", e.what());
        return {};
    }
}

bool AndroidDevice::HasInternalFile(std::string_view fileName) const {
    // Checked ahead of the platform, so an empty name throws on the desktop as well.
    if (fileName.empty()) throw ArgumentNullException("fileName");
    if (!OnAndroid()) return false;
    try {
        Engine::JavaClass device(kJavaClass);
        const bool found = device.CallStatic<bool>("HasInternalFile", kMarkerFolder, fileName);
        device.Dispose();
        return found;
    } catch (const std::exception& e) {
        Debugging::Detamsel::LogErrorFormat(kAndroidDeviceLogTag, "The Java side failed: {0}", e.what());
        return false;
    }
}

// The name is tried first, and the file is looked for only when the name does not match; a failed
// name call gives an empty name and still leaves the file test.
bool AndroidDevice::IsInternal() const { return NameHoldsInternalWord(Name()) || HasInternalFile(kMarkerFile); }

void AndroidDevice::SetIsInternal(bool) {
    throw InvalidOperationException("An Android device cannot be marked as internal by hand.");
}

void AndroidDevice::Log(std::string_view message) const { Debugging::Detamsel::Log(kAndroidDeviceLogTag, message); }

// Asks for the file even when the name already matched, since both results are printed.
std::string AndroidDevice::ToString() const {
    const std::string name = Name();
    return std::string("AndroidDevice {Name=\"") + name +
           "\", NameIsInternal=" + (NameHoldsInternalWord(name) ? "True" : "False") +
           ", HasInternalFile=" + (HasInternalFile(kMarkerFile) ? "True" : "False") + "}";
}

}  // namespace Tamsel::Authentication::Legacy
