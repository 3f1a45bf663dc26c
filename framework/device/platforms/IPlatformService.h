// What the platform layer tells about the device: texts naming its family
// and its type, as the analytics report them.
#pragma once

#include <string>

namespace Tamsel::Platform {

class IPlatformService {
public:
    virtual ~IPlatformService() = default;
    virtual std::string GetDeviceFamily() const = 0;
    virtual std::string GetDeviceType() const = 0;
};

}  // namespace Tamsel::Platform
