#include "framework/meta/settings/SettingsSections.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/voiceovers/VoiceoverManager.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/meta/settings/LanguageData.h"
#include "framework/meta/settings/SettingsConfiguration.h"
#include "framework/meta/settings/UserPreferences.h"
#include "framework/meta/ui/graphics/TUIImage.h"
#include "framework/meta/ui/texts/TUIText.h"
#include "framework/meta/ui/toggles/TUIToggleGroup.h"
#include "framework/meta/ui/toggles/TUIToggleSwitch.h"

namespace Tamsel::Settings {

using Configurations::SettingsConfiguration;
using Configurations::UserPreferences;

// ---- SettingsSection --------------------------------------------------------

void SettingsSection::DescribeFields(Engine::FieldTable<SettingsSection>& f) {
    f.Field("Background", &SettingsSection::_background);
    f.Field("Label", &SettingsSection::_label);
    f.Field("SectionContainer", &SettingsSection::_sectionContainer);
    f.Field("SectionId", &SettingsSection::SectionId);
}

void SettingsSection::OnEnable() {
    UI::TUIExpandableSection::OnEnable();
    RegisterDelegates();
}

void SettingsSection::OnDisable() {
    UI::TUIExpandableSection::OnDisable();
    UnregisterDelegates();
}

void SettingsSection::SetSettingsConfiguration(SettingsConfiguration* configuration) {
    _configuration = configuration;
    if (IsSectionEnabled())
        Initialize(configuration);
    else
        SetSectionActive(false);
}

bool SettingsSection::IsSectionEnabled() const {
    return _configuration != nullptr && _configuration->IsSectionEnabled(SectionId);
}

void SettingsSection::SetSectionContainer(Engine::RectTransform* container) { _sectionContainer = container; }

void SettingsSection::UpdateEnabledStatus() { SetSectionActive(IsSectionEnabled()); }

void SettingsSection::SetSectionActive(bool active) {
    if (Engine::RectTransform* container = _sectionContainer.get()) container->gameObject()->SetActive(active);
}

// ---- ToggleSwitchSection ----------------------------------------------------

void ToggleSwitchSection::DescribeFields(Engine::FieldTable<ToggleSwitchSection>& f) {
    f.Field("_toggleSwitch", &ToggleSwitchSection::_toggleSwitch);
}

void ToggleSwitchSection::SetSwitch(UI::TUIToggleSwitch* toggle) { _toggleSwitch = toggle; }

void ToggleSwitchSection::Awake() {
    // The stored value is shown before the handler is attached, so showing it saves nothing.
    if (UI::TUIToggleSwitch* toggle = _toggleSwitch.get()) toggle->SetIsOnWithoutNotify(LoadState());
}

void ToggleSwitchSection::RegisterDelegates() {
    if (UI::TUIToggleSwitch* toggle = _toggleSwitch.get())
        toggle->ValueChanged.Add({this, &ToggleSwitchSection::OnValueChanged});
}

void ToggleSwitchSection::UnregisterDelegates() {
    if (UI::TUIToggleSwitch* toggle = _toggleSwitch.get()) toggle->ValueChanged.RemoveTarget(this);
}

bool MusicSection::LoadState() const { return UserPreferences::MusicEnabled(); }
void MusicSection::SaveState(bool isOn) { UserPreferences::SetMusicEnabled(isOn, true); }
bool SoundEffectsSection::LoadState() const { return UserPreferences::SoundEffectsEnabled(); }
void SoundEffectsSection::SaveState(bool isOn) { UserPreferences::SetSoundEffectsEnabled(isOn, true); }
bool VoiceoversSection::LoadState() const { return UserPreferences::VoiceoversEnabled(); }
void VoiceoversSection::SaveState(bool isOn) { UserPreferences::SetVoiceoversEnabled(isOn, true); }

// ---- the language list ------------------------------------------------------

namespace {

std::shared_ptr<Localization::ILocalizationService> LocalizationService() {
    return Core::CoreServices::Get<Localization::ILocalizationService>();
}

bool SameLocale(const Localization::Locale& a, const Localization::Locale& b) {
    return a.Language.Matches(b.Language) && a.Region.GetTag() == b.Region.GetTag() &&
           a.Script.GetTag() == b.Script.GetTag();
}

}  // namespace

void LanguageToggleButton::DescribeFields(Engine::FieldTable<LanguageToggleButton>&) {}

void LanguageToggleButton::SetLocale(const Localization::Locale& locale) {
    _locale = locale;
    auto localization = LocalizationService();
    UI::TUIText* label = Label();
    if (!localization || label == nullptr) return;
    if (auto font = localization->GetFont(locale, nullptr); font && font->Font) label->setFont(font->Font);
}

void LanguageSection::DescribeFields(Engine::FieldTable<LanguageSection>& f) {
    f.Field("_toggleGroup", &LanguageSection::_toggleGroup);
    f.Field("_togglePrefab", &LanguageSection::_togglePrefab);
}

void LanguageSection::OnEnable() {
    Rebuild();
    SettingsSection::OnEnable();
}

void LanguageSection::Initialize(Configurations::SettingsConfiguration*) { Rebuild(); }

void LanguageSection::RegisterDelegates() {
    if (auto localization = LocalizationService())
        localization->LocaleUpdated.Add({this, &LanguageSection::OnLocaleUpdated});
    if (UI::TUIToggleGroup* group = _toggleGroup.get())
        group->ActiveToggleChanged.Add({this, &LanguageSection::OnActiveToggleChanged});
}

void LanguageSection::UnregisterDelegates() {
    if (auto localization = LocalizationService()) localization->LocaleUpdated.RemoveTarget(this);
    if (UI::TUIToggleGroup* group = _toggleGroup.get()) group->ActiveToggleChanged.RemoveTarget(this);
}

void LanguageSection::Rebuild() {
    Clear();
    CreateButtons();
    if (auto localization = LocalizationService())
        if (const auto current = localization->Locale()) SelectLocale(*current);
}

void LanguageSection::Clear() {
    UI::TUIToggleGroup* group = _toggleGroup.get();
    for (LanguageToggleButton* button : _buttons) {
        if (group != nullptr) group->RemoveToggle(button);
        Engine::Object::Destroy(button->gameObject());
    }
    _buttons.clear();
}

void LanguageSection::CreateButtons() {
    auto localization = LocalizationService();
    UI::TUIToggleGroup* group = _toggleGroup.get();
    if (!localization || group == nullptr) return;
    const std::vector<Localization::Locale> locales = localization->SupportedLocales();
    if (locales.empty()) return;
    const Engine::GameObject* original = Engine::Content::LoadTemplate(_togglePrefab);
    if (original == nullptr) {
        Engine::Debug::LogError("LanguageSection: no language button template '" + _togglePrefab + "'.", this);
        return;
    }
    for (const Localization::Locale& locale : locales) {
        int sameLanguage = 0;
        for (const Localization::Locale& other : locales)
            if (other.Language.Matches(locale.Language)) ++sameLanguage;
        Engine::GameObject* copy = Engine::Instantiate(original);
        auto* button = copy != nullptr ? copy->GetComponent<LanguageToggleButton>() : nullptr;
        if (button == nullptr) {
            if (copy != nullptr) Engine::Object::Destroy(copy);
            continue;
        }
        copy->setName(original->name() + "_" + locale.ID);
        button->SetLocale(locale);
        button->SetText(LanguageData::GetEndonym(locale, sameLanguage > 1).value_or(std::string()));
        copy->transform()->SetParent(group->transform(), false);
        group->AddToggle(button);
        _buttons.push_back(button);
    }
}

void LanguageSection::SelectLocale(const Localization::Locale& locale) {
    for (LanguageToggleButton* button : _buttons) {
        if (!SameLocale(button->Locale(), locale)) continue;
        button->SetIsOnWithoutNotify(true);
        return;
    }
}

void LanguageSection::SetLocale(const Localization::Locale& locale) {
    auto localization = LocalizationService();
    if (localization) {
        const auto current = localization->Locale();
        if (!current || current->ID != locale.ID) {
            localization->SetLocale(locale);
            localization->SetPreferredLocale(locale);
        }
    }
    if (!Audio::Voiceovers::VoiceoverManager::IsInstanceNull())
        Audio::Voiceovers::VoiceoverManager::Instance()->ClearCached();
}

void LanguageSection::OnActiveToggleChanged(Engine::Toggle* toggle) {
    if (auto* button = dynamic_cast<LanguageToggleButton*>(toggle)) SetLocale(button->Locale());
}

}  // namespace Tamsel::Settings
