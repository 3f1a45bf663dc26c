// The gate's text lookup.
#pragma once

#include <string>
#include <string_view>

namespace Tamsel::AgeGates {

class AgeGateUtilities {
public:
    /// The tag of the gates' log messages.
    static constexpr std::string_view LogTag = "AgeGate";

    /// The registered localisation's text for the key in upper case, else
    /// `defaultValue` (also without a localisation service).
    static std::string GetLocalizedText(std::string_view key, std::string_view defaultValue);
};

}  // namespace Tamsel::AgeGates
