/*
 * Runs the lessons of the race onboarding as states of the machine in RaceFtuxContext. The base
 * state supplies what lessons share: the saved step, the race buttons and their hints, voice-overs
 * and a fading overlay. A lesson checks the step when it starts, ends itself if it is not its
 * turn, and advances the step for the next one. The challenge race goes from 50 through launch
 * (51), acceleration (52) and boost (53) to pickups (54). Listeners live from StartState to the
 * state's end, cancel or clean-up, except the launcher's button listener, which starts at
 * initialisation.
 */
#include "game/racing/mode/RaceFtuxStates.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/MaterialTweens.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/audio/IRacingSFXPlayer.h"
#include "game/audio/VOController.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/PowerUpEvents.h"
#include "game/framework/events/RacingCameraContextChangeStateEvent.h"
#include "game/framework/events/UIButtonFiredEvent.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IModeStage.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/racing/PickupManager.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/hud/RaceModeUI.h"
#include "game/racing/hud/RaceUIPlayer.h"
#include "game/racing/mode/RaceFtuxContext.h"
#include "game/racing/states/RacingModeCountdownState.h"
#include "game/racing/states/RacingModePauseState.h"
#include "game/racing/states/RacingModePlayState.h"
#include "game/rendering/eRacingCameraMode.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/VehiclePickupHandler.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, "ONBOARDING_PUZZLERACE_LAUNCH_INTRO", "ONBOARDING_PUZZLERACE_PRELAUNCH",
                     "ONBOARDING_PUZZLERACE_LAUNCH_REACTION", "ONBOARDING_PUZZLERACE_ACCELERATOR_CTA",
                     "ONBOARDING_VSRACE_INTRO_1", "ONBOARDING_VSRACE_LAUNCH_REACTION",
                     "ONBOARDING_VSRACE_ACCELERATE_CTA", "ONBOARDING_VSRACE_BOOST_CTA",
                     "ONBOARDING_PUZZLERACE_BOOST_REACTION");

using Steps = RaceFtuxSteps;
using Utilities::GameEventDispatcher;

namespace {

constexpr std::string_view kTag = "RaceFtuxState";

// Looks the HUDs up afresh on every call, so the raw pointers are meant for immediate use. With no
// race or no race UI the list is empty and the button helpers do nothing.
std::vector<RaceUIPlayer*> HUDsInUse() {
    std::vector<RaceUIPlayer*> huds;
    auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>();
    const auto* race = wrapper != nullptr ? wrapper->GetGameSceneContext<RacingModeContext>() : nullptr;
    const RaceModeUI* ui = race != nullptr ? race->GetRaceModeUI() : nullptr;
    if (ui == nullptr) return huds;
    for (const auto& hud : ui->AllRaceUIPlayers())
        if (RaceUIPlayer* player = hud.get(); player != nullptr && player->IsInUse()) huds.push_back(player);
    return huds;
}

}  // namespace

// --- The base -------------------------------------------------------------------------------

void RaceFtuxState::Initialize(MachineContext* context) {
    MachineState::Initialize(context);
    // A state ID set in the content replaces the one the state already has; an empty one leaves it
    // alone.
    if (!m_FtuxStateID.empty()) SetStateID(eRaceFtuxStateID::Cast(m_FtuxStateID).Value());
    m_VehicleManager = RacingServices::Get<VehicleManager>();
    m_FtuxController = RacingServices::Get<IFtuxProgress>();
}

void RaceFtuxState::OnValidate() {
    if (m_StateID.empty() || m_StateID == RaceFtuxIdleState::IDLE_STATE_ID) {
        m_ShowStateIdInEditor = false;
        return;
    }
    RefuseEditorStateId("RaceFtuxState", "Race Ftux");
}

void RaceFtuxState::StartState() {
    MachineState::StartState();
    AttachEventListeners();
}

void RaceFtuxState::EndState() {
    // The lesson's own ending runs only if the state is active, and before the base call, while
    // the state still counts as running. Listeners are removed either way. CancelState keeps the
    // same order.
    if (IsStateActive()) ProcessEndState();
    MachineState::EndState();
    DetachEventListeners();
}

