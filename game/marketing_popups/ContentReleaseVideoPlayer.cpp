/*
 * Drives a video popup from loading to closing through a few one-way flags. OnViewLoading picks
 * the content and requests the configuration; OnViewLoaded and OnConfigurationUpdated each set a
 * flag, and whichever comes second calls StartPopup. From there control runs on events: the
 * prepared video starts playback and the close timer, the timer reveals the close button, and a
 * button or the back key ends in Leave. Leave animates the panel out before it triggers the flow's
 * close action, while CloseView restores sound and touches. Handlers and tweens hold a pointer to
 * the popup, so OnDestroy has to detach them.
 */
#include "game/marketing_popups/ContentReleaseVideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/content/configurations/DynamicConfiguration.h"
#include "framework/core/extensions/StringExtensions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/device/videos/TamselVideoPlayer.h"
#include "framework/device/videos/VideoResource.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/text/LocalizedText.h"
#include "game/audio/VOController.h"
#include "game/framework/ui/BackButtonListening.h"
#include "game/framework/ui/EliteUIButton.h"
#include "game/menus/ContentReleaseConfiguration.h"
#include "game/menus/SeasonalService.h"
#include "game/telemetry/NewContentPopupTelemetry.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Text, ContentReleaseVideoPlayer::CONTENT_TEXT_KEY);

namespace {

using Engine::Tweening::Tweens;

constexpr std::string_view kCloseIcon = "UI_Button_Icon_Close";
constexpr std::string_view kCloseIconPressed = "UI_Button_Icon_Close_Push";
constexpr std::string_view kCloseBackground = "UI_Button_Red";
constexpr std::string_view kCloseBackgroundPressed = "UI_Button_RedPush";

// Without a flow manager the action is dropped silently, so callers need no check of their own.
void TriggerFlowAction(std::string_view action) {
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction(std::string(action));
}

}  // namespace

// Both are defaulted here and not in the header, because the unique_ptr to the telemetry needs
// that class complete and the header only forward-declares it.
ContentReleaseVideoPlayer::ContentReleaseVideoPlayer() = default;
ContentReleaseVideoPlayer::~ContentReleaseVideoPlayer() = default;

// The strings are the names the field table knows the members by. They are independent of the C++
// names, so renaming a member does not call for changing its string.
void ContentReleaseVideoPlayer::DescribeFields(Engine::FieldTable<ContentReleaseVideoPlayer>& fields) {
    fields.Field("m_CloseButton", &ContentReleaseVideoPlayer::m_CloseButton);
    fields.Field("m_PlayButton", &ContentReleaseVideoPlayer::m_PlayButton);
    fields.Field("m_NewTag", &ContentReleaseVideoPlayer::m_NewTag);
    fields.Field("m_VideoPlayer", &ContentReleaseVideoPlayer::m_VideoPlayer);
    fields.Field("m_CloseButtonSprites", &ContentReleaseVideoPlayer::m_CloseButtonSprites);
    fields.Field("m_ContentText", &ContentReleaseVideoPlayer::m_ContentText);
    fields.Field("m_ContentReleaseData", &ContentReleaseVideoPlayer::m_ContentReleaseData);
    fields.Field("m_StartAnchor", &ContentReleaseVideoPlayer::m_StartAnchor);
    fields.Field("m_ContentPanel", &ContentReleaseVideoPlayer::m_ContentPanel);
}

// A configured delay of zero or more wins as it is, so 0 shows the button at once. A negative one
// counts back from the clip's end: -1 with a 30 s clip gives 25 s. A 3 s clip would give -2 and is
// raised to 0, as is an unknown length passed as 0.
float ContentReleaseVideoPlayer::CloseButtonDelay(float configuredDelay, double clipLength) {
    if (configuredDelay >= 0.0f) return configuredDelay;
    return std::max(0.0f, static_cast<float>(clipLength) - DEFAULT_TIME_LEFT_BEFORE_CLOSE);
}

// ---- opening ----

