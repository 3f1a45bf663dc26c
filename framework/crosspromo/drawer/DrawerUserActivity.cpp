/*
 * Gathers what happens on the landing page in one static store and turns it into three analytics
 * events. Values recorded during a visit wait in a key/value map; each sender works out some more,
 * copies its own choice of keys into the event parameters and logs them. Sending empties the
 * parameters but leaves the map, so a value recorded once, such as the entry point, can appear in
 * several events. Closing the landing page, or an application reset, clears the whole store.
 */
#include "framework/crosspromo/drawer/DrawerUserActivity.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/Application.h"
#include "framework/core/Exceptions.h"
#include "framework/core/extensions/VectorText.h"
#include "framework/crosspromo/hub/UserActivity.h"
#include "framework/meta/ratings/RateThisAppConfiguration.h"
#include "framework/meta/ratings/RateThisAppManager.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::CrossPromo {

namespace {

// Everything collected since the last reset sits in one struct, so that assigning a fresh one
// clears it all and no list can be forgotten.
struct DrawerActivityStores {
    std::vector<std::string> campaignTokens;
    std::vector<std::string> drawerAppsTappedPosition;
    std::map<std::string, std::string, std::less<>> drawerTelemetry;
    Analytics::EventParameters eventProperties;
    std::vector<std::pair<std::string, std::string>> iconsTapped;  // at most one: the last tap
};

// Builds the store on first use. A reset assigns to the same object instead of replacing it, so
// references handed out earlier stay valid and simply see empty lists.
DrawerActivityStores& DrawerStores() {
    static DrawerActivityStores s_Stores;
    // A static initialiser runs once, so the reset hook is added a single time however often the
    // store is asked for.
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.CrossPromo.DrawerUserActivity",
                                          [] { s_Stores = DrawerActivityStores(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Stores;
}

// A key with no recorded value is skipped, so the event lacks that parameter instead of carrying
// an empty one. Values recorded after this call do not reach the event, which is why the senders
// compute first and copy last.
void CopyDrawerKeys(std::initializer_list<std::string_view> keys) {
    DrawerActivityStores& stores = DrawerStores();
    for (std::string_view key : keys)
        DrawerUserActivity::CopyKeyValuePair(stores.drawerTelemetry, stores.eventProperties, std::string(key));
}

std::vector<std::string> InstalledApps() {
    std::vector<std::string> apps;
    const std::string list = DrawerUserActivity::ListOfInstalledApps();
    // An empty list means no apps. Returning before the split keeps the count at 0 whatever the
    // split makes of an empty text.
    if (list.empty()) return apps;
    // The pieces are taken as views, so they are copied into strings that outlive the local list.
    for (std::string_view app : Extensions::VectorText::Split(list)) apps.emplace_back(app);
    return apps;
}

// Compares whole entries and respects case: with "abc" installed, neither "ab" nor "ABC" is found.
bool IsInstalled(const std::vector<std::string>& installed, std::string_view app) {
    return std::find(installed.begin(), installed.end(), app) != installed.end();
}

// Two installed apps "AA" and "BB" are recorded as "2" and "AA,BB"; none at all as "0" and
// "NoApps".
void RecordOwnedApps(const std::vector<std::string>& installed) {
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::NbAppsOwned, std::to_string(installed.size()));
    DrawerUserActivity::AddTelemetry(
        DrawerUserActivity::ListAppsOwned,
        installed.empty() ? std::string(DrawerUserActivity::NoApps) : fmt::format("{}", fmt::join(installed, ",")));
}

// Fills in a default. A value recorded earlier wins, even an empty one, because the test is for
// the key and not for its text.
void RecordUnlessSet(std::string_view key, std::string_view value) {
    if (!DrawerStores().drawerTelemetry.contains(key)) DrawerUserActivity::AddTelemetry(key, value);
}

void SendDrawerEvent(std::string_view name) {
    Analytics::EventParameters parameters = std::move(DrawerStores().eventProperties);
    // A moved-from object has no promised content, so a fresh one is assigned and the next event
    // starts without leftovers.
    DrawerStores().eventProperties = Analytics::EventParameters();
    Analytics::TamselTelemetry::LogEvent(name, parameters);
}

}  // namespace

// The last value recorded for a key replaces the one before.
void DrawerUserActivity::AddTelemetry(std::string_view key, std::string_view value) {
    DrawerStores().drawerTelemetry.insert_or_assign(std::string(key), std::string(value));
}

// Positions pile up in the order of the taps, repeats included, whereas IconTapped holds a single
// entry.
void DrawerUserActivity::AddDrawerAppTappedPosition(std::string_view position) {
    DrawerStores().drawerAppsTappedPosition.emplace_back(position);
}

void DrawerUserActivity::PromptStore(std::string_view campaignToken) {
    DrawerStores().campaignTokens.emplace_back(campaignToken);
}

void DrawerUserActivity::IconTapped(std::string_view icon, std::string_view filename) {
    auto& tapped = DrawerStores().iconsTapped;
    // Clearing first keeps the list at one entry, so the closing event counts "0" or "1" tapped
    // icons.
    tapped.clear();
    tapped.emplace_back(std::string(icon), std::string(filename));
}

std::string DrawerUserActivity::Recorded(std::string_view key) {
    const auto& telemetry = DrawerStores().drawerTelemetry;
    // The map's transparent comparator lets the view be looked up without building a string.
    const auto found = telemetry.find(key);
    return found == telemetry.end() ? std::string() : found->second;
}

void DrawerUserActivity::OpenTNDrawer() {
    // With no icons recorded, the defaults are written into the map itself, so a later prompt
    // event reports them too unless real values have replaced them.
    if (!DrawerStores().drawerTelemetry.contains(ListIconsDisplayed)) {
        AddTelemetry(ListIconsDisplayed, NoApps);
        AddTelemetry(NbIconsDisplayed, "0");
    }
    // The device's list is read afresh before the copy below, so that the event carries the
    // figures of this opening.
    RecordOwnedApps(InstalledApps());
    CopyDrawerKeys({EntryPoint, ListAppsOwned, ListIconsDisplayed, NbAppsOwned, NbIconsDisplayed});
    SendDrawerEvent(OpenDrawerEvent);
}

void DrawerUserActivity::OpenTNPromptDrawer() {
    CopyDrawerKeys({AppName});
    // An app counts as installed when the device's list names it as one of its entries.
    const std::string app = Recorded(AppName);
    // Worked out from the recorded app name, so AppName has to be recorded before this call;
    // without it the answer is "false".
    AddTelemetry(AppCurrentlyInstalled, ToString(!app.empty() && IsInstalled(InstalledApps(), app)));
    // Has to follow the line above: copied earlier, the flag would be missing or left over from
    // the previous prompt.
    CopyDrawerKeys(
        {AppCurrentlyInstalled, AppNameDetails, AppPosition, EntryPoint, ListIconsDisplayed, NbIconsDisplayed});
    SendDrawerEvent(OpenPromptEvent);
}

// Works in a fixed order: the tap and ownership figures, defaults for what nobody recorded, the
// connection, the copy into the parameters, the send and last the reset. A new key needs both a
// value in the map and a place in the copy list.
void DrawerUserActivity::CloseTNLandingPage() {
    DrawerActivityStores& stores = DrawerStores();
    // Positions "1" and "3" become "1,3"; an empty list becomes the given placeholder.
    const auto joinedOr = [](const std::vector<std::string>& parts, std::string_view none) {
        return parts.empty() ? std::string(none) : fmt::format("{}", fmt::join(parts, ","));
    };
    std::vector<std::string> tappedApps;
    std::vector<std::string> tappedPaths;
    for (const auto& [app, path] : stores.iconsTapped) {
        tappedApps.push_back(app);
        tappedPaths.push_back(path);
    }
    AddTelemetry(PositionGameTapped, joinedOr(stores.drawerAppsTappedPosition, NoTap));
    AddTelemetry(NbIconsTapped, std::to_string(stores.iconsTapped.size()));
    AddTelemetry(ListIconsTapped, joinedOr(tappedApps, NoTap));
    AddTelemetry(ListIconsTappedDetails, joinedOr(tappedPaths, NoTap));
    AddTelemetry(CampaignName, joinedOr(stores.campaignTokens, NoTap));

    const std::vector<std::string> installed = InstalledApps();
    RecordOwnedApps(installed);
    // Counts the tapped apps that are also on the device, using the same list as the ownership
    // figures so that both agree.
    const auto owned = std::count_if(tappedApps.begin(), tappedApps.end(),
                                     [&installed](const std::string& app) { return IsInstalled(installed, app); });
    AddTelemetry(NbIconsTappedOwned, std::to_string(owned));

    // These four may have been set during the visit, so they are filled in only where nothing was
    // recorded; the figures above are overwritten instead.
    RecordUnlessSet(CloseReason, "Play");
    RecordUnlessSet(EarlyConceptResponse, "N/A");
    RecordUnlessSet(Duration, "0");
    RecordUnlessSet(DrawerDisplayed, "false");
    // Runs after DrawerDisplayed has its default. A visit that never recorded the drawer as
    // displayed therefore reads "false" here and reports "NoApps" and "0", even if a list of icons
    // was recorded.
    if (!stores.drawerTelemetry.contains(ListIconsDisplayed) || Recorded(DrawerDisplayed) == "false") {
        AddTelemetry(ListIconsDisplayed, NoApps);
        AddTelemetry(NbIconsDisplayed, "0");
    }
    const Engine::NetworkReachability reachability = Engine::InternetReachability::internetReachability();
    AddTelemetry(ConnectionStatus, reachability == Engine::NetworkReachability::NotReachable ? "offline" : "online");
    AddTelemetry(ConnectionType, GetConnectionTypeName(reachability));

    CopyDrawerKeys({CampaignName, CloseReason, ConnectionStatus, ConnectionType, DrawerDisplayed, Duration,
                    EarlyConceptResponse, EntryPoint, ListAppsOwned, ListIconsDisplayed, ListIconsTapped,
                    ListIconsTappedDetails, NbAppsOwned, NbIconsDisplayed, NbIconsTapped, NbIconsTappedOwned,
                    PositionGameTapped});
    // The rating settings skip the map and go straight into the parameters, so this has to come
    // before the send, which empties them. Without a manager or a configuration the event goes out
    // without them.
    if (!Meta::RateThisAppManager::IsInstanceNull()) {
        if (const auto& configuration = Meta::RateThisAppManager::Instance()->Config())
            AddUserProperties(&stores.eventProperties, configuration.get());
    }
    SendDrawerEvent(CloseLandingPageEvent);
    // Assigns through the reference and so clears the static store itself. It has to follow the
    // send, which still needs the parameters.
    stores = DrawerActivityStores();
}

std::string DrawerUserActivity::ListOfInstalledApps() { return UserActivity::ListOfInstalledApps(); }

std::string DrawerUserActivity::GetConnectionTypeName(Engine::NetworkReachability reachability) {
    switch (reachability) {
        case Engine::NetworkReachability::ReachableViaCarrierDataNetwork:
            return "cellular";
        case Engine::NetworkReachability::ReachableViaLocalAreaNetwork:
            return "wifi";
        case Engine::NetworkReachability::NotReachable:
            break;
    }
    // Reached when there is no connection, and also for a value outside the listed ones.
    return "No Connection";
}

void DrawerUserActivity::AddUserProperties(Analytics::EventParameters* properties,
                                           const Meta::RateThisAppConfiguration* configuration) {
    // Both pointers are checked before the first Set, so a call that throws leaves the parameters
    // as they were.
    if (properties == nullptr) throw ArgumentNullException("properties");
    if (configuration == nullptr) throw ArgumentNullException("configuration");
    properties->Set("rta_maxpersession", std::to_string(configuration->MaxPerSession()));
    properties->Set("rta_minloopslifetime", std::to_string(configuration->MinLoopsLifetime()));
    properties->Set("rta_minloopssession", std::to_string(configuration->MinLoopsSession()));
    properties->Set("rta_showratingspopup", ToString(configuration->ShowRatingsPopup()));
    properties->Set("rta_showratingspopuponcelifetime", ToString(configuration->ShowRatingsPopupOnceLifetime()));
}

}  // namespace Tamsel::CrossPromo
