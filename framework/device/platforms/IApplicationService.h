// What the platform layer tells about the running app: its name, version and
// revision (the settings screen shows "<Version> <Revision>", the launch
// telemetry reports the revision) and its shipped files.
#pragma once

#include <string>

#include "framework/device/platforms/IStreamingAssets.h"

namespace Tamsel::Platform {

class IApplicationService {
public:
    virtual ~IApplicationService() = default;
    virtual std::string Name() const = 0;
    /// The build's revision text.
    virtual std::string Revision() const = 0;
    virtual const IStreamingAssets& StreamingAssets() const = 0;
    virtual std::string Version() const = 0;
};

}  // namespace Tamsel::Platform
