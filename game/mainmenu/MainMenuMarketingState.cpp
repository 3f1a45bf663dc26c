/*
 * Keeps the main menu waiting until an ad ends, no ad turns out to be coming, or the menu has held
 * the focus too long. StartState subscribes TriggerClosingState to the ad-ended event and notes
 * whether there is an ad to wait for; UpdateState acts on that note and runs the focus timer. The
 * content button leads to ShowContentRelease, which hands m_OnVideoDone to the popup, and the
 * popup's close returns through it to OnContentPopupClosed. Two flags record the ad and button
 * registrations, so that a removal runs only after a matching add.
 */
#include "game/mainmenu/MainMenuMarketingState.h"

#include <any>
#include <string>
#include <utility>

#include "engine/Debug.h"
#include "engine/Format.h"
#include "framework/content/configurations/DynamicConfiguration.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/framework/effects/Overlay.h"
#include "game/mainmenu/RXMainMenuContext.h"
#include "game/mainmenu/RXMainMenuView.h"
#include "game/mainmenu/RXUIManager.h"
#include "game/menus/ContentReleaseConfiguration.h"

namespace Tamsel::Racing {

using Button = MainMenu::eMainMenuUIButtonType;
using eFlowType = ContentReleaseData::eFlowType;
using eAdLocation = MarketingUtilities::eAdLocation;

namespace {
constexpr float kOverlayFadeDuration = 0.5f;
}  // namespace

MainMenuMarketingState::MainMenuMarketingState() : MainMenuState(eMainMenuStateID::MARKETING) {}
MainMenuMarketingState::~MainMenuMarketingState() = default;

// Keys are compared whole and case-sensitively. A key that matches none of the three names gets
// MainMenu.
eAdLocation MainMenuMarketingState::TriggerLocation(std::string_view lastActiveViewKey) {
    if (lastActiveViewKey == "NATIVE_MOVIE_PLAYER" || lastActiveViewKey == "VIDEO_PLAYER_VIEW")
        return eAdLocation::Launch;
    if (lastActiveViewKey == "SETTINGS") return eAdLocation::None;
    return eAdLocation::MainMenu;
}

void MainMenuMarketingState::Initialize(MachineContext* context) {
    MainMenuState::Initialize(context);
    m_ContentReleaseConfiguration = Configurations::DynamicConfiguration::Create<ContentReleaseConfiguration>();
    m_ContentReleaseConfiguration->Load();
    // Set before the early return below, so ShowContentRelease has a callback to pass on even when
    // the button is not hooked up. It captures this, and the popup receives a copy that CleanUp
    // cannot clear, so the state must outlive that copy.
    m_OnVideoDone = [this](bool goingToExitFlow, eFlowType flowType, ThemeTray::eTrayTheme theme) {
        OnContentPopupClosed(goingToExitFlow, flowType, theme);
    };
    if (!m_ContentReleaseConfiguration->EnableContentRelease) return;
    RXMainMenuContext* menu = CurrentContext();
    RXUIManager* ui = menu != nullptr ? menu->GetRXUIManager() : nullptr;
    if (UI::UIButton* button = ui != nullptr ? ui->GetUIButton(Button::CONTENT_POPUP) : nullptr) {
        button->ButtonFiredResponse.Add(Tamsel::Delegate<void()>(this, &MainMenuMarketingState::OnContentFired));
        // Set only once the delegate is really added; CleanUp relies on it to decide whether there
        // is something to remove.
        m_ContentFiredRegistered = true;
    }
}

void MainMenuMarketingState::SubscribeToAd() {
    MarketingUtilities::OnAdEnded().Add(Tamsel::Delegate<void()>(this, &MainMenuMarketingState::TriggerClosingState));
    m_SubscribedToAd = true;
}

void MainMenuMarketingState::UnsubscribeFromAd() {
    if (!m_SubscribedToAd) return;
    // Cleared before the removal, so a second call on the same closing path returns at the check
    // above. The delegate is built anew from the same object and method as in SubscribeToAd; the
    // two pairs must stay identical for the removal to find it.
    m_SubscribedToAd = false;
    MarketingUtilities::OnAdEnded().Remove(
        Tamsel::Delegate<void()>(this, &MainMenuMarketingState::TriggerClosingState));
}

void MainMenuMarketingState::StartState() {
    MainMenuState::StartState();
    m_MainMenuViewInFocusTimeCounter = 0.0f;
    // Subscribed before an ad is asked for, so that an end reported early is not missed.
    SubscribeToAd();
    const Flow::FlowManager* flow = Flow::FlowManager::Instance();
    // An ad already being brought up or on screen is waited for (its end, or
    // the time-out); otherwise the trigger location's ad is asked for. With
    // no ad to wait for the menu goes on in the state's first update (the
    // time-out is for an ad that never ends).
    if (Tamsel::Advertisement::AdvertisementHelper::IsAttemptingToShowAd() ||
        Tamsel::Advertisement::AdvertisementHelper::IsAdBeingDisplayed()) {
        m_NoAdToWaitFor = false;
        return;
    }
    m_NoAdToWaitFor = !MarketingUtilities::IsTriggeringAd(
        TriggerLocation(flow != nullptr ? flow->LastActiveViewKey() : std::string()));
}

void MainMenuMarketingState::UpdateState(float deltaTime) {
    MainMenuState::UpdateState(deltaTime);
    // The exchange reads and clears the flag in one step, so this closing runs once per start.
    if (std::exchange(m_NoAdToWaitFor, false)) {
        TriggerClosingState();
        return;
    }
    const Flow::FlowManager* flow = Flow::FlowManager::Instance();
    RXMainMenuContext* menu = CurrentContext();
    const Flow::View* menuView = menu != nullptr ? menu->MainMenuView() : nullptr;
    // Without a flow manager or a menu view the counter is also held at zero, so the time-out
    // cannot fire then.
    if (flow == nullptr || menuView == nullptr || flow->CurrentView() != menuView) {
        m_MainMenuViewInFocusTimeCounter = 0.0f;
        return;
    }
    m_MainMenuViewInFocusTimeCounter += deltaTime;
    // Reaching the limit exactly is not enough: with updates of 0.5 s the counter goes 0.5, 1.0,
    // 1.5 and the state ends at 2.0.
    if (m_MainMenuViewInFocusTimeCounter <= MainMenuInFocusDurationToEndState) return;
    Engine::Debug::LogError(
        Tamsel::Format("[MainMenu Ads] MainMenuMarketingState timed out while the MainMenuView was "
                       "in focus for more than {0} seconds! Ending state!",
                       MainMenuInFocusDurationToEndState));
    EndState();
}

void MainMenuMarketingState::ShowButtons() {
    RXMainMenuContext* menu = CurrentContext();
    if (RXUIManager* ui = menu != nullptr ? menu->GetRXUIManager() : nullptr) ui->ShowMainMenuButtons(false);
}

// Handles the ad's end, the update with no ad to wait for, and a popup closed without following
// its content. Touches and buttons are restored even when the state is no longer active; only
// EndState depends on that.
void MainMenuMarketingState::TriggerClosingState() {
    UnsubscribeFromAd();
    SetTouchHandling(true);
    ShowButtons();
    if (IsStateActive()) EndState();
}

void MainMenuMarketingState::EndState() {
    RXMainMenuContext* menu = CurrentContext();
    if (Overlay* overlay = menu != nullptr ? menu->GetOverlay() : nullptr) overlay->HideOverlay(kOverlayFadeDuration);
    // The time-out calls EndState directly with the subscription still in place. After
    // TriggerClosingState this does nothing, as the flag is already clear.
    UnsubscribeFromAd();
    MainMenuState::EndState();
    m_MainMenuViewInFocusTimeCounter = 0.0f;
}

void MainMenuMarketingState::OnAdEnded() {
    UnsubscribeFromAd();
    if (IsStateActive()) EndState();
}

void MainMenuMarketingState::ShowContentRelease(bool autoShown) {
    m_ShowingContentUpsell = true;
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->CancelAllTouches();
    RXMainMenuContext* menu = CurrentContext();
    if (RXUIManager* ui = menu != nullptr ? menu->GetRXUIManager() : nullptr) ui->HideUIButtons({});
    Flow::ParameterDictionary parameters;
    // The values travel as std::any, so a reader has to cast to the exact stored type: here the
    // callback type OnContentPopupClosedCallback, below std::string and bool.
    parameters.emplace(std::string(ON_CLOSE_EVENT), std::any(m_OnVideoDone));
    parameters.emplace(
        std::string(CONTENT_RELEASE_CONTENT_SHOWN),
        std::any(m_ContentReleaseConfiguration ? m_ContentReleaseConfiguration->ContentShown : std::string()));
    parameters.emplace(std::string(AUTO_SHOWN), std::any(autoShown));
    if (Flow::FlowManager* flow = Flow::FlowManager::Instance())
        flow->TriggerAction(GO_TO_NEW_CONTENT_POPUP, parameters);
}

void MainMenuMarketingState::OnContentPopupClosed(bool goingToExitFlow, eFlowType flowType,
                                                  ThemeTray::eTrayTheme trayTheme) {
    m_ShowingContentUpsell = false;
    if (!goingToExitFlow) {
        TriggerClosingState();
        return;
    }
    SetTouchHandling(true);
    // The player follows the content but no flow is named: touches are back on, and the state is
    // left running.
    if (flowType == eFlowType::NONE) return;
    if (const std::optional<ContentFlow> next = ContentPopupFlow(flowType, trayTheme)) {
        if (Flow::FlowManager* flow = Flow::FlowManager::Instance())
            flow->TriggerAction(next->action, next->parameters);
        // The triggered action takes over from here; this path itself neither ends the state nor
        // shows the buttons.
        return;
    }
    // Reached only for a flow type that ContentPopupFlow has no case for.
    if (IsStateActive()) EndState();
    ShowButtons();
}

// Builds the action without triggering it. STADIUM with a theme, for example, gives GO_TO_STADIUM
// with FROM_CONTENT_POPUP and THEME_TO_OPEN; with theme NONE the second parameter is left out, so
// a reader must allow for its absence.
std::optional<MainMenuMarketingState::ContentFlow> MainMenuMarketingState::ContentPopupFlow(
    eFlowType flowType, ThemeTray::eTrayTheme trayTheme) {
    ContentFlow next;
    next.parameters.emplace(std::string(FROM_CONTENT_POPUP), std::any(true));
    switch (flowType) {
        case eFlowType::CHALLENGE:
            next.action = "GO_TO_CHALLENGE_ZONE";
            return next;
        case eFlowType::STADIUM:
            next.action = "GO_TO_STADIUM";
            if (trayTheme != ThemeTray::eTrayTheme::NONE)
                next.parameters.emplace(std::string(THEME_TO_OPEN), std::any(trayTheme));
            return next;
        case eFlowType::NONE:
            break;
    }
    // NONE and values without a case both end here, and the parameter already filled in is
    // dropped.
    return std::nullopt;
}

void MainMenuMarketingState::CleanUp() {
    MainMenuState::CleanUp();
    if (m_ContentFiredRegistered) {
        RXMainMenuContext* menu = CurrentContext();
        RXUIManager* ui = menu != nullptr ? menu->GetRXUIManager() : nullptr;
        if (UI::UIButton* button = ui != nullptr ? ui->GetUIButton(Button::CONTENT_POPUP) : nullptr)
            button->ButtonFiredResponse.Remove(Tamsel::Delegate<void()>(this, &MainMenuMarketingState::OnContentFired));
        m_ContentFiredRegistered = false;
    }
    UnsubscribeFromAd();
    m_OnVideoDone = nullptr;
}

}  // namespace Tamsel::Racing
