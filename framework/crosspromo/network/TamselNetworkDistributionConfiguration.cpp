/*
 * Decides whether one of the maker's apps may be promoted in a country, by going from the app to
 * its brand and from the brand to its blocked countries. LoadConfiguration creates the single
 * configuration, subscribes to its two events and then starts the load. Both events are relayed
 * into one shared event, so a listener hears of a failed server request the same way as of an
 * update. Every lookup that finds no data answers "available", so just an explicit block withholds
 * an app. The shared state sits in a function-local static that the application's reset hook
 * empties.
 */
#include "framework/crosspromo/network/TamselNetworkDistributionConfiguration.h"

#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "framework/content/configurations/DataServerClient.h"
#include "framework/core/json/JsonFile.h"
#include "framework/core/json/JsonValue.h"
#include "framework/core/naming/ContentNames.h"

namespace Tamsel::Network {

RALLUX_CONTENT_NAMES(DataAsset, TamselNetworkDistributionUtility::ConfigurationResourcePath);

namespace {

struct DistributionState {
    std::shared_ptr<TamselNetworkDistributionConfiguration> configuration;
    Tamsel::Event<TamselNetworkDistributionConfiguration*> updated;
};

DistributionState& DistributionStatics() {
    static DistributionState s_State;
    // The static flag makes the first access, and no later one, register the hook.
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Network.TamselNetworkDistributionUtility", [] {
            // Another owner of the shared pointer can keep the configuration alive past the reset;
            // with its events cleared it no longer calls the relays below.
            if (s_State.configuration) {
                s_State.configuration->Updated.Clear();
                s_State.configuration->DataServerError.Clear();
            }
            s_State.configuration.reset();
            s_State.updated.Clear();
        });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

void OnUpdated(Configurations::DynamicConfiguration* configuration) {
    // The cast gives null for a configuration of another type, so listeners have to expect a null
    // argument.
    DistributionStatics().updated.Invoke(dynamic_cast<TamselNetworkDistributionConfiguration*>(configuration));
}

void OnDataServerError(TamselNetworkDistributionConfiguration* configuration) {
    DistributionStatics().updated.Invoke(configuration);
}

}  // namespace

void TamselNetworkDistributionConfiguration::LoadFromJsonFile(Json::JsonFile& jsonFile) {
    const auto& values = jsonFile.Values();
    if (values == nullptr) return;
    if (const Json::JsonValue* brands = values->Find("APP_BRANDS"))
        if (const Json::JsonObject* object = brands->TryObject()) {
            // emplace drops the former map, so apps missing from the new document lose their
            // brand. A document without the key never gets here and leaves the former map in
            // force.
            m_AppBrands.emplace();
            for (const auto& [app, brand] : *object) {
                const std::string* name = brand.TryString();
                m_AppBrands->insert_or_assign(app, name ? std::optional<std::string>(*name) : std::nullopt);
            }
        }
    if (const Json::JsonValue* blocked = values->Find("BRAND_BLOCKED"))
        if (const Json::JsonObject* object = blocked->TryObject()) {
            m_BlockedCountries.emplace();
            for (const auto& [brand, countries] : *object) {
                const Json::JsonArray* list = countries.TryArray();
                // A brand whose value is no list gets no entry and therefore blocks nothing.
                if (list == nullptr) continue;
                auto& set = (*m_BlockedCountries)[brand];
                for (const Json::JsonValue& country : *list)
                    if (const std::string* code = country.TryString()) set.insert(*code);
            }
        }
}

// The base class handles the error first, so listeners of DataServerError run after its own
// handling is done.
void TamselNetworkDistributionConfiguration::OnServerResponseError(Configurations::DataServerRequest& request) {
    FilterableConfiguration::OnServerResponseError(request);
    DataServerError.Invoke(this);
}

// With APP_BRANDS {"A1": "Red"} and BRAND_BLOCKED {"Red": ["FR"]}, A1 is refused in "FR" and
// allowed in "US". The comparison is exact, so "fr" would not match.
bool TamselNetworkDistributionConfiguration::IsAppAvailable(std::string_view appCode,
                                                            std::string_view countryCode) const {
    if (!m_AppBrands) return true;
    const auto brand = m_AppBrands->find(appCode);
    if (brand == m_AppBrands->end() || !brand->second || brand->second->empty()) return true;
    if (!m_BlockedCountries) return true;
    const auto blocked = m_BlockedCountries->find(*brand->second);
    if (blocked == m_BlockedCountries->end()) return true;
    return blocked->second.find(countryCode) == blocked->second.end();
}

void TamselNetworkDistributionUtility::LoadConfiguration() {
    DistributionState& state = DistributionStatics();
    if (state.configuration) return;
    std::shared_ptr<TamselNetworkDistributionConfiguration> configuration;
    if (Engine::Resources::Exists(ConfigurationResourcePath))
        configuration = Engine::Content::LoadAsset<TamselNetworkDistributionConfiguration>(ConfigurationResourcePath);
    if (!configuration)
        configuration = Configurations::DynamicConfiguration::Create<TamselNetworkDistributionConfiguration>();
    if (!configuration) return;
    configuration->setName(std::string(TamselNetworkDistributionConfiguration::ConfigFileName));
    // The configuration is stored and both relays are attached before Load, so that an event
    // raised during the load reaches the listeners, and a listener that then asks IsAppAvailable
    // finds this configuration.
    state.configuration = configuration;
    configuration->Updated.Add(&OnUpdated);
    configuration->DataServerError.Add(&OnDataServerError);
    configuration->Load();
}

Tamsel::Event<TamselNetworkDistributionConfiguration*>& TamselNetworkDistributionUtility::Updated() {
    return DistributionStatics().updated;
}

bool TamselNetworkDistributionUtility::IsAppAvailable(std::string_view appCode) {
    const auto& configuration = DistributionStatics().configuration;
    if (!configuration) return true;
    return configuration->IsAppAvailable(appCode, Configurations::DataServerClient::ClientCountryCode());
}

const std::shared_ptr<TamselNetworkDistributionConfiguration>& TamselNetworkDistributionUtility::Configuration() {
    return DistributionStatics().configuration;
}

}  // namespace Tamsel::Network
