/*
 * Collects what is shown and tapped in the hub and turns it into telemetry events. Callers write
 * text values into a shared key-value bag and add to lists of creatives, campaign tokens and
 * positions. Each Open, Tap or Close method starts an empty parameter set, has the Set methods
 * summarise the lists into the bag, copies chosen keys across with AddProperty and logs. A summary
 * must therefore be set before its key is copied. Open and tap events leave the collected data in
 * place; the Close methods empty the bag and the creative lists after logging.
 */
#include "framework/crosspromo/hub/UserActivity.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Application.h"
#include "framework/crosspromo/network/TamselNetworkService.h"
#include "framework/crosspromo/network/TamselNetworkTracking.h"
#include "framework/device/downloads/requests/CachedDownloadRequest.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::CrossPromo {

namespace {

// Here sessionInterstitials outlives both Close methods, and only the reset hook takes it back to
// zero. The bag is a plain list, so AddToHubTelemery has to keep its keys unique.
struct ActivityState {
    Analytics::EventParameters properties;
    std::vector<std::string> campaignTokens;
    UserActivity::Creatives tapped;
    UserActivity::Creatives displayed;
    std::vector<std::pair<std::string, std::string>> bag;
    std::vector<std::string> hubButtonPositions;
    int sessionInterstitials = 0;
};

// The first call creates the state and registers the reset hook, once. The hook assigns a fresh
// value to the same object, so a reference to the state stays valid, though its lists are emptied.
ActivityState& Activity() {
    static ActivityState s_State;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.CrossPromo.UserActivity", [] { s_State = ActivityState(); });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) joined += separator;
        joined += parts[i];
    }
    return joined;
}

// Keeps the list's order, so the names and the assets taken from one list match index by index.
std::vector<std::string> Names(const UserActivity::Creatives& creatives, bool assets) {
    std::vector<std::string> names;
    for (const auto& [name, asset] : creatives) names.push_back(assets ? asset : name);
    return names;
}

// Cuts at any single character of the separators and keeps empty parts: "a,,b" gives "a", "" and
// "b". Empty text gives one empty part, so SetTappedIconOwned tests for an empty list before
// splitting.
std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t next = text.find_first_of(separators, start);
        parts.emplace_back(text.substr(start, next == std::string_view::npos ? std::string_view::npos : next - start));
        if (next == std::string_view::npos) break;
        start = next + 1;
    }
    return parts;
}

// Lets a value recorded earlier win over the default; an empty string counts as recorded.
void SetUnless(std::string_view key, std::string_view value) {
    if (!UserActivity::GetValueForKey(key)) UserActivity::AddToHubTelemery(key, value);
}

std::string Number(double value) { return fmt::format("{}", value); }

void Properties(std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) UserActivity::AddProperty(key);
}

void Log(std::string_view name) { Analytics::TamselTelemetry::LogEvent(name, Activity().properties, false); }

// Several store prompts give a joined list such as "t1,t2"; with none the campaign is NoTap.
void SetCampaignAndConcept() {
    const auto& tokens = Activity().campaignTokens;
    UserActivity::AddToHubTelemery(UserActivity::CampaignName,
                                   tokens.empty() ? std::string(UserActivity::NoTap) : Join(tokens, ","));
    SetUnless(UserActivity::EarlyConceptResponse, "N/A");
}

}  // namespace

// Replaces the value of a known key in place, so each key appears once and the last write wins.
void UserActivity::AddToHubTelemery(std::string_view key, std::string_view value) {
    auto& bag = Activity().bag;
    for (auto& entry : bag)
        if (entry.first == key) {
            entry.second = std::string(value);
            return;
        }
    bag.emplace_back(std::string(key), std::string(value));
}

std::optional<std::string> UserActivity::GetValueForKey(std::string_view key) {
    for (const auto& entry : Activity().bag)
        if (entry.first == key) return entry.second;
    return std::nullopt;
}

