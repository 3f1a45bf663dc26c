/*
 * Drives the steering popups from first panel to resumed race. Initialize subscribes the manager
 * to its buttons and panels; in the two hint popups the text panel's completion callback then
 * starts the hand lesson, while the onboarding popup first waits for its demonstration videos and
 * then for a choice. A press on the screen button detaches the listeners, slides the panels out
 * and ends in ExitPopup, which closes the view and moves a race to its countdown. The chosen
 * scheme travels through RaceControlsSettings: the onboarding buttons save it, and later steps
 * load it again instead of passing it along.
 */
#include "game/racing/mode/SteeringWheelHintUIManagers.h"

#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/device/videos/TamselVideoPlayer.h"
#include "framework/device/videos/VideoResource.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/text/LocalizedText.h"
#include "game/audio/VOController.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/RaceControlsSettingsGameEvent.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/RacingTypes.h"
#include "game/racing/hud/RaceModeUI.h"
#include "game/racing/hud/RaceUIPlayer.h"
#include "game/racing/mode/RaceControlsSettings.h"
#include "game/racing/mode/SteeringPictures.h"
#include "game/racing/mode/SteeringWheelHandHints.h"
#include "game/telemetry/RaceTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"
#include "game/telemetry/TelemetryCustomUserPropertiesHandler.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Text, "RACE_HAND_HINT_POPUP_4", "RACE_HAND_HINT_POPUP_3");

RALLUX_CONTENT_NAMES(Voiceover, SteeringWheelIdleUIManager::FINGER_STEERING_VO, SteeringWheelIdleUIManager::EDGE_TAP_VO,
                     SteeringWheelOnboardingUIManager::FINGER_STEERING_VO,
                     SteeringWheelOnboardingUIManager::EDGE_TAP_VO);

namespace {

using Properties = ::TelemetryCustomUserPropertiesHandler;
using Mode = eRaceControlsPlayerMode;
using SteeringPictures::SetAlpha;

constexpr int kChangeControlsFromStep = 80;  // the text on changing controls shows from the free races on

std::string_view ControlTelemetryName(bool finger) { return finger ? "finger_steering" : "edge_tap"; }

// A null panel is skipped, so callers pass scene references without checking them first.
void Slide(EliteUIPanel* panel, bool in) {
    if (panel == nullptr) return;
    if (in)
        panel->Show(false);
    else
        panel->Hide(false);
}

}  // namespace

// --- Leaving any steering popup -------------------------------------------------

SteeringWheelHintUIManager::~SteeringWheelHintUIManager() = default;

// The hint managers call this first and then add their own listeners. The onboarding manager does
// not call it, because its text has to wait for the videos.
void SteeringWheelHintUIManager::Initialize() { Slide(m_TextPanel.get(), true); }

// The panels are only told to hide here; ExitPopup follows at once and does not wait for the
// slides to end. Derived managers do their own clean-up before calling this, since the popup is
// closing when it returns.
void SteeringWheelHintUIManager::OnButtonTriggered() {
    Slide(m_TextPanel.get(), false);
    Slide(m_SteeringWheelPanel.get(), false);
    ExitPopup();
}

void SteeringWheelHintUIManager::ExitPopup() {
    if (!Flow::FlowManager::IsInstanceNull())
        Flow::FlowManager::Instance()->TriggerAction(GameConstants::FlowManagerConstants::Actions::CLOSE);
    // Without a race (the endless runner, the settings screen) only the popup closes.
    RacingModeContext* race = GameSceneContextWrapperService::SceneContextAs<RacingModeContext>();
    if (race == nullptr) return;
    // Read before SetState, which replaces the state this test depends on.
    const bool wasPaused = race->RaceStateId() == eRacingModeStateID::PAUSE;
    race->SetState(eRacingModeStateID::COUNTDOWN);
    // The acceleration buttons are hidden only when the popup was opened over a paused race. From
    // any other state the switch to the countdown is all that happens.
    if (!wasPaused) return;
    if (RaceModeUI* hud = race->GetRaceModeUI())
        for (const Engine::Ref<RaceUIPlayer>& player : hud->AllRaceUIPlayers())
            if (RaceUIPlayer* p = player.get(); p != nullptr && p->IsInUse())
                if (IRaceButtonUI* acceleration = p->AccelerationUIController()) acceleration->Hide();
}

