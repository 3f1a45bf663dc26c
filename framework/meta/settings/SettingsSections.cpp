/*
 * Implements the rows of the settings screen, which bind controls to preferences, texts, the reset
 * handler or the locale. The base class receives the configuration, decides whether a row is
 * shown, and attaches and detaches handlers through hooks that the rows fill in. Switches load
 * their value on waking; text rows prepare their text early and display it on opening; the
 * language list rebuilds its buttons from the localization service. Values written back to a
 * control go in without notification, so that displaying a state does not count as a user's
 * choice.
 */
#include "framework/meta/settings/SettingsSections.h"

#include <algorithm>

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
#include "framework/meta/settings/SettingsFunctionHandler.h"
#include "framework/meta/settings/SettingsInitializer.h"
#include "framework/meta/settings/SettingsTelemetry.h"
#include "framework/meta/settings/UserPreferences.h"
#include "framework/meta/ui/buttons/TUIButton.h"
#include "framework/meta/ui/controls/TUIExpandableLayoutElement.h"
#include "framework/meta/ui/graphics/TUIImage.h"
#include "framework/meta/ui/texts/TUIText.h"
#include "framework/meta/ui/texts/TUITextContent.h"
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
    // The base class is enabled before the row's handlers are attached. A subscription added in
    // RegisterDelegates needs its counterpart in UnregisterDelegates, or it would pile up with
    // every enable.
    UI::TUIExpandableSection::OnEnable();
    RegisterDelegates();
}

void SettingsSection::OnDisable() {
    UI::TUIExpandableSection::OnDisable();
    UnregisterDelegates();
}

