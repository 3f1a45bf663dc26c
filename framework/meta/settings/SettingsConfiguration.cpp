/*
 * Reads the settings document into links, switches, the logo record and disabled section ids, and
 * answers the settings screen's queries from them and from five separate content documents. Load
 * runs the base load first, then loads the content documents and publishes the preference keys to
 * UserPreferences. Reload decides whether the incoming document may turn parental gates off and
 * passes that decision to LoadFromJsonFile through _documentMayOpenGates. While the configuration
 * is enabled, it passes each content document's Updated event on as its own. Section ids disabled
 * by code and the reset handler are shared by all instances and live until the application's reset
 * hook clears them.
 */
#include "framework/meta/settings/SettingsConfiguration.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/content/configurations/DataServerClient.h"
#include "framework/content/configurations/JsonFileExtensions.h"
#include "framework/core/json/JsonFile.h"
#include "framework/core/json/JsonValue.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/meta/settings/CreditsConfiguration.h"
#include "framework/meta/settings/HelpConfiguration.h"
#include "framework/meta/settings/LocalizedTextFileConfiguration.h"
#include "framework/meta/settings/SettingsFunctionHandler.h"
#include "framework/meta/settings/UserPreferences.h"

#include "engine/Application.h"

namespace Tamsel::Settings::Configurations {

namespace {

struct SettingsStatics {
    std::set<std::string, std::less<>> customDisabledSectionIds;
    std::shared_ptr<Configurations::ResetHandler> resetHandler;
};

// Both statics are set up on the first call, so the reset hook is registered once, and only if
// something uses this state. The hook empties the members in place, so references handed out
// earlier stay valid after a reset.
SettingsStatics& SettingsConfigurationStatics() {
    static SettingsStatics s_Statics;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Settings.SettingsConfiguration", [] {
            s_Statics.customDisabledSectionIds.clear();
            s_Statics.resetHandler.reset();
        });
        return true;
    }();
    (void)s_Hooked;
    return s_Statics;
}

// A missing key and a value that is not a boolean both give the fallback, so "ShowESRB": "false",
// a string, still reads as true there.
bool ReadSettingsBool(const Json::JsonObject& values, std::string_view key, bool fallback) {
    const Json::JsonValue* value = values.Find(key);
    const bool* flag = value != nullptr ? value->TryBool() : nullptr;
    return flag != nullptr ? *flag : fallback;
}

// A missing key or a value that is not an object leaves the map with the links it already had.
void ReadSettingsUrlMap(const Json::JsonObject& values, std::string_view key,
                        Tamsel::Configurations::Json::UrlMap& map) {
    const Json::JsonValue* value = values.Find(key);
    if (const Json::JsonObject* object = value != nullptr ? value->TryObject() : nullptr) map.Load(*object);
}

}  // namespace

// If encoding fails the result is "{}", which FromJson reads back as a record of defaults, so
// callers get a parsable object either way.
std::string SettingsConfiguration::ExternalLogo::ToJson() const {
    Json::JsonObject record{{"Show", Show}, {"CanTap", CanTap}, {"Url", Url}, {"UseAgeGate", UseAgeGate}};
    return Json::TamselJson::JSONEncode(record, true).value_or("{}");
}

std::optional<SettingsConfiguration::ExternalLogo> SettingsConfiguration::ExternalLogo::FromJson(
    std::string_view json) {
    // The object pointer below points into this value, so the value must stay alive until the
    // members are read. As an example, {"Show": false, "CanTap": 3} gives Show false, CanTap true,
    // an empty Url and UseAgeGate false.
    const Json::JsonValue value = Json::TamselJson::JSONDecode(json);
    const Json::JsonObject* object = value.TryObject();
    if (object == nullptr) return std::nullopt;
    ExternalLogo logo;
    logo.Show = ReadSettingsBool(*object, "Show", logo.Show);
    logo.CanTap = ReadSettingsBool(*object, "CanTap", logo.CanTap);
    logo.UseAgeGate = ReadSettingsBool(*object, "UseAgeGate", logo.UseAgeGate);
    if (const Json::JsonValue* url = object->Find("Url"))
        if (const std::string* text = url->TryString()) logo.Url = *text;
    return logo;
}

// The text is built once from a default-constructed record, so the member initialisers of
// ExternalLogo are the one place to change the defaults.
const std::string& SettingsConfiguration::Defaults::ESRB() {
    static const std::string s_Text = ExternalLogo{}.ToJson();
    return s_Text;
}