void RaceFtuxState::CancelState() {
    if (IsStateActive()) ProcessEndState();
    MachineState::CancelState();
    DetachEventListeners();
}

// The default ending only stops the button hints. The launcher states override it to hide the
// buttons as well, and must stop the hints themselves.
void RaceFtuxState::ProcessEndState() { StopAllCTA(); }

void RaceFtuxState::CleanUp() {
    MachineState::CleanUp();
    DetachEventListeners();
    // The fade is stopped here so that neither it nor its completion callback runs on after the
    // clean-up.
    m_FadeTweener.Kill();
    m_VehicleManager = nullptr;
    m_FtuxController = nullptr;
}

void RaceFtuxState::OnDestroy() {
    // The tween was given a plain pointer to the material, so it must be killed before the
    // material is released.
    m_FadeTweener.Kill();
    m_OverlaySharedMaterial.reset();
    MachineState::OnDestroy();
}

int RaceFtuxState::Step() const {
    // Without onboarding this is the largest int: tests for equality with a lesson's step fail,
    // but tests such as Step() > 43 succeed.
    return m_FtuxController != nullptr ? m_FtuxController->CurrentFtuxStepNumber() : std::numeric_limits<int>::max();
}

int RaceFtuxState::MainStep() const {
    return m_FtuxController != nullptr ? m_FtuxController->CurrentMainFtuxStepNumber()
                                       : std::numeric_limits<int>::max();
}

void RaceFtuxState::SetStep(int step) const {
    if (m_FtuxController != nullptr) m_FtuxController->SetCurrentFtuxStepNumber(step);
}

bool RaceFtuxState::IsFtux(int step) const { return Step() == step; }

RaceFtuxContext* RaceFtuxState::CurrentRaceFtuxContext() const { return dynamic_cast<RaceFtuxContext*>(Context()); }

RacingModeContext* RaceFtuxState::RaceContext() {
    auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>();
    return wrapper != nullptr ? wrapper->GetGameSceneContext<RacingModeContext>() : nullptr;
}

VehicleComponent* RaceFtuxState::PlayerOneCar() const {
    return m_VehicleManager != nullptr ? m_VehicleManager->GetPlayerVehicle(GameEnums::ePlayerID::PLAYER_ONE) : nullptr;
}

bool RaceFtuxState::IsNormalRacing(const VehicleComponent* car) {
    // A missing car, context or current state all read as not racing, so callers may pass the
    // result of PlayerOneCar unchecked.
    if (car == nullptr || car->GetVehicleContext() == nullptr) return false;
    const auto state = car->GetVehicleContext()->CurrentStateID();
    return state.has_value() && *state == eVehicleStateID::NORMAL_RACING;
}

float RaceFtuxState::VelocityRatio(const VehicleComponent* car) {
    // Guards the division; 30 out of a maximum of 120 gives 0.25. A missing car gives 0, which
    // looks like a very slow one, so callers that act on low speed must rule out a missing car
    // first.
    if (car == nullptr || car->GetMaxVelocity() <= 0.0f) return 0.0f;
    return car->CurrentVelocity() / car->GetMaxVelocity();
}

void RaceFtuxState::PlayVoiceOver(std::string_view key) { VOController::PlayVoiceOver(key); }

// --- The race buttons -----------------------------------------------------------------------

void RaceFtuxState::HideRaceButtons(bool showBoostButton, bool triggerCallback) {
    // The callback runs when the panel has finished hiding, which may be after this state is gone.
    // It therefore holds a reference and checks it before use instead of capturing this.
    const Engine::Ref<RaceFtuxState> self(this);
    for (RaceUIPlayer* hud : HUDsInUse()) {
        std::function<void()> onHidden;
        if (triggerCallback)
            onHidden = [self] {
                if (RaceFtuxState* state = self.get()) state->OnLaunchRaceUIButtonHidden();
            };
        hud->HideRaceButtonsPanel(std::move(onHidden));
        // The first two flags are opposites, so the panel offers either acceleration or boost:
        // showBoostButton false gives true, false, false.
        hud->SetButtonsStatus(!showBoostButton, showBoostButton, false);
    }
}

