// The rows of the settings screen. Each section shows or hides its container
// by its section id and the settings configuration, and binds one control to
// a preference or an action: the music, sound-effect and voice-over
// switches share ToggleSwitchSection, which reads the stored value once when
// created and saves every later change while the section is enabled; the
// advertisement and suggested-apps switches show only where the
// configuration offers them; the credits and how-to-play rows fill their
// text at the first opening after it was prepared; the reset row shows only
// while a reset handler is installed.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldTable.h"
#include "framework/content/localization/Locale.h"
#include "framework/meta/settings/SettingsView.h"
#include "framework/meta/ui/controls/TUIExpandableSection.h"
#include "framework/meta/ui/toggles/TUIToggleButton.h"
#include "framework/meta/ui/toggles/TUIToggleSwitch.h"

namespace Tamsel::Localization {
class ILocalizationService;
}
namespace Tamsel::UI {
class TUIButton;
class TUIExpandableLayoutElement;
class TUITextContent;
class TUIToggleGroup;
class TUIToggleSwitch;
namespace Interfaces {
class ITUIButton;
}
}  // namespace Tamsel::UI

namespace Tamsel::Settings {

class SettingsSection : public UI::TUIExpandableSection, public ISettingsConfigurable {
public:
    std::string SectionId;

    void OnEnable() override;
    void OnDisable() override;

    void SetSettingsConfiguration(Configurations::SettingsConfiguration* configuration) override;
    /// Shows the container exactly when the section is enabled.
    void UpdateEnabledStatus();
    /// False without a configuration, else whether the configuration enables the id.
    virtual bool IsSectionEnabled() const;
    void SetSectionActive(bool active);
    /// For code that builds a row: the rectangle shown or hidden.
    void SetSectionContainer(Engine::RectTransform* container);

    static void DescribeFields(Engine::FieldTable<SettingsSection>& f);

protected:
    virtual void Initialize(Configurations::SettingsConfiguration* configuration) { (void)configuration; }
    virtual void RegisterDelegates() {}
    virtual void UnregisterDelegates() {}
    Configurations::SettingsConfiguration* ConfigurationRef() const { return _configuration; }

private:
    Engine::Ref<UI::TUIImage> _background;
    Engine::Ref<UI::TUIText> _label;
    Engine::Ref<Engine::RectTransform> _sectionContainer;
    Configurations::SettingsConfiguration* _configuration = nullptr;
};

class ToggleSwitchSection : public SettingsSection {
public:
    void Awake() override;
    UI::TUIToggleSwitch* Switch() const { return _toggleSwitch.get(); }
    /// For code that builds a row (before it is created).
    void SetSwitch(UI::TUIToggleSwitch* toggle);

    static void DescribeFields(Engine::FieldTable<ToggleSwitchSection>& f);

protected:
    virtual bool LoadState() const = 0;
    virtual void SaveState(bool isOn) = 0;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;

private:
    void OnValueChanged(bool isOn) { SaveState(isOn); }
    Engine::Ref<UI::TUIToggleSwitch> _toggleSwitch;
};

class MusicSection final : public ToggleSwitchSection {
protected:
    bool LoadState() const override;
    void SaveState(bool isOn) override;
};

class SoundEffectsSection final : public ToggleSwitchSection {
protected:
    bool LoadState() const override;
    void SaveState(bool isOn) override;
};

class VoiceoversSection final : public ToggleSwitchSection {
protected:
    bool LoadState() const override;
    void SaveState(bool isOn) override;
};

/// The advertisements switch, shown only while the configuration lets the
/// player turn advertisements off; it stores each change.
class AdvertisementsSection final : public SettingsSection {
public:
    static constexpr std::string_view ToggleSaveKey = "AdvertisementPromoKey";

    void Awake() override;
    bool IsSectionEnabled() const override;
    UI::TUIToggleSwitch* Switch() const { return _advertisementsToggle.get(); }
    void SetSwitch(UI::TUIToggleSwitch* toggle) { _advertisementsToggle = toggle; }

    static void DescribeFields(Engine::FieldTable<AdvertisementsSection>& f);

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;

private:
    void OnValueChanged(bool isOn);
    Engine::Ref<UI::TUIToggleSwitch> _advertisementsToggle;
};

/// The suggested-apps switch, shown only while the configuration offers it.
/// A change is stored, then the switch shows what the preference now reads
/// (off whenever the option is hidden), and the visit's tap count goes up.
class SuggestedAppsSection final : public SettingsSection {
public:
    static constexpr std::string_view SaveKey = "DeactivateSuggestedAppsToggle";

    void Awake() override;
    bool IsSectionEnabled() const override;
    UI::TUIToggleSwitch* Switch() const { return _toggleSwitch.get(); }
    void SetSwitch(UI::TUIToggleSwitch* toggle) { _toggleSwitch = toggle; }

