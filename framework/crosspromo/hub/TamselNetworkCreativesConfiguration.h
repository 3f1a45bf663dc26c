// The catalogue of the maker's apps and their creatives ("TamselNetworkCreatives"):
// per app its candidate icons, images and videos (weighted), its store and
// display data, and the video quality tiers by country. The catalogue is
// process-wide: every load replaces the app list whole, while tiers are only
// added or replaced by name. Every creative address and web address must be
// relative or http(s); anything else is dropped with a warning.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "framework/content/configurations/filtering/FilterableConfiguration.h"
#include "framework/core/json/JsonValue.h"
#include "framework/crosspromo/network/ConfigURIs.h"

namespace Tamsel::CrossPromo {

class TamselNetworkCreativesConfiguration : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view ConfigFileName = "TamselNetworkCreatives";
    static constexpr std::string_view LogTag = "Downloads";
    /// The folder of the hub's UI assets under the content host's base.
    static constexpr std::string_view HubUIAssetFolder = "TamselNetworkHub/";

    class Tier {
    public:
        std::string Resolution;
        std::optional<std::vector<std::string>> Countries;

        static Tier FromHashTable(const Json::JsonObject& table);
        /// Puts the resolution of the client's country's tier in place of
        /// each creative's resolution token (the part before the extension).
        static void ApplyQualityTier(Network::ConfigURIs& list);
        /// The same for a country given.
        static void ApplyQualityTier(Network::ConfigURIs& list, std::string_view countryCode);
        /// The URI with its resolution token replaced; unchanged without one.
        static std::string ReplaceResolution(std::string_view uri, std::string_view resolution);
    };

    class AppMetadata {
    public:
        std::string Name;
        std::optional<Network::ConfigURIs> ImageURIInfo;
        std::optional<Network::ConfigURIs> VideoURIInfo;
        std::optional<Network::ConfigURIs> IconURIInfo;
        std::optional<std::string> Brand;
        std::optional<std::string> StoreKey;
        std::optional<std::string> EndCardText;
        std::string AppNameLine1;
        std::string AppNameLine2;
        bool CheckUserInterest = false;
        bool HideTamselBranding = false;
        std::string Url;

        /// The last draw of each list; "" without the list or a draw.
        std::string ImageURI() const;
        std::string VideoURI() const;
        std::string IconURI() const;
        /// Draws anew in the list and returns the chosen URI ("" when none).
        static std::string SetWeightSelectedURI(std::optional<Network::ConfigURIs>& list);

        /// `name` only names the app in the warnings.
        static AppMetadata FromHashTable(const Json::JsonObject& table, std::string_view name = "");
    };

    using Catalogue = std::vector<std::shared_ptr<AppMetadata>>;

    std::string_view Key() const override { return ConfigFileName; }
    void LoadFromJsonFile(Json::JsonFile& jsonFile) override;
    /// The same on a parsed document's values (what every load runs).
    static void LoadFromValues(const Json::JsonObject& values);

    /// The app's record; null (logged) when the catalogue lacks it.
    static std::shared_ptr<AppMetadata> GetAppMetadata(std::string_view appName);
    /// Every app record, in catalogue order.
    static const Catalogue& AppNames();
    static const std::string& HubUIAssetPath();
    /// The hub's UI assets under the content host: https://<host>/prod/TamselNetworkHub/.
    static std::string DefaultHubUIAssetPath();
    /// True for a relative address and for http and https ones.
    static bool IsAcceptedAddress(std::string_view address);

    static void DescribeFields(Engine::FieldTable<TamselNetworkCreativesConfiguration>& f) { (void)f; }
};

}  // namespace Tamsel::CrossPromo
