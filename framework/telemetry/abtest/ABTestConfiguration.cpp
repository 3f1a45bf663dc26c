/*
 * Gathers what the device knows about the player, merges the configuration server's answers into
 * it and mirrors the results into telemetry user properties. SetLocalValues comes first: it
 * subscribes to the store-locale and authentication events, loads the saved flags and restores a
 * saved group. LoadFromJsonFile then applies an answer member by member through the setters, which
 * update field and property together and, for the new and eligible flags, the save as well. Along
 * the way it tracks what changed, to decide on the "ABTest_DetailsUpdated" event.
 */
#include "framework/telemetry/abtest/ABTestConfiguration.h"

#include <algorithm>

#include "framework/content/configurations/DataServerClient.h"
#include "framework/content/configurations/DataServerRequest.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/Exceptions.h"
#include "framework/core/json/IDictionaryExtensions.h"
#include "framework/core/json/ValueConversion.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/crosspromo/network/TamselNetworkService.h"
#include "framework/telemetry/abtest/ABTest.h"
#include "framework/telemetry/abtest/AppStoreLocale.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "framework/telemetry/devices/IAuthenticationService.h"

namespace Tamsel::ABTesting {

namespace {

using Tamsel::NumberCulture;
using Tamsel::Analytics::TamselTelemetry;
using Tamsel::Extensions::IDictionaryExtensions;
using Tamsel::Extensions::ValueConversion;
using Tamsel::Saving::SaveManager;
using Keys = ABTestConfiguration::Keys;
using Properties = ABTestConfiguration::TelemetryUserPropertyKeys;

void SetProperty(std::string_view key, std::string value) { TamselTelemetry::SetUserProperty(key, std::move(value)); }

/// A non-empty array of texts, or none.
std::optional<std::vector<std::string>> ReadConfigs(const Json::JsonObject& group) {
    const Json::JsonValue* configs = group.Find(ABTestUserGroup::Keys::ConfigsAffected);
    const Json::JsonArray* items = configs ? configs->TryArray() : nullptr;
    if (items == nullptr || items->empty()) return std::nullopt;
    std::vector<std::string> keys;
    for (const Json::JsonValue& item : *items) {
        std::string key;
        if (ValueConversion::Convert(item, NumberCulture::Invariant(), key) && !key.empty())
            keys.push_back(std::move(key));
    }
    if (keys.empty()) return std::nullopt;
    return keys;
}

}  // namespace

ABTestConfiguration::~ABTestConfiguration() {
    // Both events hold delegates bound to this object, so they are detached here; otherwise a
    // later update would call into a destroyed object.
    AppStoreLocale::Changed().RemoveTarget(this);
    if (m_Authentication) m_Authentication->Updated.RemoveTarget(this);
}

void ABTestConfiguration::SetStoreLocation(std::string value) {
    m_StoreLocation = std::move(value);
    SetProperty(Properties::StoreLocation, m_StoreLocation);
}

void ABTestConfiguration::SetLanguage(std::string value) {
    m_Language = std::move(value);
    SetProperty(Properties::Language, m_Language);
}

void ABTestConfiguration::SetIsUserNew(bool value) {
    m_IsUserNew = value;
    SetProperty(Properties::IsUserNew, BoolText(value));
    // Saving on every call means SetLocalValues writes even a default back, so the value worked
    // out on the first run is the one later runs load.
    SaveManager::Instance()->Save(IsUserNewSaveKey, value);
}

void ABTestConfiguration::SetIsUserEligible(bool value) {
    m_IsUserEligible = value;
    SetProperty(Properties::IsUserEligible, BoolText(value));
    SaveManager::Instance()->Save(IsUserEligibleSaveKey, value);
}

void ABTestConfiguration::SetIsInternal(bool value) {
    m_IsInternal = value;
    SetProperty(Properties::IsInternal, BoolText(value));
}

void ABTestConfiguration::SetIsUserReinstall(bool value) {
    m_IsUserReinstall = value;
    SetProperty(Properties::IsUserReinstall, BoolText(value));
}

// m_InternalKnown is set only by OnAuthenticationUpdated, so this stays false until the
// authentication service has reported an update, even when SetLocalValues has already read its
// state.
bool ABTestConfiguration::IsAbInformationAvailable() const {
    return m_LocalValuesSet && m_InternalKnown && m_StoreLocationKnown;
}

void ABTestConfiguration::SetGroupProperties(const ABTestUserGroup& group) const {
    SetProperty(Properties::TestName, group.Name);
    SetProperty(Properties::VariantName, group.Variant);
    SetProperty(Properties::AffectedConfigs, group.JoinedConfigs());
}

void ABTestConfiguration::SetLocalValues() {
    Tamsel::Event<const StoreLocale*>& storeChanged = AppStoreLocale::Changed();
    const Tamsel::Delegate<void(const StoreLocale*)> onStore(this, &ABTestConfiguration::OnStoreLocaleChanged);
    // Removing before adding keeps a single subscription if this method runs again.
    storeChanged.Remove(onStore);
    storeChanged.Add(onStore);
    SetStoreLocation(AppStoreLocale::Current().CurrencyCode);
    // The desktop platform reports its store locale from start-up.
    if (AppStoreLocale::IsKnown()) m_StoreLocationKnown = true;

    if (auto localization = Core::CoreServices::Get<Localization::ILocalizationService>()) {
        if (const auto locale = localization->Locale()) SetLanguage(locale->ID);
    }

    // The install count only shapes the default; a saved value wins in the Load below. A count of
    // 1 gives new and not reinstalled, a count of 2 gives reinstalled and not new. If the network
    // service is not ready, the default is new and the reinstall flag keeps its value.
    bool isUserNewDefault = Defaults::IsUserNew;
    if (Network::TamselNetworkService::IsReady()) {
        const int installs = Network::TamselNetworkService::TotalNbInstall();
        SetIsUserReinstall(installs > 1);
        isUserNewDefault = installs < 2;
    }

    SaveManager* saves = SaveManager::Instance();
    saves->AddEncryptedKey(IsUserNewSaveKey);
    SetIsUserNew(saves->Load(IsUserNewSaveKey, isUserNewDefault));
    saves->AddEncryptedKey(IsUserEligibleSaveKey);
    SetIsUserEligible(saves->Load(IsUserEligibleSaveKey, Defaults::IsUserEligible));

    if (auto authentication = Core::CoreServices::Get<Authentication::Services::IAuthenticationService>()) {
        SetIsInternal(m_IsInternal || authentication->IsAuthenticated());
        const Tamsel::Delegate<void(Authentication::Services::IAuthenticationService*)> onUpdated(
            this, &ABTestConfiguration::OnAuthenticationUpdated);
        // The service found now may differ from the one followed before, so the old one is let go
        // first. Removing from the new one as well keeps a repeated call from subscribing twice.
        if (m_Authentication) m_Authentication->Updated.Remove(onUpdated);
        authentication->Updated.Remove(onUpdated);
        authentication->Updated.Add(onUpdated);
        m_Authentication = std::move(authentication);
    }

    if (ABTestUserGroup::HasExistingData()) {
        ABTestUserGroup group;
        group.Load();
        // The name is copied before the group is moved into the list, because LoadFromJsonFile
        // compares the server's groups with it. The restored entry also keeps the list non-empty,
        // so getting the same group again does not count as joining.
        m_ExistingGroupName = group.Name;
        SetGroupProperties(group);
        m_UserGroups = {std::move(group)};
    }
    m_LocalValuesSet = true;
}

void ABTestConfiguration::OnStoreLocaleChanged(const StoreLocale* locale) {
    if (locale == nullptr) throw ArgumentNullException("locale");
    SetStoreLocation(locale->CurrencyCode);
    m_StoreLocationKnown = true;
}

void ABTestConfiguration::OnAuthenticationUpdated(Authentication::Services::IAuthenticationService* service) {
    if (service == nullptr) throw ArgumentNullException("service");
    // An internal device stays internal.
    SetIsInternal(m_IsInternal || service->IsAuthenticated());
    m_InternalKnown = true;
}

void ABTestConfiguration::OnServerResponseError(Tamsel::Configurations::DataServerRequest& request) {
    FilterableConfiguration::OnServerResponseError(request);
    if (m_InitialDataServerRequestReceived) return;
    // Only the server's own answer (an error for the key, or nothing for it) decides. A request
    // that got no answer (no internet, a time-out, an HTTP failure, a payload that fails its
    // check) leaves the player's eligibility as it was; the request goes out again later.
    using Tamsel::Configurations::DataServerRequestError;
    const DataServerRequestError error = request.Error();
    if (error != DataServerRequestError::Ok && error != DataServerRequestError::Invalid) return;
    // Only a server "false" is ever applied to eligibility, so this lasts.
    SetIsUserEligible(false);
}

std::optional<std::string> ABTestConfiguration::ReadText(const Json::JsonValue& value, std::string_view key) {
    std::string text;
    if (!value.IsNull() && ValueConversion::Convert(value, NumberCulture::Invariant(), text)) return text;
    Debugging::Detamsel::LogWarningFormat(LogTag, "\"{0}\" is no text; the current value is kept.", key);
    return std::nullopt;
}

std::optional<bool> ABTestConfiguration::ReadBool(const Json::JsonValue& value, std::string_view key) {
    bool flag = false;
    if (ValueConversion::Convert(value, NumberCulture::Invariant(), flag)) return flag;
    Debugging::Detamsel::LogWarningFormat(LogTag, "\"{0}\" is no boolean; the current value is kept.", key);
    return std::nullopt;
}

void ABTestConfiguration::LoadFromJsonFile(Json::JsonFile& jsonFile) {
    const Json::JsonObjectPtr& valuesPtr = jsonFile.Values();
    if (!valuesPtr) return;
    const Json::JsonObject& values = *valuesPtr;

    SetProperty(Properties::DeviceLocation, Tamsel::Configurations::DataServerClient::ClientCountryCode());

    // Gathers whether an applied member differs from the current one. Each comparison has to come
    // before its setter, which overwrites the old value.
    bool changed = false;
    if (const Json::JsonValue* value = values.Find(Keys::StoreLocation)) {
        // An answer equal to the default "XX" is ignored: with "EUR" held, "USD" is applied and
        // sets changed, while "XX" leaves both alone.
        if (const auto text = ReadText(*value, Keys::StoreLocation); text && *text != Defaults::StoreLocation) {
            changed = *text != m_StoreLocation;
            SetStoreLocation(*text);
        }
    }
    if (values.ContainsKey(Keys::Language)) {
        std::string language =
            IDictionaryExtensions::GetValue<std::string>(values, Keys::Language, std::string(Defaults::Language));
        changed |= language != m_Language;
        SetLanguage(std::move(language));
    }
    if (values.ContainsKey(Keys::IsUserNew)) {
        const bool isNew = IDictionaryExtensions::GetValue<bool>(values, Keys::IsUserNew, Defaults::IsUserNew);
        changed |= isNew != m_IsUserNew;
        SetIsUserNew(isNew);
    }
    if (const Json::JsonValue* value = values.Find(Keys::IsUserEligible)) {
        // Only the server's "false" counts: it never makes a player eligible again.
        if (const auto eligible = ReadBool(*value, Keys::IsUserEligible);
            eligible && *eligible != Defaults::IsUserEligible) {
            changed |= *eligible != m_IsUserEligible;
            SetIsUserEligible(*eligible);
        }
    }
    if (const Json::JsonValue* value = values.Find(Keys::IsInternal)) {
        // The default is false, so only a server "true" gets through and an answer cannot clear
        // the flag.
        if (const auto internal = ReadBool(*value, Keys::IsInternal); internal && *internal != Defaults::IsInternal) {
            changed |= *internal != m_IsInternal;
            SetIsInternal(*internal);
        }
    }

    // An absent member, or one that is no array, keeps the current groups; an array replaces them,
    // and an empty one leaves the list empty.
    if (const Json::JsonValue* groupsValue = values.Find(Keys::UserGroups)) {
        if (const Json::JsonArray* groups = groupsValue->TryArray()) {
            const std::size_t groupsBefore = m_UserGroups.size();
            m_UserGroups.clear();
            for (const Json::JsonValue& item : *groups) {
                const Json::JsonObject* entry = item.TryObject();
                if (entry == nullptr) continue;
                std::string name =
                    IDictionaryExtensions::GetValue<std::string>(*entry, ABTestUserGroup::Keys::Name, std::string());
                std::string variant =
                    IDictionaryExtensions::GetValue<std::string>(*entry, ABTestUserGroup::Keys::Variant, std::string());
                auto configs = ReadConfigs(*entry);
                // An entry needs a name, a variant and at least one usable configuration key. This
                // is checked before the group is made, because Save overwrites the stored group at
                // once.
                if (name.empty() || variant.empty() || !configs) continue;

                ABTestUserGroup group(std::move(name), std::move(variant), std::move(*configs));
                group.Save();
                SetGroupProperties(group);
                for (const std::string& config : group.ConfigsAffected) {
                    // The insertion reports false for a key marked earlier in the run, so repeated
                    // answers do not set its property again.
                    if (!m_AffectedConfigs.insert(config).second) continue;
                    if (auto* sink = UserProperties())
                        SetLocationUserProperty(sink, config.c_str(), std::string(AffectedLocation).c_str());
                }
                m_UserGroups.push_back(std::move(group));
            }
            // Only names are compared, so the same test with another variant still counts as the
            // existing group. Without a group restored at start-up the result is false.
            m_ServerHasExistingGroup =
                !m_ExistingGroupName.empty() &&
                std::any_of(m_UserGroups.begin(), m_UserGroups.end(),
                            [this](const ABTestUserGroup& group) { return group.Name == m_ExistingGroupName; });
            // Only going from no group to at least one counts as joining. A player restored with a
            // group starts with groupsBefore at 1, so this step does not set changed.
            if (groupsBefore == 0 && !m_UserGroups.empty()) {
                if (!m_IsUserEligible) TamselTelemetry::LogEvent("ABTest_JoinedWhileNotEligible", std::nullopt, true);
                changed = true;
            }
        }
    }

    // A player restored with group "T" who gets "T" again raises no update, even if the language
    // differs. A player without a group who is given "T" does; a second answer with "T" in the
    // same run then does so only if another value changed.
    if (changed && !m_ServerHasExistingGroup && !m_UserGroups.empty()) {
        // Before the launch telemetry has run, the event is not sent but left as a flag for that
        // telemetry to pick up.
        if (ABTest::LaunchTelemetryWasTriggered())
            TamselTelemetry::LogEvent("ABTest_DetailsUpdated", std::nullopt, true);
        else
            ABTest::SetDetailsUpdatedEventRequired(true);
    }

    // This comes last because the setters above may just have written real values to these
    // properties. Only the properties become "N/A"; the fields keep their values, and a later
    // setter call shows them again.
    if (!m_IsUserNew && m_UserGroups.empty()) {
        for (std::string_view key : ResetList) SetProperty(key, std::string(ResetValue));
    }
}

void ABTestConfiguration::ClearSavedData() {
    // Each group removes its own save keys, so this has to happen before the list is emptied.
    for (ABTestUserGroup& group : m_UserGroups) group.ClearSavedData();
    m_UserGroups.clear();
    SaveManager* saves = SaveManager::Instance();
    // The flags in memory keep their values, and the next call of either setter saves its key
    // again.
    saves->Remove(IsUserNewSaveKey);
    saves->Remove(IsUserEligibleSaveKey);
}

}  // namespace Tamsel::ABTesting