void ContentReleaseVideoPlayer::OnViewLoading(const Flow::ParameterDictionary& parameters) {
    m_Configuration = Configurations::DynamicConfiguration::Create<ContentReleaseConfiguration>();
    // The handler is added before Load so that an update raised during the call is not missed. It
    // then only sets its flag, since the view has not loaded yet.
    m_Configuration->Updated.Add({this, &ContentReleaseVideoPlayer::OnConfigurationUpdated});
    m_Configuration->Load();
    View::OnViewLoading(parameters);

    std::string contentName;
    if (const auto* shown = Flow::FindParameter<std::string>(parameters, CONTENT_RELEASE_CONTENT_SHOWN))
        contentName = *shown;
    if (const bool* autoShown = Flow::FindParameter<bool>(parameters, AUTO_SHOWN)) m_AutoShown = *autoShown;
    // Starting from an entry of type NONE lets every failed lookup (no parameter, unknown name, no
    // catalogue, no active entry) end in the same error branch below.
    m_ActiveContent = ContentReleaseData::ContentData{};
    m_ActiveContent.m_ContentType = ContentReleaseData::eContentType::NONE;
    if (!contentName.empty()) {
        // The name is converted to the spelling the enum uses, such as NEW_CARS, before it is
        // parsed. A name that still matches no value leaves the type empty.
        const auto type = Engine::EnumTryParse<ContentReleaseData::eContentType>(
            Extensions::StringExtensions::ToConstantCaseInvariant(contentName));
        const ContentReleaseData::ContentData* entry =
            type && m_ContentReleaseData ? m_ContentReleaseData->GetActiveContentData(*type) : nullptr;
        // The entry is copied, so the popup does not hold on to a pointer into the catalogue's
        // vector.
        if (entry != nullptr) m_ActiveContent = *entry;
    }
    if (m_ActiveContent.m_ContentType != ContentReleaseData::eContentType::NONE && m_ActiveContent.VideoResource) {
        if (UI::Components::Text::LocalizedText* text = m_ContentText.get())
            text->SetKey(std::string(CONTENT_TEXT_KEY));
        // The panel waits at the anchor with no size; OnViewLoaded grows it from there, and Leave
        // plays the same path backwards.
        if (Engine::Transform* panel = m_ContentPanel.get()) {
            panel->setLocalScale(Engine::Vector3::zero);
            if (const Engine::Transform* anchor = m_StartAnchor.get()) panel->setPosition(anchor->position());
        }
        return;
    }
    Debugging::Detamsel::LogError(LogTag, NO_CONTENT_ERROR, this);
    // Set before the close action, so that OnViewLoaded and StartPopup already see the refusal if
    // the action leads back into them.
    m_NoContent = true;
    TriggerFlowAction("CLOSE");
}

void ContentReleaseVideoPlayer::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    View::OnViewLoaded(parameters);
    // Returning here leaves m_ViewLoaded false and the opener's callback unread, which is why
    // refused content never reaches the opener.
    if (m_NoContent) return;
    m_PanelAnimation.Kill();
    if (Engine::Transform* panel = m_ContentPanel.get()) {
        // The lambda captures the reference, not a raw pointer, and resolves it only when the
        // panel has arrived, half a second later. A text that is gone by then is skipped.
        Engine::Ref<UI::Components::Text::LocalizedText> text = m_ContentText;
        m_PanelAnimation =
            Tweens::NewSequence()
                .Append(Engine::Tweening::DOLocalMove(panel, Engine::Vector3::zero, PANEL_ANIMATION_DURATION))
                .Join(Engine::Tweening::DOScale(panel, 1.0f, PANEL_ANIMATION_DURATION))
                .AppendCallback([text] {
                    if (UI::Components::Text::LocalizedText* content = text.get()) content->RefreshText();
                });
    }
    // The callback is stored before StartPopup can run, because StartPopup opens the ways of
    // leaving that use it.
    if (const auto* onClose = Flow::FindParameter<OnCloseCallback>(parameters, ON_CLOSE_EVENT)) m_OnClose = *onClose;
    m_ViewLoaded = true;
    if (m_ConfigurationUpdated) StartPopup();
}

// Only the first update counts: the handler takes itself off the configuration. Before the view
// has loaded it just records the fact and leaves the start to OnViewLoaded.
void ContentReleaseVideoPlayer::OnConfigurationUpdated(Configurations::DynamicConfiguration* configuration) {
    if (configuration != nullptr)
        configuration->Updated.Remove({this, &ContentReleaseVideoPlayer::OnConfigurationUpdated});
    m_ConfigurationUpdated = true;
    if (m_ViewLoaded) StartPopup();
}

