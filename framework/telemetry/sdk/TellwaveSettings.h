// The product-analytics package's settings: whether the search-ad
// attribution listener is made, and the SDK's standard endpoint (where
// batches go when no configuration names a server; empty: nowhere).
#pragma once

#include <string>

#include "engine/content/FieldTableFwd.h"
#include "framework/core/initialization/ModuleSettings.h"

namespace Tamsel::Analytics::Tellwave {

class TellwaveSettings : public Tamsel::Initialization::ModuleSettings {
public:
    bool IsSearchAdAttributionEnabled() const { return _isSearchAdAttributionEnabled; }
    const std::string& StandardServerUrl() const { return _standardServerUrl; }

    static void DescribeFields(Engine::FieldTable<TellwaveSettings>& f);

private:
    bool _isSearchAdAttributionEnabled = true;
    std::string _standardServerUrl;
};

}  // namespace Tamsel::Analytics::Tellwave
