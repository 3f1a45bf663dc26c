// A desktop in the older internal-device check: internal when the engine
// preference "EditorDevice.IsInternal" is 1 (0 by default), which setting
// the flag writes. The office network does not count.
#pragma once

#include "framework/telemetry/devices/legacy/IDevice.h"

namespace Tamsel::Authentication::Legacy {

class EditorDevice : public IDevice {
public:
    static constexpr const char* kIsInternalKey = "EditorDevice.IsInternal";

    bool IsInternal() const override;
    void SetIsInternal(bool value) override;
    bool UseNetworkValidation() const override { return false; }
    std::string Name() const override;
    void Log(std::string_view message) const override;
    std::string ToString() const override;
};

}  // namespace Tamsel::Authentication::Legacy
