// The settings package's configuration, the "Settings" document: which
// sections of the settings screen show, the links they open (per platform or
// per locale), whether outbound buttons ask for a parental gate, how the
// rating-board logo behaves, and the five content documents (credits, help,
// privacy policy, user agreement, help and FAQ), which are assets of their
// own referenced by this one. Every address is a setting: none is built in.
//
// A document may switch a parental gate off (ShouldUseAgeGate, the logo's
// UseAgeGate) only when it is the verified local copy or the built-in one;
// any other document keeps the gates as they were.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/content/configurations/filtering/FilterableConfiguration.h"
#include "framework/content/configurations/json/UrlMap.h"
#include "framework/content/localization/LocalizedUrl.h"

namespace Tamsel::Settings::Configurations {

class CreditsConfiguration;
class HelpConfiguration;
class PrivacyPolicyConfiguration;
class UserAgreementConfiguration;
class HelpAndFaqConfiguration;
class ResetHandler;

#define TAMSEL_SETTINGS_URL_TYPE(X) \
    X(None, 0)                      \
    X(Tamsel, 1)                    \
    X(Facebook, 2)                  \
    X(MoreApps, 3)                  \
    X(MoreFaq, 4)                   \
    X(PrivacyPolicy, 5)             \
    X(UserAgreement, 6)             \
    X(Youtube, 7)
ENGINE_ENUM(SettingsUrlType, int, TAMSEL_SETTINGS_URL_TYPE)

class SettingsConfiguration final : public Tamsel::Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view KEY = "Settings";
    static constexpr std::string_view LogTag = "Settings";

    struct ExternalLogo {
        bool Show = true;
        bool CanTap = true;
        std::string Url;  // a setting; none is built in
        bool UseAgeGate = false;

        /// The record as indented JSON text (the document's "ESRB" value).
        std::string ToJson() const;
        /// The record of a JSON text; members missing or of another kind keep
        /// the defaults, and text that is no object gives none.
        static std::optional<ExternalLogo> FromJson(std::string_view json);
    };

    struct Keys {
        static constexpr std::string_view PrivacyPolicyUrl = "PrivacyPolicyUrl";
        static constexpr std::string_view UserAgreementUrl = "UserAgreementUrl";
        static constexpr std::string_view TamselUrl = "TamselUrl";
        static constexpr std::string_view FacebookUrl = "FacebookUrl";
        static constexpr std::string_view YoutubeUrl = "YoutubeUrl";
        static constexpr std::string_view MoreAppsUrl = "MoreAppsUrl";
        static constexpr std::string_view ShouldUseAgeGate = "ShouldUseAgeGate";
        static constexpr std::string_view ShowESRB = "ShowESRB";
        static constexpr std::string_view ESRB = "ESRB";
        static constexpr std::string_view DisabledSections = "DisabledSections";
        static constexpr std::string_view ShowSuggestedAppsToggle = "ShowSuggestedAppsToggle";
        static constexpr std::string_view CanToggleAdvertisement = "CanToggleAdvertisement";
    };
    struct Defaults {
        static constexpr bool ShowSuggestedAppsToggle = false;
        static constexpr bool CanToggleAdvertisement = false;
        /// The default logo record's JSON text.
        static const std::string& ESRB();
    };
    struct SectionIds {
        static constexpr std::string_view Advertisements = "ADVERTISEMENTS";
        static constexpr std::string_view DeactivateSuggestedApps = "SUGGESTED_APPS";
        static constexpr std::string_view Audio = "AUDIO";
        static constexpr std::string_view AudioMusic = "AUDIO_MUSIC";
        static constexpr std::string_view AudioVoiceovers = "AUDIO_VOICEOVERS";
        static constexpr std::string_view Credits = "CREDITS";
        static constexpr std::string_view HelpAndFaq = "HELP_AND_FAQ";
        static constexpr std::string_view HowToPlay = "HOW_TO_PLAY";
        static constexpr std::string_view Language = "LANGUAGE";
        static constexpr std::string_view MoreTamsel = "MORE_TAMSEL";
        static constexpr std::string_view PrivacyPolicy = "PRIVACY_POLICY";
        static constexpr std::string_view RateThisApp = "RATE_THIS_APP";
        static constexpr std::string_view Reset = "RESET";
        static constexpr std::string_view SocialNetworking = "SOCIAL_NETWORKING";
        static constexpr std::string_view Social = "SOCIAL";
        static constexpr std::string_view SocialFacebook = "SOCIAL_FACEBOOK";
        static constexpr std::string_view SocialWebsite = "SOCIAL_WEBSITE";
        static constexpr std::string_view SocialYoutube = "SOCIAL_YOUTUBE";
        static constexpr std::string_view UserAgreement = "USER_AGREEMENT";
        static constexpr std::string_view Version = "VERSION";
    };

