// Small helpers of the ad framework: cutting doubles and an entry's ad type.
#pragma once

#include <optional>

#include "framework/crosspromo/ads/AdConfig.h"

namespace Tamsel::Advertisement {

class AdExtensions {
public:
    AdExtensions() = delete;

    /// The value cut toward zero.
    static double TruncateDouble(double value);
    /// The type named exactly by the entry's Type (or given as its number);
    /// none for a missing type or one that names no value.
    static std::optional<AdConfig::AdType> AdType(const AdConfig::AdEntry& entry);
};

}  // namespace Tamsel::Advertisement
