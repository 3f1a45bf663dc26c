// An iPhone or iPad in the older internal-device check: internal when the
// device's name holds the maker's word. The office network does not count.
#pragma once

#include "framework/telemetry/devices/legacy/IDevice.h"

namespace Tamsel::Authentication::Legacy {

class iOSDevice : public IDevice {
public:
    bool IsInternal() const override { return NameHoldsInternalWord(Name()); }
    void SetIsInternal(bool value) override;
    bool UseNetworkValidation() const override { return false; }
    std::string Name() const override;
    /// Through the native log.
    void Log(std::string_view message) const override;
    std::string ToString() const override;
};

}  // namespace Tamsel::Authentication::Legacy
