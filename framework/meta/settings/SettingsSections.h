// The rows of the settings screen. Each section shows or hides its container
// by its section id and the settings configuration, and binds one control to
// a preference: the music, sound-effect and voice-over switches share
// ToggleSwitchSection, which reads the stored value once when created and
// saves every later change while the section is enabled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldTable.h"
#include "framework/content/localization/Locale.h"
#include "framework/meta/settings/SettingsView.h"
#include "framework/meta/ui/controls/TUIExpandableSection.h"
#include "framework/meta/ui/toggles/TUIToggleButton.h"

namespace Tamsel::UI {
class TUIToggleGroup;
class TUIToggleSwitch;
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
