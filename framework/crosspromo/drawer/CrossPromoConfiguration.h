// The app-icon drawer's document ("TamselNetworkDrawer"): its switches and
// timings, the locations where it may show (their per-run counters survive
// reloads) and the ordered list of the maker's apps in its tray. The app list
// drops installed apps (or moves them last), apps not available here and
// apps without creatives, is cut to "MaxNbIconToShow", turned by its cycle
// (the start saved under "TamselNetworkDrawerAppPosition" for ResumeCycle)
// and puts "QMX" fifth. Taps skip the parental gate ("ShowAgeGate" off, or
// "SuppressExitGateOnSuccess" after one pass) only as a verified document or
// the built-in one says; any other document keeps the gate on every tap.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "framework/content/configurations/filtering/FilterableConfiguration.h"
#include "framework/core/json/JsonValue.h"
#include "framework/crosspromo/drawer/CrossPromoAppData.h"
#include "framework/crosspromo/drawer/CrossPromoLocation.h"
#include "framework/crosspromo/hub/TamselNetworkHubCampaignConfiguration.h"
#include "framework/crosspromo/hub/TamselNetworkHubCycle.h"

namespace Tamsel::CrossPromo {

class CrossPromoConfiguration : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view ConfigFileName = "TamselNetworkDrawer";
    static constexpr std::string_view DefaultLocation = "LandingPage";
    static constexpr std::string_view LogTag = "CrossPromo";

    enum class eAdTextPosition { LEFT = 0, RIGHT = 1 };

    struct Keys {
        static constexpr std::string_view Enabled = "Enabled";
        static constexpr std::string_view SkipLandingPage = "SkipLandingPage";
        static constexpr std::string_view ShowAgeGate = "ShowAgeGate";
        static constexpr std::string_view ShowAgeGateImage = "ShowAgeGateImage";
        static constexpr std::string_view AgeGateMessageDisplayDelay = "AgeGateMessageDisplayDelay";
        static constexpr std::string_view AutoOpenTime = "AutoOpenTime";
        static constexpr std::string_view StandardImageResolution = "StandardImageResolution";
        static constexpr std::string_view CrossPromoSceneFadeInTime = "CrossPromoSceneFadeInTime";
        static constexpr std::string_view AppCampaignToken = "AppCampaignToken";
        static constexpr std::string_view ProviderToken = "ProviderToken";
        static constexpr std::string_view TrayTargetAspectRatio = "TrayTargetAspectRatio";
        static constexpr std::string_view TrayScaler = "TrayScaler";
        static constexpr std::string_view AdTextLocalizationKey = "AdTextLocalizationKey";
        static constexpr std::string_view AdText = "AdText";
        static constexpr std::string_view AdTextPosition = "AdTextPosition";
        static constexpr std::string_view HideTrayIfNoContent = "HideTrayIfNoContent";
        static constexpr std::string_view TrayPopUpTime = "TrayPopUpTime";
        static constexpr std::string_view DisableAppButtonUntilLoaded = "DisableAppButtonUntilLoaded";
        static constexpr std::string_view ReprioritizeInstalledApps = "ReprioritizeInstalledApps";
        static constexpr std::string_view ShowInstalledApps = "ShowInstalledApps";
        static constexpr std::string_view MaxNbIconToShow = "MaxNbIconToShow";
        static constexpr std::string_view AutoScrollingEnabled = "AutoScrollingEnabled";
        static constexpr std::string_view CycleType = "CycleType";
        static constexpr std::string_view SuppressExitGateOnSuccess = "SuppressExitGateOnSuccess";
        static constexpr std::string_view DestroyCrossPromoOnDisable = "DestroyCrossPromoOnDisable";
        static constexpr std::string_view Mask = "Mask";
        static constexpr std::string_view Highlight = "Highlight";
        static constexpr std::string_view Locations = "Locations";
        static constexpr std::string_view AppDetails = "AppDetails";
        static constexpr std::string_view AppPositionSaveKey = "TamselNetworkDrawerAppPosition";
    };