SettingsConfiguration::SettingsConfiguration() = default;
SettingsConfiguration::~SettingsConfiguration() = default;

// The link maps, the logo record and the disabled ids are not listed here; LoadFromJsonFile fills
// them. The four switches at the end are listed, but reading a document overwrites them even when
// it lacks their keys.
void SettingsConfiguration::DescribeFields(Engine::FieldTable<SettingsConfiguration>& f) {
    f.Field("_ageGateFlowAction", &SettingsConfiguration::_ageGateFlowAction);
    f.Field("_homeButtonFlowAction", &SettingsConfiguration::_homeButtonFlowAction);
    f.Field("_facebookUrl", &SettingsConfiguration::_facebookUrl);
    f.Field("_youtubeUrl", &SettingsConfiguration::_youtubeUrl);
    f.Field("_mobileDataPreferenceKey", &SettingsConfiguration::_mobileDataPreferenceKey);
    f.Field("_musicPreferenceKey", &SettingsConfiguration::_musicPreferenceKey);
    f.Field("_soundEffectsPreferenceKey", &SettingsConfiguration::_soundEffectsPreferenceKey);
    f.Field("_voiceoversPreferenceKey", &SettingsConfiguration::_voiceoversPreferenceKey);
    f.Field("_customButtons", &SettingsConfiguration::_customButtons);
    f.Field("_creditsConfiguration", &SettingsConfiguration::_creditsConfiguration);
    f.Field("_helpConfiguration", &SettingsConfiguration::_helpConfiguration);
    f.Field("_privacyPolicyConfiguration", &SettingsConfiguration::_privacyPolicyConfiguration);
    f.Field("_userAgreementConfiguration", &SettingsConfiguration::_userAgreementConfiguration);
    f.Field("_helpAndFaqConfiguration", &SettingsConfiguration::_helpAndFaqConfiguration);
    f.Field("ShouldUseAgeGate", &SettingsConfiguration::ShouldUseAgeGate);
    f.Field("ShowESRB", &SettingsConfiguration::ShowESRB);
    f.Field("ShowSuggestedAppsToggle", &SettingsConfiguration::ShowSuggestedAppsToggle);
    f.Field("CanToggleAdvertisement", &SettingsConfiguration::CanToggleAdvertisement);
}

std::set<std::string, std::less<>>& SettingsConfiguration::CustomDisabledSectionIds() {
    return SettingsConfigurationStatics().customDisabledSectionIds;
}

std::shared_ptr<ResetHandler>& SettingsConfiguration::ResetHandler() {
    return SettingsConfigurationStatics().resetHandler;
}

void SettingsConfiguration::Load(std::string_view key) {
    FilterableConfiguration::Load(key);
    // Credits and help are created when absent, so after a load their accessors have a document to
    // ask. The other three documents stay optional.
    if (!_creditsConfiguration) _creditsConfiguration = Engine::DataAsset::CreateInstance<CreditsConfiguration>();
    _creditsConfiguration->Load();
    if (!_helpConfiguration) _helpConfiguration = Engine::DataAsset::CreateInstance<HelpConfiguration>();
    _helpConfiguration->Load();
    // The text documents the asset names load with it; without one the
    // screen's text for it is empty.
    if (_privacyPolicyConfiguration) _privacyPolicyConfiguration->Load();
    if (_userAgreementConfiguration) _userAgreementConfiguration->Load();
    if (_helpAndFaqConfiguration) _helpAndFaqConfiguration->Load();
    // Documents created above did not exist when OnEnable subscribed, so an enabled configuration
    // subscribes again here.
    if (_attached) AttachDocuments(true);
    // These keys are shared through UserPreferences, so the configuration loaded last decides
    // which preferences are read.
    UserPreferences::MobileDataEnabledKey() = _mobileDataPreferenceKey;
    UserPreferences::MusicEnabledKey() = _musicPreferenceKey;
    UserPreferences::SoundEffectsEnabledKey() = _soundEffectsPreferenceKey;
    UserPreferences::VoiceoversEnabledKey() = _voiceoversPreferenceKey;
}

