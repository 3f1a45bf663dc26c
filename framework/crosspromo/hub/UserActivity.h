// What the player saw and did during one visit of the more-apps hub: a bag
// of values the hub's views set as things happen, the creatives shown and
// tapped, the store prompts opened and the hub-button positions tapped; and
// the events "OpenHub", "CloseHub", "OpenInterstitial", "CloseInterstitial"
// and "TapCTATNHub" built from them (a value never set is "Unknown"). The
// close events end the visit and clear its data. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tamsel::Downloads::Requests {
class CachedDownloadRequest;
}

namespace Tamsel::CrossPromo {

class UserActivity {
public:
    UserActivity() = delete;

    static constexpr std::string_view OpenReason = "open_reason";
    static constexpr std::string_view IconButtonTapped = "icon_button_tapped";
    static constexpr std::string_view EntryPoint = "entry_point";
    static constexpr std::string_view EntryPointDetails = "entry_point_details";
    static constexpr std::string_view NbIconsDisplayed = "nb_icons_displayed";
    static constexpr std::string_view HubType = "hub_type";
    static constexpr std::string_view CloseReason = "close_reason";
    static constexpr std::string_view TotalDuration = "total_duration";
    static constexpr std::string_view NBDownloadTapped = "nb_download_tapped";
    static constexpr std::string_view ListGamesDisplayed = "list_games_displayed";
    static constexpr std::string_view ListCreativesDisplayed = "list_creatives_displayed";
    static constexpr std::string_view ListDownloadTapped = "list_download_tapped";
    static constexpr std::string_view ListCreativeTapped = "list_creatives_tapped";
    static constexpr std::string_view NBIconsTappedOwned = "nb_icons_tapped_owned";
    static constexpr std::string_view ConnectionStatus = "connection_status";
    static constexpr std::string_view ConnectionType = "connection_type";
    static constexpr std::string_view AppName = "app_name";
    static constexpr std::string_view AppPosition = "app_postion";
    static constexpr std::string_view VideoSkippedTime = "video_skipped_after";
    static constexpr std::string_view StoreActionType = "cross_promo_type";
    static constexpr std::string_view ButtonAnimation = "button_animation";
    static constexpr std::string_view CampaignName = "campaign_name";
    static constexpr std::string_view EarlyConceptResponse = "early_concept_response";
    static constexpr std::string_view CreativeFormat = "creative_format";
    static constexpr std::string_view POSITION_NUMBER_SESSION = "position_number_session";
    static constexpr std::string_view POSITION_GAME_TAPPED = "position_game_tapped";
    static constexpr std::string_view LoadedFromCache = "loaded_from_cache";
    static constexpr std::string_view ResponseTime = "response_time";
    static constexpr std::string_view DownloadTime = "download_time";
    static constexpr std::string_view KBTransferred = "KB_size";
    static constexpr std::string_view KBps = "KB_speed";
    static constexpr std::string_view ServingInfo = "serving_info";
    static constexpr std::string_view Unknown = "Unknown";
    static constexpr std::string_view NoTap = "NoTap";

    static constexpr std::string_view OpenHubEvent = "OpenHub";
    static constexpr std::string_view CloseHubEvent = "CloseHub";
    static constexpr std::string_view OpenInterstitialEvent = "OpenInterstitial";
    static constexpr std::string_view CloseInterstitialEvent = "CloseInterstitial";
    static constexpr std::string_view TapCTATNHubEvent = "TapCTATNHub";

    // Recording.
    static void AddToHubTelemery(std::string_view key, std::string_view value);
    static std::optional<std::string> GetValueForKey(std::string_view key);
    static void CreativesDisplayed(std::string_view creativeName, std::string_view assetName, bool clearCreativesList);
    /// Forgets earlier taps: only the latest is kept.
    static void CreativesTapped(std::string_view iconName, std::string_view assetName);
    static void PromptStore(std::string_view campaignToken);
    static void AddHubButtonAppTappedPosition(std::string_view position);
    /// The download's figures; none: a creative of the app's own (local).
    static void SetCDNAnalytics(const Downloads::Requests::CachedDownloadRequest* downloadRequest);
    /// The figures of a creative download, kept after the request is gone.
    struct DownloadFigures {
        std::uint64_t KBsDownloaded = 0;
        double DataTransferSpeed = 0.0;
        double DownloadTime = 0.0;
        std::string ServerInfo;
        double ResponseTime = 0.0;
        bool LoadedFromCache = false;

        static DownloadFigures Of(const Downloads::Requests::CachedDownloadRequest& request);
    };
    /// The download's figures; none: a creative served locally.
    static void SetCDNAnalytics(const std::optional<DownloadFigures>& figures);

    // Events.
    static void OpenHub();
    static void CloseHub();
    static void OpenInterstitial();
    static void CloseInterstitial();
    static void TapCTATNHub();

    // Queries.
    static std::string ListOfInstalledApps();
    static std::string GetCurrentSessionInterstitialCount();

    // What the events use.
    static void AddProperty(std::string_view key);
    static void SetTappedIcons();
    static void SetTappedIconOwned();
    static void SetNBIconsDisplayed();
    static void SetGamesDisplayed();
    static void SetCreativesDisplayed(bool removeExtension);
    static void SetCreativesTapped(bool removeExtension);
    static void SetSessionInterstitialsShown();
    static void SetHubButtonAppsTappedPosition();
    /// Each name cut at "_" and "." without its last two parts (format and
    /// extension), joined with "_"; names of fewer than four parts are left
    /// out. Sets "creative_format" to the last name's "format.extension".
    static std::string RemoveCreativeFormat(const std::vector<std::string>& creatives);

    /// Creative name and asset name, in the order first recorded.
    using Creatives = std::vector<std::pair<std::string, std::string>>;
    static const Creatives& DisplayedCreatives();
    static const Creatives& TappedCreatives();
};

}  // namespace Tamsel::CrossPromo
