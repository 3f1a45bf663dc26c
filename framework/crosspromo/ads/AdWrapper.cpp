/*
 * Decides whether an ad may be shown at a location, then preloads or shows it through a handler
 * that is replaced for each such request. A wrapper is registered, loads its configuration and can
 * initialize once a server response has arrived. ShowInterstitial runs the service rules and then
 * the location rules, which collect refusal bits in one int and thin the list of entries; zero
 * lets the sorted survivors go on to the handler. ShowAd reaches the handler without those rules.
 * Requests share the location timers, the saved daily count and the current handler.
 */
#include "framework/crosspromo/ads/AdWrapper.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "framework/core/json/NumberText.h"
#include "framework/core/platform/TimeSpan.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/crosspromo/ads/AdExtensions.h"
#include "framework/crosspromo/ads/AdHandler.h"
#include "framework/crosspromo/ads/AdService.h"
#include "framework/crosspromo/ads/AdTelemetryData.h"
#include "framework/crosspromo/ads/AdUtils.h"
#include "framework/crosspromo/ads/AdWrapperConfiguration.h"
#include "framework/crosspromo/ads/AdvertisementConsole.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "framework/crosspromo/ads/AdvertisementHelperConfiguration.h"
#include "framework/crosspromo/ads/AdvertisementStatusHandler.h"
#include "framework/crosspromo/ads/AdvertisementTelemetry.h"
#include "framework/crosspromo/ads/PlayTimeTrackerEvents.h"
#include "framework/crosspromo/network/RewardAdsTelemetry.h"
#include "framework/crosspromo/network/TamselNetworkService.h"
#include "framework/device/networking/TamselInternetReachability.h"
#include "framework/device/ntp/ValidatedTime.h"
#include "framework/telemetry/core/TelemetryServiceManager.h"