// Takes this manager off both button events, because the hint popups listen to the press down and
// the onboarding popup to the fired event. One base method therefore serves all of them, and
// derived versions add what they subscribed themselves.
void SteeringWheelHintUIManager::DetachListeners() {
    if (UI::UIButton* screen = m_ScreenButton.get()) {
        screen->ButtonDownResponse.RemoveTarget(this);
        screen->ButtonFiredResponse.RemoveTarget(this);
    }
    if (EliteUIPanel* text = m_TextPanel.get()) text->OnCompleteCallback.RemoveTarget(this);
}

void SteeringWheelHintUIManager::OnDestroy() {
    DetachListeners();
    Engine::Behaviour::OnDestroy();
}

// The strings tie the scene's data to the members. Renaming a member here does not rename the
// field in the scenes, so the two have to change together.
void SteeringWheelHintUIManager::DescribeFields(Engine::FieldTable<SteeringWheelHintUIManager>& f) {
    f.Field("m_TextPanel", &SteeringWheelHintUIManager::m_TextPanel);
    f.Field("m_ScreenButton", &SteeringWheelHintUIManager::m_ScreenButton);
    f.Field("m_SteeringWheelPanel", &SteeringWheelHintUIManager::m_SteeringWheelPanel);
}

// --- The one-player hint -----------------------------------------------------------

void SteeringWheelIdleUIManager::Initialize() {
    SteeringWheelHintUIManager::Initialize();
    if (SteeringWheelPopupHandHint* hand = m_HandHint.get()) hand->Initialize();
    if (UI::UIButton* screen = m_ScreenButton.get())
        screen->ButtonDownResponse.Add({this, &SteeringWheelIdleUIManager::OnButtonTriggered});
    if (EliteUIPanel* text = m_TextPanel.get())
        text->OnCompleteCallback.Add({this, &SteeringWheelIdleUIManager::OnTextPanelComplete});
    // Loaded once and kept in the member, so the text, the voice and the lesson that starts later
    // in OnTextPanelComplete all show the same scheme.
    const bool finger = RaceControlsSettings::LoadUseFingerControlScheme(Mode::SINGLEPLAYER);
    m_IsFingerSteeringControlScheme = finger;
    if (UI::Components::Text::LocalizedText* text = m_SteerText.get())
        text->SetKey(std::string(finger ? FINGER_STEERING_TEXT : EDGE_TAP_TEXT));
    VOController::PlayVoiceOver(finger ? FINGER_STEERING_VO : EDGE_TAP_VO);
    const IFtuxProgress* ftux = RacingServices::Get<IFtuxProgress>();
    // The text shows when there is no progress service, when the first-time experience is
    // completed, or from step 80 on. An unfinished player at step 79 does not see it; at step 80
    // the comparison holds and it appears. The null test must stay first, as the other two use the
    // pointer.
    const bool canChange =
        ftux == nullptr || ftux->IsFtuxCompleted() || ftux->CurrentFtuxStepNumber() >= kChangeControlsFromStep;
    if (Engine::GameObject* change = m_ChangeControlsTextObject.get()) change->SetActive(canChange);
}

// The callback reports both ends of the slide, so the hidden case returns before a lesson can
// start on a popup that is going away. Finger steering plays the swipe and brings in the wheel
// panel, even without a hand; edge tapping plays only the hand's lesson and leaves the wheel panel
// where it is.
void SteeringWheelIdleUIManager::OnTextPanelComplete(bool isHidden, EliteUIPanel* /*panel*/) {
    if (isHidden) return;
    SteeringWheelPopupHandHint* hand = m_HandHint.get();
    if (m_IsFingerSteeringControlScheme) {
        if (hand != nullptr) hand->ShowSwipeHint();
        Slide(m_SteeringWheelPanel.get(), true);
    } else if (hand != nullptr) {
        hand->ShowTapEdgesHint();
    }
}

