// What the platform layer tells about the running build.
#pragma once

#include <string>

namespace Tamsel::Platform {

class IApplicationService {
public:
    virtual ~IApplicationService() = default;
    /// The build's revision text.
    virtual std::string Revision() const = 0;
};

}  // namespace Tamsel::Platform