void RaceFtuxState::ShowRaceButtons(bool ctaOnAcceleration, bool showBoostButton) {
    // This combination is logged but still carried out.
    if (ctaOnAcceleration && showBoostButton) Detamsel::LogError(kTag, BOTH_BUTTONS_ERROR);
    for (RaceUIPlayer* hud : HUDsInUse()) {
        hud->ShowRaceButtonsPanel();
        hud->SetButtonsStatus(!showBoostButton, showBoostButton, false);
        if (ctaOnAcceleration)
            hud->TriggerCTAOnAccelerationButton();
        else
            hud->StopCTAOnAccelerationButton();
    }
}

void RaceFtuxState::SlideInRaceButtons(const VehicleComponent* car, bool ctaOnAcceleration, bool showBoostButton) {
    // Works once: after the buttons have been shown, later calls return here, so it can be called
    // every frame. Until then it waits for the car to fall below the low-speed ratio.
    if (m_HasShownRaceButtons || car == nullptr || VelocityRatio(car) >= LOW_SPEED_RATIO_THRESHOLD) return;
    m_HasShownRaceButtons = true;
    ShowRaceButtons(ctaOnAcceleration, showBoostButton);
    // Touches are switched on along with the buttons, so that the player can press what has just
    // appeared.
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(true);
}

void RaceFtuxState::OnLaunchRaceUIButtonHidden() {
    // The hide may finish after the lesson has ended, and the buttons must not come back then. At
    // step 41 or 51 the acceleration button returns; at 52 the boost button does.
    if (!IsStateActive()) return;
    ShowRaceButtons(true, Step() > Steps::FIRST_CHALLENGE_RACE_LAUNCHER_FTUX);
}

void RaceFtuxState::TriggerCTAOnBoostButton(bool playHandHint) {
    for (RaceUIPlayer* hud : HUDsInUse()) hud->TriggerCTAOnBoostButton(playHandHint);
}

void RaceFtuxState::HideBoostButtonHandHint() {
    for (RaceUIPlayer* hud : HUDsInUse()) hud->StopCTAOnBoostButton();
}

void RaceFtuxState::StopAllCTA() {
    for (RaceUIPlayer* hud : HUDsInUse()) {
        hud->StopCTAOnAccelerationButton();
        hud->StopCTAOnBoostButton();
    }
}

// --- The overlay ----------------------------------------------------------------------------

void RaceFtuxState::FadeInOverlay(float alpha, float duration) {
    Engine::Material* material = m_OverlaySharedMaterial.get();
    if (material == nullptr) return;
    Engine::Color colour = material->color();
    // The fade starts from fully transparent whatever an earlier one left behind, and the earlier
    // tween is killed so that two do not write the same alpha.
    colour.a = 0.0f;
    material->setColor(colour);
    m_FadeTweener.Kill();
    m_FadeTweener = Engine::Tweening::DOFade(material, alpha, duration);
}

void RaceFtuxState::FadeOutOverlay(std::function<void()> onComplete) {
    m_FadeTweener.Kill();
    Engine::Material* material = m_OverlaySharedMaterial.get();
    if (material == nullptr) {
        // Without a material there is nothing to fade, but the callback still runs, at once, so a
        // caller's follow-up work does not depend on the overlay.
        if (onComplete) onComplete();
        return;
    }
    m_FadeTweener = Engine::Tweening::DOFade(material, 0.0f, FADE_ANIMATION_DURATION);
    if (onComplete) m_FadeTweener.OnComplete(std::move(onComplete));
}

void RaceFtuxState::DescribeFields(Engine::FieldTable<RaceFtuxState>& fields) {
    fields.Field("m_FtuxStateID", &RaceFtuxState::m_FtuxStateID);
}

// --- The free race --------------------------------------------------------------------------

void RaceFtuxIdleState::StartState() {
    RaceFtuxState::StartState();
    const RacingModeContext* race = RaceContext();
    auto* pause =
        race != nullptr ? dynamic_cast<RacingModePauseState*>(race->GetState(eRacingModeStateID::PAUSE)) : nullptr;
    // Adjusts the pause menu in advance, while the race is running. Step 80 hides the home button;
    // at any other step the back button gets the main-menu action once the track selection after a
    // race has been seen. Without onboarding neither applies.
    if (pause == nullptr) return;
    if (IsFtux(Steps::RACE_MODE))
        pause->SetShowHomeButton(false);
    else if (m_FtuxController != nullptr && m_FtuxController->IsPostRaceTrackSelectionSeen())
        pause->SetBackButtonFlowAction(std::string(MAIN_MENU_FLOW_ACTION));
}