void SteeringWheelIdleUIManager::OnButtonTriggered() {
    // Detaching comes first, so a second press cannot run the exit again and the text panel's
    // slide out no longer calls back into this manager.
    DetachListeners();
    SteeringWheelHintUIManager::OnButtonTriggered();
}

void SteeringWheelIdleUIManager::DetachListeners() {
    SteeringWheelHintUIManager::DetachListeners();
    // The hand's sequence loops, so it has to be stopped explicitly; removing the listeners would
    // not end it.
    if (SteeringWheelPopupHandHint* hand = m_HandHint.get()) hand->StopHint();
}

void SteeringWheelIdleUIManager::DescribeFields(Engine::FieldTable<SteeringWheelIdleUIManager>& f) {
    f.Field("m_HandHint", &SteeringWheelIdleUIManager::m_HandHint);
    f.Field("m_SteerText", &SteeringWheelIdleUIManager::m_SteerText);
    f.Field("m_ChangeControlsTextObject", &SteeringWheelIdleUIManager::m_ChangeControlsTextObject);
}

// --- The two-player hint -----------------------------------------------------------

void SteeringWheelIdleMultiplayerUIManager::Initialize() {
    SteeringWheelHintUIManager::Initialize();
    // Each hand is checked on its own, so a scene with just one of them still gets its lesson.
    for (SteeringWheelPopupHandHint* hand : {m_LeftHandHint.get(), m_RightHandHint.get()})
        if (hand != nullptr) hand->Initialize();
    if (UI::UIButton* screen = m_ScreenButton.get())
        screen->ButtonDownResponse.Add({this, &SteeringWheelIdleMultiplayerUIManager::OnButtonTriggered});
    if (EliteUIPanel* text = m_TextPanel.get())
        text->OnCompleteCallback.Add({this, &SteeringWheelIdleMultiplayerUIManager::OnTextPanelComplete});
}

void SteeringWheelIdleMultiplayerUIManager::OnTextPanelComplete(bool isHidden, EliteUIPanel* /*panel*/) {
    if (isHidden) return;
    // Finger steering on both sides, whatever the players use.
    Slide(m_SteeringWheelPanel.get(), true);
    Slide(m_RightSteeringWheelPanel.get(), true);
    for (SteeringWheelPopupHandHint* hand : {m_LeftHandHint.get(), m_RightHandHint.get()})
        if (hand != nullptr) hand->ShowSwipeHint();
}

void SteeringWheelIdleMultiplayerUIManager::OnButtonTriggered() {
    DetachListeners();
    // The base class knows only m_SteeringWheelPanel, so the second panel is sent out here, before
    // the base call closes the popup.
    Slide(m_RightSteeringWheelPanel.get(), false);
    SteeringWheelHintUIManager::OnButtonTriggered();
}

void SteeringWheelIdleMultiplayerUIManager::DetachListeners() {
    SteeringWheelHintUIManager::DetachListeners();
    for (SteeringWheelPopupHandHint* hand : {m_LeftHandHint.get(), m_RightHandHint.get()})
        if (hand != nullptr) hand->StopHint();
}

void SteeringWheelIdleMultiplayerUIManager::DescribeFields(
    Engine::FieldTable<SteeringWheelIdleMultiplayerUIManager>& f) {
    f.Field("m_LeftHandHint", &SteeringWheelIdleMultiplayerUIManager::m_LeftHandHint);
    f.Field("m_RightHandHint", &SteeringWheelIdleMultiplayerUIManager::m_RightHandHint);
    f.Field("m_RightSteeringWheelPanel", &SteeringWheelIdleMultiplayerUIManager::m_RightSteeringWheelPanel);
}

// --- The onboarding choice ----------------------------------------------------------

