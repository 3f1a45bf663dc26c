// The desktop's platform service: the OS family and the engine's device type.
// Stand-in: the phones' native platform services (their device family and model type); nothing registers one in the app yet.
#pragma once

#include "framework/device/platforms/IPlatformService.h"

namespace Tamsel::Platform {

class PlatformService : public IPlatformService {
public:
    std::string GetDeviceFamily() const override;
    std::string GetDeviceType() const override;
};

}  // namespace Tamsel::Platform