// Keeps one entry per creative name. After A with a1, B with b1 and A with a2, the list holds A
// with a2 and B with b1 and counts as two icons.
void UserActivity::CreativesDisplayed(std::string_view creativeName, std::string_view assetName,
                                      bool clearCreativesList) {
    auto& displayed = Activity().displayed;
    if (clearCreativesList) displayed.clear();
    for (auto& entry : displayed)
        if (entry.first == creativeName) {
            entry.second = std::string(assetName);
            return;
        }
    displayed.emplace_back(std::string(creativeName), std::string(assetName));
}

void UserActivity::CreativesTapped(std::string_view iconName, std::string_view assetName) {
    auto& tapped = Activity().tapped;
    // Only the latest tap is kept, so the tapped summaries name one creative at most, while the
    // campaign tokens and button positions add up until they are cleared.
    tapped.clear();
    tapped.emplace_back(std::string(iconName), std::string(assetName));
}

void UserActivity::PromptStore(std::string_view campaignToken) {
    Activity().campaignTokens.emplace_back(campaignToken);
}

void UserActivity::AddHubButtonAppTappedPosition(std::string_view position) {
    Activity().hubButtonPositions.emplace_back(position);
}

UserActivity::DownloadFigures UserActivity::DownloadFigures::Of(
    const Downloads::Requests::CachedDownloadRequest& request) {
    return {request.KBsDownloaded(), request.DataTransferSpeed(), request.DownloadTime(),
            request.SeverInfo(),     request.ResponseTime(),      request.LoadedFromCache()};
}

// A null request becomes empty figures, which the overload below reports as a local load.
void UserActivity::SetCDNAnalytics(const Downloads::Requests::CachedDownloadRequest* downloadRequest) {
    SetCDNAnalytics(downloadRequest != nullptr ? std::optional<DownloadFigures>(DownloadFigures::Of(*downloadRequest))
                                               : std::nullopt);
}

// Writes the same six keys on both paths, so the figures of an earlier download can't linger
// beside those of the present creative.
void UserActivity::SetCDNAnalytics(const std::optional<DownloadFigures>& figures) {
    if (figures) {
        AddToHubTelemery(KBTransferred, std::to_string(figures->KBsDownloaded));
        AddToHubTelemery(KBps, Number(figures->DataTransferSpeed));
        AddToHubTelemery(DownloadTime, Number(figures->DownloadTime));
        AddToHubTelemery(ServingInfo, figures->ServerInfo);
        AddToHubTelemery(ResponseTime, Number(figures->ResponseTime));
        AddToHubTelemery(LoadedFromCache, figures->LoadedFromCache ? "True" : "False");
        return;
    }
    AddToHubTelemery(KBTransferred, "0");
    AddToHubTelemery(KBps, "0");
    AddToHubTelemery(DownloadTime, "0");
    AddToHubTelemery(ServingInfo, "Local");
    AddToHubTelemery(ResponseTime, "0");
    AddToHubTelemery(LoadedFromCache, "True");
}

// Gives empty text both before the service is ready and when it has no record, so a caller can't
// tell either from an empty list.
std::string UserActivity::ListOfInstalledApps() {
    if (!Network::TamselNetworkService::IsReady()) return "";
    const auto& record = Network::TamselNetworkService::UserTelemetry();
    return record ? record->ListOfInstalledApps : std::string();
}

std::string UserActivity::GetCurrentSessionInterstitialCount() {
    return std::to_string(Activity().sessionInterstitials);
}

// Copies the bag's value as it stands now, so a later write to the bag doesn't reach the event
// unless the key is added again. A key that was never set is sent as Unknown rather than left out.
void UserActivity::AddProperty(std::string_view key) {
    Activity().properties.Set(key, GetValueForKey(key).value_or(std::string(Unknown)));
}

void UserActivity::SetTappedIcons() {
    const auto& tapped = Activity().tapped;
    AddToHubTelemery(ListDownloadTapped, tapped.empty() ? std::string(NoTap) : Join(Names(tapped, false), ","));
}

// Counts the entries of the installed list that equal the tapped name exactly, without trimming:
// "A,B,C" with B tapped gives "1". When nothing is known to be installed the count is "0".
void UserActivity::SetTappedIconOwned() {
    const std::string installed = ListOfInstalledApps();
    int owned = 0;
    if (!installed.empty()) {
        const auto tapped = Names(Activity().tapped, false);
        for (const std::string& app : Split(installed, ","))
            if (std::find(tapped.begin(), tapped.end(), app) != tapped.end()) ++owned;
    }
    AddToHubTelemery(NBIconsTappedOwned, std::to_string(owned));
}