SteeringWheelOnboardingUIManager::SteeringWheelOnboardingUIManager() = default;
SteeringWheelOnboardingUIManager::~SteeringWheelOnboardingUIManager() = default;

// Sets up in a fixed order: buttons, material copies, video listeners, then the preparation
// itself. The text panel is not shown here; ShowText does that once both videos have reported or
// the time limit has passed.
void SteeringWheelOnboardingUIManager::Initialize() {
    if (UI::UIButton* edge = m_EdgeTapButton.get())
        edge->ButtonFiredResponse.Add({this, &SteeringWheelOnboardingUIManager::ChooseEdgeTaps});
    if (UI::UIButton* steer = m_SteeringButton.get())
        steer->ButtonFiredResponse.Add({this, &SteeringWheelOnboardingUIManager::ChooseFingerSteering});
    if (UI::UIButton* screen = m_ScreenButton.get())
        screen->ButtonFiredResponse.Add({this, &SteeringWheelOnboardingUIManager::OnButtonTriggered});
    // The copies let each side fade by itself. The group IDs are kept because Destroy needs them
    // to delete the copies again.
    m_LeftVideoMaterial = SteeringPictures::CopyMaterial(m_LeftVideoRenderer.get(), m_LeftGroupID);
    m_RightVideoMaterial = SteeringPictures::CopyMaterial(m_RightVideoRenderer.get(), m_RightGroupID);
    m_EdgeTapSpritesMaterial = SteeringPictures::ShareCopy(m_LeftVideoMeshRenderers);
    // Both players are counted and subscribed before either is told to prepare. If counting and
    // preparing shared one loop, a first video that reported immediately would bring the count to
    // 0 while the second was still uncounted, and the text would show too early.
    m_VideosPending = 0;
    for (Videos::TamselVideoPlayer* player : {m_LeftVideoPlayer.get(), m_RightVideoPlayer.get()}) {
        // A player without a resource is not counted, as the wait would otherwise depend on a
        // report for a video that does not exist.
        if (player == nullptr || !SideVideo(player == m_LeftVideoPlayer.get())) continue;
        player->PrepareCompleted.Add({this, &SteeringWheelOnboardingUIManager::OnVideoPrepareCompleted});
        player->ErrorReceived.Add({this, &SteeringWheelOnboardingUIManager::OnVideoError});
        ++m_VideosPending;
    }
    // Set before Prepare, because OnVideoReported ignores reports while this flag is false.
    m_WaitingForVideos = true;
    m_VideoWaitElapsed = 0.0f;
    for (Videos::TamselVideoPlayer* player : {m_LeftVideoPlayer.get(), m_RightVideoPlayer.get()})
        if (player != nullptr) player->Prepare(SideVideo(player == m_LeftVideoPlayer.get()));
    // The popup can be left only after a choice.
    if (UI::UIButton* screen = m_ScreenButton.get()) screen->gameObject()->SetActive(false);
    // With nothing to wait for, no report will arrive, so the text is started from here. If both
    // videos already reported during Prepare, ShowText has cleared the waiting flag and this call
    // does nothing.
    if (m_VideosPending == 0) OnVideoReported();
}

// The left side shows the edge tap video and falls back to the car video if there is none; the
// right side uses the car video in every case. The result can be a null pointer, which Initialize
// tests before counting a player.
const std::shared_ptr<Videos::Assets::VideoResource>& SteeringWheelOnboardingUIManager::SideVideo(bool left) const {
    return left && m_EdgeTapVideoResource ? m_EdgeTapVideoResource : m_CarVideoResource;
}

void SteeringWheelOnboardingUIManager::OnVideoPrepareCompleted(Videos::Assets::VideoResource* /*resource*/) {
    --m_VideosPending;
    OnVideoReported();
}

void SteeringWheelOnboardingUIManager::OnVideoError(Videos::Assets::VideoResource* /*resource*/,
                                                    Videos::VideoPlayerErrorType /*error*/) {
    Engine::Debug::LogWarning(
        "[SteeringWheelOnboardingUIManager] A demonstration video failed; it counts as prepared.");
    // A failure lowers the count just as a success does, so one broken video cannot hold back the
    // text. ShowText later skips the player if it is not prepared.
    --m_VideosPending;
    OnVideoReported();
}