// --- The first puzzle race ------------------------------------------------------------------

void PuzzleRaceFtuxIntroState::AttachEventListeners() {
    // The same object and method pair must be given to RemoveEventHandler, since that is what
    // identifies the handler.
    GameEventDispatcher::AddEventHandler<RacingCameraContextChangeStateEvent>(
        {this, &PuzzleRaceFtuxIntroState::OnRacingCameraChangeState});
}

void PuzzleRaceFtuxIntroState::DetachEventListeners() {
    GameEventDispatcher::RemoveEventHandler<RacingCameraContextChangeStateEvent>(
        {this, &PuzzleRaceFtuxIntroState::OnRacingCameraChangeState});
}

void PuzzleRaceFtuxIntroState::OnRacingCameraChangeState(RacingCameraContextChangeStateEvent& event) {
    // The line belongs to the camera's shot of the car's front and is spoken only at step 41, so
    // later races stay silent.
    if (event.m_NewStateID == eRacingCameraMode::INTRO_FRONT_CAR.Value() &&
        IsFtux(Steps::FIRST_PUZZLE_RACE_LAUNCHER_FTUX))
        PlayVoiceOver("ONBOARDING_PUZZLERACE_LAUNCH_INTRO");
}

void PuzzleRaceFtuxLauncherState::Initialize(MachineContext* context) {
    RaceFtuxState::Initialize(context);
    // Asks for the callback, so the buttons come back with the acceleration hint once the panel is
    // hidden, provided this state is active by then.
    HideRaceButtons(false, true);
    m_RacingModeContext = RaceContext();
}

void PuzzleRaceFtuxLauncherState::StartState() {
    RaceFtuxState::StartState();
    // Step 51 shows the buttons at once, without waiting for the hide callback.
    if (IsFtux(Steps::FIRST_CHALLENGE_RACE_LAUNCHER_FTUX)) ShowRaceButtons(true, false);
}

void PuzzleRaceFtuxLauncherState::UpdateState(float deltaTime) {
    RaceFtuxState::UpdateState(deltaTime);
    // Checked every frame until the lines have been played. The flag is set only after all
    // conditions hold, so a frame that comes too early simply tries again on the next one.
    if (m_HasPlayedFirstPuzzleRaceVO || !IsFtux(Steps::FIRST_PUZZLE_RACE_LAUNCHER_FTUX)) return;
    const auto* race = dynamic_cast<RacingModeContext*>(m_RacingModeContext.get());
    const MachineState* current = race != nullptr ? race->CurrentState() : nullptr;
    // The lines wait for the race to be in its countdown with the race view on top, so they do not
    // play beneath another view.
    if (current == nullptr || current->StateID() != eRacingModeStateID::COUNTDOWN ||
        !RacingModePlayState::IsRaceSceneViewOnTop())
        return;
    m_HasPlayedFirstPuzzleRaceVO = true;
    PlayVoiceOver("ONBOARDING_PUZZLERACE_PRELAUNCH");
    PlayVoiceOver("ONBOARDING_PUZZLERACE_LAUNCH_INTRO");
}

void PuzzleRaceFtuxLauncherState::ProcessEndState() {
    StopAllCTA();
    // Steps 41 to 43 keep the buttons for the acceleration lesson that follows; a later step such
    // as 51 hides them, without a callback to bring them back.
    if (Step() > Steps::FIRST_PUZZLE_RACE_PAYOFF) HideRaceButtons(false, false);
}

void PuzzleRaceFtuxAccelerationFtuxState::StartState() {
    RaceFtuxState::StartState();
    // The context sets step 42 just before it enters this state. Any other step means the lesson
    // is not due, and it ends without a word.
    if (!IsFtux(Steps::FIRST_PUZZLE_RACE_ACCELERATION_FTUX)) {
        EndState();
        return;
    }
    PlayVoiceOver("ONBOARDING_PUZZLERACE_LAUNCH_REACTION");
}

