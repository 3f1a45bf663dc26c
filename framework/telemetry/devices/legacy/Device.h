// The current device of the older internal-device check, and its office
// network result. IsInternal is the device's own test, or, for a device the
// office network counts for, a marker file fetched from the office host
// once in this run (the result stays true for the rest of the run).
// UpdateStatus fetches it at most once at a time; FileRequestComplete is
// raised when it ends, or at once when nothing is fetched. The current
// device follows the platform (Android, iPhone, else the desktop's
// EditorDevice) unless one is put in place.
#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"

namespace Tamsel::Authentication::Legacy {

class IDevice;

class Device {
public:
    Device() = delete;

    /// The device of the platform, or the one put in place (null: none).
    static std::shared_ptr<IDevice> CurrentDevice();
    static void SetCurrentDevice(std::shared_ptr<IDevice> device);
    /// Where the marker file is fetched from (see NetworkFileRequest).
    static void Configure(std::string officeHost, std::string pinnedPublicKey);

    static bool IsInternal();
    /// Passes the value to the device (a phone raises InvalidOperationException).
    static void SetIsInternal(bool value);
    /// Logs the status; fetches the marker file when the office network
    /// counts and has not answered yet, unless a fetch is in flight.
    static void UpdateStatus();
    static Tamsel::Event<>& FileRequestComplete();

    /// Whether a fetch is in flight.
    static bool IsRequestInFlight();

private:
    static void LogStatus(const IDevice& device);
    static void OnFileRequestComplete(bool success);
};

}  // namespace Tamsel::Authentication::Legacy
