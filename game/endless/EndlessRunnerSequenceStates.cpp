/*
 * Drives everything around the run itself: loading, the intro, the onboarding, the countdown, the
 * pause, and the way from a crash to the score screen. INITIALIZE leads to INTRO, then through
 * ONBOARDING_POPUP or straight to COUNTDOWN, then START, which hands over to PLAY; PAUSE comes
 * back through COUNTDOWN, and LOSE goes on to GAME_OVER. The states share the run's context and
 * the track spawner, and move on from callbacks of timers, timelines, buttons and loaders.
 * Callbacks that can arrive late are unhooked or check that their state is still active, because a
 * stray one would switch the machine a second time.
 */
#include "game/endless/EndlessRunnerSequenceStates.h"

#include <any>
#include <utility>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "engine/motion/MaterialTweens.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "framework/flow_ui/widgets/UIPanel.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/IEndlessSFXPlayer.h"
#include "game/audio/VOController.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/endless/EndlessRunner3LaneController.h"
#include "game/endless/EndlessRunnerContext.h"
#include "game/endless/EndlessRunnerTrackSpawner.h"
#include "game/endless/TrundaxJawUIController.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/PowerUpEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IModeStage.h"
#include "game/framework/states/IModeCountdown.h"
#include "game/framework/time/DebugTimeScaleOverride.h"
#include "game/grid/GridObjectManager.h"
#include "game/telemetry/TelemetryCustomUserPropertiesHandler.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/VehicleStateID.h"