void PuzzleRaceFtuxAccelerationFtuxState::UpdateState(float deltaTime) {
    RaceFtuxState::UpdateState(deltaTime);
    const VehicleComponent* car = PlayerOneCar();
    if (!IsNormalRacing(car)) return;
    if (VOController::PerRacingModeSessionFlags::s_AcceleratorCTAVOPlayed ||
        !IsFtux(Steps::FIRST_PUZZLE_RACE_ACCELERATION_FTUX))
        return;
    // The reminder is for a player who has let the car slow down, and it waits until no other
    // voice is speaking. Both are tested again on the next frame.
    if (VelocityRatio(car) >= LOW_SPEED_RATIO_THRESHOLD || VOController::IsPlaying()) return;
    PlayVoiceOver("ONBOARDING_PUZZLERACE_ACCELERATOR_CTA");
    VOController::PerRacingModeSessionFlags::s_AcceleratorCTAVOPlayed = true;
    // With the step at 43 the test above fails from now on, so the reminder is given once.
    SetStep(Steps::FIRST_PUZZLE_RACE_PAYOFF);
}

// --- The first challenge race ---------------------------------------------------------------

void RaceFtuxLauncherState::Initialize(MachineContext* context) {
    RaceFtuxState::Initialize(context);
    // Outside the challenge race's main step nothing is hidden and no listener is added;
    // StartState makes the same test and ends the state.
    if (MainStep() != Steps::CHALLENGE_SELECTION_FIRST_CHALLENGE_RACE) return;
    HideRaceButtons(false, true);
    const std::vector<RaceUIPlayer*> huds = HUDsInUse();
    // The first HUD in use decides whose button counts. With none, OnAccelerationFired accepts a
    // press from any player.
    m_PlayerRaceUI = huds.empty() ? nullptr : huds.front();
    // Listening begins here and not in AttachEventListeners, so a press can start the countdown
    // whether or not the state has started. It lasts until the first accepted press or the
    // clean-up.
    if (!m_IsListening) {
        GameEventDispatcher::AddEventHandler<UIButtonFiredEvent>({this, &RaceFtuxLauncherState::OnAccelerationFired});
        m_IsListening = true;
    }
}

void RaceFtuxLauncherState::StartState() {
    RaceFtuxState::StartState();
    if (MainStep() != Steps::CHALLENGE_SELECTION_FIRST_CHALLENGE_RACE) {
        EndState();
        return;
    }
    // The context looks for step 51 when the race starts, to judge the launch, so it must be set
    // during the countdown.
    SetStep(Steps::FIRST_CHALLENGE_RACE_LAUNCHER_FTUX);
    ShowRaceButtons(true, false);
    VOController::PlayVoiceOverQueuedOnce("ONBOARDING_VSRACE_INTRO_1");
}

void RaceFtuxLauncherState::OnAccelerationFired(UIButtonFiredEvent& fired) {
    // Other buttons and the other player's presses are ignored and leave the listener in place for
    // the right one.
    if (fired.m_ButtonType != UIButtonFiredEvent::eButtonType::ACCELERATE) return;
    const RaceUIPlayer* hud = m_PlayerRaceUI.get();
    if (hud != nullptr && hud->PlayerID() != fired.m_PlayerID) return;
    RacingModeContext* race = RaceContext();
    auto* countdown = race != nullptr
                          ? dynamic_cast<RacingModeCountdownState*>(race->GetState(eRacingModeStateID::COUNTDOWN))
                          : nullptr;
    // This test must come before ReleaseCountdown, which turns the flag on. In the other order it
    // would fail every time and the waiting countdown would not start.
    if (countdown != nullptr && !countdown->StartCountdownOnInit()) countdown->StartCountdowns();
    ReleaseCountdown();
}

