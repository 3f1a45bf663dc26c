// A logger of the platform's own, to which tagged messages can be handed.
#pragma once

#include <string_view>

namespace Tamsel::Debugging {

class INativeLogger {
public:
    virtual ~INativeLogger() = default;
    virtual void Log(std::string_view tag, std::string_view message) = 0;
};

}  // namespace Tamsel::Debugging