// Runs its body once at most. m_Configuration is set by now, since both callers depend on an
// update that can only come after OnViewLoading created it. m_Started also tells CloseView that
// there is sound to restore and telemetry to fill.
void ContentReleaseVideoPlayer::StartPopup() {
    if (m_Started || m_NoContent || m_Leaving) return;
    m_Started = true;
    m_PopupTelemetry = std::make_unique<Events::NewContentPopupTelemetry>(this);
    m_OpenTime = Engine::Time::time();
    VOController::StopAllVoiceOvers();
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) {
        audio->StopAllLoopingSFX();
        audio->StopSFX();
    }
    if (UI::UIButton* play = m_PlayButton.get())
        play->ButtonFiredResponse.Add({this, &ContentReleaseVideoPlayer::OnPlayButton});
    ListenToBackButtons(nullptr, {this, &ContentReleaseVideoPlayer::AndroidBackButtonPressed});
    // Remembers that the listener is registered, so that Leave and Unsubscribe between them remove
    // it only once.
    m_ListeningToBack = true;
    if (Videos::TamselVideoPlayer* player = m_VideoPlayer.get()) {
        // Subscribed before Prepare, so a completion raised within the call is still heard.
        player->PrepareCompleted.Add({this, &ContentReleaseVideoPlayer::OnVideoPrepared});
        player->Prepare(m_ActiveContent.VideoResource);
    }
    // Only the action is set here. The countdown begins in OnVideoPrepared, so time spent
    // preparing the video does not use up the delay.
    m_CloseTimer.OnDone = [this] { ShowClose(); };
    if (Engine::GameObject* tag = m_NewTag.get()) tag->SetActive(m_Configuration->ShowNewTagVideoPlayer);
    if (EliteUIButton* close = m_CloseButton.get()) {
        close->SetIconUpSpriteName(std::string(kCloseIcon));
        close->SetIconDownSpriteName(std::string(kCloseIconPressed));
        close->ButtonUpSpriteName = std::string(kCloseBackground);
        close->ButtonDownSpriteName = std::string(kCloseBackgroundPressed);
        close->RefreshVisualStartState();
    }
    // The alpha is state as well as looks: AndroidBackButtonPressed reads 0 as "not offered yet".
    SetCloseButtonAlpha(0.0f);
}

// ---- playing ----

void ContentReleaseVideoPlayer::OnVideoPrepared(Videos::Assets::VideoResource* resource) {
    Videos::TamselVideoPlayer* player = m_VideoPlayer.get();
    if (player == nullptr) return;
    // Preparation is handled once. The playback handlers go on before Play so that the first start
    // event is not lost.
    player->PrepareCompleted.Remove({this, &ContentReleaseVideoPlayer::OnVideoPrepared});
    player->PlaybackCompleted.Add({this, &ContentReleaseVideoPlayer::OnVideoPlaybackEvent});
    player->PlaybackLooped.Add({this, &ContentReleaseVideoPlayer::OnVideoPlaybackEvent});
    player->PlaybackStarted.Add({this, &ContentReleaseVideoPlayer::OnVideoPlaybackEvent});
    player->Play(m_ActiveContent.VideoResource);
    SeasonalService::StopSeasonalMainMenuMusic();
    const ContentReleaseConfiguration::TriggerData& trigger =
        m_AutoShown ? m_Configuration->AutomaticTriggerData : m_Configuration->ManualTriggerData;
    // Without a resource the length is 0, so a negative configured delay becomes 0 and the button
    // shows at the timer's first chance.
    const double length = resource != nullptr ? Videos::TamselVideoPlayer::GetDuration(resource->Clip().get()) : 0.0;
    m_CloseTimer.Start(CloseButtonDelay(trigger.ShowBackButtonAfterTimeInSeconds, length));
}

// One handler serves start, loop and completion, so the voice-over begins again with each of them.
// Stopping first keeps two runs of the line from overlapping. The m_Leaving check ignores playback
// events that arrive once Leave has begun, including any raised by its Stop call.
void ContentReleaseVideoPlayer::OnVideoPlaybackEvent(Videos::Assets::VideoResource* /*resource*/) {
    if (m_ActiveContent.VideoVO.empty() || m_Leaving) return;
    VOController::StopAllVoiceOvers();
    VOController::PlayVoiceOver(m_ActiveContent.VideoVO);
}