void SettingsConfiguration::Reload(const std::shared_ptr<Json::JsonFile>& jsonFile) {
    // The gates may be switched off only by the document the configuration
    // client vouches for: its verified cached copy, else the built-in one.
    bool trusted = false;
    if (jsonFile) {
        const auto local = Tamsel::Configurations::DataServerClient::ReadLocalDocument(Key());
        // The comparison is by content, so a separately parsed file with the same values as the
        // local document qualifies. A null file never does.
        trusted = local.Document &&
                  Tamsel::Configurations::JsonFileExtensions::IsEqualByValue(local.Document.get(), jsonFile.get());
    }
    _documentMayOpenGates = trusted;
    FilterableConfiguration::Reload(jsonFile);
    // Load does not touch this flag, so it must be true again before a later load reads its
    // document.
    _documentMayOpenGates = true;
}

void SettingsConfiguration::LoadFromJsonFile(Json::JsonFile& jsonFile) {
    const auto& values = jsonFile.Values();
    // Without values nothing changes, not even the disabled ids, which are cleared only after this
    // check.
    if (values == nullptr) return;
    // The ids are replaced rather than merged, so a document without the DisabledSections key
    // enables again what an earlier one disabled.
    _disabledSectionIds.clear();
    ReadSettingsUrlMap(*values, Keys::PrivacyPolicyUrl, _privacyPolicyUrl);
    ReadSettingsUrlMap(*values, Keys::UserAgreementUrl, _userAgreementUrl);
    ReadSettingsUrlMap(*values, Keys::TamselUrl, _tamselUrl);
    if (const Json::JsonValue* url = values->Find(Keys::FacebookUrl))
        if (const std::string* text = url->TryString()) _facebookUrl = *text;
    if (const Json::JsonValue* url = values->Find(Keys::YoutubeUrl))
        if (const std::string* text = url->TryString()) _youtubeUrl = *text;
    ReadSettingsUrlMap(*values, Keys::MoreAppsUrl, _moreAppsUrl);

    // Both gate values must be saved before the reads below overwrite them, because the check
    // further down compares old with new.
    const bool gatesBefore = ShouldUseAgeGate;
    const bool logoGateBefore = ESRBLogo.UseAgeGate;
    ShouldUseAgeGate = ReadSettingsBool(*values, Keys::ShouldUseAgeGate, true);
    ShowESRB = ReadSettingsBool(*values, Keys::ShowESRB, true);
    // A missing or non-string "ESRB" value silently uses the default text; the error below is
    // logged only for a string that does not parse to an object.
    std::string logoText = Defaults::ESRB();
    if (const Json::JsonValue* logo = values->Find(Keys::ESRB))
        if (const std::string* text = logo->TryString()) logoText = *text;
    if (auto logo = ExternalLogo::FromJson(logoText)) {
        ESRBLogo = *logo;
    } else {
        Debugging::Detamsel::LogError(LogTag, "The \"ESRB\" value is no logo record; the default record stands.");
        ESRBLogo = *ExternalLogo::FromJson(Defaults::ESRB());
    }
    // Only a change from on to off is undone. With the gate on before, an unverified false becomes
    // true again; with it off before, false stays, and turning a gate on is accepted from any
    // document. The logo's default is ungated, so a document that merely omits "ESRB" also reaches
    // the second check.
    if (!_documentMayOpenGates) {
        if (gatesBefore && !ShouldUseAgeGate) {
            Debugging::Detamsel::LogWarning(LogTag, "An unverified document may not turn the parental gate off.");
            ShouldUseAgeGate = true;
        }
        if (logoGateBefore && !ESRBLogo.UseAgeGate) {
            Debugging::Detamsel::LogWarning(LogTag, "An unverified document may not turn the logo's gate off.");
            ESRBLogo.UseAgeGate = true;
        }
    }

    ShowSuggestedAppsToggle =
        ReadSettingsBool(*values, Keys::ShowSuggestedAppsToggle, Defaults::ShowSuggestedAppsToggle);
    CanToggleAdvertisement = ReadSettingsBool(*values, Keys::CanToggleAdvertisement, Defaults::CanToggleAdvertisement);
    if (const Json::JsonValue* sections = values->Find(Keys::DisabledSections))
        if (const Json::JsonArray* list = sections->TryArray())
            for (const Json::JsonValue& id : *list)
                if (const std::string* text = id.TryString()) _disabledSectionIds.insert(*text);
    UserPreferences::ShowSuggestedAppsToggle() = ShowSuggestedAppsToggle;
}