namespace Tamsel::Advertisement {

namespace {

using Level = AdvertisementConsole::eLevel;
using R = AdWrapper::eShowInterstitialResult;

// Gives the flag as an int, so that refusals can be joined with | and tested with &.
constexpr int F(R r) { return static_cast<int>(r); }

bool ListHolds(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Changes ASCII letters only; other bytes, such as those of UTF-8 text, pass through, and the
// result does not depend on the locale.
std::string UpperText(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string LowerText(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool WrapperInternetReachable() { return Networking::TamselInternetReachability::Instance()->IsInternetReachable(); }

Saving::SaveManager& WrapperSaves() { return *Saving::SaveManager::Instance(); }

// The order of the rows is the order of names in ResultName, and a flag without a row here is left
// out of its text.
constexpr std::pair<R, std::string_view> kWrapperFlagNames[] = {
    {R::ADVERTISEMENT_DISABLED, "ADVERTISEMENT_DISABLED"},
    {R::INTERNET_UNREACHABLE, "INTERNET_UNREACHABLE"},
    {R::FIRST_LAUNCH_CHECK_FAILED, "FIRST_LAUNCH_CHECK_FAILED"},
    {R::SHOW_MINUTES_BEFORE_FIRST_AD_FAILED, "SHOW_MINUTES_BEFORE_FIRST_AD_FAILED"},
    {R::NO_ADS_IN_LOCATION_ENABLED, "NO_ADS_IN_LOCATION_ENABLED"},
    {R::LOCATION_PREFIX_UNDEFINED, "LOCATION_PREFIX_UNDEFINED"},
    {R::PROMO_TOGGLE_DISABLED, "PROMO_TOGGLE_DISABLED"},
    {R::GLOBAL_TIMER_FAILED, "GLOBAL_TIMER_FAILED"},
    {R::FREQUENCY_CHECK_FAILED, "FREQUENCY_CHECK_FAILED"},
    {R::AD_TIMER_FAILED, "AD_TIMER_FAILED"},
    {R::REQUIRED_KEY_CHECK_FAILED, "REQUIRED_KEY_CHECK_FAILED"},
    {R::CONDITIONAL_LOCATION_SHOWN, "CONDITIONAL_LOCATION_SHOWN"},
    {R::MAX_ADS_SHOWN_TODAY, "MAX_ADS_SHOWN_TODAY"},
    {R::SESSION_PLAY_TIME_BEFORE_FIRST_AD_FAILED, "SESSION_PLAY_TIME_BEFORE_FIRST_AD_FAILED"},
};

}  // namespace

// Joins the names of the set bits with a comma: disabled and unreachable together give
// "ADVERTISEMENT_DISABLED, INTERNET_UNREACHABLE". Zero matches no row, so success is answered
// before the loop.
std::string AdWrapper::ResultName(int flags) {
    if (flags == 0) return "SUCCESS";
    std::string name;
    for (const auto& [flag, text] : kWrapperFlagNames) {
        if ((flags & F(flag)) == 0) continue;
        if (!name.empty()) name += ", ";
        name += text;
    }
    return name;
}

// ---- registration and life cycle -------------------------------------------

bool AdWrapper::CanRegister(std::string_view moduleKey) {
    if (AdvertisementHelper::CanRegisterService(moduleKey)) return true;
    AdvertisementConsole::LogMessage(Level::ERROR, std::string(moduleKey) + " is Attempting the register twice");
    return false;
}

// The wrapper must be held by a shared_ptr, because CreateConfiguration takes a weak pointer to
// it. The first-launch state is read before the configuration starts to load, so a response that
// arrives during the load already finds it set.
void AdWrapper::Register(const std::shared_ptr<AdWrapper>& wrapper, std::string_view moduleKey) {
    AdvertisementHelper::RegisterAdvertisement(wrapper, moduleKey);
    wrapper->OnWrapperLoaded();
    wrapper->CreateConfiguration();
}

// Services without a wrapper are left out, so callers can use each pointer without a null test.
std::vector<std::shared_ptr<AdWrapper>> AdWrapper::RegisteredWrappers() {
    std::vector<std::shared_ptr<AdWrapper>> wrappers;
    for (const auto& service : AdvertisementHelper::RegisteredServices())
        if (service && service->Advertisement) wrappers.push_back(service->Advertisement);
    return wrappers;
}

// Reads the first-launch flag under a key of this module. A save without the key counts as a first
// launch, and the member keeps that answer for the rest of the session even though the save is
// changed at once.
void AdWrapper::OnWrapperLoaded() {
    FIRST_LAUNCH_KEY = m_ModuleKey + std::string(FIRST_LAUNCH_SUFFIX);
    m_IsFirstLaunch = WrapperSaves().Load(FIRST_LAUNCH_KEY, true);
    // The install count can only clear the flag, not set it: with no saved key and a count of 2
    // this is not a first launch. While the network service is not ready the save alone decides.
    if (Network::TamselNetworkService::IsReady())
        m_IsFirstLaunch = m_IsFirstLaunch && Network::TamselNetworkService::TotalNbInstall() < 2;
    // Must come after the load above; written earlier, it would make the first launch look like a
    // later one.
    WrapperSaves().Save(FIRST_LAUNCH_KEY, false);
}

// Does its work once: with a configuration in place it returns at once, so OnInternetStatusChanged
// can call it on each reconnect. If GetWrapperConfiguration gives null, the member stays null and
// a later call tries again.
void AdWrapper::CreateConfiguration() {
    if (m_Configuration) return;
    m_Configuration = GetWrapperConfiguration();
    if (!m_Configuration) return;
    // The handler holds the wrapper weakly, so the subscription does not keep it alive, and a
    // response that comes after its destruction is dropped.
    const std::weak_ptr<AdWrapper> self = weak_from_this();
    const Tamsel::Delegate<void(Configurations::DynamicConfiguration*)> handler(
        this, [self](Configurations::DynamicConfiguration* configuration) {
            if (const auto wrapper = self.lock())
                wrapper->OnResponseReceivedFromServer(dynamic_cast<AdWrapperConfiguration*>(configuration));
        });
    // Remove comes before Add so that a handler already subscribed is not called twice for one
    // response.
    m_Configuration->ServerResponseReceived.Remove(handler);
    m_Configuration->ServerResponseReceived.Add(handler);
    // Loading starts after the handler is attached; a response delivered during this call would
    // otherwise be missed.
    m_Configuration->Load();
}

// The content of the response is not read here; its arrival is what counts. Initialize returns
// early until the flag below is set, so when the helper was initialized before the response came,
// its services are run through again.
void AdWrapper::OnResponseReceivedFromServer(AdWrapperConfiguration* configuration) {
    (void)configuration;
    AdvertisementConsole::LogMessage(Level::SUCCESS, "Server response received for: " + m_ModuleKey);
    m_IsUpdatedFromServer = true;
    if (AdvertisementHelper::Initialized()) AdvertisementHelper::InitializeServices();
}

// Does nothing before the first server response. The second flag keeps a repeated call from adding
// the reachability handler again.
void AdWrapper::Initialize() {
    if (m_IsInitialized || !m_IsUpdatedFromServer) return;
    const std::weak_ptr<AdWrapper> self = weak_from_this();
    const Tamsel::Delegate<void(bool)> handler(this, [self](bool reachable) {
        if (const auto wrapper = self.lock()) wrapper->OnInternetStatusChanged(reachable);
    });
    Networking::TamselInternetReachability::ReachabilityChanged().Add(handler);
    m_IsInitialized = true;
}

// With the configuration missing or disabled, the wrapper stops after the log line: no ready
// status, no cache map, no preload and no start time.
void AdWrapper::SetInitComplete() {
    AdvertisementConsole::LogMessage(Level::SUCCESS, m_ModuleKey + " : Initialization Complete");
    if (!Configuration() || !Configuration()->Enabled) return;
    AdvertisementHelper::UpdateReadyStatus();
    LoadAdIdsForCache();
    if (Configuration()->PreloadOnInitialize) PreloadService(nullptr);
    // ServiceRules counts SecondsBeforeFirstAdForSession from this moment.
    m_InitializationTime = AdUtils::GetUnixTimestamp();
}

void AdWrapper::OnInternetStatusChanged(bool isReachable) {
    if (!isReachable) return;
    AdvertisementConsole::LogMessage(Level::INFO, m_ModuleKey + " :  Internet is reachable");
    CreateConfiguration();
}

// ---- entries ----------------------------------------------------------------

std::vector<AdConfig::AdEntry> AdWrapper::EntriesForLocation(const std::string& location) const {
    // Returns copies, so the rules can erase entries without touching the configuration. Disabled
    // entries and entries without a location are left out, and a missing configuration gives an
    // empty list.
    std::vector<AdConfig::AdEntry> entries;
    if (!Configuration()) return entries;
    for (const auto& entry : Configuration()->Locations)
        if (entry.Enabled && entry.Location && *entry.Location == location) entries.push_back(entry);
    return entries;
}

// The lowest Priority value comes first. The stable sort keeps configuration order among equals:
// priorities 2, 1, 2 become 1, then the two 2s in their old order.
std::vector<AdConfig::AdEntry> AdWrapper::Sorted(std::vector<AdConfig::AdEntry> entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const AdConfig::AdEntry& a, const AdConfig::AdEntry& b) { return a.Priority < b.Priority; });
    return entries;
}

// Asks for each entry the query that fits its ad type and folds the answers into one. No value
// means that nothing definite is known, which callers treat differently from false: a show request
// goes on, and a preload is started.
std::optional<bool> AdWrapper::CheckAdLoadStatus(const std::vector<AdConfig::AdEntry>& sorted) {
    std::optional<bool> status;
    for (const auto& entry : sorted) {
        // An entry whose type names no ad type has no answer: it is skipped.
        const auto type = AdExtensions::AdType(entry);
        if (!type) continue;
        switch (*type) {
            case AdConfig::AdType::Interstitial:
                status = IsInterstitialLoaded(entry);
                break;
            case AdConfig::AdType::Video:
                status = IsVideoAdLoaded(entry);
                break;
            case AdConfig::AdType::Reward:
                status = IsRewardAdLoaded(entry);
                break;
            case AdConfig::AdType::HubButton:
                status = IsHubButtonAdLoaded(entry);
                break;
            default:
                continue;
        }
        // One entry that is not loaded settles the result: answers of true, false, true end at the
        // second and give false. Without a false, the answer of the last entry asked stands.
        if (status.has_value() && !*status) break;
    }
    return status;
}

// ---- rules ------------------------------------------------------------------

int AdWrapper::ServiceRules(int previousResult, const std::string& location, bool ignoreTimer) {
    // The checks do not stop at the first failure; each adds its own bit, so one result can carry
    // several refusals. ignoreTimer skips the play time, session and interval checks, but not
    // those for disabled, unreachable or first launch.
    int result = previousResult;
    const AdWrapperConfiguration* configuration = Configuration();
    // A missing configuration counts as disabled, and the checks below therefore test the pointer
    // before using it.
    if (!configuration || !configuration->Enabled) result |= F(R::ADVERTISEMENT_DISABLED);
    if (!WrapperInternetReachable()) result |= F(R::INTERNET_UNREACHABLE);
    // On a first launch a missing configuration refuses just as InterstitialsFirstRun = false
    // does. Locations with "HubButton" anywhere in the name are exempt.
    if (m_IsFirstLaunch && !(configuration && configuration->InterstitialsFirstRun) &&
        location.find("HubButton") == std::string::npos)
        result |= F(R::FIRST_LAUNCH_CHECK_FAILED);
    // Two separate delays: the recorded total play time, and the seconds since this wrapper
    // finished initializing. Initialized at second 1000 with a session delay of 60, a request at
    // second 1045 has 45 seconds and is refused.
    if (!ignoreTimer && configuration) {
        if (CrossPromo::PlayTimeTrackerEvents::CurrentRecord().TotalPlaytime < configuration->MinutesBeforeFirstAd)
            result |= F(R::SHOW_MINUTES_BEFORE_FIRST_AD_FAILED);
        if (AdUtils::GetSecondsSinceInitialization(m_InitializationTime) <
            static_cast<double>(configuration->SecondsBeforeFirstAdForSession))
            result |= F(R::SESSION_PLAY_TIME_BEFORE_FIRST_AD_FAILED);
    }
    // A location in IgnoreTimeLocations skips just the interval below; the two delays above still
    // apply to it.
    if (ignoreTimer || (configuration && ListHolds(configuration->IgnoreTimeLocations, location))) return result;
    // The interval and the last shown time come from the helper, not from this wrapper, so an ad
    // recorded there by another service holds this one back too.
    const double interval = AdvertisementHelper::Configuration().SecondsBetweenInterstitials;
    const double elapsed = AdUtils::GetSecondsSinceDisplayed(AdvertisementHelper::LastShownTime());
    // An interval fully elapsed is enough: with 30 seconds required, 30 passes, while 29 is
    // refused and logs a waiting time of 1.
    if (elapsed < interval) {
        AdvertisementConsole::LogMessage(Level::WARNING,
                                         "Waiting time : " + Tamsel::NumberText::FormatRoundTrip(interval - elapsed));
        result |= F(R::GLOBAL_TIMER_FAILED);
    }
    return result;
}

// Filters the caller's list in place, one rule after another. The first rule that leaves nothing
// ends the method with its flag added to previousResult, so at most one location flag is set per
// call. If entries survive, previousResult comes back unchanged, which keeps a refusal from
// ServiceRules alive.
int AdWrapper::LocationRules(int previousResult, const std::string& location, const std::string& locationPrefix,
                             std::vector<AdConfig::AdEntry>& listOfAds, int frequency) {
    const auto refuse = [previousResult](R flag) { return previousResult | F(flag); };
    if (listOfAds.empty()) return refuse(R::NO_ADS_IN_LOCATION_ENABLED);
    // An entry whose type names no ad type cannot be preloaded or shown.
    std::erase_if(listOfAds, [this](const AdConfig::AdEntry& entry) {
        if (AdExtensions::AdType(entry)) return false;
        AdvertisementConsole::LogMessage(Level::WARNING, m_ModuleKey + " : Entry " + entry.Id.value_or("") + " at " +
                                                             entry.Location.value_or("") + " has an unknown ad type " +
                                                             entry.Type.value_or(""));
        return true;
    });
    if (listOfAds.empty()) return refuse(R::NO_ADS_IN_LOCATION_ENABLED);
    // One reward entry at its cap refuses the whole location, not just that entry. As this runs
    // before the filters below, an entry they would have dropped can still cause the refusal.
    if (MaxAdsPerDayShown(listOfAds)) return refuse(R::MAX_ADS_SHOWN_TODAY);
    // A request without a prefix skips this filter, and an entry without one fits any request. For
    // the prefix "A", entries with "", "A" and "B" are cut to the first two.
    if (!locationPrefix.empty()) {
        AdvertisementConsole::LogMessage(Level::INFO, "Requested location Prefix : " + locationPrefix);
        std::erase_if(listOfAds, [&](const AdConfig::AdEntry& entry) {
            const std::string prefix = entry.LocationPrefix.value_or("");
            return !prefix.empty() && prefix != locationPrefix;
        });
        if (listOfAds.empty()) return refuse(R::LOCATION_PREFIX_UNDEFINED);
    }
    for (const auto& rule : AdvertisementHelper::Configuration().ConditionalLocations) {
        // A rule that names no services applies to every wrapper; otherwise this wrapper's module
        // key must be listed.
        if (!rule.ServicesToCheck.empty() && !ListHolds(rule.ServicesToCheck, m_ModuleKey)) continue;
        if (rule.LocationsCheckedForCondition.empty()) continue;
        for (const auto& checked : rule.LocationsCheckedForCondition) {
            if (!AdvertisementStatusHandler::DidShowAdAtLocation(checked, rule.ServicesToCheck)) continue;
            // Once an ad was shown at a checked location, the rule leaves only whitelisted
            // entries, provided that the location now being shown is in its skip list. That
            // location is read from the helper, not from the parameter.
            if (ListHolds(rule.SkipDisplayForTheseLocations, AdvertisementHelper::LocationBeingShown())) {
                std::erase_if(listOfAds, [](const AdConfig::AdEntry& entry) { return !entry.IsWhiteListed; });
                if (listOfAds.empty()) return refuse(R::CONDITIONAL_LOCATION_SHOWN);
            }
            // One checked location with a shown ad is enough for the rule; looking at the others
            // would repeat the same filter.
            break;
        }
    }
    std::erase_if(listOfAds,
                  [&](const AdConfig::AdEntry& entry) { return !FrequencyCheck(entry, frequency, location); });
    if (listOfAds.empty()) return refuse(R::FREQUENCY_CHECK_FAILED);
    // This interval is per location and is separate from the global one in ServiceRules.
    std::erase_if(listOfAds, [&](const AdConfig::AdEntry& entry) { return !TimerCheck(entry); });
    if (listOfAds.empty()) return refuse(R::AD_TIMER_FAILED);
    std::erase_if(listOfAds, [](const AdConfig::AdEntry& entry) { return !entry.CheckRequiredKeys(); });
    if (listOfAds.empty()) return refuse(R::REQUIRED_KEY_CHECK_FAILED);
    return previousResult;
}

// Lets every n-th attempt through: with PaidFrequency 3, attempts 3 and 6 pass and 4 does not.
// Attempt 0 passes for any n but zero.
bool AdWrapper::FrequencyCheck(const AdConfig::AdEntry& entry, int attemptFrequency,
                               const std::string& location) const {
    (void)location;
    const int n = entry.PaidFrequency;
    // Zero must be caught before the remainder, which is undefined for a zero divisor; such an
    // entry does not pass at all.
    if (n == 0) return false;
    return attemptFrequency % n == 0;
}

bool AdWrapper::TimerCheck(const AdConfig::AdEntry& entry) const {
    const AdWrapperConfiguration* configuration = Configuration();
    if (!configuration || configuration->IgnoreTimeLocations.empty()) return true;
    const std::string location = entry.Location.value_or("");
    if (ListHolds(configuration->IgnoreTimeLocations, location)) return true;
    // HandleAd fills this map. A location without a time there has nothing to wait for and passes.
    const auto timer = m_LocationTimer.find(location);
    if (timer == m_LocationTimer.end()) return true;
    // The limit itself passes: with a time of 1000 and an interval of 60, second 1059 is refused
    // and second 1060 is allowed.
    return AdUtils::GetSecondsSinceDisplayed(timer->second) >= static_cast<double>(entry.SecondsBetweenInterstitials);
}

// For callers that need the answer but not the entries. It runs the full rules, including the log
// line and the eligibility update for rewarded ads.
int AdWrapper::CanShowInterstitial(const std::string& location, const std::string& locationPrefix, int frequency,
                                   bool ignoreTimers) {
    std::vector<AdConfig::AdEntry> list;
    return CanShowInterstitial(location, locationPrefix, list, frequency, ignoreTimers);
}

int AdWrapper::CanShowInterstitial(const std::string& location, const std::string& locationPrefix,
                                   std::vector<AdConfig::AdEntry>& listOfAds, int frequency, bool ignoreTimers) {
    // Replaces whatever the caller's list held. On success it contains the entries that passed the
    // rules, not yet sorted.
    listOfAds = EntriesForLocation(location);
    // Must be read before the rules run, since they can empty the list. The first entry in
    // configuration order decides for the location.
    const bool reward = !listOfAds.empty() && listOfAds.front().Type.value_or("") == "Reward";
    // The service bits are passed into LocationRules, which runs even when they already refuse, so
    // the log can name a service refusal and a location refusal together.
    const int result = LocationRules(ServiceRules(F(R::SUCCESS), location, ignoreTimers), location, locationPrefix,
                                     listOfAds, frequency);
    if (result != F(R::SUCCESS))
        AdvertisementConsole::LogMessage(Level::ERROR, m_ModuleKey + ", CanShowInterstitial : " + ResultName(result));
    else
        AdvertisementConsole::LogMessage(Level::SUCCESS, m_ModuleKey + ", CanShowInterstitial : SUCCESS");
    // Sent for refusals too, so an eligibility reported earlier is taken back when the rules no
    // longer pass.
    if (reward) Network::RewardAdsTelemetry::UpdateRewardedAdsEligibility(result == F(R::SUCCESS));
    return result;
}

// Writes one line for each reported refusal, in the order of the list below rather than by bit
// value. To get a line, a flag needs both a place in that list and a case in the switch.
std::string AdWrapper::RefusalReport(int flags, const std::string& location, const std::string& prefix) const {
    std::string report = m_ModuleKey + " : ";
    const std::string L = "\nLocation " + location;
    for (const R flag : {R::ADVERTISEMENT_DISABLED, R::INTERNET_UNREACHABLE, R::FIRST_LAUNCH_CHECK_FAILED,
                         R::SHOW_MINUTES_BEFORE_FIRST_AD_FAILED, R::SESSION_PLAY_TIME_BEFORE_FIRST_AD_FAILED,
                         R::NO_ADS_IN_LOCATION_ENABLED, R::LOCATION_PREFIX_UNDEFINED, R::GLOBAL_TIMER_FAILED,
                         R::FREQUENCY_CHECK_FAILED, R::AD_TIMER_FAILED, R::REQUIRED_KEY_CHECK_FAILED}) {
        if ((flags & F(flag)) == 0) continue;
        switch (flag) {
            case R::ADVERTISEMENT_DISABLED:
                report += "\nDisabled";
                break;
            case R::INTERNET_UNREACHABLE:
                report += "\nInternet not Reachable";
                break;
            case R::FIRST_LAUNCH_CHECK_FAILED:
                report += L + " failed not first launch";
                break;
            case R::SHOW_MINUTES_BEFORE_FIRST_AD_FAILED:
                // The play time is read when the report is built, so it can be later than the
                // value the rule compared.
                report += L + " failed not enough minutes spent in App before first Ad " +
                          std::to_string(CrossPromo::PlayTimeTrackerEvents::CurrentRecord().TotalPlaytime) + " minutes";
                break;
            case R::SESSION_PLAY_TIME_BEFORE_FIRST_AD_FAILED:
                report += L + " failed not enough seconds spent in this session before first Ad " +
                          std::to_string(Configuration() ? Configuration()->SecondsBeforeFirstAdForSession : 0) +
                          " seconds needed";
                break;
            case R::NO_ADS_IN_LOCATION_ENABLED:
                report += L + " does not have any Ads Enabled";
                break;
            case R::LOCATION_PREFIX_UNDEFINED:
                report += L + " exists but does not have the Location Prefix " + prefix + " defined";
                break;
            case R::GLOBAL_TIMER_FAILED:
                report += L + " failed Global Timer Check (LastInterstitialTime time is < InterstitialsTimeInterval.";
                break;
            case R::FREQUENCY_CHECK_FAILED:
                report += L + " failed Frequency check";
                break;
            case R::AD_TIMER_FAILED:
                report += L +
                          " failed Ad Timer Check (TIMED_LOCATIONS contains Locations, time is < "
                          "SecondsBetweenInterstitial.";
                break;
            case R::REQUIRED_KEY_CHECK_FAILED:
                report += L + " failed Required Keys check.";
                break;
            default:
                break;
        }
    }
    return report;
}

// ---- requests ---------------------------------------------------------------

void AdWrapper::SetReward(float reward) { m_AdRewardInfo.Amount = reward; }

// Ends a show request that found an ad not loaded: one failed display event for each entry, then a
// single false to the caller. Callers must return right after it, as the callback has been used.
void AdWrapper::NoAdCached(const std::vector<AdConfig::AdEntry>& sorted, const ResultCallback& callback) {
    for (const auto& entry : sorted) {
        auto event = AdvertisementTelemetry::GetTelemetryEvent(
            AdTelemetryData(AdHandler::AD_DISPLAY_REQUEST, entry, UpperText(m_ModuleKey), true));
        event.AddParameter(AdHandler::ERROR_CODE, "NO_AD_CACHED");
        AdvertisementTelemetry::LogEvent(event);
    }
    AdvertisementConsole::LogMessage(Level::ERROR, m_ModuleKey + " : No ads cached");
    if (callback) callback(false);
}

void AdWrapper::ShowInterstitial(const std::string& location, const std::string& locationPrefix, float reward,
                                 int frequency, ResultCallback callback, bool ignoreTimers) {
    AdvertisementConsole::LogMessage(Level::INFO, m_ModuleKey + " : Show Location : " + location);
    std::vector<AdConfig::AdEntry> list;
    const int flags = CanShowInterstitial(location, locationPrefix, list, frequency, ignoreTimers);
    // Just these three refusals make the player ineligible. With INTERNET_UNREACHABLE as the only
    // flag the property is still "True", although the ad is refused.
    const bool eligible = (flags & (F(R::FIRST_LAUNCH_CHECK_FAILED) | F(R::SHOW_MINUTES_BEFORE_FIRST_AD_FAILED) |
                                    F(R::FREQUENCY_CHECK_FAILED))) == 0;
    // Set before the refusal returns, so the property follows each request and not just the
    // successful ones.
    Analytics::TelemetryServiceManager::SetUserProperty("AD_INTERSTITIAL_ELIGIBLE", eligible ? "True" : "False");
    if (flags != F(R::SUCCESS)) {
        AdvertisementConsole::LogMessage(Level::WARNING, RefusalReport(flags, location, locationPrefix));
        if (callback) callback(false);
        return;
    }
    const auto sorted = Sorted(std::move(list));
    // The reward and the helper's service change only after the rules have passed; a refused
    // request leaves both as they were.
    SetReward(reward);
    AdvertisementHelper::MoveToNextService();
    if (Configuration() && Configuration()->PreloadRequired) {
        const auto loaded = CheckAdLoadStatus(sorted);
        // Only a definite false stops the request. Without an answer it goes on to the handler, so
        // a wrapper whose load queries give no value can still show ads.
        if (loaded.has_value() && !*loaded) return NoAdCached(sorted, callback);
    }
    HandleAd(sorted, std::move(callback));
}

// Skips ServiceRules and LocationRules, so frequency, timers and the daily cap are not checked;
// only disabled entries are left out. An unknown location gives an empty list, which still goes on
// to the handler.
void AdWrapper::ShowAd(const std::string& location, float reward, ResultCallback callback) {
    const auto sorted = Sorted(EntriesForLocation(location));
    SetReward(reward);
    AdvertisementHelper::MoveToNextService();
    if (Configuration() && Configuration()->PreloadRequired) {
        const auto loaded = CheckAdLoadStatus(sorted);
        if (loaded.has_value() && !*loaded) return NoAdCached(sorted, callback);
    }
    HandleAd(sorted, std::move(callback));
}

// Starts with a new handler and takes one of two paths. With PreloadRequired the ads were to be
// loaded beforehand and are shown directly; otherwise they are preloaded first and shown when that
// succeeds.
void AdWrapper::HandleAd(const std::vector<AdConfig::AdEntry>& sortedAds, ResultCallback callback) {
    CleanHandlerInstance();
    CreateInstance();
    const bool testMode = Configuration() && Configuration()->TestModeEnabled;
    if (AdHandler* handler = m_CurrentAdHandler.get()) {
        if (Configuration() && Configuration()->PreloadRequired) {
            handler->ManageAd(sortedAds, std::move(callback), testMode);
        } else {
            // The list and the callback are stored in the lambda, because the preload may report
            // after this method has returned and its parameters are gone.
            handler->ManagePreloadAd(
                sortedAds,
                [this, sortedAds, callback = std::move(callback), testMode](bool success) {
                    AdvertisementConsole::LogMessage(Level::INFO,
                                                     std::string("Ad Cache result: ") + (success ? "True" : "False"));
                    if (!success) {
                        if (callback) callback(false);
                        return;
                    }
                    // The show gets a handler of its own; the one that did the preload is given up
                    // first.
                    CleanHandlerInstance();
                    CreateInstance();
                    if (AdHandler* next = m_CurrentAdHandler.get())
                        next->ManageAd(sortedAds, callback, testMode);
                    else if (callback)
                        callback(false);
                },
                nullptr);
        }
    } else if (callback) {
        callback(false);
    }
    // The time noted is that of the request, so it is set even if the handler later reports a
    // failure. TimerCheck measures from it.
    const double now = AdUtils::GetUnixTimestamp();
    for (const auto& entry : sortedAds) {
        const std::string location = entry.Location.value_or("");
        // Locations exempt from the timers get no time at all.
        if (Configuration() && ListHolds(Configuration()->IgnoreTimeLocations, location)) continue;
        m_LocationTimer[location] = now;
    }
    AdvertisementConsole::LogMessage(Level::INFO, m_ModuleKey + " :  AdWrapper Handle Ad");
}

// Preloads the entries with a new handler and shows nothing. The last argument stores the entry
// the handler reports in m_CachedAd, where a later report replaces an earlier one.
void AdWrapper::HandlePreloadAdvertisement(const std::vector<AdConfig::AdEntry>& sortedAds, ResultCallback callback) {
    CleanHandlerInstance();
    CreateInstance();
    AdHandler* handler = m_CurrentAdHandler.get();
    if (!handler) {
        if (callback) callback(false);
        return;
    }
    handler->ManagePreloadAd(sortedAds, std::move(callback),
                             [this](const AdConfig::AdEntry& entry) { m_CachedAd = entry; });
}

// When this returns true, the callback has already been given false and the caller must just
// return. When it returns false, the callback is untouched and still owed an answer.
bool AdWrapper::PreloadRefused(bool disabled, const ResultCallback& callback) const {
    if (disabled)
        AdvertisementConsole::LogMessage(Level::WARNING, m_ModuleKey + " Modules disabled, Cannot Preload");
    else if (!WrapperInternetReachable())
        AdvertisementConsole::LogMessage(Level::WARNING, m_ModuleKey + " : Internet not Reachable");
    else
        return false;
    if (callback) callback(false);
    return true;
}

void AdWrapper::PreloadService(ResultCallback callback) {
    const AdWrapperConfiguration* configuration = Configuration();
    // A missing configuration counts as disabled here, which is what allows the loop below to use
    // the pointer without a test.
    if (PreloadRefused(!configuration || !configuration->Enabled, callback)) return;
    AdvertisementConsole::LogMessage(Level::INFO, "Preload ad service : " + m_ModuleKey);
    std::vector<AdConfig::AdEntry> collected;
    for (const auto& entry : configuration->Locations) {
        if (!entry.Enabled) continue;
        // Entries that share Id and type are the same ad used at several locations, so it is
        // loaded once. The first one in configuration order is kept, and its Priority decides the
        // place in the sorted list.
        const bool repeated = std::any_of(collected.begin(), collected.end(), [&](const AdConfig::AdEntry& other) {
            return other.Id == entry.Id && other.Type == entry.Type;
        });
        if (repeated) continue;
        collected.push_back(entry);
        AdvertisementConsole::LogMessage(
            Level::INFO, m_ModuleKey + " : is adding location : " + entry.Location.value_or("") + " for preloading");
    }
    if (collected.empty()) {
        AdvertisementConsole::LogMessage(Level::WARNING, m_ModuleKey + " : No locations found");
        if (callback) callback(false);
        return;
    }
    const auto sorted = Sorted(std::move(collected));
    const auto loaded = CheckAdLoadStatus(sorted);
    // Only a definite true skips the work; an unknown status is loaded like a missing ad.
    if (loaded.has_value() && *loaded) {
        AdvertisementConsole::LogMessage(Level::INFO, m_ModuleKey + " : All ads in service already cached/loaded");
        if (callback) callback(true);
        return;
    }
    HandlePreloadAdvertisement(sorted, std::move(callback));
}

void AdWrapper::PreloadAdvertisement(const std::string& location, const std::string& locationPrefix, int frequency,
                                     ResultCallback callback) {
    (void)locationPrefix;
    const AdWrapperConfiguration* configuration = Configuration();
    // A missing configuration is not refused here, but EntriesForLocation then gives an empty list
    // and the request ends at the next test.
    if (PreloadRefused(configuration && !configuration->Enabled, callback)) return;
    AdvertisementConsole::LogMessage(Level::INFO,
                                     "Preload ad for location : " + location + " service : " + m_ModuleKey);
    auto entries = EntriesForLocation(location);
    if (entries.empty()) {
        AdvertisementConsole::LogMessage(Level::WARNING, m_ModuleKey + " : No locations found");
        if (callback) callback(false);
        return;
    }
    const auto sorted = Sorted(std::move(entries));
    // One entry that passes is enough to go on, and the whole list is then preloaded, including
    // entries that failed the check.
    if (std::none_of(sorted.begin(), sorted.end(),
                     [&](const AdConfig::AdEntry& entry) { return FrequencyCheck(entry, frequency, location); })) {
        AdvertisementConsole::LogMessage(Level::ERROR,
                                         m_ModuleKey + ": Failed to cache due to Frequency Check: " + location);
        if (callback) callback(false);
        return;
    }
    // Comes before the daily cap, so an ad that is already loaded is reported as a success even
    // when the cap has been reached.
    const auto loaded = CheckAdLoadStatus(sorted);
    if (loaded.has_value() && *loaded) {
        AdvertisementConsole::LogMessage(Level::INFO,
                                         m_ModuleKey + " : Ad already loaded call show interstitial : " + location);
        if (callback) callback(true);
        return;
    }
    // The daily window must be renewed before the cap is tested; otherwise a count left from an
    // earlier day would still refuse the preload.
    for (const auto& entry : sorted)
        if (const auto type = AdExtensions::AdType(entry)) UpdateMaxAdsTimeStamp(*type);
    if (MaxAdsPerDayShown(sorted)) {
        AdvertisementConsole::LogMessage(Level::ERROR,
                                         m_ModuleKey + " : Maximum amount of ads per day has been passed: " + location);
        if (callback) callback(false);
        return;
    }
    HandlePreloadAdvertisement(sorted, std::move(callback));
}

// ---- daily cap of rewarded ads ----------------------------------------------

std::optional<std::int64_t> AdWrapper::LoadFirstShownDailyAd() {
    Saving::SaveManager& saves = WrapperSaves();
    if (!saves.ContainsKey(FIRST_SHOWN_DAILY_AD)) return std::nullopt;
    // Kept as the text of whole seconds; an older save held a float.
    const std::string text = saves.Load(FIRST_SHOWN_DAILY_AD, "");
    std::int64_t seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The number has to fill the whole text: for "12x" parsing stops at the x, so the value 12 is
    // not accepted.
    if (!text.empty() && error == std::errc() && end == text.data() + text.size()) return seconds;
    // The default of -1 stands for no usable value and fails the test below, as NaN does; infinity
    // is excluded because it cannot be converted to an integer.
    const float old = saves.Load(FIRST_SHOWN_DAILY_AD, -1.0f);
    if (old >= 0.0f && std::isfinite(old)) return static_cast<std::int64_t>(old);
    return std::nullopt;
}

// Starts the daily window of rewarded ads and resets it when it has run out; other types return at
// once. The start and the present time both come from the validated clock, so their difference is
// on one scale.
void AdWrapper::UpdateMaxAdsTimeStamp(AdConfig::AdType type) {
    if (type != AdConfig::AdType::Reward) return;
    Saving::SaveManager& saves = WrapperSaves();
    const std::int64_t now = AdUtils::GetValidatedUnixTimestamp();
    // While the count is zero the start moves along with each call, so time spent before the first
    // counted ad does not use up the window.
    if (saves.Load(ADS_SHOWN_TODAY_COUNT, 0) == 0) saves.Save(FIRST_SHOWN_DAILY_AD, std::to_string(now));
    // If the saved start cannot be read, now takes its place; the difference is then 0 and nothing
    // is reset.
    const std::int64_t start = LoadFirstShownDailyAd().value_or(now);
    // Integer division counts full hours only: 7199 seconds are 1 hour, 7200 are 2.
    const std::int64_t hours = (now - start) / 3600;
    if (hours >= FULL_DAY) {
        saves.Save(FIRST_SHOWN_DAILY_AD, std::to_string(now));
        saves.Save(ADS_SHOWN_TODAY_COUNT, 0);
    }
}

// Tells whether any reward entry has reached its cap. A MaxAdsPerDay of 0 means no cap, and other
// types are passed over. The entries are all compared with one saved count: at 2, a cap of 3 still
// allows an ad, while a cap of 2 refuses.
bool AdWrapper::MaxAdsPerDayShown(const std::vector<AdConfig::AdEntry>& entries) const {
    for (const auto& entry : entries) {
        if (entry.MaxAdsPerDay == 0 || entry.Type.value_or("") != "Reward") continue;
        const int count = WrapperSaves().Load(ADS_SHOWN_TODAY_COUNT, 0);
        AdvertisementConsole::LogMessage(Level::INFO, m_ModuleKey + " : Ads Shown today " + std::to_string(count));
        if (count >= entry.MaxAdsPerDay) return true;
    }
    return false;
}

// ---- handlers and the cache map ---------------------------------------------

std::string AdWrapper::HandlerObjectName() const {
    // Despite its name, HANDLER_PREFIX is put after the module key.
    return UpperText(m_ModuleKey) + std::string(AdHandler::HANDLER_PREFIX);
}

// Asks for a handler before returning it, unlike CurrentAdHandler, which only looks. The wrapper
// keeps ownership, and the result can be null.
AdHandler* AdWrapper::CurrentInstance() {
    CreateInstance();
    return m_CurrentAdHandler.get();
}

// A handler that is already destroyed is reported as null, so callers need just one test.
AdHandler* AdWrapper::CurrentAdHandler() const {
    AdHandler* handler = m_CurrentAdHandler.get();
    return handler && !handler->IsDestroyed() ? handler : nullptr;
}

// Gives up the wrapper's hold on the handler; a raw pointer taken from it earlier should not be
// used after this.
void AdWrapper::CleanHandlerInstance() { m_CurrentAdHandler.reset(); }

void AdWrapper::TriggerTimedCleanUp() {
    if (AdHandler* handler = CurrentAdHandler()) handler->StartTimedCleanUp();
}

// Can run again without losing what is known: only entries not yet mapped are added. Enabled is
// not tested, so disabled entries are mapped too.
void AdWrapper::LoadAdIdsForCache() {
    if (!Configuration()) return;
    for (const auto& entry : Configuration()->Locations) {
        // An entry equal to one already mapped has its status there.
        const bool mapped =
            std::any_of(m_CacheMap.begin(), m_CacheMap.end(), [&](const auto& pair) { return pair.first == entry; });
        if (!mapped) m_CacheMap.emplace_back(entry, eCacheStatus::UNKNOWN);
    }
}

// Thins the cache map, then preloads what is left with a new handler. The new statuses come back
// one by one through CacheRefreshed.
void AdWrapper::RefreshCache() {
    std::vector<std::pair<AdConfig::AdEntry, eCacheStatus>> kept;
    for (const auto& pair : m_CacheMap) {
        const auto first =
            std::find_if(kept.begin(), kept.end(), [&](const auto& other) { return other.first.Id == pair.first.Id; });
        // A pair is dropped when the first kept pair with its Id has the same type; its status is
        // dropped with it, and the earlier one stands.
        if (first != kept.end() && first->first.Type == pair.first.Type) continue;
        kept.push_back(pair);
    }
    m_CacheMap = std::move(kept);
    CleanHandlerInstance();
    CreateInstance();
    AdHandler* handler = m_CurrentAdHandler.get();
    if (!handler) return;
    const Tamsel::Delegate<void(AdConfig::AdEntry, eCacheStatus)> completed(
        this, [this](AdConfig::AdEntry entry, eCacheStatus status) { OnCacheRefreshCompleted(entry, status); });
    handler->CacheRefreshed.Remove(completed);
    // Subscribed before the preload starts, so a status reported during that call is not lost.
    handler->CacheRefreshed.Add(completed);
    std::vector<AdConfig::AdEntry> entries;
    for (const auto& pair : m_CacheMap) entries.push_back(pair.first);
    // No result callback is passed, as OnCacheRefreshCompleted receives the outcome for each
    // entry.
    handler->ManagePreloadAd(Sorted(std::move(entries)), nullptr,
                             [this](const AdConfig::AdEntry& entry) { m_CachedAd = entry; });
}

// Finds the pair by comparing the whole entry, not just its Id. The search can stop at the first
// match because LoadAdIdsForCache maps equal entries once; an entry that is not in the map is
// ignored.
void AdWrapper::OnCacheRefreshCompleted(const AdConfig::AdEntry& entry, eCacheStatus status) {
    for (auto& pair : m_CacheMap)
        if (pair.first == entry) {
            pair.second = status;
            return;
        }
}

// ---- queries ----------------------------------------------------------------

std::optional<bool> AdWrapper::IsRewardAdLoaded(const AdConfig::AdEntry&) { return std::nullopt; }
// No value means unknown, not "not loaded". With false here, CheckAdLoadStatus would report a
// missing ad, and a show request with PreloadRequired would end in NoAdCached.
std::optional<bool> AdWrapper::IsInterstitialLoaded(const AdConfig::AdEntry&) { return std::nullopt; }
std::optional<bool> AdWrapper::IsVideoAdLoaded(const AdConfig::AdEntry&) { return std::nullopt; }
std::optional<bool> AdWrapper::IsHubButtonAdLoaded(const AdConfig::AdEntry&) { return std::nullopt; }
std::optional<bool> AdWrapper::IsRewardAdLoaded(const std::string&) { return std::nullopt; }
std::optional<bool> AdWrapper::IsInterstitialLoaded(const std::string&) { return std::nullopt; }

// Builds the key object at most once per wrapper. The path is the folder followed by the module
// key in lower case, so keys that differ only in ASCII case share it.
void AdWrapper::LoadMasterKey() {
    if (m_MasterKey) return;
    const std::string path = std::string(MasterKey::FOLDER) + LowerText(m_ModuleKey);
    m_MasterKey = std::make_unique<MasterKey>(path);
    // The object is stored before this test, so later calls return at the top whether or not a
    // load took place.
    if (!MasterKey::Salt().empty()) m_MasterKey->Load(path + MasterKey::Salt());
}

}  // namespace Tamsel::Advertisement