void ContentReleaseVideoPlayer::Update() {
    View::Update();
    m_CloseTimer.Update();
}

// The click handler is added only now, so presses on the still invisible button do nothing. The
// fade starts from the current alpha, not from a fixed 0, and takes one second to reach 1.
void ContentReleaseVideoPlayer::ShowClose() {
    m_CloseFade.Kill();
    m_CloseFade =
        Engine::Tweening::DOFloat([this] { return CloseButtonAlpha(); },
                                  [this](float alpha) { SetCloseButtonAlpha(alpha); }, 1.0f, CLOSE_FADE_DURATION);
    if (UI::UIButton* close = m_CloseButton.get())
        close->ButtonFiredResponse.Add({this, &ContentReleaseVideoPlayer::OnCloseButton});
}

// The first sprite speaks for all of them, which holds because SetCloseButtonAlpha gives every
// sprite the same value.
float ContentReleaseVideoPlayer::CloseButtonAlpha() const {
    const Sprites::TamselSprite* first = m_CloseButtonSprites.empty() ? nullptr : m_CloseButtonSprites.front().get();
    return first != nullptr ? first->Alpha() : 0.0f;
}

void ContentReleaseVideoPlayer::SetCloseButtonAlpha(float alpha) {
    for (const Engine::Ref<Sprites::TamselSprite>& sprite : m_CloseButtonSprites)
        if (Sprites::TamselSprite* shown = sprite.get()) shown->SetAlpha(alpha);
}

// ---- leaving ----

void ContentReleaseVideoPlayer::AndroidBackButtonPressed() {
    if (!m_Started || m_Leaving) return;
    // Recorded before leaving, for CloseView to copy into the telemetry.
    m_BackButtonPressed = true;
    if (CloseButtonAlpha() > 0.0f)
        OnCloseButton();
    else
        OnPlayButton();
}

void ContentReleaseVideoPlayer::OnCloseButton() {
    if (UI::UIButton* close = m_CloseButton.get())
        close->ButtonFiredResponse.Remove({this, &ContentReleaseVideoPlayer::OnCloseButton});
    Leave(false);
}

void ContentReleaseVideoPlayer::OnPlayButton() {
    if (UI::UIButton* play = m_PlayButton.get())
        play->ButtonFiredResponse.Remove({this, &ContentReleaseVideoPlayer::OnPlayButton});
    // Checked before touches are switched off, so a press during the closing animation changes
    // nothing.
    if (m_Leaving) return;
    // The flag is set only if handling was on and this popup turned it off. Touches disabled by
    // other code therefore stay disabled when GiveTouchesBack runs.
    if (!Input::TouchManager::IsInstanceNull() && Input::TouchManager::Instance()->IsHandlingTouches()) {
        Input::TouchManager::Instance()->SetIsHandlingTouches(false);
        m_TouchesTakenOff = true;
    }
    Leave(true);
}

// Both buttons and the back key meet here, and the first one decides toContent; later calls return
// at once. The flow action and the callback wait for the end of the half-second animation.
void ContentReleaseVideoPlayer::Leave(bool toContent) {
    if (m_Leaving) return;
    m_Leaving = true;
    if (m_ListeningToBack) {
        StopListeningToBackButtons(nullptr, {this, &ContentReleaseVideoPlayer::AndroidBackButtonPressed});
        m_ListeningToBack = false;
    }
    m_CloseTimer.Stop();
    if (Videos::TamselVideoPlayer* player = m_VideoPlayer.get()) player->Stop();
    const auto done = [this, toContent] {
        // Taking the callback out empties m_OnClose before anything else runs, so it cannot be
        // called a second time.
        OnCloseCallback callback = std::exchange(m_OnClose, nullptr);
        TriggerFlowAction("CLOSE");
        if (!callback) return;
        // An empty theme name means NONE directly. A name that does not parse gives an empty
        // optional, which also becomes NONE in the call below.
        const auto theme = m_ActiveContent.TrayTheme.empty()
                               ? std::optional<ThemeTray::eTrayTheme>(ThemeTray::eTrayTheme::NONE)
                               : Engine::EnumTryParse<ThemeTray::eTrayTheme>(m_ActiveContent.TrayTheme);
        callback(toContent, m_ActiveContent.FlowType, theme.value_or(ThemeTray::eTrayTheme::NONE));
    };
    // The opening sequence may still be running if the player leaves within its half second; left
    // alive, it would pull position and scale against the closing one.
    m_PanelAnimation.Kill();
    Engine::Transform* panel = m_ContentPanel.get();
    // With no panel there is no animation whose end could run the closing step, so it runs
    // immediately.
    if (panel == nullptr) {
        done();
        return;
    }
    const Engine::Transform* anchor = m_StartAnchor.get();
    // Without an anchor the target is the panel's own position, so it shrinks on the spot.
    m_PanelAnimation =
        Tweens::NewSequence()
            .Append(Engine::Tweening::DOMove(panel, anchor != nullptr ? anchor->position() : panel->position(),
                                             PANEL_ANIMATION_DURATION))
            .Join(Engine::Tweening::DOScale(panel, 0.0f, PANEL_ANIMATION_DURATION))
            .OnComplete(done);
}