// Reached after each report. With two videos, the first report leaves 1 pending and returns; the
// second leaves 0 and shows the text. The flag keeps a late report from showing it twice.
void SteeringWheelOnboardingUIManager::OnVideoReported() {
    if (!m_WaitingForVideos || m_VideosPending > 0) return;
    ShowText();
}

void SteeringWheelOnboardingUIManager::Update() {
    if (!m_WaitingForVideos) return;
    // Unscaled time keeps the limit running while the game's time scale is zero, as it may be when
    // the popup lies over a paused race.
    m_VideoWaitElapsed += Engine::Time::unscaledDeltaTime();
    if (m_VideoWaitElapsed < m_VideoPrepareTimeLimit) return;
    Engine::Debug::LogWarning(
        "[SteeringWheelOnboardingUIManager] The demonstration videos were not prepared in time; the text shows "
        "without them.");
    ShowText();
}

// Ends the wait, whether through the last report or the time limit. Clearing the flag first stops
// Update and OnVideoReported from coming here again. Since the listeners go too, a video that
// becomes ready afterwards is not started by this manager.
void SteeringWheelOnboardingUIManager::ShowText() {
    m_WaitingForVideos = false;
    for (Videos::TamselVideoPlayer* player : {m_LeftVideoPlayer.get(), m_RightVideoPlayer.get()}) {
        if (player == nullptr) continue;
        player->PrepareCompleted.RemoveTarget(this);
        player->ErrorReceived.RemoveTarget(this);
        if (player->IsPrepared()) player->Play(SideVideo(player == m_LeftVideoPlayer.get()));
    }
    EliteUIPanel* text = m_TextPanel.get();
    if (text == nullptr) return;
    // The null test guards the Instance call to its right; without a flow manager the popup counts
    // as not opened from the settings.
    const bool fromSettings =
        !Flow::FlowManager::IsInstanceNull() && Flow::FlowManager::Instance()->LastActiveViewKey() == SETTINGS_VIEW;
    if (fromSettings)
        text->Show(0.0f, false, true);
    else
        text->Show(false);
}

// Pressing the side that is already chosen returns before the voice, the save and the animation,
// so repeated taps do not restart them. The choice is saved at once, not on exit, because
// OnButtonTriggered reads it back from the settings. It also activates the screen button that
// Initialize switched off.
void SteeringWheelOnboardingUIManager::ChooseFingerSteering() {
    if (m_IsFingerSteeringSelected) return;
    VOController::PlayVoiceOver(FINGER_STEERING_VO);
    m_IsFingerSteeringSelected = true;
    m_IsEdgeTapSelected = false;
    RaceControlsSettings::SaveUseFingerControlScheme(Mode::SINGLEPLAYER, true);
    if (UI::UIButton* screen = m_ScreenButton.get()) screen->gameObject()->SetActive(true);
    SetButtonSelected(false, m_FingerSteeringAnchor.get(), m_EdgeTapAnchor.get());
}

// Mirror of ChooseFingerSteering. Both flags are written on each change, so at most one is true
// after a choice, and the player may switch sides as often as they like before leaving.
void SteeringWheelOnboardingUIManager::ChooseEdgeTaps() {
    if (m_IsEdgeTapSelected) return;
    VOController::PlayVoiceOver(EDGE_TAP_VO);
    m_IsEdgeTapSelected = true;
    m_IsFingerSteeringSelected = false;
    RaceControlsSettings::SaveUseFingerControlScheme(Mode::SINGLEPLAYER, false);
    if (UI::UIButton* screen = m_ScreenButton.get()) screen->gameObject()->SetActive(true);
    SetButtonSelected(true, m_EdgeTapAnchor.get(), m_FingerSteeringAnchor.get());
}