    SettingsConfiguration();
    ~SettingsConfiguration() override;

    std::string_view Key() const override { return KEY; }
    using FilterableConfiguration::Load;
    /// The document (built-in, cache, server), then the credits and help
    /// documents (made when the asset has none), then the preference keys.
    void Load(std::string_view key) override;
    void LoadFromJsonFile(Json::JsonFile& jsonFile) override;
    void Reload(const std::shared_ptr<Json::JsonFile>& jsonFile) override;

    std::string GetUrl(SettingsUrlType type) const;
    std::string GetMoreFaqUrl() const;

    std::string Credits() const;
    std::map<std::string, std::string, std::less<>> HowToPlay() const;
    std::string PrivacyPolicyTitle() const;
    std::string PrivacyPolicy() const;
    std::string UserAgreementTitle() const;
    std::string UserAgreement() const;
    std::string HelpAndFaqTitle() const;
    /// The help-and-FAQ text followed at once by the help link.
    std::string HelpAndFaq() const;

    /// False for a non-empty id the document or the code turned off.
    bool IsSectionEnabled(std::string_view id) const;
    /// Ids that code turns off besides the document's.
    static std::set<std::string, std::less<>>& CustomDisabledSectionIds();
    /// The reset section's actions; none unless a host app installs some.
    static std::shared_ptr<Settings::Configurations::ResetHandler>& ResetHandler();

    const std::string& AgeGateFlowAction() const { return _ageGateFlowAction; }
    const std::string& HomeButtonFlowAction() const { return _homeButtonFlowAction; }
    const std::string& MobileDataPreferenceKey() const { return _mobileDataPreferenceKey; }
    const std::string& MusicPreferenceKey() const { return _musicPreferenceKey; }
    const std::string& SoundEffectsPreferenceKey() const { return _soundEffectsPreferenceKey; }
    const std::string& VoiceoversPreferenceKey() const { return _voiceoversPreferenceKey; }
    /// The resources of the extra rows the settings screen inserts.
    const std::vector<std::string>& CustomButtons() const { return _customButtons; }
    const std::set<std::string, std::less<>>& DisabledSectionIds() const { return _disabledSectionIds; }

    const std::shared_ptr<CreditsConfiguration>& CreditsDocument() const { return _creditsConfiguration; }
    const std::shared_ptr<HelpConfiguration>& HelpDocument() const { return _helpConfiguration; }
    void SetHelpDocument(std::shared_ptr<HelpConfiguration> help) { _helpConfiguration = std::move(help); }
    void SetHelpAndFaqDocument(std::shared_ptr<HelpAndFaqConfiguration> document);
    void SetPrivacyPolicyDocument(std::shared_ptr<PrivacyPolicyConfiguration> document);

    ExternalLogo ESRBLogo;
    bool ShouldUseAgeGate = true;
    bool ShowESRB = true;
    bool ShowSuggestedAppsToggle = Defaults::ShowSuggestedAppsToggle;
    bool CanToggleAdvertisement = Defaults::CanToggleAdvertisement;

    static void DescribeFields(Engine::FieldTable<SettingsConfiguration>& f);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnConfigurationUpdated(DynamicConfiguration* child);
    void AttachDocuments(bool attach);

    std::string _ageGateFlowAction{"GO_TO_AGE_GATE"};
    std::string _homeButtonFlowAction{"CLOSE"};
    Tamsel::Configurations::Json::PlatformSpecificUrl _moreAppsUrl;
    Tamsel::Configurations::Json::PlatformSpecificUrl _tamselUrl;
    std::string _facebookUrl;
    std::string _youtubeUrl;
    Localization::LocalizedUrl _privacyPolicyUrl;
    Localization::LocalizedUrl _userAgreementUrl;
    std::string _mobileDataPreferenceKey{"MobileDataEnabled"};
    std::string _musicPreferenceKey{"MusicEnabled"};
    std::string _soundEffectsPreferenceKey{"SoundEffectsEnabled"};
    std::string _voiceoversPreferenceKey{"VoiceoversEnabled"};
    std::vector<std::string> _customButtons;
    std::shared_ptr<CreditsConfiguration> _creditsConfiguration;
    std::shared_ptr<HelpConfiguration> _helpConfiguration;
    std::shared_ptr<PrivacyPolicyConfiguration> _privacyPolicyConfiguration;
    std::shared_ptr<UserAgreementConfiguration> _userAgreementConfiguration;
    std::shared_ptr<HelpAndFaqConfiguration> _helpAndFaqConfiguration;
    std::set<std::string, std::less<>> _disabledSectionIds;
    bool _documentMayOpenGates = true;  // false while an unverified document is read
    bool _attached = false;
};

}  // namespace Tamsel::Settings::Configurations