// Gives the countdown back to the race: the press listener goes, and the countdown state starts by
// itself from its next initialisation on. It is used after a press and also from CleanUp, when no
// press came.
void RaceFtuxLauncherState::ReleaseCountdown() {
    if (m_IsListening) {
        GameEventDispatcher::RemoveEventHandler<UIButtonFiredEvent>(
            {this, &RaceFtuxLauncherState::OnAccelerationFired});
        m_IsListening = false;
    }
    RacingModeContext* race = RaceContext();
    if (auto* countdown = race != nullptr
                              ? dynamic_cast<RacingModeCountdownState*>(race->GetState(eRacingModeStateID::COUNTDOWN))
                              : nullptr)
        countdown->SetStartCountdownOnInit(true);
}

void RaceFtuxLauncherState::ProcessEndState() {
    StopAllCTA();
    // Hides without a callback, as OnLaunchRaceUIButtonHidden would otherwise be asked to show the
    // buttons again.
    HideRaceButtons(false, false);
}

void RaceFtuxLauncherState::CleanUp() {
    // Still listening means no press was accepted, so the countdown is released here; otherwise a
    // later race would go on waiting for this lesson.
    if (m_IsListening) ReleaseCountdown();
    RaceFtuxState::CleanUp();
    m_PlayerRaceUI = nullptr;
}

void RaceFtuxSuccessLaunchFtuxState::StartState() {
    RaceFtuxState::StartState();
    // Only a launch still at step 51 is praised. The state has no running part: it moves the step
    // to 52 and ends in the same call.
    if (IsFtux(Steps::FIRST_CHALLENGE_RACE_LAUNCHER_FTUX)) {
        SetStep(Steps::FIRST_CHALLENGE_RACE_ACCELERATION_FTUX);
        PlayVoiceOver("ONBOARDING_VSRACE_LAUNCH_REACTION");
    }
    EndState();
}

void RaceFtuxAccelerationFtuxState::StartState() {
    RaceFtuxState::StartState();
    if (IsFtux(Steps::FIRST_CHALLENGE_RACE_ACCELERATION_FTUX)) {
        // Shows the buttons only if the car is already below the low-speed ratio; for a faster car
        // the call does nothing. The voice line and the step do not depend on it.
        SlideInRaceButtons(PlayerOneCar(), true, true);
        VOController::PlayVoiceOverQueuedOnce("ONBOARDING_VSRACE_ACCELERATE_CTA");
        // Step 53 is what the boost lesson requires when it starts. This state also ends in the
        // same call.
        SetStep(Steps::FIRST_CHALLENGE_RACE_BOOST_FTUX);
    }
    EndState();
}

// --- The boost lesson -----------------------------------------------------------------------

RaceFtuxBoostFtuxState::RaceFtuxBoostFtuxState()
    : m_HandHintTimer(HAND_HINT_TIME), m_NoBoostTimer(DEFAULT_NO_BOOST_WAIT_TIME) {
    m_HandHintTimer.SetIsHandlingPauseManager(true);
    m_NoBoostTimer.SetIsHandlingPauseManager(true);
}

void RaceFtuxBoostFtuxState::Initialize(MachineContext* context) {
    RaceFtuxState::Initialize(context);
    if (Engine::MeshRenderer* overlay = m_Overlay.get()) {
        // The overlay gets its own copy of the material, because the fade writes to the colour and
        // would otherwise change it for every object sharing the source. An existing copy is kept
        // when the state is initialised again.
        if (!m_OverlaySharedMaterial)
            if (const std::shared_ptr<Engine::Material> source = overlay->sharedMaterial())
                m_OverlaySharedMaterial = std::make_shared<Engine::Material>(*source);
        if (m_OverlaySharedMaterial) overlay->setSharedMaterial(m_OverlaySharedMaterial);
    }
    // The callbacks hold a plain this, so CleanUp clears them before the state can go away.
    m_HandHintTimer.OnDone = [this] { OnHandHintTimerDone(); };
    m_NoBoostTimer.OnDone = [this] { OnNoBoostTimerDone(); };
}

void RaceFtuxBoostFtuxState::StartState() {
    RaceFtuxState::StartState();
    if (!IsFtux(Steps::FIRST_CHALLENGE_RACE_BOOST_FTUX)) {
        EndState();
        return;
    }
    // The wait comes from the content, so a negative value is raised to 0: -2 becomes 0, and 8
    // stays 8.
    m_NoBoostTimer.Start(std::max(m_NoBoostWaitTime, 0.0f));
}