// Grows the chosen side and fades the other, all joined so they run together. For edge taps the
// left value moves to SELECTED_FADE and the right one to OTHER_SELECTED_FADE; for finger steering
// the targets swap.
void SteeringWheelOnboardingUIManager::SetButtonSelected(bool isEdgeTap, Engine::Transform* selectedAnchor,
                                                         Engine::Transform* otherAnchor) {
    using namespace Engine::Tweening;
    // The previous sequence must end first, or two of them would write the same scales and alphas
    // after a quick change of mind.
    m_SelectControlSequence.Kill();
    m_SelectControlSequence = Tweens::NewSequence();
    if (selectedAnchor != nullptr)
        m_SelectControlSequence.Join(DOScale(selectedAnchor, SELECTED_CONTROL_ANCHOR_SCALE, SELECT_ANIMATION_DURATION));
    if (otherAnchor != nullptr)
        m_SelectControlSequence.Join(
            DOScale(otherAnchor, OTHER_SELECTED_CONTROL_ANCHOR_SCALE, SELECT_ANIMATION_DURATION));
    // The getter reads the stored value, so a choice made in the middle of a fade continues from
    // the current alpha instead of jumping.
    m_SelectControlSequence.Join(DOFloat([this] { return m_LeftUpdateValue; }, [this](float v) { SetLeftValue(v); },
                                         isEdgeTap ? SELECTED_FADE : OTHER_SELECTED_FADE, SELECT_ANIMATION_DURATION));
    m_SelectControlSequence.Join(DOFloat([this] { return m_RightUpdateValue; }, [this](float v) { SetRightValue(v); },
                                         isEdgeTap ? OTHER_SELECTED_FADE : SELECTED_FADE, SELECT_ANIMATION_DURATION));
}

// The value is stored for the next tween's getter, then applied to the pictures of this side. The
// glow uses only the upper half of the range: 0.5 gives 0, 0.75 gives 0.5 and 1 gives 1, so it
// appears only as a side becomes strongly visible.
void SteeringWheelOnboardingUIManager::SetLeftValue(float value) {
    m_LeftUpdateValue = value;
    SetAlpha(m_EdgeTapSpritesMaterial.get(), value);
    SetAlpha(m_LeftVideoMaterial.get(), value);
    SetAlpha(m_LeftGlowSprite.get(), (value - 0.5f) * 2.0f);
}

void SteeringWheelOnboardingUIManager::SetRightValue(float value) {
    m_RightUpdateValue = value;
    for (const Engine::Ref<Sprites::TamselSprite>& sprite : m_RightVideoTamselSprites) SetAlpha(sprite.get(), value);
    SetAlpha(m_RightVideoMaterial.get(), value);
    SetAlpha(m_RightGlowSprite.get(), (value - 0.5f) * 2.0f);
}

void SteeringWheelOnboardingUIManager::OnButtonTriggered() {
    // The sequence writes to the materials that Destroy gives up two steps below, so it has to
    // stop before them.
    m_SelectControlSequence.Kill();
    DetachListeners();
    Destroy();
    const bool finger = RaceControlsSettings::LoadUseFingerControlScheme(Mode::SINGLEPLAYER);
    // An empty property means no control was recorded before, which makes this the initial one.
    // The test has to precede the write below, after which the property is no longer empty.
    if (Properties::GetStringPropertyValue(Properties::eCustomUserProperties::CURRENT_CONTROL).empty())
        if (auto* race = FindTelemetryTracker<RaceTelemetryTracker>())
            race->InitialControl = std::string(ControlTelemetryName(finger));
    Properties::SetPropertyValue(Properties::eCustomUserProperties::CURRENT_CONTROL, ControlTelemetryName(finger));
    Properties::SetPropertyValue(
        Properties::eCustomUserProperties::TOTAL_NB_CONTROL_CHANGED,
        Properties::GetIntPropertyValue(Properties::eCustomUserProperties::TOTAL_NB_CONTROL_CHANGED) + 1);
    // Sent before the base call moves the race on to its countdown, so the new scheme is announced
    // while the popup is still closing.
    RefreshRaceControlSettings();
    SteeringWheelHintUIManager::OnButtonTriggered();
}

