// The main menu's ad and news-popup state: it asks for the house ad of the
// place the player comes from and ends when the ad ends, when the news popup
// closes, or after 1.5 s of menu focus without either (a view opened over
// the menu starts that time again). The news popup's flows lead on to the
// challenge zone or to the stadium with a theme to open.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/flow/FlowTypes.h"
#include "game/builder/ThemeTray.h"
#include "game/mainmenu/MainMenuState.h"
#include "game/marketing/MarketingUtilities.h"
#include "game/marketing_popups/ContentReleaseVideoPlayer.h"
#include "game/menus/ContentReleaseData.h"

namespace Tamsel::Racing {

class ContentReleaseConfiguration;

class MainMenuMarketingState : public MainMenuState {
public:
    static constexpr float MainMenuInFocusDurationToEndState = 1.5f;
    static constexpr std::string_view GO_TO_NEW_CONTENT_POPUP = "GO_TO_NEW_CONTENT_POPUP";
    static constexpr std::string_view ON_CLOSE_EVENT = ContentReleaseVideoPlayer::ON_CLOSE_EVENT;
    static constexpr std::string_view CONTENT_RELEASE_CONTENT_SHOWN =
        ContentReleaseVideoPlayer::CONTENT_RELEASE_CONTENT_SHOWN;
    static constexpr std::string_view AUTO_SHOWN = ContentReleaseVideoPlayer::AUTO_SHOWN;
    static constexpr std::string_view FROM_CONTENT_POPUP = "FROM_CONTENT_POPUP";
    static constexpr std::string_view THEME_TO_OPEN = "THEME_TO_OPEN";
    /// What the news popup calls when it closes: whether the player follows
    /// its content, to which flow, with which builder theme.
    using OnContentPopupClosedCallback = ContentReleaseVideoPlayer::OnCloseCallback;

    MainMenuMarketingState();
    ~MainMenuMarketingState() override;

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void EndState() override;
    void TriggerClosingState();
    void OnAdEnded();
    void OnContentFired() { ShowContentRelease(false); }
    void ShowContentRelease(bool autoShown);
    void OnContentPopupClosed(bool goingToExitFlow, ContentReleaseData::eFlowType flowType,
                              ThemeTray::eTrayTheme trayTheme);
    void CleanUp() override;

    /// The action and parameters the news popup's flow leads on with (no
    /// action for NONE, nor for a flow type it does not know).
    struct ContentFlow {
        std::string action;
        Flow::ParameterDictionary parameters;
    };
    static std::optional<ContentFlow> ContentPopupFlow(ContentReleaseData::eFlowType flowType,
                                                       ThemeTray::eTrayTheme trayTheme);
    /// Where the ad is asked for, by the view the player comes from.
    static MarketingUtilities::eAdLocation TriggerLocation(std::string_view lastActiveViewKey);
    float InFocusTime() const { return m_MainMenuViewInFocusTimeCounter; }
    bool ShowingContentUpsell() const { return m_ShowingContentUpsell; }

    static void DescribeFields(Engine::FieldTable<MainMenuMarketingState>& /*f*/) {}

private:
    void SubscribeToAd();
    void UnsubscribeFromAd();
    void ShowButtons();

    float m_MainMenuViewInFocusTimeCounter = 0.0f;
    OnContentPopupClosedCallback m_OnVideoDone;
    bool m_ShowingContentUpsell = false;
    bool m_SubscribedToAd = false;
    bool m_NoAdToWaitFor = false;  // no ad showed when the state started: it ends in its first update
    bool m_ContentFiredRegistered = false;
    std::shared_ptr<ContentReleaseConfiguration> m_ContentReleaseConfiguration;
};

}  // namespace Tamsel::Racing