    static void DescribeFields(Engine::FieldTable<SuggestedAppsSection>& f);

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;

private:
    void OnValueChanged(bool isOn);
    Engine::Ref<UI::TUIToggleSwitch> _toggleSwitch;
};

/// A row that opens onto a text: the text is prepared when the configuration
/// is set and handed to the display when the row next starts opening (only
/// once per preparation).
class TextRowSection : public SettingsSection {
public:
    void Awake() override;
    void OnDestroy() override;
    const std::string& PreparedText() const { return _text; }
    /// For code that builds a row (before it is created).
    void SetTextParts(UI::TUIExpandableLayoutElement* expandable, UI::TUITextContent* display);

    static void DescribeFields(Engine::FieldTable<TextRowSection>& f);

protected:
    void Initialize(Configurations::SettingsConfiguration* configuration) override;
    virtual std::string BuildText(const Configurations::SettingsConfiguration& configuration) const = 0;
    /// Prepares the text and shows it at once (a locale change while the row is open).
    void Refresh();
    UI::TUIExpandableLayoutElement* ExpandableElement() const { return _expandableSection.get(); }
    UI::TUITextContent* Display() const { return _contentDisplay.get(); }

private:
    void OnExpandableOpenStarted();

    Engine::Ref<UI::TUIExpandableLayoutElement> _expandableSection;
    Engine::Ref<UI::TUITextContent> _contentDisplay;
    std::string _text;
    bool _isTextPending = false;
};

/// The credits row: the credits document's text.
class CreditsSection final : public TextRowSection {
protected:
    std::string BuildText(const Configurations::SettingsConfiguration& configuration) const override;
};

/// The how-to-play row: the help document's questions in bold over their
/// answers; it follows locale changes and keeps its opened height fitting
/// its text.
class HowToPlaySection final : public TextRowSection {
public:
    /// The text of question-to-answer pairs of localization keys, in map
    /// order: each question line in bold, then the answer, then a blank line
    /// (only the blank line when either text is missing); line feeds trimmed
    /// at both ends.
    static std::string Compose(const std::map<std::string, std::string, std::less<>>& pairs,
                               const Localization::ILocalizationService* localization);

    void Update() override;
    /// Recomputes the element's constraints when a layout asked for it.
    void ProcessConstraintUpdateRequests();

protected:
    std::string BuildText(const Configurations::SettingsConfiguration& configuration) const override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;

private:
    void OnLayoutCompleted() { _isConstraintsUpdateRequested = true; }
    void OnLocaleUpdated(Localization::Locale) { Refresh(); }
    bool _isConstraintsUpdateRequested = false;
};

/// The reset row, shown only while a reset handler is installed; its button
/// asks for the reset's confirmation.
class ResetSection final : public SettingsSection {
public:
    bool IsSectionEnabled() const override;
    void SetButton(UI::TUIButton* button) { _resetButton = button; }
    static void DescribeFields(Engine::FieldTable<ResetSection>& f);

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;

private:
    void OnResetReleased(UI::Interfaces::ITUIButton*);
    Engine::Ref<UI::TUIButton> _resetButton;
};

/// A language of the language list: a toggle button that holds its locale.
class LanguageToggleButton : public UI::TUIToggleButton {
public:
    const Localization::Locale& Locale() const { return _locale; }
    /// Stores the locale and gives the text the localization's font for it.
    void SetLocale(const Localization::Locale& locale);
    static void DescribeFields(Engine::FieldTable<LanguageToggleButton>& f);

private:
    Localization::Locale _locale;
};

/// The language list: one button per supported locale, the current one on;
/// a tap makes its locale current and preferred and lets the voice-overs load again.
class LanguageSection : public SettingsSection {
public:
    static constexpr std::string_view TogglePrefabPath = "Templates/UI/Settings/LanguageToggle";

    void OnEnable() override;
    /// Rebuilds the buttons: cleared, one per supported locale, the current one on.
    void Rebuild();
    /// Makes the locale current and preferred (nothing when it already is) and clears the voice-over cache.
    static void SetLocale(const Localization::Locale& locale);
    const std::vector<LanguageToggleButton*>& Buttons() const { return _buttons; }
    /// For code that builds a row (before it is enabled).
    void SetToggleGroup(UI::TUIToggleGroup* group);

    static void DescribeFields(Engine::FieldTable<LanguageSection>& f);

protected:
    void Initialize(Configurations::SettingsConfiguration* configuration) override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;

private:
    void Clear();
    void CreateButtons();
    void SelectLocale(const Localization::Locale& locale);
    void OnActiveToggleChanged(Engine::Toggle* toggle);
    void OnLocaleUpdated(Localization::Locale locale) { SelectLocale(locale); }

    Engine::Ref<UI::TUIToggleGroup> _toggleGroup;
    std::string _togglePrefab{TogglePrefabPath};
    std::vector<LanguageToggleButton*> _buttons;
};

}  // namespace Tamsel::Settings