void ContentReleaseVideoPlayer::CloseView(const Flow::ParameterDictionary& parameters) {
    // A popup that never started silenced nothing and has no telemetry, so it must not restart
    // music or sound here.
    if (m_Started) {
        VOController::StopCurrentVoiceOver();
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) {
            audio->StopSFX();
            audio->ResumeAll();
        }
        SeasonalService::PlaySeasonalMainMenuMusic();
        if (m_PopupTelemetry) {
            m_PopupTelemetry->AutoShown = m_AutoShown;
            m_PopupTelemetry->AndroidBackButtonClose = m_BackButtonPressed;
            // Whole seconds, rounded down: 12.7 s open is reported as 12.
            m_PopupTelemetry->Duration = static_cast<int>(std::floor(Engine::Time::time() - m_OpenTime));
        }
    }
    GiveTouchesBack();
    View::CloseView(parameters);
}

void ContentReleaseVideoPlayer::GiveTouchesBack() {
    // The exchange clears the flag as it reads it, so CloseView and OnDestroy can both call this
    // and touches are turned on only once.
    if (!std::exchange(m_TouchesTakenOff, false)) return;
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(true);
}

// Runs from OnDestroy at whatever stage the popup has reached, so some of these handlers were
// never added or have already removed themselves.
void ContentReleaseVideoPlayer::Unsubscribe() {
    if (Videos::TamselVideoPlayer* player = m_VideoPlayer.get()) {
        player->PrepareCompleted.Remove({this, &ContentReleaseVideoPlayer::OnVideoPrepared});
        player->PlaybackStarted.Remove({this, &ContentReleaseVideoPlayer::OnVideoPlaybackEvent});
        player->PlaybackCompleted.Remove({this, &ContentReleaseVideoPlayer::OnVideoPlaybackEvent});
        player->PlaybackLooped.Remove({this, &ContentReleaseVideoPlayer::OnVideoPlaybackEvent});
    }
    if (UI::UIButton* close = m_CloseButton.get())
        close->ButtonFiredResponse.Remove({this, &ContentReleaseVideoPlayer::OnCloseButton});
    if (UI::UIButton* play = m_PlayButton.get())
        play->ButtonFiredResponse.Remove({this, &ContentReleaseVideoPlayer::OnPlayButton});
    if (m_ListeningToBack) {
        StopListeningToBackButtons(nullptr, {this, &ContentReleaseVideoPlayer::AndroidBackButtonPressed});
        m_ListeningToBack = false;
    }
    if (m_Configuration) m_Configuration->Updated.Remove({this, &ContentReleaseVideoPlayer::OnConfigurationUpdated});
}

// The timer action and the tweens capture this, so they are cleared before the base class goes. A
// popup destroyed in mid-leave does not call its opener, because m_OnClose is emptied here.
void ContentReleaseVideoPlayer::OnDestroy() {
    Unsubscribe();
    m_CloseTimer.OnDone = nullptr;
    m_OnClose = nullptr;
    m_CloseFade.Kill();
    m_PanelAnimation.Kill();
    GiveTouchesBack();
    View::OnDestroy();
}

}  // namespace Tamsel::Racing
