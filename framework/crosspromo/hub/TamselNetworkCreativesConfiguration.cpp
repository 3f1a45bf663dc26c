/*
 * Turns the creatives configuration, read as JSON, into a process-wide store of quality tiers, an
 * app catalogue and the hub's asset path, and answers lookups from it. A load reads the tiers
 * before the apps, because building an app already rewrites its video addresses with the tier of
 * the client's country. Creative addresses are filtered on the way in, so catalogue lists start
 * out with relative or http(s) ones. Choosing one creative by weight is a separate step on an
 * app's list, and the address getters just read its result.
 */
#include "framework/crosspromo/hub/TamselNetworkCreativesConfiguration.h"

#include <algorithm>
#include <utility>

#include "engine/Application.h"
#include "framework/content/configurations/DataServerClient.h"
#include "framework/core/json/JsonFile.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/crosspromo/network/TamselNetworkHosts.h"

namespace Tamsel::CrossPromo {

namespace {

using Creatives = TamselNetworkCreativesConfiguration;

struct CreativesState {
    // Rebuilt by each load that has values; an app handed out earlier lives on through its shared
    // pointer.
    Creatives::Catalogue catalogue;
    // In the order tiers were first read; a later tier of a known name replaces it in place.
    std::vector<std::pair<std::string, Creatives::Tier>> tiers;
    // Empty means not configured; HubUIAssetPath() then fills in the default and keeps it.
    std::optional<std::string> hubUIAssetPath;
};

// The hook is registered once, on first access. A reset assigns a fresh state to the same object,
// so references to the store stay valid while its contents are gone.
CreativesState& CreativesStore() {
    static CreativesState s_State;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.CrossPromo.TamselNetworkCreativesConfiguration",
                                          [] { s_State = CreativesState(); });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

// A missing key and a value that is not text both give nullopt, but an empty text counts as
// present.
std::optional<std::string> TextOf(const Json::JsonObject& table, std::string_view key) {
    const Json::JsonValue* value = table.Find(key);
    if (value == nullptr) return std::nullopt;
    if (const std::string* text = value->TryString()) return *text;
    return std::nullopt;
}

bool BoolOf(const Json::JsonObject& table, std::string_view key, bool fallback) {
    const Json::JsonValue* value = table.Find(key);
    if (value == nullptr) return fallback;
    if (const bool* flag = value->TryBool()) return *flag;
    return fallback;
}

/// The list's creatives whose address is accepted; the others are dropped with a warning.
std::optional<Network::ConfigURIs> UrisOf(const Json::JsonObject& table, std::string_view key,
                                          std::string_view appName) {
    // No list gives nullopt, whereas a list whose creatives were all dropped comes back present
    // but empty.
    const Json::JsonValue* value = table.Find(key);
    if (value == nullptr) return std::nullopt;
    const Json::JsonArray* list = value->TryArray();
    if (list == nullptr) {
        Detamsel::LogWarningFormat(Creatives::LogTag, "The \"{0}\" of \"{1}\" is no list; left out.", key, appName);
        return std::nullopt;
    }
    Network::ConfigURIs uris = Network::ConfigURIs::FromArrayList(*list);
    std::erase_if(uris.Creatives, [&](const Network::CreativeInfo& creative) {
        // Entries without an address are kept, so later code must still check URI before using it.
        if (!creative.URI || Creatives::IsAcceptedAddress(*creative.URI)) return false;
        Detamsel::LogWarningFormat(Creatives::LogTag,
                                   "The creative \"{0}\" of \"{1}\" is neither relative nor http(s); dropped.",
                                   *creative.URI, appName);
        return true;
    });
    return uris;
}

}  // namespace

bool TamselNetworkCreativesConfiguration::IsAcceptedAddress(std::string_view address) {
    // A scheme is letters, digits, "+", "-" or "." up to the first ":", before any "/", "?" or "#".
    const std::size_t colon = address.find(':');
    // Without a colon the address is relative, the empty one included. A leading "//" is refused
    // because it would name another host.
    if (colon == std::string_view::npos) return !address.starts_with("//");
    const std::size_t separator = address.find_first_of("/?#");
    // A colon after a separator belongs to the path or query: in "a/b:c.png" the slash is at 1 and
    // the colon at 3, so the address is relative.
    if (separator != std::string_view::npos && separator < colon) return !address.starts_with("//");
    std::string scheme(address.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    // The "://" is required too, so "http:page" is refused although its scheme matches.
    return (scheme == "http" || scheme == "https") && address.substr(colon).starts_with("://");
}

Creatives::Tier Creatives::Tier::FromHashTable(const Json::JsonObject& table) {
    Tier tier;
    tier.Resolution = TextOf(table, "Resolution").value_or("");
    if (const Json::JsonValue* countries = table.Find("Countries"))
        if (const Json::JsonArray* list = countries->TryArray()) {
            // Created even when no code follows. An unset and an empty list both mean that the
            // tier matches no country.
            tier.Countries.emplace();
            for (const Json::JsonValue& country : *list)
                if (const std::string* code = country.TryString()) tier.Countries->push_back(*code);
        }
    return tier;
}

// With "480", "videos/app_720.mp4" has its dot at 14 and the separator before it at 10, so "720"
// is swapped and "videos/app_480.mp4" results. "videos/app.mp4" stays as it is, since a slash
// precedes "app".
std::string Creatives::Tier::ReplaceResolution(std::string_view uri, std::string_view resolution) {
    // The token is the part between the last separator before the extension and the extension's dot.
    const std::size_t dot = uri.find_last_of("_.");
    if (dot == std::string_view::npos) return std::string(uri);
    // At dot 0 the search is skipped, because dot - 1 would wrap round and search the whole
    // address.
    const std::size_t start = dot == 0 ? std::string_view::npos : uri.find_last_of("_./", dot - 1);
    const std::size_t begin = start == std::string_view::npos ? 0 : start + 1;
    // An empty token, as in "app_.mp4", leaves nothing to replace.
    if (begin >= dot) return std::string(uri);
    // A token that begins the name (no separator before it) is a bare name, not a resolution.
    if (start == std::string_view::npos || uri[start] == '/') return std::string(uri);
    std::string result(uri.substr(0, begin));
    result += resolution;
    result += uri.substr(dot);
    return result;
}

void Creatives::Tier::ApplyQualityTier(Network::ConfigURIs& list) {
    ApplyQualityTier(list, Configurations::DataServerClient::ClientCountryCode());
}

void Creatives::Tier::ApplyQualityTier(Network::ConfigURIs& list, std::string_view countryCode) {
    const Tier* match = nullptr;
    // The first tier in stored order that lists the country wins, by exact, case-sensitive
    // comparison.
    for (const auto& [name, tier] : CreativesStore().tiers) {
        if (!tier.Countries) continue;
        if (std::find(tier.Countries->begin(), tier.Countries->end(), countryCode) != tier.Countries->end()) {
            match = &tier;
            break;
        }
    }
    // A matching tier without a resolution leaves the addresses alone; later tiers are not tried.
    if (match == nullptr || match->Resolution.empty()) return;
    for (Network::CreativeInfo& creative : list.Creatives)
        if (creative.URI) creative.URI = ReplaceResolution(*creative.URI, match->Resolution);
}

// Gives "" both without a list and while no creative is selected, so callers can test for empty
// alone.
std::string Creatives::AppMetadata::ImageURI() const {
    return ImageURIInfo ? ImageURIInfo->WeightSelectedURI.value_or("") : std::string();
}
std::string Creatives::AppMetadata::VideoURI() const {
    return VideoURIInfo ? VideoURIInfo->WeightSelectedURI.value_or("") : std::string();
}
std::string Creatives::AppMetadata::IconURI() const {
    return IconURIInfo ? IconURIInfo->WeightSelectedURI.value_or("") : std::string();
}

// Makes a new weighted choice and stores it in the list, where the matching getter then finds it.
std::string Creatives::AppMetadata::SetWeightSelectedURI(std::optional<Network::ConfigURIs>& list) {
    if (!list) return "";
    list->CalculateWeightedCreative();
    return list->WeightSelectedURI.value_or("");
}

Creatives::AppMetadata Creatives::AppMetadata::FromHashTable(const Json::JsonObject& table, std::string_view name) {
    AppMetadata app;
    app.Name = std::string(name);
    app.Brand = TextOf(table, "Brand");
    app.StoreKey = TextOf(table, "StoreKey");
    app.EndCardText = TextOf(table, "EndCardText");
    app.VideoURIInfo = UrisOf(table, "VideoURI", app.Name);
    // The tier is applied here once, to videos alone; a tier or country that changes later does
    // not alter an app already built.
    if (app.VideoURIInfo) Tier::ApplyQualityTier(*app.VideoURIInfo);
    app.IconURIInfo = UrisOf(table, "IconURI", app.Name);
    app.ImageURIInfo = UrisOf(table, "ImageURI", app.Name);
    app.CheckUserInterest = BoolOf(table, "CheckUserInterest", false);
    app.HideTamselBranding = BoolOf(table, "HideTamselBranding", false);
    app.AppNameLine1 = TextOf(table, "AppNameLine1").value_or("");
    app.AppNameLine2 = TextOf(table, "AppNameLine2").value_or("");
    app.Url = TextOf(table, "Url").value_or("");
    // IsAcceptedAddress also admits relative addresses, so the second test is needed: "shop/app"
    // passes the first and is cleared by the second.
    if (!app.Url.empty() && (!IsAcceptedAddress(app.Url) || app.Url.find("://") == std::string::npos)) {
        Detamsel::LogWarningFormat(LogTag, "The web address \"{0}\" of \"{1}\" is no http(s) address; dropped.",
                                   app.Url, name);
        app.Url.clear();
    }
    return app;
}

void TamselNetworkCreativesConfiguration::LoadFromJsonFile(Json::JsonFile& jsonFile) {
    const auto& values = jsonFile.Values();
    // Absent or empty values keep what was loaded before instead of clearing the catalogue.
    if (values == nullptr || values->Empty()) return;
    LoadFromValues(*values);
}

void TamselNetworkCreativesConfiguration::LoadFromValues(const Json::JsonObject& values) {
    CreativesState& state = CreativesStore();
    // A load without this key unsets the path, so the default is worked out afresh at the next
    // request.
    state.hubUIAssetPath = TextOf(values, "HubUIAssetPath");
    // Only the catalogue is emptied. Tiers merge across loads, so one missing from the new values
    // stays in force until a reset.
    state.catalogue.clear();
    if (const Json::JsonValue* tiers = values.Find("Tiers"))
        if (const Json::JsonObject* table = tiers->TryObject())
            for (const auto& [name, value] : *table) {
                const Json::JsonObject* object = value.TryObject();
                if (object == nullptr) {
                    Detamsel::LogWarningFormat(LogTag, "The tier \"{0}\" is no object; skipped.", name);
                    continue;
                }
                Tier tier = Tier::FromHashTable(*object);
                // Replacing in place keeps the tier's position, which decides precedence when two
                // tiers list the same country.
                auto known = std::find_if(state.tiers.begin(), state.tiers.end(),
                                          [&](const auto& entry) { return entry.first == name; });
                if (known != state.tiers.end())
                    known->second = std::move(tier);
                else
                    state.tiers.emplace_back(std::string(name), std::move(tier));
            }
    // Must follow the tiers, as FromHashTable looks them up in the store.
    if (const Json::JsonValue* creatives = values.Find("Creatives"))
        if (const Json::JsonObject* table = creatives->TryObject())
            for (const auto& [name, value] : *table) {
                const Json::JsonObject* object = value.TryObject();
                if (object == nullptr) {
                    Detamsel::LogWarningFormat(LogTag, "The app \"{0}\" is no object; skipped.", name);
                    continue;
                }
                auto app = std::make_shared<AppMetadata>(AppMetadata::FromHashTable(*object, name));
                app->Name = std::string(name);
                auto known = std::find_if(state.catalogue.begin(), state.catalogue.end(),
                                          [&](const auto& entry) { return entry->Name == app->Name; });
                if (known != state.catalogue.end())
                    *known = std::move(app);
                else
                    state.catalogue.push_back(std::move(app));
            }
}

// The catalogue's own object is returned, not a copy, so a creative selected through it is seen by
// all holders. After a reload, earlier holders keep the old object.
std::shared_ptr<Creatives::AppMetadata> TamselNetworkCreativesConfiguration::GetAppMetadata(std::string_view appName) {
    for (const auto& app : CreativesStore().catalogue)
        if (app->Name == appName) return app;
    Detamsel::Log(LogTag, "Creatives not found for app name: " + std::string(appName));
    return nullptr;
}

// Refers to the live catalogue; a load or reset during iteration would invalidate the iterators.
const Creatives::Catalogue& TamselNetworkCreativesConfiguration::AppNames() { return CreativesStore().catalogue; }

const std::string& TamselNetworkCreativesConfiguration::HubUIAssetPath() {
    CreativesState& state = CreativesStore();
    // The default is stored on first use, so a later change of content host shows only after
    // another load or a reset. A configured empty text counts as set.
    if (!state.hubUIAssetPath) state.hubUIAssetPath = DefaultHubUIAssetPath();
    return *state.hubUIAssetPath;
}

std::string TamselNetworkCreativesConfiguration::DefaultHubUIAssetPath() {
    return "https://" + Network::TamselNetworkHosts::Current()->m_ContentHost + "/prod/" +
           std::string(HubUIAssetFolder);
}

}  // namespace Tamsel::CrossPromo