void RaceFtuxBoostFtuxState::AttachEventListeners() {
    GameEventDispatcher::AddEventHandler<BoostEvent>({this, &RaceFtuxBoostFtuxState::OnBoostEvent});
}

void RaceFtuxBoostFtuxState::DetachEventListeners() {
    GameEventDispatcher::RemoveEventHandler<BoostEvent>({this, &RaceFtuxBoostFtuxState::OnBoostEvent});
}

void RaceFtuxBoostFtuxState::UpdateState(float deltaTime) {
    RaceFtuxState::UpdateState(deltaTime);
    const VehicleComponent* car = PlayerOneCar();
    // Tried every frame, but it acts once, when the racing car first becomes slow enough.
    if (IsNormalRacing(car)) SlideInRaceButtons(car, false, true);
    m_HandHintTimer.UpdateTimer(deltaTime);
    // The wait for a boost counts only while the car races and no boost has come yet.
    if (IsNormalRacing(car) && !m_AllowBoostButtonTap && !m_AllowPickupsSpawn) m_NoBoostTimer.UpdateTimer(deltaTime);
}

// Takes the lesson through three events in order. BOOST_ENABLE pauses the stage and sets
// m_AllowBoostButtonTap; BOOST_STARTED resumes it and swaps that flag for m_AllowPickupsSpawn;
// BOOST_ENDED moves on to the pickups. With both flags clear the lesson is still waiting for a
// boost. An event out of order is ignored, for example BOOST_STARTED before the pause.
void RaceFtuxBoostFtuxState::OnBoostEvent(BoostEvent& boost) {
    using Flags = VOController::PerRacingModeSessionFlags;
    RacingModeContext* race = RaceContext();
    auto* stage = RacingServices::Get<IModeStage>();
    const std::string& key = boost.Key();
    if (key == BoostEvent::BOOST_ENABLE) {
        // The voice flag also marks the lesson as given, so a second boost becoming ready does not
        // pause the race again.
        if (Flags::s_BoostReadyCTAVOPlayed) return;
        m_NoBoostTimer.Stop();
        m_AllowBoostButtonTap = true;
        PlayVoiceOver("ONBOARDING_VSRACE_BOOST_CTA");
        Flags::s_BoostReadyCTAVOPlayed = true;
        // Sound and stage are paused as a pair and must be resumed as a pair in the BOOST_STARTED
        // branch.
        if (Audio::IRacingSFXPlayer* sounds = race != nullptr ? race->SFXPlayer() : nullptr) sounds->OnGamePause();
        if (stage != nullptr) stage->SetIsPaused(true, false);
        TriggerCTAOnBoostButton(true);
        // The stage has just been paused, so the boost button is enabled here directly to make
        // sure it can be tapped.
        for (RaceUIPlayer* hud : HUDsInUse())
            if (IBoostUIController* button = hud->BoostUIController()) button->EnableBoost();
        // The overlay object has to be active before the fade for the darkening to be seen.
        SetOverlayActive(true);
        FadeInOverlay(HALF_ALPHA_OVERLAY, FADE_ANIMATION_DURATION);
        // First of the repeated hints; OnHandHintTimerDone starts the timer again until the boost
        // begins.
        m_HandHintTimer.Start(HAND_HINT_TIME);
    } else if (key == BoostEvent::BOOST_STARTED) {
        // Only a boost that answers this lesson's prompt counts, and only the first.
        if (Flags::s_BoostReactionVOPlayed || !m_AllowBoostButtonTap) return;
        m_AllowPickupsSpawn = true;
        m_AllowBoostButtonTap = false;
        PlayVoiceOver("ONBOARDING_PUZZLERACE_BOOST_REACTION");
        Flags::s_BoostReactionVOPlayed = true;
        m_HandHintTimer.Stop();
        HideBoostButtonHandHint();
        if (Audio::IRacingSFXPlayer* sounds = race != nullptr ? race->SFXPlayer() : nullptr) sounds->OnGameResume();
        if (stage != nullptr) stage->SetIsPaused(false, false);
        const Engine::Ref<RaceFtuxBoostFtuxState> self(this);
        // The overlay is switched off when the fade has finished, not before, or it would vanish
        // at once. The reference covers a state that is gone by then.
        FadeOutOverlay([self] {
            if (const RaceFtuxBoostFtuxState* state = self.get()) state->SetOverlayActive(false);
        });
    } else if (key == BoostEvent::BOOST_ENDED) {
        // Set only by the lesson's own boost, so the end of any other boost does not bring the
        // pickups out early.
        if (!m_AllowPickupsSpawn) return;
        m_AllowPickupsSpawn = false;
        MoveOnToPickups();
    }
}