void UserActivity::SetNBIconsDisplayed() {
    AddToHubTelemery(NbIconsDisplayed, std::to_string(Activity().displayed.size()));
}

void UserActivity::SetGamesDisplayed() {
    const auto& displayed = Activity().displayed;
    AddToHubTelemery(ListGamesDisplayed, displayed.empty() ? std::string(Unknown) : Join(Names(displayed, false), ","));
}

// Joins the full asset names, or, when the extension is to go, lets RemoveCreativeFormat shorten
// them, which also writes CreativeFormat into the bag.
void UserActivity::SetCreativesDisplayed(bool removeExtension) {
    const auto assets = Names(Activity().displayed, true);
    if (assets.empty()) {
        AddToHubTelemery(ListCreativesDisplayed, Unknown);
        return;
    }
    AddToHubTelemery(ListCreativesDisplayed, removeExtension ? RemoveCreativeFormat(assets) : Join(assets, ","));
}

void UserActivity::SetCreativesTapped(bool removeExtension) {
    const auto assets = Names(Activity().tapped, true);
    if (assets.empty()) {
        AddToHubTelemery(ListCreativeTapped, NoTap);
        return;
    }
    AddToHubTelemery(ListCreativeTapped, removeExtension ? RemoveCreativeFormat(assets) : Join(assets, ","));
}

void UserActivity::SetSessionInterstitialsShown() {
    AddToHubTelemery(POSITION_NUMBER_SESSION, std::to_string(Activity().sessionInterstitials));
}

void UserActivity::SetHubButtonAppsTappedPosition() {
    const auto& positions = Activity().hubButtonPositions;
    AddToHubTelemery(POSITION_GAME_TAPPED, positions.empty() ? std::string(NoTap) : Join(positions, ","));
}

// Splits off each name's format and extension. "app_blue_1024x768.png" has the parts app, blue,
// 1024x768 and png: the last two go into the bag as "1024x768.png" and the rest is returned as
// "app_blue".
std::string UserActivity::RemoveCreativeFormat(const std::vector<std::string>& creatives) {
    std::vector<std::string> names;
    for (const std::string& creative : creatives) {
        std::vector<std::string> parts = Split(creative, "_.");
        // A name of fewer than four parts is left out, so the result can be empty even when the
        // list isn't.
        if (parts.size() < 4) continue;
        const std::string extension = parts.back();
        const std::string format = parts[parts.size() - 2];
        if (!extension.empty() && !format.empty()) {
            parts.erase(std::find(parts.begin(), parts.end(), extension));
            parts.erase(std::find(parts.begin(), parts.end(), format));
        }
        names.push_back(Join(parts, "_"));
        // Each name overwrites the one before, so the bag ends up with the format of the last name
        // that had enough parts.
        AddToHubTelemery(CreativeFormat, format + "." + extension);
    }
    return Join(names, ",");
}

const UserActivity::Creatives& UserActivity::DisplayedCreatives() { return Activity().displayed; }
const UserActivity::Creatives& UserActivity::TappedCreatives() { return Activity().tapped; }

void UserActivity::OpenHub() {
    // A fresh set keeps the parameters of the previous event out of this one. The bag is left
    // alone, as the close event still reads EntryPoint and HubType from it.
    Activity().properties = Analytics::EventParameters();
    Properties({OpenReason, IconButtonTapped, ButtonAnimation});
    // Has to run before NbIconsDisplayed is copied below, or the event would carry an older count
    // or Unknown.
    SetNBIconsDisplayed();
    Properties({NbIconsDisplayed, EntryPoint, EntryPointDetails, HubType});
    Log(OpenHubEvent);
}

