// The hub's campaign document ("TamselNetworkHubCampaign"): which of the
// maker's apps each kind of hub ("Hub", "Interstitial") promotes, for which
// placements, in which order, and how the choice moves on from one hub to
// the next. App lists are filtered against the apps already on the device
// and those the distribution makes available here, and "QMX" stands fifth.
// A malformed value (a location that is no object, a missing list, an
// unknown cycle) is logged and read as its default. Skipping the exit gate
// after a first pass is honoured only from a document the configuration
// client verified or the built-in one.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "framework/content/configurations/filtering/FilterableConfiguration.h"
#include "framework/core/json/JsonValue.h"
#include "framework/crosspromo/hub/TamselNetworkCreativesConfiguration.h"
#include "framework/crosspromo/hub/TamselNetworkHubCycle.h"

namespace Tamsel::CrossPromo {

class TamselNetworkHubCampaignConfiguration : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view ConfigFileName = "TamselNetworkHubCampaign";
    static constexpr std::string_view LogTag = "TamselNetworkHub";
    /// {0}: the location's Type.
    static constexpr std::string_view CampaignIndexSaveKey = "{0}_TAMSEL_NETWORK_CAMPAIGN_INDEX";
    static constexpr std::string_view PriorityApp = "QMX";
    static constexpr int PriorityAppIndex = 4;

    struct Keys {
        static constexpr std::string_view ReprioritizeInstalledApps = "ReprioritizeInstalledApps";
        static constexpr std::string_view ShowInstalledApps = "ShowInstalledApps";
        static constexpr std::string_view Campaigns = "Campaigns";
        static constexpr std::string_view Locations = "Locations";
        static constexpr std::string_view Apps = "Apps";
        static constexpr std::string_view MaxNbIconToShow = "MaxNbIconToShow";
        static constexpr std::string_view CycleType = "CycleType";
        static constexpr std::string_view SuppressExitGateOnSuccess = "SuppressExitGateOnSuccess";
    };
    /// The campaign keys taken from a document.
    static const std::vector<std::string>& ValidCampaigns();

    /// What decides the filter: an app on the device, an app available here.
    struct AppChecks {
        std::function<bool(std::string_view)> IsAppInstalled;
        std::function<bool(std::string_view)> IsAppAvailable;
        /// The network's installed apps and the distribution's availability.
        static AppChecks Device();
    };

    class LocationEntry {
    public:
        std::vector<std::string> Apps;
        std::vector<std::string> Locations;
        std::string Type;
        int MaxNbIconToShow = 0;
        std::string m_CycleType = "ResumeCycle";
        int AppIndex = 0;
        bool SuppressExitGate = true;

        static std::shared_ptr<LocationEntry> FromHashtable(const Json::JsonObject& table,
                                                            const TamselNetworkHubCampaignConfiguration& config);
        TamselNetworkHubCycle::eType Cycle() const;
        std::string SaveKey() const;
        void LoadAppCyclePosition();
        void SaveAppCyclePosition();
        void SetNextIndex();
        /// The app at AppIndex (back to the first past the end); "" without apps.
        std::string GetApp();
    };

    std::string_view Key() const override { return ConfigFileName; }
    void LoadFromJsonFile(Json::JsonFile& jsonFile) override;
    /// The same on a document's values; `verified` says whether it may skip gates.
    void LoadFromValues(const Json::JsonObject& values, bool verified);

    /// The last location of the type; null when none.
    std::shared_ptr<LocationEntry> GetLocationByType(std::string_view locationType) const;
    static std::shared_ptr<TamselNetworkCreativesConfiguration::AppMetadata> GetAppMetadata(std::string_view appName);

    /// Filters the list in place (installed apps moved or dropped, unavailable
    /// apps dropped, "QMX" fifth) and returns it.
    static std::vector<std::string>& FilterApps(std::vector<std::string>& apps,
                                                const TamselNetworkHubCampaignConfiguration& config);
    static std::vector<std::string>& FilterApps(std::vector<std::string>& apps, bool rePrioritizeInstalledApps,
                                                bool showInstalledApps, const AppChecks& checks);
    /// Puts "QMX", when listed, fifth (last in a list of fewer than five).
    static void PlacePriorityApp(std::vector<std::string>& apps);

    /// The checks the filter uses; the device's unless a test puts its own.
    void SetAppChecks(AppChecks checks) { m_Checks = std::move(checks); }
    const AppChecks& Checks() const { return m_Checks; }

    bool m_RePrioritizeInstalledApps = true;
    bool m_ShowInstalledApps = false;
    std::vector<std::shared_ptr<LocationEntry>> Locations;

    static void DescribeFields(Engine::FieldTable<TamselNetworkHubCampaignConfiguration>& f) { (void)f; }

private:
    AppChecks m_Checks = AppChecks::Device();
};

}  // namespace Tamsel::CrossPromo
