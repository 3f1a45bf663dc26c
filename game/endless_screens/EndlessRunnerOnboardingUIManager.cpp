/*
 * Runs one onboarding popup from opening to closing. Initialize hooks the button and the video,
 * starts the voice-over and pauses the game; EnableHandHint and SetupSwipeDetection are called
 * separately, for the steps that need a hand or a swipe. A matching swipe and the end of the
 * voice-over both lead to ExitPopup, which m_IsClosingPopup lets through once, while the screen
 * button goes on to the base class. m_IsPausing pairs the Pause taken in Initialize with one
 * Resume, in ExitPopup or else in OnDestroy.
 */
#include "game/endless_screens/EndlessRunnerOnboardingUIManager.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/core/pausing/PauseManager.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/device/videos/TamselVideoPlayer.h"
#include "framework/device/videos/VideoResource.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "game/audio/VOController.h"
#include "game/endless/EndlessRunner3LaneController.h"
#include "game/endless/EndlessRunnerContext.h"
#include "game/endless/EndlessRunnerSequenceStates.h"
#include "game/framework/input/SwipeDetector.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/racing/mode/SteeringPictures.h"

namespace Tamsel::Racing {

namespace {

// Gives null without a context, and also when the state found under this ID is of another type, so
// callers test only the result.
EndlessRunnerOnboardingPopupState* OnboardingState(const EndlessRunnerContext* context) {
    if (context == nullptr) return nullptr;
    return dynamic_cast<EndlessRunnerOnboardingPopupState*>(
        context->GetState(std::string_view(eEndlessRunnerModeID::ONBOARDING_POPUP)));
}

}  // namespace

// Defined here, where the types that the header only forward-declares are complete.
EndlessRunnerOnboardingUIManager::EndlessRunnerOnboardingUIManager() = default;
EndlessRunnerOnboardingUIManager::~EndlessRunnerOnboardingUIManager() = default;

// The table knows a field by its string, not by the member's name, so renaming a member must leave
// its string as it is. The popup's run-time state is not listed.
void EndlessRunnerOnboardingUIManager::DescribeFields(Engine::FieldTable<EndlessRunnerOnboardingUIManager>& f) {
    using M = EndlessRunnerOnboardingUIManager;
    f.Field("m_TriggerNextStepOnDone", &M::m_TriggerNextStepOnDone);
    f.Field("m_SwipeDetector", &M::m_SwipeDetector);
    f.Field("m_HandHint", &M::m_HandHint);
    f.Field("m_VideoResource", &M::m_VideoResource);
    f.Field("m_VideoPlayer", &M::m_VideoPlayer);
    f.Field("m_VideoRenderer", &M::m_VideoRenderer);
    f.Field("m_VOToPlay", &M::m_VOToPlay);
    f.Field("m_DelayToNextStep", &M::m_DelayToNextStep);
    f.Field("m_MinimumSwipeDistance", &M::m_MinimumSwipeDistance);
    f.Field("m_NextStepTimeOut", &M::m_NextStepTimeOut);
    f.Field("m_CompletesOnboarding", &M::m_CompletesOnboarding);
}

void EndlessRunnerOnboardingUIManager::Initialize() {
    m_IsClosingPopup = false;
    // Null when the scene is not an endless run; the methods below test for it and then skip the
    // lanes, the panel and the next step.
    m_Context = GameSceneContextWrapperService::SceneContextAs<EndlessRunnerContext>();
    if (UI::UIButton* screen = m_ScreenButton.get())
        screen->ButtonFiredResponse.Add({this, &EndlessRunnerOnboardingUIManager::OnButtonTriggered});
    Videos::TamselVideoPlayer* player = m_VideoPlayer.get();
    if (player != nullptr && m_VideoRenderer.get() != nullptr) {
        m_VideoMaterial = SteeringPictures::CopyMaterial(m_VideoRenderer.get(), m_OnboardingGroupID);
        // Both listeners are added before Prepare, so that an outcome reported during that call is
        // not missed.
        player->PrepareCompleted.Add({this, &EndlessRunnerOnboardingUIManager::OnVideoPrepareCompleted});
        // A video that cannot be played leaves the text and the buttons to the player.
        player->ErrorReceived.Add({this, &EndlessRunnerOnboardingUIManager::OnVideoError});
        // A missing resource takes the error path, which also removes the two listeners just
        // added. The text thus appears on every route: after preparing, after an error, or at once
        // without a player or renderer.
        if (m_VideoResource)
            player->Prepare(m_VideoResource);
        else
            OnVideoError(nullptr, Videos::VideoPlayerErrorType::Unknown);
    } else {
        ShowText();
    }
    if (!m_VOToPlay.empty())
        VOController::PlayVoiceOver(
            m_VOToPlay, [this](VOController::VoiceoverResource* resource) { TryOnVoiceOverDone(resource); },
            VOICE_OVER_DELAY);
    // The flag records that this popup holds a pause; ExitPopup and OnDestroy resume only while it
    // is set.
    Pausing::PauseManager::Instance().Pause();
    m_IsPausing = true;
}

void EndlessRunnerOnboardingUIManager::ShowText() {
    if (EliteUIPanel* text = m_TextPanel.get()) text->Show(false, true);
}

// Stops listening before playing, so the popup reacts to one outcome of the preparation only; a
// later playback error no longer comes here, and the text is shown by then anyway.
void EndlessRunnerOnboardingUIManager::OnVideoPrepareCompleted(Videos::Assets::VideoResource* /*resource*/) {
    Videos::TamselVideoPlayer* player = m_VideoPlayer.get();
    if (player == nullptr) return;
    StopListeningToVideo();
    player->Play(m_VideoResource);
    ShowText();
}

void EndlessRunnerOnboardingUIManager::OnVideoError(Videos::Assets::VideoResource* /*resource*/,
                                                    Videos::VideoPlayerErrorType /*error*/) {
    StopListeningToVideo();
    if (Videos::TamselVideoPlayer* player = m_VideoPlayer.get()) player->Stop();
    ShowText();
}

void EndlessRunnerOnboardingUIManager::StopListeningToVideo() {
    if (Videos::TamselVideoPlayer* player = m_VideoPlayer.get()) {
        player->PrepareCompleted.RemoveTarget(this);
        player->ErrorReceived.RemoveTarget(this);
    }
}

// Moves the hand from where it stands at the call to that place plus direction, then repeats
// without end. With a local x of 100 and a direction of -200 in x, it goes to -100 in
// HAND_HINT_DURATION seconds. The earlier sequence is killed first, so that two never pull on the
// same hand.
void EndlessRunnerOnboardingUIManager::EnableHandHint(Engine::Vector3 direction, Engine::Tweening::LoopType type) {
    Engine::Transform* hand = m_HandHint.get();
    if (hand == nullptr) return;
    m_HandHintSequence.Kill();
    m_HandHintSequence = Engine::Tweening::Tweens::NewSequence();
    m_HandHintSequence.Append(Engine::Tweening::DOLocalMove(hand, hand->localPosition() + direction, HAND_HINT_DURATION)
                                  .SetEase(Engine::Tweening::Ease::Linear));
    m_HandHintSequence.SetLoops(-1, type);
    m_HandHintSequence.Play();
}

// Enabling lane changing does double duty: it lets OnSwipeEnded change lanes, and it tells
// TryOnVoiceOverDone that a swipe is awaited, so that the end of the voice-over does not close the
// popup.
void EndlessRunnerOnboardingUIManager::SetupSwipeDetection(eSwipeDirections direction) {
    if (m_Context != nullptr)
        if (EndlessRunner3LaneController* lanes = m_Context->ThreeLaneController()) lanes->SetLaneChangingEnabled(true);
    m_SwipeDirectionCheck = direction;
    if (VehicleSelection::SwipeDetector* swipes = m_SwipeDetector.get()) {
        swipes->gameObject()->SetActive(true);
        swipes->SetIsActive(true);
        swipes->SwipeBegan.Add({this, &EndlessRunnerOnboardingUIManager::OnSwipeBegan});
        swipes->SwipeEnded.Add({this, &EndlessRunnerOnboardingUIManager::OnSwipeEnded});
    }
}

void EndlessRunnerOnboardingUIManager::UnhookSwipes() {
    if (VehicleSelection::SwipeDetector* swipes = m_SwipeDetector.get()) {
        swipes->SwipeBegan.RemoveTarget(this);
        swipes->SwipeEnded.RemoveTarget(this);
        swipes->SetIsActive(false);
    }
}

// Kept because the swipe is measured from start to end by OnSwipeEnded, not by the momentum that
// it receives.
void EndlessRunnerOnboardingUIManager::OnSwipeBegan(const Input::TouchEvent& touch) {
    m_SwipeStartPosition = touch.Position;
}

// The direction looks at x alone, while the distance counts both axes and is compared squared,
// which saves the root. With a minimum of 10, a move of (-12, 3) gives 153 against 100 and passes
// for LEFT; a move of exactly 10 does not pass. A refused swipe leaves the popup open for another
// try.
void EndlessRunnerOnboardingUIManager::OnSwipeEnded(const Input::TouchEvent& touch, Engine::Vector2 /*momentum*/) {
    if (m_IsClosingPopup) return;
    const Engine::Vector2 moved = touch.Position - m_SwipeStartPosition;
    const bool expected = m_SwipeDirectionCheck == eSwipeDirections::NONE ||
                          (m_SwipeDirectionCheck == eSwipeDirections::LEFT && moved.x < 0.0f) ||
                          (m_SwipeDirectionCheck == eSwipeDirections::RIGHT && moved.x > 0.0f);
    if (!expected || moved.sqrMagnitude() <= m_MinimumSwipeDistance * m_MinimumSwipeDistance) return;
    // The lane change has to come before ExitPopup, which turns lane changing off again. For NONE,
    // a purely vertical swipe counts as RIGHT.
    if (m_Context != nullptr)
        if (EndlessRunner3LaneController* lanes = m_Context->ThreeLaneController())
            lanes->TryChangeLanes(moved.x >= 0.0f ? eLaneChangeDirection::RIGHT : eLaneChangeDirection::LEFT, false);
    ExitPopup();
}

// Closes the popup only while lane changing is off, that is, when SetupSwipeDetection has not run
// for it. Without a lane controller no swipe can be awaited, so it closes then too.
void EndlessRunnerOnboardingUIManager::TryOnVoiceOverDone(
    ::Tamsel::Audio::Voiceovers::Assets::VoiceoverResource* /*resource*/) {
    const EndlessRunner3LaneController* lanes = m_Context != nullptr ? m_Context->ThreeLaneController() : nullptr;
    if (lanes == nullptr || !lanes->LaneChangingEnabled()) ExitPopup();
}

void EndlessRunnerOnboardingUIManager::OnButtonTriggered() {
    if (m_IsClosingPopup) return;
    // Taken off first, so that a second press does not arrive while the popup is closing.
    if (UI::UIButton* screen = m_ScreenButton.get()) screen->ButtonFiredResponse.RemoveTarget(this);
    Destroy();
    SteeringWheelHintUIManager::OnButtonTriggered();
}

// Single way out for the swipe and the voice-over. The flag is set before anything else, so a call
// that comes back in, for instance should stopping the voice-over report its end, returns at once.
void EndlessRunnerOnboardingUIManager::ExitPopup() {
    if (m_IsClosingPopup) return;
    m_IsClosingPopup = true;
    UnhookSwipes();
    m_HandHintSequence.Kill();
    if (!m_VOToPlay.empty()) VOController::StopCurrentVoiceOver();
    SteeringWheelHintUIManager::ExitPopup();  // "CLOSE"
    if (m_CompletesOnboarding && !Saving::SaveManager::IsInstanceNull())
        Saving::SaveManager::Instance()->Save(EndlessRunnerOnboardingPopupState::ENDLESS_RUNNER_FTUX_COMPLETE, true);
    // With the default values the next step starts after 2 seconds, or after 6 when
    // m_TriggerNextStepOnDone is off. In the second case a time-out of 0 or less schedules
    // nothing.
    if (EndlessRunnerOnboardingPopupState* state = OnboardingState(m_Context.get())) {
        if (m_TriggerNextStepOnDone)
            state->TriggerNextStepWithDelay(m_DelayToNextStep);
        else if (m_NextStepTimeOut > 0.0f)
            state->TriggerNextStepWithDelay(m_NextStepTimeOut);  // should no coin come to start it
    }
    // Leaves the score panel hidden and the lanes locked until a later step turns them on again.
    if (m_Context != nullptr) {
        m_Context->TriggerUIPanel(false);
        if (EndlessRunner3LaneController* lanes = m_Context->ThreeLaneController())
            lanes->SetLaneChangingEnabled(false);
    }
    // Clearing the flag keeps OnDestroy from resuming a second time for the same pause.
    if (m_IsPausing) {
        m_IsPausing = false;
        Pausing::PauseManager::Instance().Resume();
    }
}

void EndlessRunnerOnboardingUIManager::EnableScoreUIPanel(bool enabled) {
    if (m_Context != nullptr) m_Context->TriggerUIPanel(enabled);
}

// The group ID is one constant for all instances, so this deletes the pictures of every onboarding
// popup, not just this one's.
void EndlessRunnerOnboardingUIManager::Destroy() {
    if (MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>())
        duplicator->DeleteGroupMaterial(m_OnboardingGroupID);
    m_VideoMaterial.reset();
}

// Repeats what ExitPopup and the video callbacks may have done already, for a popup that goes away
// without passing through them.
void EndlessRunnerOnboardingUIManager::DetachListeners() {
    SteeringWheelHintUIManager::DetachListeners();
    UnhookSwipes();
    StopListeningToVideo();
}

void EndlessRunnerOnboardingUIManager::OnDestroy() {
    // The hand's loop has no end of its own and would otherwise go on working on the hand's
    // transform.
    m_HandHintSequence.Kill();
    if (m_IsPausing) {  // a popup destroyed while open leaves nothing paused
        m_IsPausing = false;
        if (!Pausing::PauseManager::IsInstanceNull()) Pausing::PauseManager::Instance().Resume();
    }
    SteeringWheelHintUIManager::OnDestroy();
}

}  // namespace Tamsel::Racing
