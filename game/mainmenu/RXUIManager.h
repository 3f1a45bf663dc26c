// The main menu's buttons: each leads to its screen by a flow action (none
// while the cross-promotion hub is open), shows and hides with its sliding
// panel, pulses as a hint and bounces in. The hub button's status moves the
// settings and news buttons out of its way; the news button exists only
// while the content release is enabled and shows the announced content.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "framework/crosspromo/hub/TamselNetworkHubButtonManager.h"

namespace Engine {
class GameObject;
class Renderer;
}  // namespace Engine
namespace Tamsel::Sprites {
class TamselSprite;
}
namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing::MainMenu {

#define RACING_MAIN_MENU_UI_BUTTON_TYPE_LIST(X) \
    X(NONE, 0)                                  \
    X(PUZZLE_MODE, 1) X(STADIUM, 2) X(GARAGE, 3) X(SETTINGS, 4) X(COMMUNITY, 6) X(CONTENT_POPUP, 7) X(CUSTOMIZATION, 8)
ENGINE_ENUM(eMainMenuUIButtonType, int, RACING_MAIN_MENU_UI_BUTTON_TYPE_LIST)

}  // namespace Tamsel::Racing::MainMenu

namespace Tamsel::Racing {

class ChallengeManager;
class ContentReleaseConfiguration;
class ContentReleaseData;
class EliteUIPanel;
class HintUIButtonEffect;

class RXUIManager : public Engine::Behaviour {
public:
    using eMainMenuUIButtonType = MainMenu::eMainMenuUIButtonType;

    static constexpr Engine::Vector3 s_settingsPositionWithoutHubButton{50.0f, 47.0f, -5.0f};
    static constexpr Engine::Vector3 s_whatsNewPositionWithHubButton{150.0f, 57.0f, 0.0f};
    static constexpr std::string_view HUB_BUTTON_LOCATION = "MainMenu";
    static constexpr std::string_view LAST_CHALLENGE_TYPE = "LAST_CHALLENGE_TYPE";
    static constexpr float SCALE_UP_DURATION = 1.0f;

    /// One menu button and what shows with it.
    struct UIButtonData {
        std::string m_Name;  // the button object's name
        eMainMenuUIButtonType m_ButtonType = eMainMenuUIButtonType::NONE;
        Engine::Ref<UI::UIButton> m_UIButton;
        Engine::Ref<HintUIButtonEffect> m_HintButtonEffect;
        Engine::Ref<EliteUIPanel> m_UIPanel;
        std::vector<Engine::Ref<Engine::GameObject>> m_AdditionalVisuals;

        /// The button's object and its additional visuals on or off.
        void SetButtonEnabled(bool enabled) const;
        static void DescribeFields(Engine::FieldTable<UIButtonData>& f);
    };

    /// What the news button announces (the content-release view's values).
    struct NewsContent {
        std::string ContentShown;  // "None" without a configuration
        bool ShowNewTag = false;
        /// The content-release configuration's values.
        static NewsContent FromConfiguration();
    };

    // Set in the scene.
    std::vector<UIButtonData> m_ButtonDatas;  // at most one entry per type
    Engine::Ref<Engine::GameObject> m_StadiumTwoButtonSprite;
    Engine::Ref<Engine::GameObject> m_StadiumOneButtonSprite;
    Engine::Ref<ChallengeManager> m_ChallengeManager;
    Engine::Ref<EliteUIPanel> m_PopupButton;  // the news button's panel
    std::shared_ptr<ContentReleaseData> m_ContentReleaseData;
    Engine::Ref<Sprites::TamselSprite> m_PopupButtonSprite;
    Engine::Ref<Engine::Renderer> _newTagRenderer;
    Engine::Ref<Engine::GameObject> _newTagText;

    void Initialize(const NewsContent& news);
    void CleanUp();

    const UIButtonData* GetUIButtonData(eMainMenuUIButtonType type) const;
    UI::UIButton* GetUIButton(eMainMenuUIButtonType type) const;
    HintUIButtonEffect* GetHintUIButtonEffect(eMainMenuUIButtonType type) const;
    void SetButtonEnabled(eMainMenuUIButtonType type, bool enabled) const;

    /// Only the buttons among `exceptions` stay on (no panel moves); the hub button goes.
    void HideUIButtons(const std::vector<eMainMenuUIButtonType>& exceptions);
    void ShowMainMenuButtons(bool snap);
    void HideMainMenuButtons(bool snap);
    void ShowHubButton();
    void HideHubButton();
    void ScaleUpBounceMainMenuButtons();
    void SetStadiumButtonLayout(bool isTwoButton);
    void SetupSettingsButtonPosition();
    void SetupWhatsnewButtonPosition(bool hubShowing);

    void OnChallengeFired();
    void OnStadiumFired();
    void OnGarageFired();
    void OnSettingFired();
    void OnCommunityTrackFired();
    void OnCustomizationFired();
    void OnHubButtonStatusChanged(CrossPromo::TamselNetworkHubButtonStatus status);
    void OnHubButtonOpened();
    void OnHubButtonClosed();

    void SetMiniNewsPopup(const NewsContent& news);
    /// Loads the content-release configuration and applies it.
    void CheckToHideContentReleaseButton();
    /// Without content release the news button is disabled and its entry removed.
    void CheckToHideContentReleaseButton(const ContentReleaseConfiguration& configuration);

    eMainMenuUIButtonType LastMainMenuButtonTapped() const { return m_LastMainMenuButtonTapped; }
    bool IsHubButtonOpened() const { return m_IsHubButtonOpened; }
    ChallengeManager* GetChallengeManager() const { return m_ChallengeManager.get(); }
    /// The challenge zone's call-to-action flag of this run, as it was when the buttons initialized.
    bool CTAHintUsed() const { return m_CTAHintUsed; }

    static void DescribeFields(Engine::FieldTable<RXUIManager>& f);

protected:
    void OnDestroy() override { CleanUp(); }

private:
    struct ButtonHandler {
        eMainMenuUIButtonType type;
        void (RXUIManager::*handler)();
    };
    static const std::vector<ButtonHandler>& BUTTON_HANDLERS();

    /// Records the button and leaves the menu by the action; `touches` says
    /// how the touch handling is left.
    enum class eTouchExit { Off, StaysOn, CancelOnly };
    void LeaveBy(eMainMenuUIButtonType type, std::string_view action, eTouchExit touches);

    std::vector<Engine::Tweening::Tween> m_ScaleUpTweeners;
    eMainMenuUIButtonType m_LastMainMenuButtonTapped = eMainMenuUIButtonType::NONE;
    bool m_IsHubButtonOpened = false;
    bool m_HubSubscribed = false;
    bool m_CTAHintUsed = false;                 // the zone's call-to-action flag, copied at initialization
    Engine::Vector3 _defaultNewButtonPosition;  // the news panel's local position at initialization
};

}  // namespace Tamsel::Racing
