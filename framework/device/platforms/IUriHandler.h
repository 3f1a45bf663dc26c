// Opens a URI through the operating system (the browser, the store or the
// app registered for the link).
#pragma once

#include <string_view>

namespace Tamsel::Platform {

class IUriHandler {
public:
    virtual ~IUriHandler() = default;
    virtual void Open(std::string_view uri) = 0;
};

}  // namespace Tamsel::Platform
