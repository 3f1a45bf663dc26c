/*
 * Turns the campaign document into one LocationEntry per accepted campaign and keeps track of
 * which app each entry promotes next. LoadFromValues sets the two filter flags first, because
 * FromHashtable reads them through the configuration while it filters and shortens each app list.
 * The entry then gets its Type, from which its save key is built, and after that its saved
 * position. From there on GetApp reads the app at AppIndex and SaveAppCyclePosition moves the
 * index on. The app checks sit behind std::function members, so the filter can run without asking
 * the device.
 */
#include "framework/crosspromo/hub/TamselNetworkHubCampaignConfiguration.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/core/json/JsonFile.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/crosspromo/network/AppsQueryService.h"
#include "framework/crosspromo/network/TamselNetworkDistributionConfiguration.h"

namespace Tamsel::CrossPromo {

namespace {

using Campaigns = TamselNetworkHubCampaignConfiguration;

// Declared without a body: bool and std::string have specializations below, and a use with another
// type does not build. A null result covers both a missing key and a value of the wrong type, so
// callers can tell "not given" from false or "".
template <typename T>
const T* Typed(const Json::JsonObject& table, std::string_view key);
template <>
const bool* Typed<bool>(const Json::JsonObject& table, std::string_view key) {
    const Json::JsonValue* value = table.Find(key);
    return value ? value->TryBool() : nullptr;
}
template <>
const std::string* Typed<std::string>(const Json::JsonObject& table, std::string_view key) {
    const Json::JsonValue* value = table.Find(key);
    return value ? value->TryString() : nullptr;
}

// Accepts integers and reals and cuts off the fraction, so 3.9 reads as 3. A missing key, another
// type, a negative number or one beyond the int range gives the fallback; callers can count on a
// result that is not negative as long as their fallback is not.
int IntOf(const Json::JsonObject& table, std::string_view key, int fallback) {
    const Json::JsonValue* value = table.Find(key);
    if (value == nullptr) return fallback;
    double number = 0.0;
    if (const std::int64_t* integer = value->TryInteger())
        number = static_cast<double>(*integer);
    else if (const double* real = value->TryNumber())
        number = *real;
    else
        return fallback;
    // Written as a negated range test so that NaN, which fails every comparison, also takes the
    // fallback. Converting an out-of-range double to int would be undefined behaviour.
    if (!(number >= 0.0 && number <= 2147483647.0)) return fallback;
    return static_cast<int>(number);
}

/// The strings of the array; none (logged) when the key is missing or holds no array.
std::vector<std::string> StringsOf(const Json::JsonObject& table, std::string_view key) {
    std::vector<std::string> result;
    const Json::JsonValue* value = table.Find(key);
    const Json::JsonArray* list = value ? value->TryArray() : nullptr;
    if (list == nullptr) {
        Detamsel::LogWarningFormat(Campaigns::LogTag, "A campaign location has no \"{0}\" list; read as empty.", key);
        return result;
    }
    // Items that are not strings are passed over without a log line; the order of the rest is
    // kept, as it decides the promotion order.
    for (const Json::JsonValue& item : *list)
        if (const std::string* text = item.TryString()) result.push_back(*text);
    return result;
}

// Erases one occurrence and does nothing when the app is absent, so the filter may ask twice for
// the same app.
void RemoveFirst(std::vector<std::string>& apps, const std::string& app) {
    const auto found = std::find(apps.begin(), apps.end(), app);
    if (found != apps.end()) apps.erase(found);
}

}  // namespace

const std::vector<std::string>& TamselNetworkHubCampaignConfiguration::ValidCampaigns() {
    static const std::vector<std::string> s_Campaigns{"Hub", "Interstitial"};
    return s_Campaigns;
}

// The lambdas ask on every call, so a later load of the document sees apps installed or removed
// since the checks were made.
Campaigns::AppChecks Campaigns::AppChecks::Device() {
    return AppChecks{
        [](std::string_view app) { return Network::AppFilter::IsAppInstalled(app); },
        [](std::string_view app) { return Network::TamselNetworkDistributionUtility::IsAppAvailable(app); }};
}

std::vector<std::string>& Campaigns::FilterApps(std::vector<std::string>& apps,
                                                const TamselNetworkHubCampaignConfiguration& config) {
    return FilterApps(apps, config.m_RePrioritizeInstalledApps, config.m_ShowInstalledApps, config.Checks());
}

std::vector<std::string>& Campaigns::FilterApps(std::vector<std::string>& apps, bool rePrioritizeInstalledApps,
                                                bool showInstalledApps, const AppChecks& checks) {
    // The loop walks a copy because the body erases from and appends to apps, which would
    // invalidate iterators into it and visit moved apps again.
    const std::vector<std::string> walk = apps;
    for (const std::string& app : walk) {
        // An empty function switches its check off: without IsAppInstalled no app counts as
        // installed, and without IsAppAvailable none is dropped as unavailable.
        if (checks.IsAppInstalled && checks.IsAppInstalled(app)) {
            // With A installed, [A, B, C] becomes [B, C, A]. If installed apps are not to be
            // shown, the next step takes A out again and [B, C] remains, so the move matters only
            // when they are shown.
            if (rePrioritizeInstalledApps) {
                RemoveFirst(apps, app);
                apps.push_back(app);
            }
            if (!showInstalledApps) RemoveFirst(apps, app);
        }
        if (checks.IsAppAvailable && !checks.IsAppAvailable(app)) RemoveFirst(apps, app);
    }
    // Has to come last, since the moves and removals above would shift the index again.
    PlacePriorityApp(apps);
    return apps;
}

void Campaigns::PlacePriorityApp(std::vector<std::string>& apps) {
    const std::string priority(PriorityApp);
    const auto found = std::find(apps.begin(), apps.end(), priority);
    if (found == apps.end()) return;
    const std::size_t count = apps.size();
    apps.erase(found);
    // count is the size before the erase, so count - 1 is the end of the shortened list. With 3
    // apps the index is 2, the last place; with 8 apps it is 4, the fifth place. At exactly 5 both
    // rules give 4.
    const std::size_t index = count < 5 ? count - 1 : static_cast<std::size_t>(PriorityAppIndex);
    apps.insert(apps.begin() + static_cast<std::ptrdiff_t>(index), priority);
}

// Leaves Type empty and AppIndex at 0; the caller has to set Type before it loads the cycle
// position.
std::shared_ptr<Campaigns::LocationEntry> Campaigns::LocationEntry::FromHashtable(
    const Json::JsonObject& table, const TamselNetworkHubCampaignConfiguration& config) {
    auto entry = std::make_shared<LocationEntry>();
    entry->Locations = StringsOf(table, Keys::Locations);
    if (const std::string* cycle = Typed<std::string>(table, Keys::CycleType)) entry->m_CycleType = *cycle;
    // A missing key keeps the member's initial "ResumeCycle", while a name that is given but
    // unknown becomes "NoCycle".
    if (!TamselNetworkHubCycle::CycleType(entry->m_CycleType)) {
        Detamsel::LogWarningFormat(LogTag, "Unknown \"CycleType\" \"{0}\"; the campaign does not cycle.",
                                   entry->m_CycleType);
        entry->m_CycleType = std::string(TamselNetworkHubCycle::Name(TamselNetworkHubCycle::eType::NoCycle));
    }
    entry->MaxNbIconToShow = IntOf(table, Keys::MaxNbIconToShow, 0);
    // Without a boolean here the member keeps its initial true, which LoadFromValues then clears
    // for an unverified document.
    if (const bool* suppress = Typed<bool>(table, Keys::SuppressExitGateOnSuccess)) entry->SuppressExitGate = *suppress;
    entry->Apps = StringsOf(table, Keys::Apps);
    FilterApps(entry->Apps, config);
    // Cut after filtering, so that dropped apps take up none of the places. A maximum of 0 means
    // no limit, and the size test keeps resize from padding a shorter list with empty names.
    if (entry->MaxNbIconToShow != 0 && entry->Apps.size() > static_cast<std::size_t>(entry->MaxNbIconToShow))
        entry->Apps.resize(static_cast<std::size_t>(entry->MaxNbIconToShow));
    return entry;
}

TamselNetworkHubCycle::eType Campaigns::LocationEntry::Cycle() const {
    // m_CycleType is a public string, so a name set after parsing may be unknown; it then counts
    // as no cycle.
    return TamselNetworkHubCycle::CycleType(m_CycleType).value_or(TamselNetworkHubCycle::eType::NoCycle);
}

// For the type "Hub" this gives "Hub_TAMSEL_NETWORK_CAMPAIGN_INDEX", so each type keeps its own
// position.
std::string Campaigns::LocationEntry::SaveKey() const { return fmt::format(fmt::runtime(CampaignIndexSaveKey), Type); }

void Campaigns::LocationEntry::LoadAppCyclePosition() {
    if (Cycle() != TamselNetworkHubCycle::eType::ResumeCycle) {
        AppIndex = 0;
        return;
    }
    Saving::SaveManager* saves = Saving::SaveManager::Instance();
    if (saves != nullptr) AppIndex = saves->Load(SaveKey(), AppIndex);
    // The list may be shorter than when the position was saved: a saved 4 with three apps left
    // starts again at 0. An empty list also ends at 0.
    if (AppIndex < 0 || static_cast<std::size_t>(AppIndex) >= Apps.size()) AppIndex = 0;
}

// Moves on first and stores afterwards, so the saved value is the app to show next, not the one
// just shown. A session cycle moves only in memory and starts at 0 again when the document is
// reloaded.
void Campaigns::LocationEntry::SaveAppCyclePosition() {
    switch (Cycle()) {
        case TamselNetworkHubCycle::eType::ResumeCycle:
            SetNextIndex();
            if (Saving::SaveManager* saves = Saving::SaveManager::Instance()) saves->Save(SaveKey(), AppIndex, true);
            break;
        case TamselNetworkHubCycle::eType::SessionCycle:
            SetNextIndex();
            break;
        case TamselNetworkHubCycle::eType::NoCycle:
            AppIndex = 0;
            break;
    }
}

void Campaigns::LocationEntry::SetNextIndex() {
    // The modulo below would divide by zero on an empty list. The index just counts up here, and
    // GetApp brings it back into range. With three apps the steps are 0, 1, 2, 0.
    if (Apps.empty()) {
        ++AppIndex;
        return;
    }
    AppIndex = (AppIndex + 1) % static_cast<int>(Apps.size());
}

// Not const, because an index out of range is corrected in the entry itself and not just for this
// read.
std::string Campaigns::LocationEntry::GetApp() {
    if (AppIndex < 0 || static_cast<std::size_t>(AppIndex) >= Apps.size()) AppIndex = 0;
    if (Apps.empty()) return "";
    return Apps[static_cast<std::size_t>(AppIndex)];
}

void TamselNetworkHubCampaignConfiguration::LoadFromJsonFile(Json::JsonFile& jsonFile) {
    const auto& values = jsonFile.Values();
    // A file without values leaves the settings and locations of the previous load in place.
    if (values == nullptr || values->Empty()) return;
    LoadFromValues(*values, IsLoadingVerifiedDocument());
}

// A flag that is missing goes back to its default instead of keeping the value of an earlier load.
void TamselNetworkHubCampaignConfiguration::LoadFromValues(const Json::JsonObject& values, bool verified) {
    if (const bool* flag = Typed<bool>(values, Keys::ReprioritizeInstalledApps))
        m_RePrioritizeInstalledApps = *flag;
    else
        m_RePrioritizeInstalledApps = true;
    if (const bool* flag = Typed<bool>(values, Keys::ShowInstalledApps))
        m_ShowInstalledApps = *flag;
    else
        m_ShowInstalledApps = false;
    // Cleared before the campaigns are looked up, so a document without them ends with no
    // locations. Callers that still hold a shared entry keep it alive, but it is no longer part of
    // the configuration.
    Locations.clear();
    const Json::JsonValue* campaigns = values.Find(Keys::Campaigns);
    if (campaigns == nullptr) return;
    const Json::JsonObject* table = campaigns->TryObject();
    if (table == nullptr) {
        Detamsel::LogWarning(LogTag, "\"Campaigns\" is no object; no campaigns.");
        return;
    }
    const auto& valid = ValidCampaigns();
    for (const auto& [key, value] : *table) {
        if (std::find(valid.begin(), valid.end(), key) == valid.end()) continue;
        // The campaign's key goes through the same availability check as an app name, so a whole
        // campaign can be left out.
        if (m_Checks.IsAppAvailable && !m_Checks.IsAppAvailable(key)) continue;
        const Json::JsonObject* object = value.TryObject();
        static const Json::JsonObject s_Empty;
        if (object == nullptr)
            Detamsel::LogWarningFormat(LogTag, "The campaign \"{0}\" is no object; read with its defaults.", key);
        // A value that is no object is read as an empty table, which gives an entry with no apps,
        // no icon limit and the resume cycle.
        std::shared_ptr<LocationEntry> entry = LocationEntry::FromHashtable(object ? *object : s_Empty, *this);
        // Must precede LoadAppCyclePosition, whose save key is built from Type.
        entry->Type = std::string(key);
        if (entry->SuppressExitGate && !verified) {
            Detamsel::LogWarningFormat(
                LogTag, "The campaign \"{0}\" comes from an unverified document; its exit gate stays on.", key);
            entry->SuppressExitGate = false;
        }
        entry->LoadAppCyclePosition();
        Locations.push_back(std::move(entry));
    }
}

// Returns the configuration's own entry, not a copy: moving its index changes what the next caller
// gets.
std::shared_ptr<Campaigns::LocationEntry> TamselNetworkHubCampaignConfiguration::GetLocationByType(
    std::string_view locationType) const {
    for (auto it = Locations.rbegin(); it != Locations.rend(); ++it)
        if ((*it)->Type == locationType) return *it;
    return nullptr;
}

std::shared_ptr<TamselNetworkCreativesConfiguration::AppMetadata> TamselNetworkHubCampaignConfiguration::GetAppMetadata(
    std::string_view appName) {
    return TamselNetworkCreativesConfiguration::GetAppMetadata(appName);
}

}  // namespace Tamsel::CrossPromo
