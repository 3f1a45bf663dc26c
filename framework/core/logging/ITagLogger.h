// A logger whose messages can be switched off by tag.
#pragma once

#include <string_view>

namespace Tamsel::Debugging {

class ITagLogger {
public:
    virtual ~ITagLogger() = default;
    virtual bool IsTagEnabled(std::string_view tag) const = 0;
    virtual void SetTagEnabled(std::string_view tag, bool isEnabled) = 0;
};

}  // namespace Tamsel::Debugging