    using AppChecks = TamselNetworkHubCampaignConfiguration::AppChecks;
    /// Acronym and app, in the tray's order.
    using AppList = std::vector<std::pair<std::string, std::shared_ptr<CrossPromoAppData>>>;
    using LocationTable = std::vector<std::pair<std::string, std::shared_ptr<CrossPromoLocation>>>;

    std::string_view Key() const override { return ConfigFileName; }
    void LoadFromJsonFile(Json::JsonFile& jsonFile) override;
    /// The same on a document's values; `verified`: the document may skip the gate.
    void LoadFromValues(const Json::JsonObject& values, bool verified);

    /// The addresses of every icon creative of the listed apps, then of the mask and the highlight.
    std::vector<std::string> GetRemoteTextureUris() const;
    std::vector<std::string> TextureUris() const { return GetRemoteTextureUris(); }
    /// Moves a ResumeCycle start one app on, and saves the start for every cycle.
    void SaveAppCycleSettings();

    const AppList& AppDetails() const { return m_AppDetails; }
    const LocationTable& Locations() const { return m_Locations; }
    /// The location of the name; null when absent.
    std::shared_ptr<CrossPromoLocation> Location(std::string_view name) const;
    /// The app of the acronym; null when absent.
    std::shared_ptr<CrossPromoAppData> operator[](std::string_view acronym) const;
    TamselNetworkHubCycle::eType Cycle() const;
    int AppIndex() const { return m_AppIndex; }

    /// The checks the app filter uses; the device's unless a test puts its own.
    void SetAppChecks(AppChecks checks) { m_Checks = std::move(checks); }

    bool Enabled = true;
    bool SkipLandingPage = false;
    /// On until a document says otherwise: a run without any document keeps the gate.
    bool ShowAgeGate = true;
    bool ShowAgeGateImage = true;
    float AgeGateMessageDisplayDelay = 1.0f;
    float AutoOpenTime = 15.0f;
    int StandardImageResolution = 128;
    float CrossPromoSceneFadeInTime = 1.0f;
    std::string AppCampaignToken;
    std::string ProviderToken;
    float TrayTargetAspectRatio = 1.333333f;
    float TrayScaler = 1.0f;
    std::string AdTextLocalizationKey = "AD_WORD";
    std::string AdText = "AD";
    eAdTextPosition AdTextPosition = eAdTextPosition::LEFT;
    bool HideTrayIfNoContent = false;
    float TrayPopUpTime = 0.3f;
    bool DisableAppButtonUntilLoaded = false;
    bool ReprioritizeInstalledApps = true;
    bool ShowInstalledApps = false;
    bool AutoScrollingEnabled = true;
    /// Set: after one passed gate, later taps of the visit skip it.
    bool SuppressExitGate = false;
    bool DestroyCrossPromoOnDisable = true;
    std::string MaskImagePath;
    std::string HighlightImagePath;

    static void DescribeFields(Engine::FieldTable<CrossPromoConfiguration>& f) { (void)f; }

private:
    void AddLocationEntries(const Json::JsonObject& table);
    void FilterAppsByCycleType();

    AppList m_AppDetails;
    LocationTable m_Locations;
    std::vector<std::string> m_ReorderedAppList;
    int m_MaxNbIconInTray = 0;
    int m_AppIndex = 0;
    std::string m_CycleType = "NoCycle";
    AppChecks m_Checks = AppChecks::Device();
};

}  // namespace Tamsel::CrossPromo

TAMSEL_ENUM_NAMES(Tamsel::CrossPromo::CrossPromoConfiguration::eAdTextPosition,
                  {"LEFT", Tamsel::CrossPromo::CrossPromoConfiguration::eAdTextPosition::LEFT},
                  {"RIGHT", Tamsel::CrossPromo::CrossPromoConfiguration::eAdTextPosition::RIGHT})
