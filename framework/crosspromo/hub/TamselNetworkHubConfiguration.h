// The hub's ad-service document ("TamselNetworkHub"): the fields every ad
// service's configuration has (placements, timings, gates) under the hub's
// own key.
#pragma once

#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "framework/crosspromo/ads/AdWrapperConfiguration.h"

namespace Tamsel::CrossPromo {

class TamselNetworkHubConfiguration : public Advertisement::AdWrapperConfiguration {
public:
    static constexpr std::string_view ConfigFileName = "TamselNetworkHub";
    std::string_view Key() const override { return ConfigFileName; }
    static void DescribeFields(Engine::FieldTable<TamselNetworkHubConfiguration>& f) { (void)f; }
};

}  // namespace Tamsel::CrossPromo
