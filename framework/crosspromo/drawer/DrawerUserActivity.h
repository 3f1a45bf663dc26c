// What the player saw and did on the landing page with the app-icon drawer,
// collected under fixed keys as it happens and sent at three moments: the
// tray opening ("OpenTNDrawer"), a store page opened from an icon
// ("OpenTNPromptDrawer") and the landing page closing ("CloseLandingPage"),
// after which everything is forgotten. Values are texts.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/InternetReachability.h"
#include "framework/telemetry/core/EventParameters.h"

namespace Tamsel::Meta {
class RateThisAppConfiguration;
}

namespace Tamsel::CrossPromo {

class DrawerUserActivity {
public:
    DrawerUserActivity() = delete;

    static constexpr std::string_view AppName = "app_name";
    static constexpr std::string_view AppNameDetails = "app_name_details";
    static constexpr std::string_view AppPosition = "app_position";
    static constexpr std::string_view CloseReason = "close_reason";
    static constexpr std::string_view DrawerDisplayed = "drawer_displayed";
    static constexpr std::string_view Duration = "duration";
    static constexpr std::string_view EntryPoint = "entry_point";
    static constexpr std::string_view ListIconsDisplayed = "list_icons_displayed";
    static constexpr std::string_view NbIconsDisplayed = "nb_icons_displayed";
    static constexpr std::string_view AppCurrentlyInstalled = "app_currently_installed";
    static constexpr std::string_view CampaignName = "campaign_name";
    static constexpr std::string_view ConnectionStatus = "connection_status";
    static constexpr std::string_view ConnectionType = "connection_type";
    static constexpr std::string_view EarlyConceptResponse = "early_concept_response";
    static constexpr std::string_view ListAppsOwned = "list_apps_owned";
    static constexpr std::string_view ListIconsTapped = "list_icons_tapped";
    static constexpr std::string_view ListIconsTappedDetails = "list_icons_tapped_details";
    static constexpr std::string_view NbAppsOwned = "nb_apps_owned";
    static constexpr std::string_view NbIconsTapped = "nb_icons_tapped";
    static constexpr std::string_view NbIconsTappedOwned = "nb_icons_tapped_owned";
    static constexpr std::string_view NoApps = "NoApps";
    static constexpr std::string_view NoTap = "NoTap";
    static constexpr std::string_view PositionGameTapped = "position_game_tapped";

    static constexpr std::string_view OpenDrawerEvent = "OpenTNDrawer";
    static constexpr std::string_view OpenPromptEvent = "OpenTNPromptDrawer";
    static constexpr std::string_view CloseLandingPageEvent = "CloseLandingPage";

    static void AddTelemetry(std::string_view key, std::string_view value);
    static void AddDrawerAppTappedPosition(std::string_view position);
    static void PromptStore(std::string_view campaignToken);
    /// Keeps only this tap: the icon's acronym and its creative's path.
    static void IconTapped(std::string_view icon, std::string_view filename);

    static void OpenTNDrawer();
    static void OpenTNPromptDrawer();
    static void CloseTNLandingPage();

    /// The maker's apps on the device, comma-separated; "" while the network knows none.
    static std::string ListOfInstalledApps();
    static std::string GetConnectionTypeName(Engine::NetworkReachability reachability);
    static std::string ToString(bool value) { return value ? "true" : "false"; }
    /// The rating prompt's settings as "rta_" parameters.
    static void AddUserProperties(Analytics::EventParameters* properties,
                                  const Meta::RateThisAppConfiguration* configuration);
    /// destination[key] = source[key] when the source holds the key.
    template <typename Source, typename Destination>
    static void CopyKeyValuePair(const Source& source, Destination& destination, const std::string& key) {
        const auto found = source.find(key);
        if (found != source.end()) destination[key] = found->second;
    }

    /// The collected value of the key; "" when never recorded.
    static std::string Recorded(std::string_view key);
};

}  // namespace Tamsel::CrossPromo
