// The configuration server's "uuid" parameter: the private user id.
#pragma once

#include "framework/content/configurations/IParameterProvider.h"

namespace Tamsel::Network {

class TamselNetworkParameterProvider : public Configurations::IParameterProvider {
public:
    std::string Key() const override { return "uuid"; }
    std::optional<std::string> Value() const override;
};

}  // namespace Tamsel::Network
