// The drawer's tray on screen: the tray panel with the icons and the two edge
// panels that carry the tray buttons, all sliding 160 units off screen at the
// top or the bottom edge; the close buttons, the advertisement label on its
// plate, and the tray's scale to the screen's proportions. The controller
// drives it (Show, Hide, SetVisible, SetToAnchor) and hears its buttons and
// its visibility through the events.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/crosspromo/drawer/CrossPromoConfiguration.h"

namespace Engine {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace Engine

namespace Tamsel::Configurations {
class DynamicConfiguration;
}
namespace Tamsel::Timing {
class ITimer;
}
namespace Tamsel::UI {
class UIButton;
class UIPanel;
namespace Components {
class RepositionToResizeCam;
namespace Text {
class LocalizedText;
}
}  // namespace Components
}  // namespace Tamsel::UI

namespace Tamsel::CrossPromo {

// A new instance reports itself visible, with the tray closed, at the bottom edge and with an
// inverse scale of 1. Those are the answers the getters give until a call changes them, so visible
// and open are separate states and one must not be read for the other.
class CrossPromoUI : public Engine::Behaviour {
public:
    using eScreenPosition = CrossPromo::eScreenPosition;
    // A plain positive distance with no direction in it: which way leads off screen depends on the
    // edge the tray sits at.
    static constexpr float HiddenPositionDifference = 160.0f;
    static constexpr std::string_view TrayInSfx = "Audio/SFX/TMS_CP_TrayIN";
    static constexpr std::string_view TrayOutSfx = "Audio/SFX/TMS_CP_TrayOUT";

    Tamsel::Event<> TrayOpened;
    Tamsel::Event<> TrayClosed;
    // Which of the two events fires tells the new state; the bool does not. A listener that
    // follows visibility has to subscribe to both.
    Tamsel::Event<bool> Visible;    // instant
    Tamsel::Event<bool> Invisible;  // instant
    Tamsel::Event<float> TrayScaleChange;
    Tamsel::Event<> TrayButtonFired;
    Tamsel::Event<> HideButtonFired;

    ~CrossPromoUI() override;

    void Init(std::shared_ptr<CrossPromoConfiguration> config);
    void Show();
    // Three bools in a row: the compiler accepts them in any order, so check the order at every
    // call when changing this signature.
    void Hide(bool hideImmediately, bool hideTrayButton, bool trayHasContent);
    void SetVisible(bool visible, bool instant);
    void SetToAnchor(eScreenPosition position);
    // Both shortcuts go straight to PlaceAtAnchor, so a step added to SetToAnchor alone does not
    // run for them.
    void SetToBottomAnchor() { PlaceAtAnchor(eScreenPosition::BOTTOM); }
    void SetToTopAnchor() { PlaceAtAnchor(eScreenPosition::TOP); }
    void SetCloseButtonVisible(bool visible);
    void UpdateTrayButton();
    void UpdateAdvertisementText(const CrossPromoConfiguration* config);
    // The static helpers below work without an instance. TrayScaleFor takes its configuration by
    // reference, so a null pointer passed here has to be dealt with before that call.
    void UpdateTrayScale(const CrossPromoConfiguration* config);
    /// The screen size the tray scales by (the GUI camera's pixels, else the screen's).
    static Engine::Vector2 TrayScreenSize();
    /// The tray's scale for a screen of that size.
    static float TrayScaleFor(const CrossPromoConfiguration& config, Engine::Vector2 screenSize);

    bool IsVisible() const { return m_IsVisible; }
    bool IsTrayOpen() const { return m_IsTrayOpen; }
    eScreenPosition CurrentPosition() const { return _currentPosition; }
    float InverseTrayScaler() const { return _inverseTrayScaler; }

    void Start() override;
    void OnDestroy() override;
    static void DescribeFields(Engine::FieldTable<CrossPromoUI>& f);

