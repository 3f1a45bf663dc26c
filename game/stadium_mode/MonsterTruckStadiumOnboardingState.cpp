/*
 * Teaches the player, at most once per calendar day, to tap a crate and to read the score counter.
 * The lesson is a chain of callbacks: the loading screen going, a timer for the tap hint, the
 * truck starting to move, its arrival, the end of a voice-over and a white flash. Each link
 * removes its own hook as it runs, and the finished flag together with the active check keeps late
 * callbacks from ending the lesson twice. At the end the date is saved, the level is cleared and
 * the machine returns to INITIALIZE, while the white overlay stays up until the next level has
 * loaded.
 */
#include "game/stadium_mode/MonsterTruckStadiumOnboardingState.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/MaterialTweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/core/platform/DateTime.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/widgets/UIPanel.h"
#include "game/audio/VOController.h"
#include "game/builder/hints/HintManager.h"
#include "game/stadium/sandbox/cameras/SandboxCameraService.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/NavigationController.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/touches/TouchNavigationService.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium_mode/FtuxMTStadiumLevel.h"
#include "game/stadium_mode/MTLevelListDataAsset.h"
#include "game/stadium_mode/MTStadiumLevelLoader.h"
#include "game/stadium_mode/MonsterTruckStadiumContext.h"
#include "game/stadium_mode/eMonsterTruckStadiumModeID.h"

