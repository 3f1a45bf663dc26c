// The remote configuration "ABTest": what the configuration server knows of
// the player's A/B tests. Its local values describe the player to the server
// (store currency, language, new, eligible, internal, reinstall) and every
// value is mirrored into an "ABTEST_" user property; the server's answers
// place the player in a group, which is kept in secure save keys, and mark
// the group's configurations "CONFIG_<KEY>" = "abTest". The server decides
// the groups; the device never picks one. Answers are never cached on disk.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/content/configurations/filtering/FilterableConfiguration.h"
#include "framework/telemetry/abtest/ABTestUserGroup.h"

namespace Tamsel::Authentication::Services {
class IAuthenticationService;
}

namespace Tamsel::ABTesting {

struct StoreLocale;

class ABTestConfiguration : public Tamsel::Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view ConfigurationKey = "ABTest";
    static constexpr std::string_view LogTag = "ABTestConfiguration";

    struct Keys {
        static constexpr std::string_view StoreLocation = "StoreLocation";
        static constexpr std::string_view Language = "Language";
        static constexpr std::string_view IsUserNew = "IsUserNew";
        static constexpr std::string_view IsUserEligible = "IsUserEligible";
        static constexpr std::string_view IsUserReinstall = "IsUserReinstall";
        static constexpr std::string_view IsInternal = "IsInternal";
        static constexpr std::string_view UserGroups = "UserGroups";
    };
    struct Defaults {
        static constexpr std::string_view StoreLocation = "XX";
        static constexpr std::string_view Language = "XX";
        static constexpr bool IsUserNew = true;
        static constexpr bool IsUserEligible = true;
        static constexpr bool IsInternal = false;
        static constexpr bool IsUserReinstall = false;
    };
    static constexpr std::string_view IsUserNewSaveKey = "ABTestIsUserNew";
    static constexpr std::string_view IsUserEligibleSaveKey = "ABTestIsUserEligible";

    struct TelemetryUserPropertyKeys {
        static constexpr std::string_view AbTestPrefix = "ABTEST_";
        static constexpr std::string_view StoreLocation = "ABTEST_STORE_LOCATION";
        static constexpr std::string_view Language = "ABTEST_LANGUAGE";
        static constexpr std::string_view IsUserNew = "ABTEST_IS_USER_NEW";
        static constexpr std::string_view IsUserEligible = "ABTEST_IS_USER_ELIGIBLE";
        static constexpr std::string_view IsInternal = "ABTEST_IS_INTERNAL";
        static constexpr std::string_view IsUserReinstall = "ABTEST_IS_USER_REINSTALL";
        static constexpr std::string_view TestName = "ABTEST_NAME";
        static constexpr std::string_view VariantName = "ABTEST_VARIANT";
        static constexpr std::string_view AffectedConfigs = "ABTEST_AFFECTED_CONFIGS";
        static constexpr std::string_view DeviceLocation = "ABTEST_DEVICE_LOCATION";
    };
    /// The user properties set to "N/A" for a player who is not new and has no group.
    static constexpr std::array<std::string_view, 10> ResetList = {
        TelemetryUserPropertyKeys::DeviceLocation,  TelemetryUserPropertyKeys::IsInternal,
        TelemetryUserPropertyKeys::IsUserEligible,  TelemetryUserPropertyKeys::IsUserNew,
        TelemetryUserPropertyKeys::IsUserReinstall, TelemetryUserPropertyKeys::Language,
        TelemetryUserPropertyKeys::TestName,        TelemetryUserPropertyKeys::StoreLocation,
        TelemetryUserPropertyKeys::VariantName,     TelemetryUserPropertyKeys::AffectedConfigs,
    };
    static constexpr std::string_view ResetValue = "N/A";
    static constexpr std::string_view AffectedLocation = "abTest";

    /// A flag as user properties and events show it.
    static const char* BoolText(bool value) { return value ? "True" : "False"; }

