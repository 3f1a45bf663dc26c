// The settings screen: a styled view whose rows are settings sections. It
// hands the settings configuration to every ISettingsConfigurable below it,
// places the configuration's custom rows, keeps only the interface camera on
// while it shows, re-evaluates its sections at load, at every focus gain and
// on configuration updates, and reports its visits.
//
// Its companions: the header (title by orientation, home action), the
// version text, the notch dodger, and the two entry points that put a
// parental gate in front of "GO_TO_SETTINGS" when the configuration asks.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/meta/agegates/AgeGateChallengeType.h"
#include "framework/meta/ui/views/TUIView.h"

namespace Engine {
class RectTransform;
}

namespace Tamsel::UI {
class TUIImage;
class TUIText;
class FlowButtonEffect;
}  // namespace Tamsel::UI

namespace Tamsel::Settings::Configurations {
class SettingsConfiguration;
}
namespace Tamsel::Configurations {
class DynamicConfiguration;
}

namespace Tamsel::Settings {

class SettingsSection;

/// A component that takes the settings configuration.
class ISettingsConfigurable {
public:
    virtual ~ISettingsConfigurable() = default;
    virtual void SetSettingsConfiguration(Configurations::SettingsConfiguration* configuration) = 0;
};

class SettingsView : public UI::TUIView {
public:
    static constexpr std::string_view LogTag = "Settings";
    static constexpr std::string_view ActionKey = "GO_TO_SETTINGS";
    /// The cameras left on while the screen shows.
    static const std::vector<std::string>& IgnoredCameras();

    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    void OnViewOpened() override;
    void OnFocusGain() override;
    void OnViewClosed() override;
    void OnDestroy() override;
    /// While the screen shows, the world-space buttons of the screen under it take no touches.
    void Update() override;

    void OnConfigurationUpdated(Configurations::SettingsConfiguration* configuration);
    void SetConfiguration(Configurations::SettingsConfiguration* configuration);
    void UpdateEnabledSections();

    /// The sibling index a custom row lands at: the number its name holds at
    /// positions 3 and 4 when that is a valid index among `childCount`
    /// children, else second to last (a name without digits) or last (digits
    /// that overflow or pass the row count).
    static int CustomRowIndex(std::string_view name, int childCount);
    /// Instantiates the configuration's custom rows under the content.
    void ApplyCustomButtons(const Configurations::SettingsConfiguration& configuration);

    const std::vector<SettingsSection*>& Sections() const { return _sections; }

    static void DescribeFields(Engine::FieldTable<SettingsView>& f);

private:
    void Subscribe(bool on);

    Configurations::SettingsConfiguration* _configuration = nullptr;
    Engine::Ref<Engine::RectTransform> _content;
    std::vector<SettingsSection*> _sections;
    void ReleaseWorldTouches();

    bool _subscribed = false;
    bool _blockingWorldTouches = false;
    bool _worldTouchesTurnedOff = false;
};

/// The screen's title bar: the title's key follows the orientation, the home
/// button's flow action follows the configuration.
class SettingsHeader : public Engine::Behaviour, public ISettingsConfigurable {
public:
    struct DefaultKeys {
        static constexpr std::string_view Landscape = "SETTINGS_TITLE_LABEL";
        static constexpr std::string_view Portrait = "SETTINGS_TITLE_LABEL_PORTRAIT";
    };

    void Awake() override;
    void SetSettingsConfiguration(Configurations::SettingsConfiguration* configuration) override;
    /// Whether the main display is in portrait (false without a hardware service or display).
    static bool IsPortrait();

    static void DescribeFields(Engine::FieldTable<SettingsHeader>& f);

private:
    Engine::Ref<UI::TUIImage> _background;
    Engine::Ref<UI::TUIText> _titleText;
    std::string _landscapeLocalizationKey{DefaultKeys::Landscape};
    std::string _portraitLocalizationKey{DefaultKeys::Portrait};
    Engine::Ref<UI::FlowButtonEffect> _homeButtonFlowEffect;
};

/// "<Version> <Revision>" of the application service, or "dev".
class SettingsVersionText : public Engine::Behaviour {
public:
    static constexpr std::string_view Development = "dev";
    void Awake() override;
    /// The text for a version and revision ("dev" when either is blank).
    static std::string Compose(const std::string& version, const std::string& revision);
    static void DescribeFields(Engine::FieldTable<SettingsVersionText>& f);

private:
    Engine::Ref<UI::TUIText> _text;
};

/// Removes itself: the header and sections keep their scene layout.
class SettingsNotchDodger : public Engine::Behaviour {
public:
    void Awake() override;
    static void DescribeFields(Engine::FieldTable<SettingsNotchDodger>& f);

private:
    Engine::Ref<Engine::Component> _layoutGroup;
};

/// Shows the rating board's tag exactly while the configuration's ShowESRB holds, following every update.
class ESRBTag : public Engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void UpdateTag();
    /// For code that builds a tag (before it is created).
    void SetTag(Engine::RectTransform* tag);
    static void DescribeFields(Engine::FieldTable<ESRBTag>& f);

private:
    void OnUpdated(Tamsel::Configurations::DynamicConfiguration*) { UpdateTag(); }
    Engine::Ref<Engine::RectTransform> _tag;
    std::weak_ptr<Configurations::SettingsConfiguration> _configuration;
};

/// "This is an internal device" on a device the authentication service
/// recognises; elsewhere the text is empty and its object hidden.
class InternalDeviceText : public Engine::Behaviour {
public:
    static constexpr std::string_view Notice = "This is an internal device";
    void Awake() override;
    static void DescribeFields(Engine::FieldTable<InternalDeviceText>& f);

private:
    Engine::Ref<UI::TUIText> _text;
};

/// Opens a flow action behind the parental gate when the settings
/// configuration asks for one: a passed gate opens it, a failed or cancelled
/// one leaves the current screen.
void OpenBehindSettingsGate(std::string_view action, AgeGates::AgeGateChallengeType challengeType,
                            bool showLeavingAgeGate, bool addTelemetry);

/// The world-space settings button (the main menu's gear).
class InfoMenuButton : public UI::UIButton {
public:
    void OnButtonFire() override;
    static void DescribeFields(Engine::FieldTable<InfoMenuButton>& f);

private:
    AgeGates::AgeGateChallengeType _ageGateChallengeType = AgeGates::AgeGateChallengeType::Default;
    bool _showLeavingAgeGate = true;
};

}  // namespace Tamsel::Settings
