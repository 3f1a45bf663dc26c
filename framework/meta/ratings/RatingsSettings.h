// The ratings module's settings (resources/Initialization/Settings/
// RatingsSettings.json): the web hosts of the stores' rating pages, from
// which the built-in address map of "RateThisApp" is made, and the address
// (scheme and host) of the app look-up service that finds an app's number
// in the Apple store.
#pragma once

#include <memory>
#include <string>

#include "engine/content/FieldTableFwd.h"
#include "framework/core/initialization/ModuleSettings.h"

namespace Tamsel::Meta {

class RatingsSettings : public Initialization::ModuleSettings {
public:
    static constexpr std::string_view ResourcePath = "Initialization/Settings/RatingsSettings";

    const std::string& GooglePlayHost() const { return _googlePlayHost; }
    const std::string& AmazonAppstoreHost() const { return _amazonAppstoreHost; }
    const std::string& AppStoreHost() const { return _appStoreHost; }
    const std::string& AppLookupAddress() const { return _appLookupAddress; }
    void SetAppLookupAddress(std::string address) { _appLookupAddress = std::move(address); }

    /// The settings in use: the ones the ratings module read, else the
    /// shipped asset, else defaults (never null).
    static std::shared_ptr<RatingsSettings> Current();
    static void SetCurrent(std::shared_ptr<RatingsSettings> settings);

    static void DescribeFields(Engine::FieldTable<RatingsSettings>& f);

private:
    std::string _googlePlayHost = "play.google.com";
    std::string _amazonAppstoreHost = "www.amazon.com";
    std::string _appStoreHost = "apps.apple.com";
    std::string _appLookupAddress = "https://itunes.apple.com";
};

}  // namespace Tamsel::Meta