    Engine::Ref<Engine::MeshRenderer> m_Background;
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_DarkenedBackgrounds;
    Engine::Ref<Engine::MeshRenderer> m_AdvertisementTextBackground;
    Engine::Ref<UI::Components::Text::LocalizedText> m_AdvertisementText;
    Engine::Ref<Engine::Transform> m_Root;
    Engine::Ref<Engine::GameObject> m_TouchBlocker;
    Engine::Ref<UI::UIPanel> m_Panel;
    Engine::Ref<UI::UIPanel> m_TopPanel;
    Engine::Ref<UI::UIPanel> m_BottomPanel;
    Engine::Ref<Engine::Transform> m_ScrollLimitParent;
    Engine::Ref<UI::Components::RepositionToResizeCam> m_TrayButtonParent;
    Engine::Ref<UI::Components::RepositionToResizeCam> m_AdvertisementTextResize;
    Engine::Ref<UI::Components::RepositionToResizeCam> m_HideButtonResize;
    // The two label positions differ in x alone: without the button the label stands 88.5 units
    // further left (-735 against -823.5), on the same height and depth.
    Engine::Vector3 m_AdTextWithButtonPosition{-735.0f, 65.95f, -2.0f};
    Engine::Vector3 m_AdTextNoButtonPosition{-823.5f, 65.95f, -2.0f};
    Engine::Ref<Engine::Transform> m_TopScreenAnchor;
    Engine::Ref<Engine::Transform> m_BottomScreenAnchor;
    Engine::Ref<Engine::Transform> m_HideButtonAnchor;
    Engine::Ref<Engine::Transform> m_HideOffscreenAnchor;
    // Parents and buttons are separate references in matching sets, one show and one hide per
    // edge. Each parent here has its button among the four below.
    Engine::Ref<Engine::GameObject> m_TopShowTrayButtonParent;
    Engine::Ref<Engine::GameObject> m_TopHideTrayButtonParent;
    Engine::Ref<Engine::GameObject> m_BottomShowTrayButtonParent;
    Engine::Ref<Engine::GameObject> m_BottomHideTrayButtonParent;
    Engine::Ref<UI::UIButton> m_TopShowTrayButton;
    Engine::Ref<UI::UIButton> m_TopHideTrayButton;
    Engine::Ref<UI::UIButton> m_BottomShowTrayButton;
    Engine::Ref<UI::UIButton> m_BottomHideTrayButton;
    Engine::Ref<UI::UIButton> m_HideButtonBottom;
    Engine::Ref<UI::UIButton> m_HideButtonTop;

private:
    void PlaceAtAnchor(eScreenPosition position);
    void OnConfigurationUpdated(Configurations::DynamicConfiguration* configuration);
    // The press is only passed on, and no tray state changes here. The event carries no argument,
    // so a listener cannot tell from it which button was pressed.
    void OnTrayButton() { TrayButtonFired.Invoke(); }
    void OnHideButton() { HideButtonFired.Invoke(); }
    void OnPanelAnimationComplete(bool isHidden);
    void OnOpenTimeCompleted(Timing::ITimer& timer);
    void SetUpBackgroundColours();
    void BindButtons(bool bind);

    eScreenPosition _currentPosition = eScreenPosition::BOTTOM;
    // These start as unit scales, not as measured sizes. A base kept apart from the live scale
    // lets a rescale be repeated without compounding: 0.8 applied twice to the live value would
    // give 0.64.
    Engine::Vector3 _initialTopPanelScale{1.0f, 1.0f, 1.0f};
    Engine::Vector3 _initialBottomPanelScale{1.0f, 1.0f, 1.0f};
    Engine::Vector3 _initialScrollLimitsScale{1.0f, 1.0f, 1.0f};
    bool _initialSizesSet = false;
    // Starts at 1, the factor that leaves a size unchanged and is its own inverse.
    float _inverseTrayScaler = 1.0f;
    CrossPromoConfiguration::eAdTextPosition _adTextLastPosition = CrossPromoConfiguration::eAdTextPosition::LEFT;
    std::shared_ptr<Timing::ITimer> _timeSpentInView;
    float _totalTimeSpent = 0.0f;
    // Shared ownership: the configuration stays alive at least as long as this pointer holds it.
    std::shared_ptr<CrossPromoConfiguration> _config;
    bool m_IsVisible = true;
    bool m_IsTrayOpen = false;
};

}  // namespace Tamsel::CrossPromo
