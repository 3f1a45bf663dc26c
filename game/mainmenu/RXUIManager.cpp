/*
 * Wires the main menu's buttons to flow actions and moves, shows, hides and animates what is drawn
 * with them. Initialize hooks up taps and hub events, and CleanUp undoes this. A tap reaches its
 * handler, which does nothing while the hub is open; otherwise most handlers pass through LeaveBy,
 * which records the button, lets go of touches and triggers the action. Showing, hiding and
 * lookups by type all work on m_ButtonDatas, so an entry removed there is out of reach for them.
 * Hub events come in separately, moving panels and setting the flag that the tap handlers check.
 */
#include "game/mainmenu/RXUIManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/render/Renderer.h"
#include "framework/content/configurations/DynamicConfiguration.h"
#include "framework/core/extensions/StringExtensions.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/audio/VOController.h"
#include "game/challenge_zone/ChallengeManager.h"
#include "game/framework/effects/HintUIButtonEffect.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/menus/ContentReleaseConfiguration.h"
#include "game/menus/ContentReleaseData.h"
#include "game/menus/TrackSharingManager.h"

namespace Tamsel::Racing {

using Type = RXUIManager::eMainMenuUIButtonType;
using HubManager = CrossPromo::TamselNetworkHubButtonManager;
using HubStatus = CrossPromo::TamselNetworkHubButtonStatus;

void RXUIManager::UIButtonData::DescribeFields(Engine::FieldTable<UIButtonData>& f) {
    f.Field("m_Name", &UIButtonData::m_Name);
    f.Field("m_ButtonType", &UIButtonData::m_ButtonType);
    f.Field("m_UIButton", &UIButtonData::m_UIButton);
    f.Field("m_HintButtonEffect", &UIButtonData::m_HintButtonEffect);
    f.Field("m_UIPanel", &UIButtonData::m_UIPanel);
    f.Field("m_AdditionalVisuals", &UIButtonData::m_AdditionalVisuals);
}

// Only what the scene sets is listed; running state such as the tweens, the hub flags and the
// remembered news position stays out.
void RXUIManager::DescribeFields(Engine::FieldTable<RXUIManager>& f) {
    f.Field("m_ButtonDatas", &RXUIManager::m_ButtonDatas);
    f.Field("m_StadiumTwoButtonSprite", &RXUIManager::m_StadiumTwoButtonSprite);
    f.Field("m_StadiumOneButtonSprite", &RXUIManager::m_StadiumOneButtonSprite);
    f.Field("m_ChallengeManager", &RXUIManager::m_ChallengeManager);
    f.Field("m_PopupButton", &RXUIManager::m_PopupButton);
    f.Field("m_ContentReleaseData", &RXUIManager::m_ContentReleaseData);
    f.Field("m_PopupButtonSprite", &RXUIManager::m_PopupButtonSprite);
    f.Field("_newTagRenderer", &RXUIManager::_newTagRenderer);
    f.Field("_newTagText", &RXUIManager::_newTagText);
}

// Works on whole game objects and skips empty references. The sliding panel is not touched, so
// callers that want it to move must call its Show or Hide themselves.
void RXUIManager::UIButtonData::SetButtonEnabled(bool enabled) const {
    if (UI::UIButton* button = m_UIButton.get()) button->gameObject()->SetActive(enabled);
    for (const auto& visual : m_AdditionalVisuals)
        if (Engine::GameObject* node = visual.get()) node->SetActive(enabled);
}

// Loads a new configuration object on each call, so the two values are as current as that load.
RXUIManager::NewsContent RXUIManager::NewsContent::FromConfiguration() {
    auto configuration = Configurations::DynamicConfiguration::Create<ContentReleaseConfiguration>();
    configuration->Load();
    return {configuration->ContentShown, configuration->ShowNewTag};
}

// Initialize and CleanUp both walk this one table, so what is added and what is removed stay in
// step. A new button with a handler needs a row here. CONTENT_POPUP has none, so taps on the news
// button are not handled by this class.
const std::vector<RXUIManager::ButtonHandler>& RXUIManager::BUTTON_HANDLERS() {
    static const std::vector<ButtonHandler> s_Handlers = {
        {Type::PUZZLE_MODE, &RXUIManager::OnChallengeFired},
        {Type::STADIUM, &RXUIManager::OnStadiumFired},
        {Type::GARAGE, &RXUIManager::OnGarageFired},
        {Type::SETTINGS, &RXUIManager::OnSettingFired},
        {Type::COMMUNITY, &RXUIManager::OnCommunityTrackFired},
        {Type::CUSTOMIZATION, &RXUIManager::OnCustomizationFired},
    };
    return s_Handlers;
}

void RXUIManager::Initialize(const NewsContent& news) {
    for (const ButtonHandler& entry : BUTTON_HANDLERS())
        if (UI::UIButton* button = GetUIButton(entry.type)) button->ButtonFiredResponse.Add({this, entry.handler});
    // Taken before the hub events are subscribed, because a status change can move the panel and
    // this value is what it returns to.
    if (EliteUIPanel* panel = m_PopupButton.get()) _defaultNewButtonPosition = panel->transform()->localPosition();
    // The flag keeps a second Initialize without a CleanUp between from adding the hub handlers
    // twice.
    if (!HubManager::IsInstanceNull() && !m_HubSubscribed) {
        HubManager& hub = HubManager::Instance();
        hub.TamselNetworkHubButtonStatusChanged.Add({this, &RXUIManager::OnHubButtonStatusChanged});
        hub.TamselNetworkHubButtonTapped.Add({this, &RXUIManager::OnHubButtonOpened});
        hub.TamselNetworkHubButtonFinished.Add({this, &RXUIManager::OnHubButtonClosed});
        m_HubSubscribed = true;
    }
    if (ChallengeManager* challenges = m_ChallengeManager.get()) challenges->Initialize();
    // Read after the challenge manager has initialized, so the copy includes whatever that call
    // did to the flag; later changes do not reach it.
    m_CTAHintUsed = ChallengeManager::m_CTAHintUsed;
    SetMiniNewsPopup(news);
    CheckToHideContentReleaseButton();
}

// Also runs from OnDestroy, so it can follow an earlier explicit call. By then the tween list is
// empty and the hub flag is false, and those parts do nothing.
void RXUIManager::CleanUp() {
    for (Engine::Tweening::Tween& tween : m_ScaleUpTweeners)
        if (tween.IsActive()) tween.Kill();
    m_ScaleUpTweeners.clear();
    for (const ButtonHandler& entry : BUTTON_HANDLERS())
        if (UI::UIButton* button = GetUIButton(entry.type)) button->ButtonFiredResponse.Remove({this, entry.handler});
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->ClearAllowableTouches();
    if (m_HubSubscribed && !HubManager::IsInstanceNull()) {
        HubManager& hub = HubManager::Instance();
        hub.TamselNetworkHubButtonStatusChanged.Remove({this, &RXUIManager::OnHubButtonStatusChanged});
        hub.TamselNetworkHubButtonTapped.Remove({this, &RXUIManager::OnHubButtonOpened});
        hub.TamselNetworkHubButtonFinished.Remove({this, &RXUIManager::OnHubButtonClosed});
    }
    // Reset even if the hub instance is already gone, so that a later Initialize can subscribe
    // again.
    m_HubSubscribed = false;
    if (ChallengeManager* challenges = m_ChallengeManager.get()) challenges->CleanUp();
}

// Searches in order and returns the first match, or null when the type has no entry. The pointer
// leads into m_ButtonDatas, so do not keep it across CheckToHideContentReleaseButton, which may
// erase an entry and shift the ones behind it.
const RXUIManager::UIButtonData* RXUIManager::GetUIButtonData(eMainMenuUIButtonType type) const {
    for (const UIButtonData& data : m_ButtonDatas)
        if (data.m_ButtonType == type) return &data;
    return nullptr;
}

UI::UIButton* RXUIManager::GetUIButton(eMainMenuUIButtonType type) const {
    const UIButtonData* data = GetUIButtonData(type);
    return data != nullptr ? data->m_UIButton.get() : nullptr;
}

HintUIButtonEffect* RXUIManager::GetHintUIButtonEffect(eMainMenuUIButtonType type) const {
    const UIButtonData* data = GetUIButtonData(type);
    return data != nullptr ? data->m_HintButtonEffect.get() : nullptr;
}

void RXUIManager::SetButtonEnabled(eMainMenuUIButtonType type, bool enabled) const {
    if (const UIButtonData* data = GetUIButtonData(type)) data->SetButtonEnabled(enabled);
}

// Sets every entry one way or the other: a listed button is switched on even if it was off before.
// With only STADIUM in the list, the stadium button goes on and the others go off; an empty list
// turns them all off.
void RXUIManager::HideUIButtons(const std::vector<eMainMenuUIButtonType>& exceptions) {
    for (const UIButtonData& data : m_ButtonDatas)
        data.SetButtonEnabled(std::find(exceptions.begin(), exceptions.end(), data.m_ButtonType) != exceptions.end());
    HideHubButton();
}

void RXUIManager::ShowMainMenuButtons(bool snap) {
    ShowHubButton();
    for (const UIButtonData& data : m_ButtonDatas) {
        // The object is made active before its panel is told to show.
        data.SetButtonEnabled(true);
        if (EliteUIPanel* panel = data.m_UIPanel.get()) {
            // A snap passes a leading 0.0f to the panel; without it the panel is called without
            // that argument.
            if (snap)
                panel->Show(0.0f, false, true);
            else
                panel->Show(false, true);
        }
    }
}

void RXUIManager::HideMainMenuButtons(bool snap) {
    for (const UIButtonData& data : m_ButtonDatas) {
        data.SetButtonEnabled(false);
        if (EliteUIPanel* panel = data.m_UIPanel.get()) {
            if (snap)
                panel->Hide(0.0f, false, true);
            else
                panel->Hide(false, true);
        }
    }
    HideHubButton();
}

void RXUIManager::ShowHubButton() {
    if (!HubManager::IsInstanceNull()) HubManager::Instance().ShowHubButton(HUB_BUTTON_LOCATION, nullptr);
    // Runs even when there is no hub instance, so the settings button gets its place either way.
    SetupSettingsButtonPosition();
}

void RXUIManager::HideHubButton() {
    if (!HubManager::IsInstanceNull()) HubManager::Instance().RemoveTamselNetworkHubButton(true);
}

void RXUIManager::ScaleUpBounceMainMenuButtons() {
    for (const UIButtonData& data : m_ButtonDatas) {
        UI::UIButton* button = data.m_UIButton.get();
        Sprites::TamselSprite* sprite = button != nullptr ? button->Sprite.get() : nullptr;
        if (sprite == nullptr) continue;
        // Zeroed first so that the bounce grows from nothing to full size, 0 to 1 within
        // SCALE_UP_DURATION (1 second). The tween is kept in the list so that CleanUp can stop it
        // if the menu goes away midway.
        sprite->transform()->setLocalScale(Engine::Vector3::zero);
        m_ScaleUpTweeners.push_back(
            Engine::Tweening::DOScale(sprite->transform(), Engine::Vector3::one, SCALE_UP_DURATION)
                .SetEase(Engine::Tweening::Ease::OutBounce));
    }
}

// Exactly one of the two sprites is chosen: true turns the two-button one on and the one-button
// one off.
void RXUIManager::SetStadiumButtonLayout(bool isTwoButton) {
    if (Engine::GameObject* two = m_StadiumTwoButtonSprite.get()) two->SetActive(isTwoButton);
    if (Engine::GameObject* one = m_StadiumOneButtonSprite.get()) one->SetActive(!isTwoButton);
}

void RXUIManager::SetupSettingsButtonPosition() {
    UI::UIButton* settings = GetUIButton(Type::SETTINGS);
    if (settings == nullptr) return;
    // The parent is moved instead of the button, which keeps the button's own offset below it. A
    // button without a parent stays where it is.
    if (Engine::Transform* parent = settings->transform()->parent())
        parent->setLocalPosition(s_settingsPositionWithoutHubButton);
}

void RXUIManager::SetupWhatsnewButtonPosition(bool hubShowing) {
    EliteUIPanel* news = m_PopupButton.get();
    if (news == nullptr) return;
    Engine::Transform* panel = news->transform();
    panel->setLocalPosition(hubShowing ? s_whatsNewPositionWithHubButton : _defaultNewButtonPosition);
    // The panel's defaults must follow the move, or they would still name the old place. The world
    // position is read after the local one is set, so both describe the same spot.
    news->SetDefaultLocalPosition(panel->localPosition());
    news->SetDefaultWorldPosition(panel->position());
}

// The button is recorded and the touches are settled before the action goes out, so code run by
// the action already sees both. With Off, as for the garage, touches are cancelled and touch
// handling is switched off; with StaysOn, as for customization, they are cancelled but handling
// goes on. This class never switches handling back on.
void RXUIManager::LeaveBy(eMainMenuUIButtonType type, std::string_view action, eTouchExit touches) {
    m_LastMainMenuButtonTapped = type;
    if (!Input::TouchManager::IsInstanceNull()) {
        Input::TouchManager& manager = *Input::TouchManager::Instance();
        if (touches != eTouchExit::CancelOnly) manager.ClearAllowableTouches();
        manager.CancelAllTouches();
        if (touches != eTouchExit::StaysOn) manager.SetIsHandlingTouches(false);
    }
    if (!action.empty() && !Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction(action);
}

void RXUIManager::OnChallengeFired() {
    // Returns before anything is recorded or saved, so a tap under the open hub leaves the last
    // tapped button as it was.
    if (m_IsHubButtonOpened) return;
    if (auto* saves = Saving::SaveManager::Instance()) saves->Save(LAST_CHALLENGE_TYPE, std::string_view(), true);
    LeaveBy(Type::PUZZLE_MODE, "GO_TO_CHALLENGE_ZONE", eTouchExit::Off);
}

void RXUIManager::OnStadiumFired() {
    if (m_IsHubButtonOpened) return;
    LeaveBy(Type::STADIUM, "GO_TO_STADIUM", eTouchExit::Off);
}

void RXUIManager::OnGarageFired() {
    if (m_IsHubButtonOpened) return;
    LeaveBy(Type::GARAGE, "GO_TO_GARAGE", eTouchExit::Off);
}

void RXUIManager::OnCommunityTrackFired() {
    if (m_IsHubButtonOpened) return;
    // The update is requested before leaving, and its outcome does not hold up the change of
    // screen.
    if (auto* tracks = RacingServices::Get<TrackSharingManager>()) tracks->TryUpdateTodaysWorldwideMaps();
    LeaveBy(Type::COMMUNITY, "GO_TO_COMMUNITY_TRACKS", eTouchExit::Off);
}

void RXUIManager::OnCustomizationFired() {
    if (m_IsHubButtonOpened) return;
    LeaveBy(Type::CUSTOMIZATION, "GO_TO_CAR_CUSTOMIZATION", eTouchExit::StaysOn);
}

// Unlike LeaveBy with Off, this sends no flow action and leaves the allowable touches as they are.
void RXUIManager::OnSettingFired() {
    if (m_IsHubButtonOpened) return;
    // The settings button opens its own screen: only the touches are let go.
    m_LastMainMenuButtonTapped = Type::SETTINGS;
    if (!Input::TouchManager::IsInstanceNull()) {
        Input::TouchManager::Instance()->CancelAllTouches();
        Input::TouchManager::Instance()->SetIsHandlingTouches(false);
    }
}

void RXUIManager::OnHubButtonStatusChanged(HubStatus status) {
    // WillDisplay and SlidingIn already count as showing, so the news panel makes room before the
    // hub button is in place. InActive counts too. A status not listed here sends the panel back
    // to its remembered position.
    const bool showing = status == HubStatus::Displayed || status == HubStatus::WillDisplay ||
                         status == HubStatus::SlidingIn || status == HubStatus::InActive ||
                         status == HubStatus::SwitchIcon;
    if (showing) SetupSettingsButtonPosition();
    SetupWhatsnewButtonPosition(showing);
}

// From here until OnHubButtonClosed the tap handlers return early.
void RXUIManager::OnHubButtonOpened() {
    m_IsHubButtonOpened = true;
    if (VOController::IsPlaying()) VOController::StopAllVoiceOvers();
}

void RXUIManager::OnHubButtonClosed() { m_IsHubButtonOpened = false; }

void RXUIManager::SetMiniNewsPopup(const NewsContent& news) {
    // Without a content name nothing is touched, so the sprite and the new tag keep their present
    // state.
    if (news.ContentShown.empty()) return;
    const auto type = Engine::EnumTryParse<ContentReleaseData::eContentType>(
        Extensions::StringExtensions::ToConstantCaseInvariant(news.ContentShown));
    // The sprite changes only if the name parses to a known type, that type has active content and
    // the content names a sprite. If any of these fails the old sprite stays, but the new tag
    // below is still set.
    if (type && m_ContentReleaseData != nullptr)
        if (const ContentReleaseData::ContentData* content = m_ContentReleaseData->GetActiveContentData(*type))
            if (!content->m_MiniNewsSpriteName.empty())
                if (Sprites::TamselSprite* sprite = m_PopupButtonSprite.get())
                    sprite->SwitchSprite(content->m_MiniNewsSpriteName);
    if (Engine::Renderer* tag = _newTagRenderer.get()) tag->gameObject()->SetActive(news.ShowNewTag);
    if (Engine::GameObject* text = _newTagText.get()) text->SetActive(news.ShowNewTag);
}

void RXUIManager::CheckToHideContentReleaseButton() {
    auto configuration = Configurations::DynamicConfiguration::Create<ContentReleaseConfiguration>();
    configuration->Load();
    CheckToHideContentReleaseButton(*configuration);
}

void RXUIManager::CheckToHideContentReleaseButton(const ContentReleaseConfiguration& configuration) {
    if (configuration.EnableContentRelease) return;
    // Must come before the erase, since it finds the button through its entry.
    SetButtonEnabled(Type::CONTENT_POPUP, false);
    // Disabling alone would not last, because ShowMainMenuButtons turns on every entry it finds.
    // The removal is one-way: a later call with content release enabled returns early and does not
    // bring the entry back.
    std::erase_if(m_ButtonDatas, [](const UIButtonData& data) { return data.m_ButtonType == Type::CONTENT_POPUP; });
}

}  // namespace Tamsel::Racing
