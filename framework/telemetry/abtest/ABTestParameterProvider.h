// The configuration-server query parameter "ab": the player's A/B details,
// computed afresh for every query.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/content/configurations/IParameterProvider.h"

namespace Tamsel::ABTesting::Configurations {

class ABTestParameterProvider : public Tamsel::Configurations::IParameterProvider {
public:
    static constexpr std::string_view ParameterKey = "ab";

    std::string Key() const override { return std::string(ParameterKey); }
    /// The compact JSON of the details (the client escapes it as URI data).
    std::optional<std::string> Value() const override;
};

}  // namespace Tamsel::ABTesting::Configurations

namespace Tamsel::ABTesting {
using Configurations::ABTestParameterProvider;
}
