/*
 * Reads the drawer's settings and builds the tray's ordered app list from them. A load first sets
 * the options, then tightens the gate for an unverified document, merges the locations, filters
 * the apps and finally rotates the list by the cycle. The options must come first, because the app
 * filter and the rotation depend on them. m_AppIndex, the rotation's start, survives reloads: a
 * SessionCycle moves it on during a load, a ResumeCycle in SaveAppCycleSettings.
 */
#include "framework/crosspromo/drawer/CrossPromoConfiguration.h"

#include <algorithm>

#include "framework/core/json/IDictionaryExtensions.h"
#include "framework/core/json/JsonFile.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/crosspromo/network/NetworkExtensions.h"

namespace Tamsel::CrossPromo {

namespace {

template <typename T>
T DrawerOption(const Json::JsonObject& values, std::string_view key, T fallback) {
    return Extensions::IDictionaryExtensions::GetValue<T>(values, key, std::move(fallback));
}

}  // namespace

void CrossPromoConfiguration::LoadFromJsonFile(Json::JsonFile& jsonFile) {
    const auto& values = jsonFile.Values();
    // Without values the earlier settings stand, so a run that has loaded nothing keeps
    // ShowAgeGate at its initial true.
    if (values == nullptr) return;
    LoadFromValues(*values, IsLoadingVerifiedDocument());
}

void CrossPromoConfiguration::LoadFromValues(const Json::JsonObject& values, bool verified) {
    Enabled = DrawerOption(values, Keys::Enabled, true);
    SkipLandingPage = DrawerOption(values, Keys::SkipLandingPage, false);
    // A document without this key turns the gate off, unlike the field's initial value. The check
    // on `verified` below reverses that for an unverified document.
    ShowAgeGate = DrawerOption(values, Keys::ShowAgeGate, false);
    ShowAgeGateImage = DrawerOption(values, Keys::ShowAgeGateImage, true);
    AgeGateMessageDisplayDelay = DrawerOption(values, Keys::AgeGateMessageDisplayDelay, 1.0f);
    AutoOpenTime = DrawerOption(values, Keys::AutoOpenTime, 15.0f);
    StandardImageResolution = DrawerOption(values, Keys::StandardImageResolution, 128);
    CrossPromoSceneFadeInTime = DrawerOption(values, Keys::CrossPromoSceneFadeInTime, 1.0f);
    AppCampaignToken = DrawerOption(values, Keys::AppCampaignToken, std::string());
    ProviderToken = DrawerOption(values, Keys::ProviderToken, std::string());
    TrayTargetAspectRatio = DrawerOption(values, Keys::TrayTargetAspectRatio, 1.333333f);
    TrayScaler = DrawerOption(values, Keys::TrayScaler, 1.0f);
    AdTextLocalizationKey = DrawerOption(values, Keys::AdTextLocalizationKey, std::string("AD_WORD"));
    AdText = DrawerOption(values, Keys::AdText, std::string("AD"));
    AdTextPosition = DrawerOption(values, Keys::AdTextPosition, eAdTextPosition::LEFT);
    HideTrayIfNoContent = DrawerOption(values, Keys::HideTrayIfNoContent, false);
    TrayPopUpTime = DrawerOption(values, Keys::TrayPopUpTime, 0.3f);
    DisableAppButtonUntilLoaded = DrawerOption(values, Keys::DisableAppButtonUntilLoaded, false);
    ReprioritizeInstalledApps = DrawerOption(values, Keys::ReprioritizeInstalledApps, true);
    ShowInstalledApps = DrawerOption(values, Keys::ShowInstalledApps, false);
    m_MaxNbIconInTray = DrawerOption(values, Keys::MaxNbIconToShow, 0);
    AutoScrollingEnabled = DrawerOption(values, Keys::AutoScrollingEnabled, true);
    m_CycleType = DrawerOption(values, Keys::CycleType, std::string("NoCycle"));
    SuppressExitGate = DrawerOption(values, Keys::SuppressExitGateOnSuccess, true);
    DestroyCrossPromoOnDisable = DrawerOption(values, Keys::DestroyCrossPromoOnDisable, true);
    MaskImagePath = DrawerOption(values, Keys::Mask, std::string());
    HighlightImagePath = DrawerOption(values, Keys::Highlight, std::string());

    if (!TamselNetworkHubCycle::CycleType(m_CycleType)) {
        Detamsel::LogWarningFormat(LogTag, "Unknown \"CycleType\" \"{0}\"; the drawer does not cycle.", m_CycleType);
        m_CycleType = std::string(TamselNetworkHubCycle::Name(TamselNetworkHubCycle::eType::NoCycle));
    }
    // Must follow the reading of both options. An unverified document with neither key arrives
    // here with ShowAgeGate false and SuppressExitGate true, and leaves with true and false. One
    // that already asks for the strict pair passes without a warning.
    if (!verified && (!ShowAgeGate || SuppressExitGate)) {
        Detamsel::LogWarning(LogTag, "The drawer's document is not verified; every tap keeps the parental gate.");
        ShowAgeGate = true;
        SuppressExitGate = false;
    }

    if (const Json::JsonObjectPtr locations = DrawerOption<Json::JsonObjectPtr>(values, Keys::Locations, nullptr))
        AddLocationEntries(*locations);

    // Starting from an empty list lets the lookup in the loop catch duplicates within this
    // document without tripping over the previous load's apps.
    m_AppDetails.clear();
    const Json::JsonArrayPtr apps = DrawerOption<Json::JsonArrayPtr>(values, Keys::AppDetails, nullptr);
    if (apps != nullptr) {
        for (const Json::JsonValue& item : *apps) {
            const std::string* acronym = item.TryString();
            if (acronym == nullptr) continue;
            // A check that is not set drops nothing.
            if (!ShowInstalledApps && m_Checks.IsAppInstalled && m_Checks.IsAppInstalled(*acronym)) continue;
            if (m_Checks.IsAppAvailable && !m_Checks.IsAppAvailable(*acronym)) continue;
            // 0 means no limit. Only apps already accepted count: with a limit of 2 and A dropped
            // as installed, the list A, B, C, D gives B and C. The cut comes before installed apps
            // are moved back, so with ShowInstalledApps on, an early installed app can take the
            // place of a later one that is not installed.
            if (m_MaxNbIconInTray != 0 && m_AppDetails.size() >= static_cast<std::size_t>(m_MaxNbIconInTray)) continue;
            if ((*this)[*acronym] != nullptr) continue;
            // Decided at load time: an app whose creatives reach the catalogue later joins the
            // tray only with the next load.
            if (TamselNetworkCreativesConfiguration::GetAppMetadata(*acronym) == nullptr) continue;
            m_AppDetails.emplace_back(*acronym, std::make_shared<CrossPromoAppData>(*acronym));
        }
    }
    // The rotation takes remainders by the app count, which must not be 0.
    if (m_AppDetails.empty()) return;
    // Matters only with ShowInstalledApps on, since installed apps are otherwise gone already.
    // Both groups keep their order: with A installed, A, B, C becomes B, C, A.
    if (ReprioritizeInstalledApps && m_Checks.IsAppInstalled)
        std::stable_partition(m_AppDetails.begin(), m_AppDetails.end(),
                              [this](const auto& app) { return !m_Checks.IsAppInstalled(app.first); });
    FilterAppsByCycleType();
}

// Merges into the table: locations that the new document does not name stay as they were, and
// values that are no objects are passed over.
void CrossPromoConfiguration::AddLocationEntries(const Json::JsonObject& table) {
    for (const auto& [name, value] : table) {
        const Json::JsonObject* object = value.TryObject();
        if (object == nullptr) continue;
        auto entry = std::make_shared<CrossPromoLocation>(*object);
        const auto existing = std::find_if(m_Locations.begin(), m_Locations.end(),
                                           [&name](const auto& location) { return location.first == name; });
        if (existing == m_Locations.end()) {
            m_Locations.emplace_back(name, std::move(entry));
            continue;
        }
        // The new entry takes everything else from the document; only the running counts move
        // over. The entry is replaced, not edited, so a holder of the old shared pointer keeps the
        // old object.
        entry->CurrentCountTrayStartedOpen = existing->second->CurrentCountTrayStartedOpen;
        entry->CurrentCountTrayWasAvailable = existing->second->CurrentCountTrayWasAvailable;
        existing->second = std::move(entry);
    }
}

TamselNetworkHubCycle::eType CrossPromoConfiguration::Cycle() const {
    return TamselNetworkHubCycle::CycleType(m_CycleType).value_or(TamselNetworkHubCycle::eType::NoCycle);
}

// Rotates the list to begin at m_AppIndex: a start of 1 turns A, B, C into B, C, A. Needs at least
// one app.
void CrossPromoConfiguration::FilterAppsByCycleType() {
    m_ReorderedAppList.clear();
    const int count = static_cast<int>(m_AppDetails.size());
    switch (Cycle()) {
        case TamselNetworkHubCycle::eType::NoCycle:
            m_AppIndex = 0;
            break;
        case TamselNetworkHubCycle::eType::SessionCycle:
            // Steps on at each load that leaves apps, so from the initial 0 with three apps the
            // first load begins at 1.
            m_AppIndex = (m_AppIndex + 1) % count;
            break;
        case TamselNetworkHubCycle::eType::ResumeCycle:
            // Without a save manager the index in memory is used.
            if (Saving::SaveManager* saves = Saving::SaveManager::Instance())
                m_AppIndex = saves->Load(Keys::AppPositionSaveKey, m_AppIndex);
            break;
    }
    // A saved start may lie past the end of a list that has since become shorter. It then falls
    // back to 0 and does not wrap: a saved 4 with three apps gives 0, not 1.
    if (m_AppIndex >= count || m_AppIndex < 0) m_AppIndex = 0;
    for (int i = 0; i < count; ++i)
        m_ReorderedAppList.push_back(m_AppDetails[static_cast<std::size_t>((m_AppIndex + i) % count)].first);
    // May only reorder: an acronym that is not in m_AppDetails would be paired with a null app
    // below, and GetRemoteTextureUris dereferences each app.
    TamselNetworkHubCampaignConfiguration::PlacePriorityApp(m_ReorderedAppList);
    // Filled separately because the lookup still searches m_AppDetails while the new order is
    // built.
    AppList reordered;
    for (const std::string& acronym : m_ReorderedAppList) reordered.emplace_back(acronym, (*this)[acronym]);
    m_AppDetails = std::move(reordered);
}

void CrossPromoConfiguration::SaveAppCycleSettings() {
    // With three apps a start of 2 wraps to 0. An empty list has no count to wrap by, so the index
    // just grows, and the range check in FilterAppsByCycleType catches it later.
    if (Cycle() == TamselNetworkHubCycle::eType::ResumeCycle)
        m_AppIndex = m_AppDetails.empty() ? m_AppIndex + 1 : (m_AppIndex + 1) % static_cast<int>(m_AppDetails.size());
    if (Saving::SaveManager* saves = Saving::SaveManager::Instance())
        saves->Save(Keys::AppPositionSaveKey, m_AppIndex, true);
}

std::vector<std::string> CrossPromoConfiguration::GetRemoteTextureUris() const {
    std::vector<std::string> uris;
    // The catalogue is asked again here, so an app whose record has gone since the load adds no
    // address.
    for (const auto& [acronym, app] : m_AppDetails)
        if (const auto metadata = app->AppMetadata())
            Network::UriExtensions::BuildAssetUri(metadata->IconURIInfo ? &*metadata->IconURIInfo : nullptr, uris);
    for (const std::string* path : {&MaskImagePath, &HighlightImagePath}) {
        if (path->empty()) continue;
        std::string uri = Network::UriExtensions::BuildAssetUri(*path);
        if (!uri.empty()) uris.push_back(std::move(uri));
    }
    return uris;
}

std::shared_ptr<CrossPromoLocation> CrossPromoConfiguration::Location(std::string_view name) const {
    for (const auto& [key, location] : m_Locations)
        if (key == name) return location;
    return nullptr;
}

// A linear search that also serves the load itself, as its duplicate test and for pairing acronyms
// with apps after the rotation.
std::shared_ptr<CrossPromoAppData> CrossPromoConfiguration::operator[](std::string_view acronym) const {
    for (const auto& [key, app] : m_AppDetails)
        if (key == acronym) return app;
    return nullptr;
}

}  // namespace Tamsel::CrossPromo