void RaceFtuxBoostFtuxState::MoveOnToPickups() {
    // Stopped first, so that the wait cannot run out later and move the lesson on a second time.
    m_NoBoostTimer.Stop();
    RacingModeContext* race = RaceContext();
    if (PickupManager* pickups = race != nullptr ? race->GetPickupManager() : nullptr) pickups->SpawnPickups();
    // The step is saved as 54 before the state ends, so the boost lesson will not start again.
    SetStep(Steps::FIRST_CHALLENGE_RACE_PICKUPS_FTUX);
    EndState();
}

void RaceFtuxBoostFtuxState::OnNoBoostTimerDone() {
    // The timer may run out after the lesson has ended or moved on; nothing is handed over then.
    if (!IsStateActive() || !IsFtux(Steps::FIRST_CHALLENGE_RACE_BOOST_FTUX)) return;
    // No boost lay on the player's way: the lesson hands one over, as a pickup would.
    VehicleComponent* car = PlayerOneCar();
    VehiclePickupHandler* held = car != nullptr ? car->PickupHandler() : nullptr;
    // Once the prompt has been played, BOOST_ENABLE is ignored, so a boost given now could not
    // start the lesson.
    const bool lessonReady = !VOController::PerRacingModeSessionFlags::s_BoostReadyCTAVOPlayed;
    if (held != nullptr && lessonReady && held->CurrentPickup() == eVehiclePowerupPickupType::NONE) {
        held->OnPickupCollected(eVehiclePowerupPickupType::NITRO, true, GameEnums::eVFXType::NONE);
        // If collecting the pickup raises BOOST_ENABLE within the call, OnBoostEvent has already
        // set this flag and the lesson carries on from there. If not, the code falls through and
        // moves on, so the player is not left waiting.
        if (m_AllowBoostButtonTap) return;  // the lesson took it
    }
    // The car holds another power-up (or none can be given): the lesson lets the boost go.
    Detamsel::LogWarning(kTag, "No boost came in the boost lesson; it moves on to the pickups.");
    MoveOnToPickups();
}

void RaceFtuxBoostFtuxState::OnHandHintTimerDone() {
    TriggerCTAOnBoostButton(true);
    // The timer restarts itself, so the hint repeats every HAND_HINT_TIME until BOOST_STARTED or
    // CleanUp stops it.
    m_HandHintTimer.Start(HAND_HINT_TIME);
}

void RaceFtuxBoostFtuxState::SetOverlayActive(bool active) const {
    if (const Engine::MeshRenderer* overlay = m_Overlay.get()) overlay->gameObject()->SetActive(active);
}

void RaceFtuxBoostFtuxState::CleanUp() {
    // The base call kills the fade, which points to the material, so it has to come before the
    // material is released.
    RaceFtuxState::CleanUp();
    m_OverlaySharedMaterial.reset();
    // Cleared before the timer is stopped, so OnDone can no longer reach this state.
    m_HandHintTimer.OnDone = nullptr;
    m_HandHintTimer.Stop();
    m_NoBoostTimer.OnDone = nullptr;
    m_NoBoostTimer.Stop();
    m_FadeTweener.Kill();
}

void RaceFtuxBoostFtuxState::DescribeFields(Engine::FieldTable<RaceFtuxBoostFtuxState>& fields) {
    // The names are the keys under which the content stores the values, so renaming a member must
    // leave its string unchanged.
    fields.Field("m_Overlay", &RaceFtuxBoostFtuxState::m_Overlay);
    fields.Field("m_NoBoostWaitTime", &RaceFtuxBoostFtuxState::m_NoBoostWaitTime);
}

}  // namespace Tamsel::Racing