void SettingsSection::SetSettingsConfiguration(SettingsConfiguration* configuration) {
    // Stored first because IsSectionEnabled reads it. A disabled row is hidden here, but an
    // enabled one is only initialized: making a hidden row visible again is the job of
    // UpdateEnabledStatus.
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

// Works on the container's object; without a container the call changes nothing and visibility
// stays as it was.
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

// Each pair ties the shared switch behaviour to one preference: LoadState fills the switch on
// waking and SaveState stores a given state.
bool MusicSection::LoadState() const { return UserPreferences::MusicEnabled(); }
void MusicSection::SaveState(bool isOn) { UserPreferences::SetMusicEnabled(isOn, true); }
bool SoundEffectsSection::LoadState() const { return UserPreferences::SoundEffectsEnabled(); }
void SoundEffectsSection::SaveState(bool isOn) { UserPreferences::SetSoundEffectsEnabled(isOn, true); }
bool VoiceoversSection::LoadState() const { return UserPreferences::VoiceoversEnabled(); }
void VoiceoversSection::SaveState(bool isOn) { UserPreferences::SetVoiceoversEnabled(isOn, true); }

// ---- the advertisement and suggested-apps switches --------------------------

namespace {

std::shared_ptr<Localization::ILocalizationService> LocalizationService() {
    return Core::CoreServices::Get<Localization::ILocalizationService>();
}

/// The configuration the start-up module holds (the rows' own may be older).
const SettingsConfiguration* LiveConfiguration() { return Configurations::SettingsInitializer::Configuration().get(); }

}  // namespace

void AdvertisementsSection::DescribeFields(Engine::FieldTable<AdvertisementsSection>& f) {
    f.Field("_advertisementsToggle", &AdvertisementsSection::_advertisementsToggle);
}

void AdvertisementsSection::Awake() {
    if (UI::TUIToggleSwitch* toggle = _advertisementsToggle.get())
        toggle->SetIsOnWithoutNotify(UserPreferences::AdvertisementsEnabled());
}

// Two configurations have a say: the row's own must enable the section id, and the start-up
// module's must allow the switch. The latter is fetched on each call, so replacing it changes the
// answer without reconfiguring the row.
bool AdvertisementsSection::IsSectionEnabled() const {
    const SettingsConfiguration* live = LiveConfiguration();
    return SettingsSection::IsSectionEnabled() && live != nullptr && live->CanToggleAdvertisement;
}

void AdvertisementsSection::RegisterDelegates() {
    if (UI::TUIToggleSwitch* toggle = _advertisementsToggle.get())
        toggle->ValueChanged.Add({this, &AdvertisementsSection::OnValueChanged});
}

void AdvertisementsSection::UnregisterDelegates() {
    if (UI::TUIToggleSwitch* toggle = _advertisementsToggle.get()) toggle->ValueChanged.RemoveTarget(this);
}

void AdvertisementsSection::OnValueChanged(bool isOn) { UserPreferences::SetAdvertisementsEnabled(isOn); }

void SuggestedAppsSection::DescribeFields(Engine::FieldTable<SuggestedAppsSection>& f) {
    f.Field("_toggleSwitch", &SuggestedAppsSection::_toggleSwitch);
}

// The switch shows the deactivation itself, so on means that suggested apps are turned off.
void SuggestedAppsSection::Awake() {
    if (UI::TUIToggleSwitch* toggle = _toggleSwitch.get())
        toggle->SetIsOnWithoutNotify(UserPreferences::DeactivateSuggestedApps());
}

bool SuggestedAppsSection::IsSectionEnabled() const {
    const SettingsConfiguration* live = LiveConfiguration();
    return SettingsSection::IsSectionEnabled() && live != nullptr && live->ShowSuggestedAppsToggle;
}

void SuggestedAppsSection::RegisterDelegates() {
    if (UI::TUIToggleSwitch* toggle = _toggleSwitch.get())
        toggle->ValueChanged.Add({this, &SuggestedAppsSection::OnValueChanged});
}

void SuggestedAppsSection::UnregisterDelegates() {
    if (UI::TUIToggleSwitch* toggle = _toggleSwitch.get()) toggle->ValueChanged.RemoveTarget(this);
}

void SuggestedAppsSection::OnValueChanged(bool isOn) {
    UI::TUIToggleSwitch* toggle = _toggleSwitch.get();
    if (toggle == nullptr) return;
    toggle->setInteractable(true);
    UserPreferences::SetDeactivateSuggestedApps(isOn);
    // The preference reads off while the option is hidden: the switch snaps back.
    toggle->SetIsOnWithoutNotify(UserPreferences::DeactivateSuggestedApps());
    // Counts each handled change, including one that the read-back above reversed.
    Telemetry::TamselSettingsEvents::SettingsSessionTelemetryTracking().Increment();
}

// ---- the rows that open onto a text -----------------------------------------

void TextRowSection::DescribeFields(Engine::FieldTable<TextRowSection>& f) {
    f.Field("_expandableSection", &TextRowSection::_expandableSection);
    f.Field("_contentDisplay", &TextRowSection::_contentDisplay);
}

void TextRowSection::SetTextParts(UI::TUIExpandableLayoutElement* expandable, UI::TUITextContent* display) {
    _expandableSection = expandable;
    _contentDisplay = display;
}

// Attached for the row's whole life rather than per enable, hence the matching removal in
// OnDestroy instead of UnregisterDelegates.
void TextRowSection::Awake() {
    if (UI::TUIExpandableLayoutElement* element = _expandableSection.get())
        element->OpenStarted.Add({this, &TextRowSection::OnExpandableOpenStarted});
}

void TextRowSection::OnDestroy() {
    if (UI::TUIExpandableLayoutElement* element = _expandableSection.get()) element->OpenStarted.RemoveTarget(this);
    SettingsSection::OnDestroy();
}

void TextRowSection::Initialize(SettingsConfiguration* configuration) {
    if (configuration == nullptr) return;
    // The text is built now but reaches the display only when the row starts to open, so a row
    // that stays closed never has to lay it out.
    _text = BuildText(*configuration);
    _isTextPending = true;
}

// Unlike Initialize, this writes to the display at once, open or closed, and clears the pending
// flag so the next opening does not set the same text again. With no configuration the last text
// is reused.
void TextRowSection::Refresh() {
    if (const SettingsConfiguration* configuration = ConfigurationRef()) _text = BuildText(*configuration);
    _isTextPending = false;
    if (UI::TUITextContent* display = _contentDisplay.get()) display->SetContent(_text);
}

void TextRowSection::OnExpandableOpenStarted() {
    UI::TUITextContent* display = _contentDisplay.get();
    // The flag stays raised while there is no display, so a later opening can still deliver the
    // text.
    if (!_isTextPending || display == nullptr) return;
    _isTextPending = false;
    display->SetContent(_text);
}

std::string CreditsSection::BuildText(const SettingsConfiguration& configuration) const {
    return configuration.Credits();
}

// Builds one block per pair, in the map's key order: each line of the question in bold, then the
// answer, then a blank line. A question with the lines A and B and the answer C gives bold A, bold
// B, C and an empty line; the final trim takes the trailing newlines away.
std::string HowToPlaySection::Compose(const std::map<std::string, std::string, std::less<>>& pairs,
                                      const Localization::ILocalizationService* localization) {
    // An absent service or an empty key yields an empty string, which makes the pair below drop
    // out; with no service at all, Compose returns an empty text.
    auto text = [localization](const std::string& key) {
        return localization != nullptr && !key.empty() ? localization->GetText(key, {}) : std::string();
    };
    std::string composed;
    for (const auto& [questionKey, answerKey] : pairs) {
        const std::string answer = text(answerKey);
        const std::string question = text(questionKey);
        if (!answer.empty() && !question.empty()) {
            std::size_t start = 0;
            // Equality matters: a question ending in a newline still yields its last, empty line,
            // and substr accepts a start equal to the size. For "AB" the first pass takes end = 2
            // and moves start to 3, which ends the loop.
            while (start <= question.size()) {
                const std::size_t end = std::min(question.find('\n', start), question.size());
                composed += "<b>" + question.substr(start, end - start) + "</b>\n";
                start = end + 1;
            }
            composed += answer + "\n";
        }
        composed += "\n";
    }
    // Skipped pairs still add a newline, so both ends are trimmed: two newlines, "ab" and one more
    // newline have first = 2 and last = 3, giving length 2. Newlines alone have no first and
    // return empty.
    const std::size_t first = composed.find_first_not_of('\n');
    if (first == std::string::npos) return {};
    return composed.substr(first, composed.find_last_not_of('\n') - first + 1);
}

std::string HowToPlaySection::BuildText(const SettingsConfiguration& configuration) const {
    return Compose(configuration.HowToPlay(), LocalizationService().get());
}

void HowToPlaySection::RegisterDelegates() {
    if (auto localization = LocalizationService())
        localization->LocaleUpdated.Add({this, &HowToPlaySection::OnLocaleUpdated});
    if (UI::TUITextContent* display = Display())
        display->LayoutCompleted.Add({this, &HowToPlaySection::OnLayoutCompleted});
}

void HowToPlaySection::UnregisterDelegates() {
    if (auto localization = LocalizationService()) localization->LocaleUpdated.RemoveTarget(this);
    if (UI::TUITextContent* display = Display()) display->LayoutCompleted.RemoveTarget(this);
}

void HowToPlaySection::Update() { ProcessConstraintUpdateRequests(); }

void HowToPlaySection::ProcessConstraintUpdateRequests() {
    if (!_isConstraintsUpdateRequested) return;
    // Lowered before the call, so a request made while the constraints update is kept for the next
    // Update. Several requests between two updates collapse into one.
    _isConstraintsUpdateRequested = false;
    if (UI::TUIExpandableLayoutElement* element = ExpandableElement()) element->UpdateConstraints();
}

// ---- the reset row ----------------------------------------------------------

void ResetSection::DescribeFields(Engine::FieldTable<ResetSection>& f) {
    f.Field("_resetButton", &ResetSection::_resetButton);
}

bool ResetSection::IsSectionEnabled() const {
    return SettingsSection::IsSectionEnabled() && SettingsConfiguration::ResetHandler() != nullptr;
}

void ResetSection::RegisterDelegates() {
    if (UI::TUIButton* button = _resetButton.get()) button->Released.Add({this, &ResetSection::OnResetReleased});
}

void ResetSection::UnregisterDelegates() {
    if (UI::TUIButton* button = _resetButton.get()) button->Released.Remove({this, &ResetSection::OnResetReleased});
}

void ResetSection::OnResetReleased(UI::Interfaces::ITUIButton*) {
    // Checked again here, since the row's visibility reflects the handler at the time it was last
    // evaluated.
    if (const auto& handler = SettingsConfiguration::ResetHandler()) handler->ShowConfirmationPrompt();
}

// ---- the language list ------------------------------------------------------

namespace {

// Compares the parts of a locale instead of its ID, so entries with different IDs but equal
// language, region and script count as the same. LanguageSection::SetLocale compares IDs.
bool SameLocale(const Localization::Locale& a, const Localization::Locale& b) {
    return a.Language.Matches(b.Language) && a.Region.GetTag() == b.Region.GetTag() &&
           a.Script.GetTag() == b.Script.GetTag();
}

}  // namespace

void LanguageToggleButton::DescribeFields(Engine::FieldTable<LanguageToggleButton>&) {}

void LanguageToggleButton::SetLocale(const Localization::Locale& locale) {
    // Stored before the early return, so a button without a label or a font still selects the
    // right language.
    _locale = locale;
    auto localization = LocalizationService();
    UI::TUIText* label = Label();
    if (!localization || label == nullptr) return;
    // The font is requested for this button's locale, not the current one, because the list can
    // show names in several scripts at once. Where none is found the label keeps its font.
    if (auto font = localization->GetFont(locale, nullptr); font && font->Font) label->setFont(font->Font);
}

void LanguageSection::DescribeFields(Engine::FieldTable<LanguageSection>& f) {
    f.Field("_toggleGroup", &LanguageSection::_toggleGroup);
    f.Field("_togglePrefab", &LanguageSection::_togglePrefab);
}

void LanguageSection::SetToggleGroup(UI::TUIToggleGroup* group) { _toggleGroup = group; }

void LanguageSection::OnEnable() {
    // Rebuilding comes before the base class attaches the handlers, so a toggle joining the group
    // at this point cannot reach OnActiveToggleChanged and switch the locale.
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
        // The button leaves the group before being destroyed, so the group is not left with a
        // pointer to a dead toggle.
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
    // Loaded once and cloned per locale; a missing template leaves the list empty and logs the
    // name that failed.
    const Engine::GameObject* original = Engine::Content::LoadTemplate(_togglePrefab);
    if (original == nullptr) {
        Engine::Debug::LogError("LanguageSection: no language button template '" + _togglePrefab + "'.", this);
        return;
    }
    for (const Localization::Locale& locale : locales) {
        // Counts the locale itself too, so 1 means the language is unique. With en-US, en-GB and
        // fr-FR the counts are 2, 2 and 1, and GetEndonym gets true for the two English entries.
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
        // Joins the group only after its locale is set, so a change reported from now on carries
        // the right one.
        group->AddToggle(button);
        _buttons.push_back(button);
    }
}

// Turns on the first matching button silently; with notification, showing the current locale could
// come back as a choice and run SetLocale. No match leaves the buttons as they are.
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
    // Outside the check above, so the voice-over cache is cleared even when the locale stays the
    // same or no localization service exists.
    if (!Audio::Voiceovers::VoiceoverManager::IsInstanceNull())
        Audio::Voiceovers::VoiceoverManager::Instance()->ClearCached();
}

void LanguageSection::OnActiveToggleChanged(Engine::Toggle* toggle) {
    // The cast also filters out a null toggle, so a cleared selection or another kind of toggle
    // changes nothing.
    if (auto* button = dynamic_cast<LanguageToggleButton*>(toggle)) SetLocale(button->Locale());
}

}  // namespace Tamsel::Settings
