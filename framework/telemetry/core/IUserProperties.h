// Where configurations report the origin of their documents: the analytics
// package's user properties ("CONFIG_<KEY>" = "dataServer" or "local").
#pragma once

#include <string_view>

namespace Tamsel::Configurations::Analytics {

class IUserProperties {
public:
    virtual ~IUserProperties() = default;
    /// Sets the text value of a named user property.
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace Tamsel::Configurations::Analytics