void UserActivity::OpenInterstitial() {
    Activity().properties = Analytics::EventParameters();
    // Counted at opening, so the position that CloseInterstitial sends includes this one: the
    // first of a session reports "1".
    ++Activity().sessionInterstitials;
    Properties({OpenReason, IconButtonTapped});
    SetNBIconsDisplayed();
    Properties({NbIconsDisplayed, EntryPoint, EntryPointDetails, HubType});
    Log(OpenInterstitialEvent);
}

// Reports the tap and clears nothing, so CloseHub can summarise the same lists again.
void UserActivity::TapCTATNHub() {
    Activity().properties = Analytics::EventParameters();
    // Comes before the copying because ListDownloadTapped is among the first keys taken from the
    // bag.
    SetTappedIcons();
    Properties({OpenReason, IconButtonTapped, EntryPoint, HubType, AppName, AppPosition, ListDownloadTapped});
    SetTappedIconOwned();
    SetNBIconsDisplayed();
    SetGamesDisplayed();
    SetCreativesDisplayed(false);
    SetCreativesTapped(false);
    Properties({ListCreativesDisplayed, ListCreativeTapped, ListGamesDisplayed, NbIconsDisplayed, NBIconsTappedOwned,
                ButtonAnimation});
    Log(TapCTATNHubEvent);
}

// Builds the summaries, copies and logs them, and only then empties the lists; clearing earlier
// would send NoTap, Unknown and zero counts instead.
void UserActivity::CloseHub() {
    ActivityState& state = Activity();
    state.properties = Analytics::EventParameters();
    SetCampaignAndConcept();
    SetTappedIcons();
    SetTappedIconOwned();
    SetNBIconsDisplayed();
    SetGamesDisplayed();
    SetCreativesDisplayed(false);
    SetCreativesTapped(false);
    SetHubButtonAppsTappedPosition();
    AddProperty(NBIconsTappedOwned);
    // "Play" goes out only when no close reason was recorded beforehand.
    SetUnless(CloseReason, "Play");
    Properties({IconButtonTapped, ButtonAnimation, EntryPoint, EntryPointDetails, HubType, CloseReason, TotalDuration,
                NbIconsDisplayed, NBDownloadTapped, ListGamesDisplayed, ListCreativesDisplayed, ListDownloadTapped,
                ListCreativeTapped, CampaignName, POSITION_GAME_TAPPED, ConnectionStatus, ConnectionType});
    Log(CloseHubEvent);
    // With the bag emptied, OpenReason, EntryPoint and HubType have to be written again before the
    // next open event, which otherwise sends Unknown for them.
    state.bag.clear();
    state.tapped.clear();
    state.displayed.clear();
    state.campaignTokens.clear();
    state.hubButtonPositions.clear();
}

void UserActivity::CloseInterstitial() {
    ActivityState& state = Activity();
    state.properties = Analytics::EventParameters();
    SetCampaignAndConcept();
    SetTappedIcons();
    SetSessionInterstitialsShown();
    SetTappedIconOwned();
    SetGamesDisplayed();
    // Displayed comes before tapped because both can write CreativeFormat: a tapped creative's
    // format replaces the displayed one's, and without a tap the displayed one stays.
    SetCreativesDisplayed(true);
    SetCreativesTapped(true);
    AddProperty(NBIconsTappedOwned);
    SetUnless(CloseReason, "Play");
    // Adds the download figures to the close event; they come from SetCDNAnalytics, and without a
    // call to it since the bag was last cleared they are sent as Unknown.
    Properties({CreativeFormat,
                EntryPoint,
                EntryPointDetails,
                HubType,
                CloseReason,
                TotalDuration,
                NBDownloadTapped,
                ListGamesDisplayed,
                ListCreativesDisplayed,
                ListDownloadTapped,
                ListCreativeTapped,
                CampaignName,
                ConnectionStatus,
                ConnectionType,
                POSITION_NUMBER_SESSION,
                LoadedFromCache,
                ResponseTime,
                DownloadTime,
                KBTransferred,
                KBps,
                ServingInfo});
    Log(CloseInterstitialEvent);
    // The session count isn't touched here, so the next interstitial goes on numbering from it.
    state.bag.clear();
    state.tapped.clear();
    state.displayed.clear();
    state.campaignTokens.clear();
}

}  // namespace Tamsel::CrossPromo