    ~ABTestConfiguration() override;

    std::string_view Key() const override { return ConfigurationKey; }
    bool IsCacheEnabled() const override { return false; }
    void LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) override;
    /// After the base handling: before any server answer, the server's answer of an error for the key
    /// makes the player ineligible (saved); a request that got no answer decides nothing.
    void OnServerResponseError(Tamsel::Configurations::DataServerRequest& request) override;

    /// Reads the local values once, before the first load.
    void SetLocalValues();

    const std::string& StoreLocation() const { return m_StoreLocation; }
    void SetStoreLocation(std::string value);
    const std::string& Language() const { return m_Language; }
    void SetLanguage(std::string value);
    bool IsUserNew() const { return m_IsUserNew; }
    void SetIsUserNew(bool value);
    bool IsUserEligible() const { return m_IsUserEligible; }
    void SetIsUserEligible(bool value);
    bool IsInternal() const { return m_IsInternal; }
    void SetIsInternal(bool value);
    bool IsUserReinstall() const { return m_IsUserReinstall; }
    void SetIsUserReinstall(bool value);

    const std::vector<ABTestUserGroup>& UserGroups() const { return m_UserGroups; }
    /// True once the local values, the internal flag and the store location are known.
    bool IsAbInformationAvailable() const;

    bool InitialDataServerRequestReceived() const { return m_InitialDataServerRequestReceived; }
    void SetInitialDataServerRequestReceived(bool value) { m_InitialDataServerRequestReceived = value; }

    /// Forgets the stored groups and the saved new-user and eligibility flags.
    void ClearSavedData();

    /// The store locale changed; a null locale raises ArgumentNullException ("locale").
    void OnStoreLocaleChanged(const StoreLocale* locale);
    /// The internal-device state was refreshed; a null service raises ArgumentNullException ("service").
    void OnAuthenticationUpdated(Tamsel::Authentication::Services::IAuthenticationService* service);

private:
    void SetGroupProperties(const ABTestUserGroup& group) const;
    /// The member as text, or none (with a warning) when it cannot be one.
    static std::optional<std::string> ReadText(const Tamsel::Json::JsonValue& value, std::string_view key);
    static std::optional<bool> ReadBool(const Tamsel::Json::JsonValue& value, std::string_view key);

    // The player as the server sees them: set from the device at SetLocalValues, then by the
    // server's answers; each change also goes to its "ABTEST_" user property.
    std::string m_StoreLocation{Defaults::StoreLocation};  // the store's currency code; follows locale changes
    std::string m_Language{Defaults::Language};            // the localisation's locale
    bool m_IsUserNew = Defaults::IsUserNew;                // saved; new by default on a first install
    bool m_IsUserEligible =
        Defaults::IsUserEligible;  // saved; lost for good on a server "false", or an error before its first answer
    bool m_IsInternal = Defaults::IsInternal;            // authenticated, or so the server says; never cleared
    bool m_IsUserReinstall = Defaults::IsUserReinstall;  // the network service counts more than one install

    std::vector<ABTestUserGroup> m_UserGroups;             // at most one is ever stored
    std::string m_ExistingGroupName;                       // the group loaded from the save at start-up
    bool m_ServerHasExistingGroup = false;                 // an answer held that same group
    std::set<std::string, std::less<>> m_AffectedConfigs;  // marked "abTest" during this run

    bool m_LocalValuesSet = false;                    // SetLocalValues has run
    bool m_InternalKnown = false;                     // the authentication service has reported once
    bool m_StoreLocationKnown = false;                // the store has reported its locale (at start-up on the desktop)
    bool m_InitialDataServerRequestReceived = false;  // the server has answered once
    std::shared_ptr<Tamsel::Authentication::Services::IAuthenticationService>
        m_Authentication;  // whose updates we follow
};

}  // namespace Tamsel::ABTesting
