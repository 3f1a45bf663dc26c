// A parameter added to every configuration-server query (an A/B group, a
// test flag): its name and its value, both escaped by the client.
#pragma once

#include <optional>
#include <string>

namespace Tamsel::Configurations {

class IParameterProvider {
public:
    virtual ~IParameterProvider() = default;
    virtual std::string Key() const = 0;
    /// None leaves the parameter out.
    virtual std::optional<std::string> Value() const = 0;
};

}  // namespace Tamsel::Configurations