// None, or a value outside the enum, gives an empty string, for which the URL button effects open
// nothing. A new link type needs its own case here.
std::string SettingsConfiguration::GetUrl(SettingsUrlType type) const {
    switch (type) {
        case SettingsUrlType::Tamsel:
            return _tamselUrl.Url();
        case SettingsUrlType::Facebook:
            return _facebookUrl;
        case SettingsUrlType::MoreApps:
            return _moreAppsUrl.Url();
        case SettingsUrlType::MoreFaq:
            return GetMoreFaqUrl();
        case SettingsUrlType::PrivacyPolicy:
            return _privacyPolicyUrl.Url();
        case SettingsUrlType::UserAgreement:
            return _userAgreementUrl.Url();
        case SettingsUrlType::Youtube:
            return _youtubeUrl;
        case SettingsUrlType::None:
            break;
    }
    return {};
}

std::string SettingsConfiguration::GetMoreFaqUrl() const {
    return _helpConfiguration ? _helpConfiguration->HelpAndFaqUrl() : std::string();
}

std::string SettingsConfiguration::Credits() const {
    return _creditsConfiguration ? _creditsConfiguration->Content() : std::string();
}

std::map<std::string, std::string, std::less<>> SettingsConfiguration::HowToPlay() const {
    return _helpConfiguration ? _helpConfiguration->HowToPlay() : std::map<std::string, std::string, std::less<>>{};
}

std::string SettingsConfiguration::PrivacyPolicyTitle() const {
    return _privacyPolicyConfiguration ? _privacyPolicyConfiguration->Title() : std::string();
}
std::string SettingsConfiguration::PrivacyPolicy() const {
    return _privacyPolicyConfiguration ? _privacyPolicyConfiguration->Text() : std::string();
}
std::string SettingsConfiguration::UserAgreementTitle() const {
    return _userAgreementConfiguration ? _userAgreementConfiguration->Title() : std::string();
}
std::string SettingsConfiguration::UserAgreement() const {
    return _userAgreementConfiguration ? _userAgreementConfiguration->Text() : std::string();
}
std::string SettingsConfiguration::HelpAndFaqTitle() const {
    return _helpAndFaqConfiguration ? _helpAndFaqConfiguration->Title() : std::string();
}
// With no document the result is the help link alone, and with no help configuration it is the
// text alone.
std::string SettingsConfiguration::HelpAndFaq() const {
    return (_helpAndFaqConfiguration ? _helpAndFaqConfiguration->Text() : std::string()) + GetMoreFaqUrl();
}

void SettingsConfiguration::SetHelpAndFaqDocument(std::shared_ptr<HelpAndFaqConfiguration> document) {
    _helpAndFaqConfiguration = std::move(document);
}
void SettingsConfiguration::SetPrivacyPolicyDocument(std::shared_ptr<PrivacyPolicyConfiguration> document) {
    _privacyPolicyConfiguration = std::move(document);
}

// An id is disabled when either set holds it, so code can't re-enable what the document turned
// off. Matching is exact: disabling "AUDIO" leaves "AUDIO_MUSIC" enabled here.
bool SettingsConfiguration::IsSectionEnabled(std::string_view id) const {
    if (id.empty()) return true;
    return !_disabledSectionIds.contains(id) && !CustomDisabledSectionIds().contains(id);
}

void SettingsConfiguration::OnEnable() {
    FilterableConfiguration::OnEnable();
    _attached = true;
    AttachDocuments(true);
}

// The handlers hold a plain pointer to this object, while the documents are shared and may outlive
// it, so they are detached here.
void SettingsConfiguration::OnDisable() {
    AttachDocuments(false);
    _attached = false;
    FilterableConfiguration::OnDisable();
}

void SettingsConfiguration::AttachDocuments(bool attach) {
    const Tamsel::Event<DynamicConfiguration*>::Handler handler(this, &SettingsConfiguration::OnConfigurationUpdated);
    const auto each = [&](DynamicConfiguration* document) {
        if (document == nullptr) return;
        // Removing first keeps one subscription per document when attaching repeats, as it does
        // when Load follows OnEnable; otherwise one change would be announced twice.
        document->Updated.Remove(handler);
        if (attach) document->Updated.Add(handler);
    };
    each(_creditsConfiguration.get());
    each(_helpConfiguration.get());
    each(_privacyPolicyConfiguration.get());
    each(_userAgreementConfiguration.get());
    each(_helpAndFaqConfiguration.get());
}

// Listeners receive the content document that changed, not this configuration.
void SettingsConfiguration::OnConfigurationUpdated(DynamicConfiguration* child) { Updated.Invoke(child); }

}  // namespace Tamsel::Settings::Configurations