namespace RXN {

using KOVA::Characters::NavigationController;
using ModeID = eMonsterTruckStadiumModeID;

namespace {

constexpr std::string_view COLOR = "_Color";
// Shared by the tap and the counter voice-over.
constexpr float VO_DELAY = 0.5f;

/// Gives the renderer its own copy of its material, with the colour set.
std::shared_ptr<Engine::Material> PrivateCopy(Engine::Renderer* renderer, Engine::Color color) {
    // A missing renderer or material gives null, which the rest of the state accepts: FadeAlpha
    // returns an empty tween and PrepareEnd finishes without a flash.
    if (renderer == nullptr || renderer->sharedMaterial() == nullptr) return nullptr;
    // The colour is set on the copy before the renderer receives it, so the shared material is not
    // touched and the overlay does not show its old colour.
    auto copy = std::make_shared<Engine::Material>(*renderer->sharedMaterial());
    copy->SetColor(COLOR, color);
    renderer->setSharedMaterial(copy);
    return copy;
}

// Looks the truck up anew on each call instead of keeping a pointer, so the result is null
// whenever there is no truck or it has no navigation.
NavigationController* CurrentNavigation() {
    KOVA::Characters::Character* truck = MonsterTruckStadiumState::CurrentCharacter();
    return truck != nullptr ? truck->GetCharacterController<NavigationController>() : nullptr;
}

}  // namespace

MonsterTruckStadiumOnboardingState::MonsterTruckStadiumOnboardingState()
    : MonsterTruckStadiumState(ModeID::ONBOARDING_POPUP.Value()) {}

MonsterTruckStadiumOnboardingState::~MonsterTruckStadiumOnboardingState() = default;

// The private material copies are not listed, because Initialize makes them from the overlays
// named here.
void MonsterTruckStadiumOnboardingState::DescribeFields(
    Engine::FieldTable<MonsterTruckStadiumOnboardingState>& fields) {
    fields.Field("m_CameraOverlay", &MonsterTruckStadiumOnboardingState::m_CameraOverlay);
    fields.Field("m_InterfaceOverlay", &MonsterTruckStadiumOnboardingState::m_InterfaceOverlay);
    fields.Field("m_WhiteOverlay", &MonsterTruckStadiumOnboardingState::m_WhiteOverlay);
    fields.Field("m_ScoreArrow", &MonsterTruckStadiumOnboardingState::m_ScoreArrow);
    fields.Field("m_ScoreMask", &MonsterTruckStadiumOnboardingState::m_ScoreMask);
    fields.Field("m_SkipButton", &MonsterTruckStadiumOnboardingState::m_SkipButton);
    fields.Field("m_SkipButtonPanel", &MonsterTruckStadiumOnboardingState::m_SkipButtonPanel);
}

// Makes the overlay materials with alpha 0, so the fades start from nothing. CleanUp drops these
// copies and nothing else creates them, so after a clean-up this has to run again before the
// overlays can fade.
void MonsterTruckStadiumOnboardingState::Initialize(Tamsel::Racing::MachineContext* context) {
    MonsterTruckStadiumState::Initialize(context);
    m_CameraOverlayMaterial = PrivateCopy(m_CameraOverlay.get(), Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    m_InterfaceOverlayMaterial = PrivateCopy(m_InterfaceOverlay.get(), Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    // A copy too: the white flash must not reach the shared asset of later visits.
    m_WhiteOverlayMaterial = PrivateCopy(m_WhiteOverlay.get(), Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    m_HintTimer.SetIsHandlingPauseManager(true);
    SetNodeActive(m_ScoreArrow.get(), false);
    SetNodeActive(m_ScoreMask.get(), false);
}

// Uses the level list's idea of today when there is one and the clock otherwise. StartState
// compares with this string and Finish saves it, so both must go through here for the once-a-day
// check to hold.
std::string MonsterTruckStadiumOnboardingState::TodayDateString(const MonsterTruckStadiumContext* context) {
    const MTStadiumLevelLoader* loader = context != nullptr ? context->LevelLoader() : nullptr;
    if (loader != nullptr && loader->LevelList() != nullptr) return loader->LevelList()->TodayDateString();
    return MTLevelListDataAsset::DateString(Tamsel::Platform::DateTime::Now());
}

// An empty tween for a null material lets callers skip the test. It has no completion to wait for,
// so code that relies on OnComplete has to check the material itself, as PrepareEnd does.
Engine::Tweening::Tween MonsterTruckStadiumOnboardingState::FadeAlpha(Engine::Material* material, float alpha,
                                                                      float duration) {
    if (material == nullptr) return {};
    return Engine::Tweening::DOFade(material, alpha, COLOR, duration);
}

void MonsterTruckStadiumOnboardingState::StartState() {
    MonsterTruckStadiumState::StartState();
    m_HasFinished = false;
    // Stands in when nothing has been saved yet. As it is the date string of 1 January 1970, it
    // differs from today's and the first visit gets the lesson.
    const std::string noOnboardingYet = MTLevelListDataAsset::DateString(Tamsel::Platform::DateTime(1970, 1, 1));
    // The dates are compared as text for equality, so any saved day other than today, earlier or
    // later, runs the lesson again.
    if (Tamsel::Saving::SaveManager::Instance()->Load(LAST_FTUX_DATE_KEY, noOnboardingYet) ==
        TodayDateString(StadiumContext())) {
        EndState();  // done today already
        return;
    }
    // The lesson starts at once unless the scene view is loading and the loading screen is up; in
    // that case it waits, so the hint is not spent behind the screen.
    if (!IsSceneViewLoading() || !IsLoadingScreenUp()) {
        StopSceneViewLoading();
        OnLoadingScreenGone();
        return;
    }
    StopSceneViewLoading();
    m_WaitsForLoadingScreen = true;
    // This assigns the manager's handler and does not add to a list, so it replaces one set
    // before. The reference is tested when the callback runs, in case the state is gone by then.
    Tamsel::Flow::FlowManager::Instance()->OnLoadingScreenHidden = [self = Engine::Ref(this)] {
        if (auto* state = self.get()) state->OnLoadingScreenGone();
    };
}

// The flag makes sure the handler is cleared only if this state set it. The manager is tested as
// well, since CleanUp can come here when the manager no longer exists.
void MonsterTruckStadiumOnboardingState::UnhookLoadingScreen() {
    if (!m_WaitsForLoadingScreen) return;
    m_WaitsForLoadingScreen = false;
    if (!Tamsel::Flow::FlowManager::IsInstanceNull())
        Tamsel::Flow::FlowManager::Instance()->OnLoadingScreenHidden = nullptr;
}

// Reached directly from StartState or later through the callback. In the second case the state may
// have been left during the wait, hence the active check before anything is set up.
void MonsterTruckStadiumOnboardingState::OnLoadingScreenGone() {
    UnhookLoadingScreen();
    if (!IsStateActive()) return;
    const MonsterTruckStadiumContext* context = StadiumContext();
    const MTStadiumLevelLoader* loader = context != nullptr ? context->LevelLoader() : nullptr;
    // The cast gives null for a missing loader, a missing level and a level of another type alike,
    // so one test below handles all three.
    m_FtuxLevel = loader != nullptr ? dynamic_cast<FtuxMTStadiumLevel*>(loader->Level()) : nullptr;
    if (m_FtuxLevel == nullptr) {
        // Nothing to teach with: the day counts as done and the next level comes, rather than a stuck screen.
        Engine::Debug::LogError(
            "[MonsterTruckStadiumOnboardingState] The onboarding level is not an onboarding level; it is skipped.");
        Finish();
        return;
    }
    SetNodeActive(m_ScoreMask.get(), true);
    m_FadeTween.Kill(false);
    m_FadeTween = FadeAlpha(m_CameraOverlayMaterial.get(), 0.5f, 0.5f);
    m_HintTimer.OnDone = [this] { OnFirstTapHint(); };
    m_HintTimer.Start(0.5f);
    // Touch navigation stays off for the whole lesson, and Finish turns it on again.
    SetTouchNavigation(false);
    if (NavigationController* navigation = CurrentNavigation())
        navigation->AddOnMovingStarted({this, &MonsterTruckStadiumOnboardingState::OnMovingToTap});
}

// Runs half a second after the lesson starts and then again after every HINT_REPEAT_TIME, because
// the timer's callback stays set until the truck moves. If a camera, the crate or the hint manager
// is missing, the hand is left out but the voice and the repeat go on.
void MonsterTruckStadiumOnboardingState::OnFirstTapHint() {
    Tamsel::Racing::VOController::PlayVoiceOver(TAP_VO, {}, VO_DELAY);
    const MonsterTruckStadiumContext* context = StadiumContext();
    Tamsel::Racing::HintManager* hints = context != nullptr ? context->HintManager() : nullptr;
    const FtuxMTStadiumLevel* level = m_FtuxLevel.get();
    const KOVA::WorldObjects::WorldObject* breakable = level != nullptr ? level->BreakableWO() : nullptr;
    const auto* cameras = KOVA::Services::Locator::Get<KOVA::SandboxCameraService>();
    const Engine::Camera* sandboxCamera = cameras != nullptr ? cameras->MainCamera() : nullptr;
    // The hand is drawn by the interface camera, over the crate as the arena's camera shows it.
    const Engine::Camera* interfaceCamera = Tamsel::Cameras::CameraManager::IsInstanceNull()
                                                ? nullptr
                                                : Tamsel::Cameras::CameraManager::Instance()->GUICamera();
    if (hints != nullptr && breakable != nullptr && sandboxCamera != nullptr && interfaceCamera != nullptr) {
        // The crate's position goes from the arena camera to screen coordinates and from there
        // into the interface camera's world. Only x and y of the result are used; the depth is
        // fixed at -1.
        const Engine::Vector3 screen = sandboxCamera->WorldToScreenPoint(breakable->transform()->position());
        const Engine::Vector3 world = interfaceCamera->ScreenToWorldPoint(screen);
        hints->TriggerTapHint(Engine::Vector3(world.x, world.y, -1.0f));
    }
    m_HintTimer.Start(HINT_REPEAT_TIME);
}

// Advances the hint timer, which gets its time from here alone, and moves the level's mask to the
// truck's position on each update.
void MonsterTruckStadiumOnboardingState::UpdateState(float deltaTime) {
    MonsterTruckStadiumState::UpdateState(deltaTime);
    m_HintTimer.UpdateTimer(deltaTime);
    const FtuxMTStadiumLevel* level = m_FtuxLevel.get();
    Engine::GameObject* mask = level != nullptr ? level->MonsterTruckMask() : nullptr;
    if (KOVA::Characters::Character* truck = CurrentCharacter(); mask != nullptr && truck != nullptr)
        mask->transform()->setPosition(truck->transform()->position());
}

// The player has understood the tap. The timer is stopped and its callback cleared, so the hint
// cannot return while the truck is driving.
void MonsterTruckStadiumOnboardingState::OnMovingToTap() {
    m_HintTimer.Stop();
    m_HintTimer.OnDone = nullptr;
    MonsterTruckStadiumContext* context = StadiumContext();
    if (context != nullptr) context->TriggerScorePanel(true, false, -1.0f);
    if (Tamsel::Racing::HintManager* hints = context != nullptr ? context->HintManager() : nullptr)
        hints->StopTapHint();
    if (NavigationController* navigation = CurrentNavigation()) {
        // Swaps the started hook for the done hook, so this step runs once and the next one
        // follows on arrival.
        navigation->RemoveOnMovingStarted({this, &MonsterTruckStadiumOnboardingState::OnMovingToTap});
        navigation->AddOnMovementDone({this, &MonsterTruckStadiumOnboardingState::OnArrived});
    }
    // The fade to half black may still be running after a quick tap; it is killed so two tweens do
    // not pull the same alpha in opposite directions.
    m_FadeTween.Kill(false);
    m_FadeTween = FadeAlpha(m_CameraOverlayMaterial.get(), 0.0f, 0.5f);
    const FtuxMTStadiumLevel* level = m_FtuxLevel.get();
    SetNodeActive(level != nullptr ? level->MonsterTruckMask() : nullptr, false);
}

// Unhooks itself first, so later drives do not repeat the counter's explanation.
void MonsterTruckStadiumOnboardingState::OnArrived() {
    if (NavigationController* navigation = CurrentNavigation())
        navigation->RemoveOnMovementDone({this, &MonsterTruckStadiumOnboardingState::OnArrived});
    m_InterfaceFadeTween.Kill(false);
    m_InterfaceFadeTween = FadeAlpha(m_InterfaceOverlayMaterial.get(), 0.5f, 0.5f);
    // Fills the counter to half within a second as a demonstration; Finish empties it again.
    if (MonsterTruckStadiumContext* context = StadiumContext()) context->FTUXSetScoreRatio(0.5f, 1.0f);
    SetNodeActive(m_ScoreArrow.get(), true);
    if (Tamsel::UI::UIButton* button = m_SkipButton.get()) {
        button->ButtonFiredResponse.Remove({this, &MonsterTruckStadiumOnboardingState::OnInterrupt});
        button->ButtonFiredResponse.Add({this, &MonsterTruckStadiumOnboardingState::OnInterrupt});
    }
    ShowPanel(m_SkipButtonPanel.get(), true);
    // A clip length of 0 means there is no voice-over to wait for, so the end is prepared straight
    // away instead of waiting for a callback.
    if (Tamsel::Racing::VOController::GetClipLength(COUNTER_VO) > 0.0f) {
        const auto self = Engine::Ref(this);
        const auto prepareEnd = [self](auto*) {
            if (auto* state = self.get()) state->PrepareEnd();
        };
        // The same callback is handed over in two places of the call, so it can come more than
        // once; PrepareEnd is written to bear that.
        Tamsel::Racing::VOController::PlayVoiceOver(COUNTER_VO, prepareEnd, VO_DELAY, {}, prepareEnd);
    } else {
        PrepareEnd();
    }
}

// If stopping the voice-over runs its callback, PrepareEnd is called twice in a row, and the
// second call merely restarts the flash.
void MonsterTruckStadiumOnboardingState::OnInterrupt() {
    Tamsel::Racing::VOController::StopCurrentVoiceOver();
    PrepareEnd();
}

void MonsterTruckStadiumOnboardingState::PrepareEnd() {
    // The finished flag is set in Finish, not here, so a repeated call during the quarter-second
    // flash passes this test.
    if (!IsStateActive() || m_HasFinished) return;
    if (Tamsel::UI::UIButton* button = m_SkipButton.get())
        button->ButtonFiredResponse.Remove({this, &MonsterTruckStadiumOnboardingState::OnInterrupt});
    m_InterfaceFadeTween.Kill(false);
    m_InterfaceFadeTween = FadeAlpha(m_InterfaceOverlayMaterial.get(), 0.0f, 0.25f);
    SetNodeActive(m_ScoreArrow.get(), false);
    ShowPanel(m_SkipButtonPanel.get(), false);
    m_WhiteFadeTween.Kill(false);  // a second call replaces the flash, so the finish runs once
    // Without the white material there is no tween to complete, so Finish is called directly or
    // the lesson would never end.
    if (m_WhiteOverlayMaterial == nullptr) {
        Finish();
        return;
    }
    // The level is swapped when the overlay is fully white, which hides the change from the
    // player.
    m_WhiteFadeTween = FadeAlpha(m_WhiteOverlayMaterial.get(), 1.0f, 0.25f).OnComplete([self = Engine::Ref(this)] {
        if (auto* state = self.get()) state->Finish();
    });
}

// Called after the flash, directly when there is no overlay, and when the level is not an
// onboarding level. The flag is set before anything else, so a call that comes back in during the
// work below returns at once.
void MonsterTruckStadiumOnboardingState::Finish() {
    if (m_HasFinished || !IsStateActive()) return;
    m_HasFinished = true;
    MonsterTruckStadiumContext* context = StadiumContext();
    if (context != nullptr) {
        context->FTUXSetScoreRatio(0.0f, 0.0f);
        context->TriggerScorePanel(false, false, 0.0f);
    }
    SetTouchNavigation(true);
    // Saved before the switch, so if the machine enters this state again on the same day,
    // StartState ends it immediately.
    Tamsel::Saving::SaveManager::Instance()->Save(LAST_FTUX_DATE_KEY, TodayDateString(context), true);
    MTStadiumLevelLoader* loader = context != nullptr ? context->LevelLoader() : nullptr;
    if (loader != nullptr) {
        loader->CleanUp(false);
        // The old level is cleaned up first and the handler is added before the switch, so it is
        // in place when the next level reports that it has loaded.
        loader->AddOnLevelLoadedAction({this, &MonsterTruckStadiumOnboardingState::OnNextLevelLoaded});
    }
    SwitchTo(ModeID::INITIALIZE.Value());
}

// Runs after the state has been switched away from, so it does not test whether the state is
// active. It removes its own handler, so later loads do not trigger the fade again.
void MonsterTruckStadiumOnboardingState::OnNextLevelLoaded(MTStadiumLevel*) {
    const MonsterTruckStadiumContext* context = StadiumContext();
    if (MTStadiumLevelLoader* loader = context != nullptr ? context->LevelLoader() : nullptr)
        loader->RemoveOnLevelLoadedAction({this, &MonsterTruckStadiumOnboardingState::OnNextLevelLoaded});
    SetNodeActive(m_ScoreMask.get(), false);
    m_WhiteFadeTween.Kill(false);
    // The overlay goes from full white to clear in half a second, revealing the new level.
    m_WhiteFadeTween = FadeAlpha(m_WhiteOverlayMaterial.get(), 0.0f, 0.5f);
}

// Serves an exit at any step of the lesson, so it removes hooks that may not have been added yet
// or are already gone.
void MonsterTruckStadiumOnboardingState::Unhook() {
    UnhookLoadingScreen();
    if (NavigationController* navigation = CurrentNavigation()) {
        navigation->RemoveOnMovingStarted({this, &MonsterTruckStadiumOnboardingState::OnMovingToTap});
        navigation->RemoveOnMovementDone({this, &MonsterTruckStadiumOnboardingState::OnArrived});
    }
    if (Tamsel::UI::UIButton* button = m_SkipButton.get())
        button->ButtonFiredResponse.Remove({this, &MonsterTruckStadiumOnboardingState::OnInterrupt});
    m_HintTimer.Stop();
    m_HintTimer.OnDone = nullptr;
}

void MonsterTruckStadiumOnboardingState::CleanUp() {
    MonsterTruckStadiumState::CleanUp();
    Unhook();
    // The tweens were given raw pointers to the materials, so they are killed before the copies
    // are released below.
    m_FadeTween.Kill(false);
    m_InterfaceFadeTween.Kill(false);
    m_WhiteFadeTween.Kill(false);
    if (Engine::Renderer* overlay = m_CameraOverlay.get()) overlay->gameObject()->SetActive(false);
    if (Engine::Renderer* overlay = m_InterfaceOverlay.get()) overlay->gameObject()->SetActive(false);
    m_CameraOverlayMaterial.reset();
    m_InterfaceOverlayMaterial.reset();
    m_WhiteOverlayMaterial.reset();
}

}  // namespace RXN
