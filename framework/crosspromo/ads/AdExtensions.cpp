/*
 * Cuts doubles toward zero, so -2.7 gives -2, and resolves an entry's optional type text through
 * AdConfig::ParseAdType.
 */
#include "framework/crosspromo/ads/AdExtensions.h"

#include <cmath>

namespace Tamsel::Advertisement {

double AdExtensions::TruncateDouble(double value) { return std::trunc(value); }

std::optional<AdConfig::AdType> AdExtensions::AdType(const AdConfig::AdEntry& entry) {
    if (!entry.Type) return std::nullopt;
    return AdConfig::ParseAdType(*entry.Type);
}

}  // namespace Tamsel::Advertisement