namespace Tamsel::Racing {

// The names declared in these three lines appear again as literals where the states play them, so
// a renamed clip has to change in both places.
RALLUX_CONTENT_NAMES(Voiceover, "RX_VO_TRUNDAX_INTRO_SEQUENCE");
RALLUX_CONTENT_NAMES(Voiceover, "RX_VO_TRUNDAX_LOSE_RANDOM");
RALLUX_CONTENT_NAMES(Sound, "RXNA_ELD_TrundaxIntro", "RXNA_ER_TrundaxEats");

RALLUX_CONTENT_FIELD(FlowAction, "Tamsel.Racing.EndlessRunnerPauseState", "m_BackButtonFlowAction");

namespace {

using Actions = GameConstants::FlowManagerConstants::Actions;
using Parameters = GameConstants::FlowManagerConstants::Parameters;
using Sound = Audio::RacingAudioEvents::eEventType;
using Dispatcher = Utilities::GameEventDispatcher;

constexpr float kIntroSoundDelay = 1.25f;
constexpr float kFirstOnboardingDelay = 2.0f;
constexpr float kMonsterTruckScale = 1.5f;
constexpr float kCarScale = 2.0f;

// Null when no save manager exists. The onboarding then counts as not complete, and its completion
// is not saved.
Saving::SaveManager* Saves() {
    return Saving::SaveManager::IsInstanceNull() ? nullptr : Saving::SaveManager::Instance();
}

void ShowPanel(UI::UIPanel* panel, bool show) {
    if (panel == nullptr) return;
    if (show)
        panel->Show(true, true, false);
    else
        panel->Hide(true, true, false);
}

/// The stage and every sound go on again (the stage's time multiplier kept).
void UnpauseStageAndSounds(const EndlessRunnerContext* context) {
    // A countdown also ends here at the first start, when no pause came before it, so the stage is
    // changed only if it reports being paused.
    if (IModeStage* stage = RacingServices::Get<IModeStage>(); stage != nullptr && stage->IsPaused())
        stage->SetIsPaused(false, false);
    if (Tamsel::Audio::AudioManager* audio = EndlessRunnerState::Sounds()) {
        audio->PauseAllSFX(false);
        audio->ResumeAllLoopingSFX();
    }
    if (context != nullptr)
        if (Audio::IEndlessSFXPlayer* sounds = context->SFXPlayer()) sounds->ResumeEndlessSFX();
}

}  // namespace

// --- INITIALIZE ------------------------------------------------------------------------------------

void EndlessRunnerInitializeState::DescribeFields(Engine::FieldTable<EndlessRunnerInitializeState>& f) {
    f.Field("m_TrackSpawner", &EndlessRunnerInitializeState::m_TrackSpawner);
    f.Field("m_ThreeLaneController", &EndlessRunnerInitializeState::m_ThreeLaneController);
}

void EndlessRunnerInitializeState::StartState() {
    EndlessRunnerState::StartState();
    if (auto* objects = RacingServices::Get<GridObjectManager>()) objects->SetDisableTouches(true);
    if (VehicleComponent* car = PlayerCar()) {
        car->ResetVehicleState();
        car->SetLastUpdatedLaneType(static_cast<int>(eLaneType::CENTER));
        const bool monsterTruck =
            car->GetVehicleDefinition() != nullptr && car->GetVehicleDefinition()->IsMonsterTruck();
        // A car without a definition counts as an ordinary car and gets 2.0; only a definition
        // that says monster truck gives 1.5.
        const float scale = monsterTruck ? kMonsterTruckScale : kCarScale;
        car->transform()->setLocalScale({scale, scale, scale});
    }
    EndlessRunnerContext* context = EndlessContext();
    if (context != nullptr) {
        // The context takes its player vehicle from the making of this camera, so the later states
        // depend on this call.
        context->CreateEndlessRunnerCamera();
        if (Audio::IEndlessSFXPlayer* sounds = context->SFXPlayer()) sounds->InitializeEndlessSFX();
    }
    EndlessRunnerTrackSpawner* spawner = m_TrackSpawner.get();
    // Without a spawner neither result handler is hooked, so this state makes no switch by itself,
    // and the challenge is not told of a start.
    if (spawner == nullptr) return;
    // Both handlers are added before Initialize, so a load that finishes or fails inside that call
    // is still noticed.
    spawner->OnAllAssetsLoaded().Add({this, &EndlessRunnerInitializeState::OnAllAssetsLoaded});
    spawner->OnLoadFailed().Add({this, &EndlessRunnerInitializeState::OnLoadFailed});
    spawner->Initialize();
    if (context != nullptr) spawner->SetDistanceMultiplier(context->Configuration().ScorePerUnit);
    m_ChallengeProgressionManager = RacingServices::Get<ChallengeProgressionManager>();
    if (ChallengeProgressionManager* progression = m_ChallengeProgressionManager) {
        using eChallengeType = GameEnums::eChallengeType;
        // The challenge counts the run as started once the loading has been asked for, whatever
        // its result, and not when play begins.
        progression->OnEndlessRunnerStarted(eChallengeType::RACE_CHALLENGE,
                                            progression->GetCurrentChallengeID(eChallengeType::RACE_CHALLENGE));
    }
}

// Runs after either result and again from CancelState and CleanUp, so it relies on Remove
// accepting a handler that is no longer in the list.
void EndlessRunnerInitializeState::Unhook() {
    if (EndlessRunnerTrackSpawner* spawner = m_TrackSpawner.get()) {
        spawner->OnAllAssetsLoaded().Remove({this, &EndlessRunnerInitializeState::OnAllAssetsLoaded});
        spawner->OnLoadFailed().Remove({this, &EndlessRunnerInitializeState::OnLoadFailed});
    }
}

void EndlessRunnerInitializeState::OnAllAssetsLoaded() {
    Unhook();
    if (EndlessRunnerTrackSpawner* spawner = m_TrackSpawner.get()) {
        // The intro's pieces are spawned before the starting ones. PlaceTrundaxOnTrack later asks
        // the spawner for its oldest piece, so swapping the two calls can change where the truck
        // appears.
        spawner->SpawnIntroSequence();
        spawner->SpawnStartingSequence();
    }
    if (EndlessRunner3LaneController* lanes = m_ThreeLaneController.get()) lanes->Initialize();
    if (EndlessRunnerContext* context = EndlessContext())
        if (Flow::View* view = context->EndlessRunnerSceneView()) view->StopLoading();
    SwitchTo(eEndlessRunnerModeID::INTRO);
}

// A failed load makes no state switch: the flow action leaves the scene, and the message keeps the
// name of what was missing.
void EndlessRunnerInitializeState::OnLoadFailed(const std::string& what) {
    Unhook();
    Engine::Debug::LogError("[EndlessRunnerModeState] The endless run could not load " + what +
                            "; leaving for the main menu.");
    TriggerFlowAction(Actions::GO_TO_RX_MAIN_MENU);
}

void EndlessRunnerInitializeState::CancelState() {
    EndlessRunnerState::CancelState();
    Unhook();
}

// The sounds and the spawner are released here and not in CancelState, because the states after
// INITIALIZE still use both.
void EndlessRunnerInitializeState::CleanUp() {
    EndlessRunnerState::CleanUp();
    Unhook();
    if (EndlessRunnerContext* context = EndlessContext())
        if (Audio::IEndlessSFXPlayer* sounds = context->SFXPlayer()) sounds->CleanUpEndlessSFX();
    if (EndlessRunnerTrackSpawner* spawner = m_TrackSpawner.get()) spawner->CleanUp();
}

// --- INTRO -------------------------------------------------------------------------------------------

void EndlessRunnerIntroState::DescribeFields(Engine::FieldTable<EndlessRunnerIntroState>& f) {
    using S = EndlessRunnerIntroState;
    f.Field("m_TrackSpawner", &S::m_TrackSpawner);
    f.Field("m_PlayerController", &S::m_PlayerController);
    f.Field("m_IntroTimeline", &S::m_IntroTimeline);
    f.Field("m_SlowTimeScale", &S::m_SlowTimeScale);
    f.Field("m_SkipIntroPanel", &S::m_SkipIntroPanel);
    f.Field("m_SkipIntroButton", &S::m_SkipIntroButton);
    f.Field("m_JawUIController", &S::m_JawUIController);
    f.Field("m_StartAnimatingTrigger", &S::m_StartAnimatingTrigger);
    f.Field("m_OpenMouthTrigger", &S::m_OpenMouthTrigger);
    f.Field("m_CanCloseMouthBool", &S::m_CanCloseMouthBool);
    f.Field("m_IntroDecorations", &S::m_IntroDecorations);
}

// Two ways lead out. A scene reopened from the score screen skips the cinematic and waits only for
// the loading screen to go; otherwise the timeline plays until it stops or the player skips it,
// and both of those end in EndIntro.
void EndlessRunnerIntroState::StartState() {
    EndlessRunnerState::StartState();
    m_SkipPanelShown = false;
    const EndlessRunnerContext* context = EndlessContext();
    if (context != nullptr && context->IsRestart()) {
        AttachCarToStart();
        DestroyDecorations();
        // The countdown waits until the loading screen has gone, or its first moments would pass
        // unseen. Without a flow manager there is no such signal, so the state goes on at once.
        if (!Flow::FlowManager::IsInstanceNull())
            Flow::FlowManager::Instance()->OnLoadingScreenHidden = [this] { OnLoadingScreenHidden(); };
        else
            OnLoadingScreenHidden();
        return;
    }
    HookSkipButton(true);
    m_IsSkipping = false;
    if (Engine::Director* intro = m_IntroTimeline.get()) {
        // Hooked before Play, so the end of even an empty timeline still reaches EndIntro.
        intro->stopped.Add({this, &EndlessRunnerIntroState::OnIntroStopped});
        intro->Play();
    }
    m_IntroSound = Tamsel::Audio::AudioManager::LoadSFXClip("RXNA_ELD_TrundaxIntro");
    if (Tamsel::Audio::AudioManager* audio = Sounds(); audio != nullptr && m_IntroSound != nullptr)
        audio->PlaySFX(m_IntroSound, kIntroSoundDelay, 1.0f);
    VOController::PlayVoiceOver("RX_VO_TRUNDAX_INTRO_SEQUENCE", {}, VOICE_OVER_DELAY);
}

void EndlessRunnerIntroState::OnLoadingScreenHidden() {
    // The callback serves once. Left in place, the next loading screen to hide would ask for
    // another countdown.
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->OnLoadingScreenHidden = nullptr;
    SwitchTo(eEndlessRunnerModeID::COUNTDOWN);
}

void EndlessRunnerIntroState::HookSkipButton(bool hook) {
    UI::UIButton* button = m_SkipIntroButton.get();
    if (button == nullptr) return;
    // Removing first keeps the handler single when the button is hooked twice; a doubled handler
    // would take one press as two, showing the panel and skipping at once.
    button->ButtonFiredResponse.Remove({this, &EndlessRunnerIntroState::OnSkipIntroButtonPressed});
    if (hook) button->ButtonFiredResponse.Add({this, &EndlessRunnerIntroState::OnSkipIntroButtonPressed});
    // The skip surface covers the screen: outside the intro it would take the run's swipes.
    button->gameObject()->SetActive(hook);
}

void EndlessRunnerIntroState::StartTimeSlow() {
    // The development builds' time controls would write their own scale over the slow motion every frame.
    if (DebugTimeScaleOverride* debugTime = DebugTimeScaleOverride::Current()) debugTime->SetShouldSetTimeScale(false);
    Engine::Time::setTimeScale(m_SlowTimeScale);
    m_IsSlowed = true;
}

void EndlessRunnerIntroState::EndTimeSlow() { RestoreTimeScale(); }

// Called from the timeline's marker and again from EndIntro, CancelState and CleanUp. The flag
// lets only the first call after a slowdown write the scale, so the later ones do not overwrite a
// scale that something else has set since. The debug override gets its control back only after the
// scale is 1 again.
void EndlessRunnerIntroState::RestoreTimeScale() {
    if (!m_IsSlowed) return;
    m_IsSlowed = false;
    Engine::Time::setTimeScale(1.0f);
    if (DebugTimeScaleOverride* debugTime = DebugTimeScaleOverride::Current()) debugTime->SetShouldSetTimeScale(true);
}

// Finds and keeps the truck's animator, so the markers that start the animation or hold the mouth
// open have no effect before this one has run. The animator is looked up before the track piece,
// so it is available even if no piece is found; the truck then simply keeps its position.
void EndlessRunnerIntroState::PlaceTrundaxOnTrack() {
    VehicleComponent* truck = TruckCar();
    if (truck == nullptr) return;
    m_TrundaxAnimator = truck->GetComponentInChildren<Engine::Animator>(true);
    if (truck->GetVehicleContext() != nullptr)
        truck->GetVehicleContext()->TrySetState(Engine::EnumName(eVehicleStateID::AUTOPILOT));
    const EndlessRunnerTrackSpawner* spawner = m_TrackSpawner.get();
    GridObject* oldest = spawner != nullptr ? spawner->GetOldestPiece() : nullptr;
    auto* piece = oldest != nullptr ? oldest->GetComponentInChildren<TrackPieceComponent>(true) : nullptr;
    if (piece == nullptr) return;
    if (Gameplay::Tracks::Track::TrackPath* center = piece->GetTrackPathByLaneType(eLaneType::CENTER))
        truck->transform()->setPosition(center->GetPointOnPath(0.0f));
}

void EndlessRunnerIntroState::StartAnimatingTrundax() {
    if (Engine::Animator* animator = m_TrundaxAnimator.get()) animator->SetTrigger(m_StartAnimatingTrigger);
}

void EndlessRunnerIntroState::KeepTrundaxMouthOpen() {
    if (Engine::Animator* animator = m_TrundaxAnimator.get()) animator->SetBool(m_CanCloseMouthBool, false);
}

// The half-closed and closed jaw are stages of the playing intro. While skipping they are ignored,
// so that a marker met by the jump to the timeline's end cannot undo the open jaw that EndIntro
// leaves.
void EndlessRunnerIntroState::StartShowingTrundax2DJaw() {
    if (TrundaxJawUIController* jaw = m_JawUIController.get(); jaw != nullptr && !m_IsSkipping)
        jaw->TriggerJawHalfway();
}

void EndlessRunnerIntroState::CloseTrundax2DJaw() {
    if (TrundaxJawUIController* jaw = m_JawUIController.get(); jaw != nullptr && !m_IsSkipping) jaw->TriggerJawClosed();
}

// Has no check for skipping, unlike the other two jaw steps, because EndIntro calls it on the skip
// path too and the jaw has to end up open.
void EndlessRunnerIntroState::OpenTrundax2DJaw() {
    if (TrundaxJawUIController* jaw = m_JawUIController.get()) jaw->TriggerJawOpen();
}

void EndlessRunnerIntroState::OnNotify(Engine::Director&, const Engine::SequenceTrack&, const Engine::Marker& marker) {
    using Event = void (EndlessRunnerIntroState::*)();
    // Markers are matched by exact name, so renaming one in the timeline without changing this
    // table makes its step silently disappear. An unknown name is ignored.
    static constexpr std::pair<std::string_view, Event> kEvents[] = {
        {"StartTimeSlow", &EndlessRunnerIntroState::StartTimeSlow},
        {"EndTimeSlow", &EndlessRunnerIntroState::EndTimeSlow},
        {"PlaceTrundaxOnTrack", &EndlessRunnerIntroState::PlaceTrundaxOnTrack},
        {"StartAnimatingTrundax", &EndlessRunnerIntroState::StartAnimatingTrundax},
        {"KeepTrundaxMouthOpen", &EndlessRunnerIntroState::KeepTrundaxMouthOpen},
        {"StartShowingTrundax2DJaw", &EndlessRunnerIntroState::StartShowingTrundax2DJaw},
        {"CloseTrundax2DJaw", &EndlessRunnerIntroState::CloseTrundax2DJaw},
        {"OpenTrundax2DJaw", &EndlessRunnerIntroState::OpenTrundax2DJaw}};
    // A marker arriving after the intro was left is dropped; a late StartTimeSlow would otherwise
    // slow down the run after the restoring calls have already passed.
    if (!IsStateActive()) return;
    for (const auto& [name, event] : kEvents)
        if (marker.name == name) {
            (this->*event)();
            return;
        }
}

// Skipping takes two presses: the first only shows the skip panel, the second ends the intro.
// Further presses are ignored through m_IsSkipping.
void EndlessRunnerIntroState::OnSkipIntroButtonPressed() {
    if (!IsStateActive() || m_IsSkipping) return;
    if (!m_SkipPanelShown) {
        m_SkipPanelShown = true;
        ShowPanel(m_SkipIntroPanel.get(), true);
        return;
    }
    HookSkipButton(false);
    // Set before the timeline is evaluated below, because the jaw steps read it.
    m_IsSkipping = true;
    if (Engine::Director* intro = m_IntroTimeline.get()) {
        // The handler goes before the timeline is moved to its end; if that stopped the timeline
        // with the handler still in place, EndIntro would run twice.
        intro->stopped.Remove({this, &EndlessRunnerIntroState::OnIntroStopped});
        // Evaluating at the full duration puts the animated objects into their final pose instead
        // of leaving them where the skip caught them.
        intro->setTime(intro->duration());
        intro->Evaluate();
    }
    VOController::StopCurrentVoiceOver();
    if (Tamsel::Audio::AudioManager* audio = Sounds(); audio != nullptr && m_IntroSound != nullptr)
        audio->StopSFX(m_IntroSound);
    if (EndlessRunnerContext* context = EndlessContext()) context->SetSkippedIntro(true);
    EndIntro();
}

void EndlessRunnerIntroState::OnIntroStopped(Engine::Director*) {
    if (Engine::Director* intro = m_IntroTimeline.get())
        intro->stopped.Remove({this, &EndlessRunnerIntroState::OnIntroStopped});
    // CancelState leaves the stopped handler hooked, so a timeline cut short may still report
    // here. The handler has then removed itself, and the check keeps the intro from ending again.
    if (IsStateActive()) EndIntro();
}

void EndlessRunnerIntroState::AttachCarToStart() {
    const EndlessRunnerTrackSpawner* spawner = m_TrackSpawner.get();
    EndlessRunner3LaneController* lanes = m_PlayerController.get();
    if (spawner == nullptr || lanes == nullptr) return;
    if (GridObject* start = spawner->PlayerStartPiece()) lanes->AttachToTrack(start, 0.0f);
}

void EndlessRunnerIntroState::DestroyTruck() {
    VehicleComponent* truck = TruckCar();
    if (truck == nullptr) return;
    auto vehicles = RacingServices::Get<VehicleManager>();
    if (vehicles != nullptr) vehicles->DestroyVehicle(truck, false);
    // The animator belongs to the truck's own hierarchy, so the reference must not outlast the
    // vehicle.
    m_TrundaxAnimator = nullptr;
}

void EndlessRunnerIntroState::DestroyDecorations() {
    if (Engine::GameObject* decorations = m_IntroDecorations.get()) Engine::Object::Destroy(decorations);
}

// The common end of a played and a skipped intro. Time runs normally, the truck is gone and the
// car stands on the start piece before the switch is asked for, since ONBOARDING_POPUP may pass
// straight on to COUNTDOWN.
void EndlessRunnerIntroState::EndIntro() {
    HookSkipButton(false);
    RestoreTimeScale();
    DestroyTruck();
    AttachCarToStart();
    DestroyDecorations();
    OpenTrundax2DJaw();
    SwitchTo(eEndlessRunnerModeID::ONBOARDING_POPUP);
}

// Repeats part of EndIntro because the state can also be left without it, as on the restart path.
// The repeated steps check for themselves whether something is left to do.
void EndlessRunnerIntroState::CancelState() {
    EndlessRunnerState::CancelState();
    RestoreTimeScale();
    // The chase camera is turned on here rather than in EndIntro, so that the restart path, which
    // skips EndIntro, gets it as well.
    if (const EndlessRunnerContext* context = EndlessContext())
        if (Engine::GameObject* camera = context->EndlessRunnerCam()) camera->SetActive(true);
    DestroyTruck();
    HookSkipButton(false);
    if (UI::UIPanel* panel = m_SkipIntroPanel.get()) panel->HideImmediate(true);
    m_SkipPanelShown = false;
}

void EndlessRunnerIntroState::CleanUp() {
    EndlessRunnerState::CleanUp();
    RestoreTimeScale();
    HookSkipButton(false);
    if (Engine::Director* intro = m_IntroTimeline.get())
        intro->stopped.Remove({this, &EndlessRunnerIntroState::OnIntroStopped});
    DestroyTruck();
}

// --- ONBOARDING_POPUP ----------------------------------------------------------------------------------

void EndlessRunnerOnboardingPopupState::DescribeFields(Engine::FieldTable<EndlessRunnerOnboardingPopupState>& f) {
    f.Field("m_TrackSpawner", &EndlessRunnerOnboardingPopupState::m_TrackSpawner);
    f.Field("m_UIPanel", &EndlessRunnerOnboardingPopupState::m_UIPanel);
}

bool EndlessRunnerOnboardingPopupState::IsOnboardingComplete() {
    Saving::SaveManager* saves = Saves();
    return saves != nullptr && saves->Load(ENDLESS_RUNNER_FTUX_COMPLETE, false);
}

void EndlessRunnerOnboardingPopupState::StartState() {
    EndlessRunnerState::StartState();
    // Added before the completion check, so the handler exists even when the state moves straight
    // on; CancelState and CleanUp both remove it.
    Dispatcher::AddEventHandler<PowerUpCoinEvent>(
        {this, &EndlessRunnerOnboardingPopupState::OnCoinCollectedForUIGauge});
    if (IsOnboardingComplete()) {
        SwitchTo(eEndlessRunnerModeID::COUNTDOWN);
        return;
    }
    // The callback is set before the timer starts and serves each later delay too:
    // TriggerNextStepWithDelay only starts the same timer again.
    m_TriggerDelayTimer.OnDone = [this] { TriggerNextStep(); };
    m_TriggerDelayTimer.Start(kFirstOnboardingDelay);
}

void EndlessRunnerOnboardingPopupState::UpdateState(float deltaTime) {
    EndlessRunnerState::UpdateState(deltaTime);
    m_TriggerDelayTimer.UpdateTimer(deltaTime);
    // The pickups are updated by the state in charge, so they stay alive while the player reads
    // the popups.
    if (EndlessRunnerTrackSpawner* spawner = m_TrackSpawner.get()) spawner->UpdateSpawnedPickups(deltaTime);
}

// Opens one popup per call, in the order of FTUX_STEPS, until the saved flag says the onboarding
// is complete; the next call then starts the countdown. With the steps used up and the flag still
// unset, a call does nothing and the state waits for the coin.
void EndlessRunnerOnboardingPopupState::TriggerNextStep() {
    if (IsOnboardingComplete()) {
        SwitchTo(eEndlessRunnerModeID::COUNTDOWN);
        return;
    }
    if (m_FTUXStep < 0 || m_FTUXStep >= static_cast<int>(std::size(FTUX_STEPS))) return;
    const eEndlessRunnerFTUXSteps step = FTUX_STEPS[m_FTUXStep];
    // Raised before the popup opens, so a popup that asks for the next step right away does not
    // get the same one again.
    ++m_FTUXStep;
    ParameterDictionary parameters;
    // Stored as an int, so the popup has to read it with any_cast to int; asking for the enum type
    // would fail.
    parameters.insert_or_assign("STEP", std::any(static_cast<int>(step)));
    TriggerFlowAction(Actions::GO_TO_ENDLESS_RUNNER_ONBOARDING_POPUP, &parameters);
}

void EndlessRunnerOnboardingPopupState::TriggerNextStepWithDelay(float delay) { m_TriggerDelayTimer.Start(delay); }

void EndlessRunnerOnboardingPopupState::OnCoinCollectedForUIGauge(PowerUpCoinEvent&) {
    ShowPanel(m_UIPanel.get(), true);
    // The order with the save below matters. On a first run the flag is still false here, so this
    // call opens the next popup; with the flag saved first, it would go straight to COUNTDOWN and
    // that popup would be lost. The call after this one finds the flag set and starts the
    // countdown.
    TriggerNextStep();
    if (Saving::SaveManager* saves = Saves()) saves->Save(ENDLESS_RUNNER_FTUX_COMPLETE, true);
}

void EndlessRunnerOnboardingPopupState::CancelState() {
    EndlessRunnerState::CancelState();
    ShowPanel(m_UIPanel.get(), false);
    Dispatcher::RemoveEventHandler<PowerUpCoinEvent>(
        {this, &EndlessRunnerOnboardingPopupState::OnCoinCollectedForUIGauge});
    // The callback holds this state, so it is dropped on leaving; a delay still running then opens
    // no popup over the countdown.
    m_TriggerDelayTimer.OnDone = nullptr;
}

void EndlessRunnerOnboardingPopupState::CleanUp() {
    EndlessRunnerState::CleanUp();
    Dispatcher::RemoveEventHandler<PowerUpCoinEvent>(
        {this, &EndlessRunnerOnboardingPopupState::OnCoinCollectedForUIGauge});
    m_TriggerDelayTimer.OnDone = nullptr;
}

// --- COUNTDOWN --------------------------------------------------------------------------------------------

void EndlessRunnerCountdownState::DescribeFields(Engine::FieldTable<EndlessRunnerCountdownState>& f) {
    f.Field("m_TrackSpawner", &EndlessRunnerCountdownState::m_TrackSpawner);
    f.Field("m_Countdown", &EndlessRunnerCountdownState::m_Countdown);
    f.Field("m_ThreeLaneController", &EndlessRunnerCountdownState::m_ThreeLaneController);
}

void EndlessRunnerCountdownState::Initialize(MachineContext* context) {
    EndlessRunnerState::Initialize(context);
    if (auto* countdown = dynamic_cast<IModeCountdown*>(m_Countdown.get())) countdown->InitializeCountdown();
    // Set once for the scene, not at each start: the first countdown plays the engine's start and
    // clears the flag, and a countdown after a pause plays the idle sound instead.
    m_StartEngine = true;
}

void EndlessRunnerCountdownState::StartState() {
    EndlessRunnerState::StartState();
    auto* countdown = dynamic_cast<IModeCountdown*>(m_Countdown.get());
    if (countdown != nullptr) {
        countdown->ShowCountdown(true);
        // Hooked before the countdown starts, so one that finishes immediately is still heard.
        countdown->CountdownDone().Add({this, &EndlessRunnerCountdownState::OnCountdownDone});
        countdown->StartModeCountdown();
    }
    Audio::RacingAudioEvents::TriggerGeneralEvent(m_StartEngine ? Sound::START_ENGINE : Sound::ENGINE_IDLE);
    m_StartEngine = false;
    // Swipes must not move the car while the numbers run. This state does not turn lane changing
    // on again itself.
    if (EndlessRunner3LaneController* lanes = m_ThreeLaneController.get()) lanes->SetLaneChangingEnabled(false);
    if (countdown == nullptr) OnCountdownDone();  // a scene without a countdown starts at once
}

void EndlessRunnerCountdownState::UpdateState(float deltaTime) {
    EndlessRunnerState::UpdateState(deltaTime);
    if (EndlessRunnerTrackSpawner* spawner = m_TrackSpawner.get()) spawner->UpdateSpawnedPickups(deltaTime);
}

void EndlessRunnerCountdownState::OnCountdownDone() {
    if (!IsStateActive()) return;
    // After a pause the stage is still stopped at this point, because ResumePressed leaves it so;
    // the world moves again only once the countdown has finished.
    UnpauseStageAndSounds(EndlessContext());
    Unhook();
    Audio::RacingAudioEvents::TriggerGeneralEvent(Sound::START_ENGINE);
    SwitchTo(eEndlessRunnerModeID::START);
}

// Pausing during the countdown stores the spawned pieces in the context first, so the run's
// figures are up to date if the player leaves from the pause popup.
void EndlessRunnerCountdownState::DeviceBackButtonPause() {
    if (EndlessRunnerContext* context = EndlessContext())
        if (const EndlessRunnerTrackSpawner* spawner = m_TrackSpawner.get())
            context->SetTrackPiecesWithPlayer(spawner->TrackPiecesByDifficulty());
    SwitchTo(eEndlessRunnerModeID::PAUSE);
}

void EndlessRunnerCountdownState::Unhook() {
    if (auto* countdown = dynamic_cast<IModeCountdown*>(m_Countdown.get()))
        countdown->CountdownDone().Remove({this, &EndlessRunnerCountdownState::OnCountdownDone});
}

// Hides the countdown as well as unhooking it, since a pause can interrupt it halfway and its
// numbers would otherwise stay on the screen.
void EndlessRunnerCountdownState::CancelState() {
    EndlessRunnerState::CancelState();
    Unhook();
    if (auto* countdown = dynamic_cast<IModeCountdown*>(m_Countdown.get())) countdown->ShowCountdown(false);
}

void EndlessRunnerCountdownState::CleanUp() {
    EndlessRunnerState::CleanUp();
    Unhook();
    if (auto* countdown = dynamic_cast<IModeCountdown*>(m_Countdown.get())) countdown->ShowCountdown(false);
}

// --- START -------------------------------------------------------------------------------------------------

void EndlessRunnerStartState::DescribeFields(Engine::FieldTable<EndlessRunnerStartState>&) {}

// A state of a single step: it prepares the vehicles and the context and asks for PLAY at once. A
// resumed run passes through here too, which is why it clears the context's pause; on the first
// start there is none to clear.
void EndlessRunnerStartState::StartState() {
    EndlessRunnerState::StartState();
    if (auto vehicles = RacingServices::Get<VehicleManager>())
        for (const auto& vehicle : vehicles->Vehicles())
            if (VehicleComponent* car = vehicle.get(); car != nullptr && car->GetVehicleContext() != nullptr)
                car->GetVehicleContext()->TrySetState(Engine::EnumName(eVehicleStateID::ENDLESS_NORMAL_RACING));
    if (EndlessRunnerContext* context = EndlessContext()) {
        context->TriggerUIPanel(true);
        context->OnGameResume();
    }
    SwitchTo(eEndlessRunnerModeID::PLAY);
}

// --- PAUSE -------------------------------------------------------------------------------------------------

void EndlessRunnerPauseState::DescribeFields(Engine::FieldTable<EndlessRunnerPauseState>& f) {
    f.Field("m_BackButtonFlowAction", &EndlessRunnerPauseState::m_BackButtonFlowAction);
    f.Field("m_ShowHomeButton", &EndlessRunnerPauseState::m_ShowHomeButton);
}

// Stops the music, the stage, the sounds and the context's own animations before the popup opens.
// Two different ways lead back: ResumePressed goes through a countdown, while UnPauseStage lets
// everything go on directly.
void EndlessRunnerPauseState::StartState() {
    EndlessRunnerState::StartState();
    Tamsel::Audio::AudioManager* audio = Sounds();
    if (audio != nullptr) audio->PauseMusic();
    if (IModeStage* stage = ModeStage()) stage->SetIsPaused(true, false);
    if (audio != nullptr) {
        audio->PauseAllSFX(true);
        audio->PauseAllLoopingSFX();
    }
    if (EndlessRunnerContext* context = EndlessContext()) {
        if (Audio::IEndlessSFXPlayer* sounds = context->SFXPlayer()) sounds->PauseEndlessSFX();
        context->OnGamePause();
    }
    ParameterDictionary parameters;
    // The cast decides the type kept inside the std::any: the popup must read exactly an
    // IPauseState pointer, and without the cast it would find a pointer to this class and the read
    // would fail. The pointer owns nothing, so this state has to outlive the popup's use of it.
    parameters.insert_or_assign(std::string(Parameters::PAUSE_STATE), std::any(static_cast<IPauseState*>(this)));
    parameters.insert_or_assign(std::string(Parameters::IS_MULTIPLAYER), std::any(false));
    TriggerFlowAction(Actions::GO_TO_PAUSE_POPUP, &parameters);
}

// Only the audio returns here. The stage remains paused through the countdown, and OnCountdownDone
// releases it.
void EndlessRunnerPauseState::ResumePressed() {
    if (Tamsel::Audio::AudioManager* audio = Sounds()) {
        audio->PlayMusic();
        audio->ResumeSFX();
    }
    SwitchTo(eEndlessRunnerModeID::COUNTDOWN);
}

// No countdown follows on the way home, so the stage has to be released here, before the popup
// closes.
void EndlessRunnerPauseState::OnHomeButtonPressed() {
    UnPauseStage();
    TriggerFlowAction("CLOSE");
}

void EndlessRunnerPauseState::UnPauseStage() {
    if (IModeStage* stage = ModeStage()) stage->SetIsPaused(false, false);
    ResumeAudio();
}

void EndlessRunnerPauseState::ResumeAudio() {
    Tamsel::Audio::AudioManager* audio = Sounds();
    if (audio == nullptr) return;
    audio->PauseAllSFX(false);
    audio->ResumeAllLoopingSFX();
    audio->PlayMusic();
}

// Gives null when the state's context is not a game scene context, so callers have to check the
// result.
GameSceneContext* EndlessRunnerPauseState::Context() const {
    return dynamic_cast<GameSceneContext*>(EndlessRunnerState::Context());
}

// --- LOSE --------------------------------------------------------------------------------------------------

void EndlessRunnerLoseState::DescribeFields(Engine::FieldTable<EndlessRunnerLoseState>& f) {
    f.Field("m_PlayerController", &EndlessRunnerLoseState::m_PlayerController);
    f.Field("m_JawUIController", &EndlessRunnerLoseState::m_JawUIController);
    f.Field("m_FullscreenFader", &EndlessRunnerLoseState::m_FullscreenFader);
}

// The fade to the covered screen is passed to the lane controller, which decides when in its
// losing sequence to run it; without a controller it starts at once. Both ways end in OnFadeDone.
void EndlessRunnerLoseState::StartState() {
    EndlessRunnerState::StartState();
    auto fade = [this] {
        Engine::Renderer* fader = m_FullscreenFader.get();
        std::shared_ptr<Engine::Material> material = fader != nullptr ? fader->material() : nullptr;
        // A missing renderer or material counts as a finished fade. Returning without the call
        // would leave the machine in LOSE.
        if (material == nullptr) {
            OnFadeDone();
            return;
        }
        // Fades the alpha to 1, fully opaque, within one second.
        Engine::Tweening::DOFade(material.get(), 1.0f, 1.0f).OnComplete([this] { OnFadeDone(); });
    };
    if (EndlessRunner3LaneController* lanes = m_PlayerController.get())
        lanes->StartLoseSequence(fade);
    else
        fade();
}

void EndlessRunnerLoseState::OnFadeDone() {
    // The fade ends later than the call that started it, so the state may have been left in
    // between; a switch to GAME_OVER would then break into whatever is running.
    if (!IsStateActive()) return;
    PlayFlat("RXNA_ER_TrundaxEats");
    if (TrundaxJawUIController* jaw = m_JawUIController.get()) jaw->TriggerJawClosed();
    SwitchTo(eEndlessRunnerModeID::GAME_OVER);
}

void EndlessRunnerLoseState::CleanUp() {
    EndlessRunnerState::CleanUp();
    m_PlayerController = nullptr;
    m_JawUIController = nullptr;
    m_FullscreenFader = nullptr;
}

// --- GAME_OVER ---------------------------------------------------------------------------------------------

void EndlessRunnerGameOverState::DescribeFields(Engine::FieldTable<EndlessRunnerGameOverState>& f) {
    f.Field("m_EndGameDelayDuration", &EndlessRunnerGameOverState::m_EndGameDelayDuration);
    f.Field("m_ScorePanel", &EndlessRunnerGameOverState::m_ScorePanel);
}

void EndlessRunnerGameOverState::StartState() {
    EndlessRunnerState::StartState();
    VOController::PlayVoiceOver("RX_VO_TRUNDAX_LOSE_RANDOM", {}, VOICE_OVER_DELAY);
    ShowPanel(m_ScorePanel.get(), false);
    m_EndGameTimer.OnDone = [this] { OnEndGameTimerDone(); };
    // The timer only advances through UpdateState, so the delay before the score screen stands
    // still whenever this state is not updated.
    m_EndGameTimer.Start(m_EndGameDelayDuration);
}

void EndlessRunnerGameOverState::UpdateState(float deltaTime) {
    EndlessRunnerState::UpdateState(deltaTime);
    m_EndGameTimer.UpdateTimer(deltaTime);
}

void EndlessRunnerGameOverState::OnEndGameTimerDone() {
    if (EndlessRunnerContext* context = EndlessContext()) {
        using Property = TelemetryCustomUserPropertiesHandler::eCustomUserProperties;
        // Counted before it is read back, so the figure handed to the context includes this run:
        // with 4 completed before, the context receives 5.
        TelemetryCustomUserPropertiesHandler::IncrementProperty(Property::TOTAL_NB_ENDLESS_RUNNER_COMPLETED, 1);
        context->SetTotalNbRaces(
            TelemetryCustomUserPropertiesHandler::GetIntPropertyValue(Property::TOTAL_NB_ENDLESS_RUNNER_COMPLETED));
        // Set before the flow action, so the score screen already finds the reason when it opens.
        // The action itself runs even without a context.
        context->SetExitReason("loss");
    }
    TriggerFlowAction(Actions::GO_TO_ENDLESS_RUNNER_SCORE);
}

void EndlessRunnerGameOverState::CancelState() {
    EndlessRunnerState::CancelState();
    // Without this, a delay still running could open the score screen after the state was left.
    m_EndGameTimer.OnDone = nullptr;
}

void EndlessRunnerGameOverState::CleanUp() {
    EndlessRunnerState::CleanUp();
    m_EndGameTimer.OnDone = nullptr;
}

}  // namespace Tamsel::Racing
