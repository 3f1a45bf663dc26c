// An Android phone or tablet in the older internal-device check: internal
// when its name (from the app's Java side) holds the maker's word, or when
// the marker file lies in the shared ".TamselGameFiles" folder. The office
// network's marker file counts too. Off Android the Java side is never asked:
// the name is empty and there is no marker file.
#pragma once

#include "framework/telemetry/devices/legacy/IDevice.h"

namespace Tamsel::Authentication::Legacy {

class AndroidDevice : public IDevice {
public:
    static constexpr const char* kJavaClass = "com.tamsel.authentication.legacy.AndroidDevice";
    static constexpr const char* kMarkerFolder = ".TamselGameFiles";
    static constexpr const char* kMarkerFile = "internaldevice.json";

    bool IsInternal() const override;
    void SetIsInternal(bool value) override;
    bool UseNetworkValidation() const override { return true; }
    std::string Name() const override;
    void Log(std::string_view message) const override;
    std::string ToString() const override;

    /// Whether the marker file lies in the marker folder; an empty name
    /// raises ArgumentNullException("fileName"). Java failures are logged.
    bool HasInternalFile(std::string_view fileName) const;
};

}  // namespace Tamsel::Authentication::Legacy