// Loads the stored settings rather than using the selection flags, so it must run after the choice
// has been saved.
void SteeringWheelOnboardingUIManager::RefreshRaceControlSettings() {
    RaceControlsSettingsGameEvent settings = RaceControlsSettings::LoadAll(Mode::SINGLEPLAYER);
    Utilities::GameEventDispatcher::DispatchEvent(settings);
}

void SteeringWheelOnboardingUIManager::DetachListeners() {
    SteeringWheelHintUIManager::DetachListeners();
    for (UI::UIButton* button : {m_EdgeTapButton.get(), m_SteeringButton.get()})
        if (button != nullptr) button->ButtonFiredResponse.RemoveTarget(this);
    // ShowText normally removes these already; this covers a popup that is left or destroyed while
    // the videos are still preparing.
    for (Videos::TamselVideoPlayer* player : {m_LeftVideoPlayer.get(), m_RightVideoPlayer.get()}) {
        if (player == nullptr) continue;
        player->PrepareCompleted.RemoveTarget(this);
        player->ErrorReceived.RemoveTarget(this);
    }
}

// Runs on exit through the screen button and again from OnDestroy, so each step here has to
// tolerate a second call.
void SteeringWheelOnboardingUIManager::Destroy() {
    if (MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>()) {
        duplicator->DeleteGroupMaterial(m_LeftGroupID);
        duplicator->DeleteGroupMaterial(m_RightGroupID);
    }
    m_EdgeTapSpritesMaterial.reset();
}

void SteeringWheelOnboardingUIManager::OnDestroy() {
    // The tweens capture this manager by pointer, so none may outlive it. This also covers
    // destruction without a press on the screen button.
    m_SelectControlSequence.Kill();
    Destroy();
    SteeringWheelHintUIManager::OnDestroy();
}

void SteeringWheelOnboardingUIManager::DescribeFields(Engine::FieldTable<SteeringWheelOnboardingUIManager>& f) {
    f.Field("m_EdgeTapButton", &SteeringWheelOnboardingUIManager::m_EdgeTapButton);
    f.Field("m_SteeringButton", &SteeringWheelOnboardingUIManager::m_SteeringButton);
    f.Field("m_CarVideoResource", &SteeringWheelOnboardingUIManager::m_CarVideoResource);
    f.Field("m_EdgeTapVideoResource", &SteeringWheelOnboardingUIManager::m_EdgeTapVideoResource);
    f.Field("m_LeftVideoPlayer", &SteeringWheelOnboardingUIManager::m_LeftVideoPlayer);
    f.Field("m_RightVideoPlayer", &SteeringWheelOnboardingUIManager::m_RightVideoPlayer);
    f.Field("m_EdgeTapAnchor", &SteeringWheelOnboardingUIManager::m_EdgeTapAnchor);
    f.Field("m_FingerSteeringAnchor", &SteeringWheelOnboardingUIManager::m_FingerSteeringAnchor);
    f.Field("m_LeftVideoRenderer", &SteeringWheelOnboardingUIManager::m_LeftVideoRenderer);
    f.Field("m_RightVideoRenderer", &SteeringWheelOnboardingUIManager::m_RightVideoRenderer);
    f.Field("m_LeftVideoMeshRenderers", &SteeringWheelOnboardingUIManager::m_LeftVideoMeshRenderers);
    f.Field("m_RightVideoTamselSprites", &SteeringWheelOnboardingUIManager::m_RightVideoTamselSprites);
    f.Field("m_LeftGlowSprite", &SteeringWheelOnboardingUIManager::m_LeftGlowSprite);
    f.Field("m_RightGlowSprite", &SteeringWheelOnboardingUIManager::m_RightGlowSprite);
    f.Field("m_VideoPrepareTimeLimit", &SteeringWheelOnboardingUIManager::m_VideoPrepareTimeLimit);
}

}  // namespace Tamsel::Racing
