/*
 * Runs the main menu's onboarding as a chain of states that compare the menu's FtuxStep with the
 * steps they handle and call EndState when it is not theirs. Initialize may already hide or
 * disable parts of the menu for a matching step, before StartState begins the scene. Longer scenes
 * go on through timers fed by UpdateState and through named timeline markers that arrive in
 * OnNotify. Progress is passed on with SetFtuxStep, so the moment a state writes the step decides
 * what happens when the chain is entered again.
 */
#include "game/mainmenu/MainMenuFtuxStates.h"

#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/VOController.h"
#include "game/challenge_zone/ChallengeManager.h"
#include "game/challenges/ProgressionPlayerData.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/effects/HintUIButtonEffect.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IChallengeGameStatus.h"
#include "game/grid/files/StageDataManager.h"
#include "game/mainmenu/RXMainMenuContext.h"
#include "game/mainmenu/RXUIManager.h"
#include "game/menus/MainMenuCarOfDayManager.h"
#include "game/menus/MainMenuGarageManager.h"
#include "game/menus/PodiumController.h"
#include "game/rendering/AssetVisual.h"
#include "game/telemetry/FtuxTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"
#include "game/telemetry/Telemetry.h"
#include "game/telemetry/TelemetryCustomUserPropertiesHandler.h"

namespace Tamsel::Racing {

// Lists the voice-over names the states below play, including those written as plain strings at
// their calls in the next block. A name changed at its call has to be changed here too.
RALLUX_CONTENT_NAMES(Voiceover, MainMenuFtuxFirstIntroState::WELCOME_VO, FtuxShowcaseSecondCarIntroState::SECOND_CAR_VO,
                     FtuxFirstCarEarnedPayoffState::BUILDERZONE_CTA_VO, MainMenuFtuxPostRaceModeState::THIRD_CAR_VO,
                     MainMenuFtuxPostRaceModeState::WORLDWIDE_VO);
RALLUX_CONTENT_NAMES(Voiceover, "ONBOARDING_WELCOME_PRIZE_1", "ONBOARDING_PRESENTING_CLASSIC_PEL_MARO_1",
                     "ONBOARDING_PRESENTING_1STCAR_REDWHEELS", "ONBOARDING_RED_WHEEL_INTRO_3");

using Button = MainMenu::eMainMenuUIButtonType;
using Steps = MainMenuFtuxSteps;
using eVehicleID = GameEnums::eVehicleID;
using MenuSound = Audio::MainMenuAudioEvents;

namespace {
// A null manager is accepted, so callers can pass the result of UIOf unchecked. A button without a
// hint effect is left alone.
void StartHint(RXUIManager* ui, Button type) {
    if (ui == nullptr) return;
    if (HintUIButtonEffect* hint = ui->GetHintUIButtonEffect(type)) hint->StartIdleHint();
}

RXUIManager* UIOf(RXMainMenuContext* menu) { return menu != nullptr ? menu->GetRXUIManager() : nullptr; }

void HidePlatform(RXMainMenuContext* menu) {
    if (PodiumController* podium = menu != nullptr ? menu->GetPodiumController() : nullptr)
        podium->HideVehiclePlatform();
}

void Play(const Engine::Ref<Engine::Director>& director) {
    if (Engine::Director* sequence = director.get()) sequence->Play();
}
}  // namespace

// Shared by the end of the first intro and by the second-car state. The button that gets the hint
// is also in the list given to HideUIButtons, so the two have to be changed together. Without a
// menu only the background is changed.
void MainMenuFtuxChallengeButton::Show(RXMainMenuContext* menu, Sprites::TamselSprite* background) {
    RXUIManager* ui = UIOf(menu);
    if (ui != nullptr) ui->HideUIButtons({Button::SETTINGS, Button::PUZZLE_MODE});
    StartHint(ui, Button::PUZZLE_MODE);
    if (background != nullptr) {
        background->SetCurrentSprite(std::string(FTUX_BACKGROUND_ID));
        background->transform()->setLocalPosition(FTUX_BACKGROUND_POSITION);
    }
}

// --- FTUX_INIT

void MainMenuFtuxInitState::Initialize(MachineContext* context) {
    MainMenuState::Initialize(context);
    // The owner is looked up when the action runs, not when it is stored, so the entry holds no
    // pointer to the context.
    m_FtuxStepActionMap[Steps::FIRST_MAIN_MENU_INTRO] = [this] {
        if (MachineContext* owner = Context()) owner->SetState(eMainMenuStateID::FTUX_FIRST_MAIN_MENU_INTRO);
    };
}

// Decides where the menu begins. A completed onboarding goes to NEW_CAR_PAYOFF before the map is
// consulted, and FIRST_MAIN_MENU_INTRO is found in the map and jumps to its state. A step such as
// STADIUM_TIME is not in the map, so it falls through to EndState. The early returns keep a state
// that has just switched from also ending itself.
void MainMenuFtuxInitState::StartState() {
    MainMenuState::StartState();
    RXMainMenuContext* menu = CurrentContext();
    if (menu == nullptr) return;
    if (menu->IsFtuxCompleted()) {
        menu->SetState(eMainMenuStateID::NEW_CAR_PAYOFF);
        return;
    }
    const auto action = m_FtuxStepActionMap.find(menu->FtuxStep());
    if (action != m_FtuxStepActionMap.end()) {
        action->second();
        return;
    }
    // Any other step goes down the chain: each onboarding state checks its own step.
    EndState();
}

// The stored actions capture this state, so they are dropped with it.
void MainMenuFtuxInitState::CleanUp() {
    MainMenuState::CleanUp();
    m_FtuxStepActionMap.clear();
}

// --- FTUX_FIRST_MAIN_MENU_INTRO

void MainMenuFtuxFirstIntroState::Initialize(MachineContext* context) {
    MainMenuState::Initialize(context);
    // The anchor's local pose is kept before the intro runs, so that ProcessIntoSequenceEnded can
    // put it back.
    if (Engine::Transform* anchor = m_CarAnchor.get()) {
        m_AnchorPosition = anchor->localPosition();
        m_AnchorRotation = anchor->localEulerAngles();
    }
    RXMainMenuContext* menu = CurrentContext();
    // The step is tested here as well as in StartState, because hiding the platform at another
    // step would take it away from a menu that does not play this intro.
    if (menu != nullptr && menu->FtuxStep() == Steps::FIRST_MAIN_MENU_INTRO) HidePlatform(menu);
}

void MainMenuFtuxFirstIntroState::StartState() {
    MainMenuState::StartState();
    RXMainMenuContext* menu = CurrentContext();
    if (menu == nullptr || menu->FtuxStep() != Steps::FIRST_MAIN_MENU_INTRO) {
        EndState();
        return;
    }
    (void)ProgressionPlayerData::Load();
    TelemetryCustomUserPropertiesHandler::SetPropertyValue(
        TelemetryCustomUserPropertiesHandler::eCustomUserProperties::TOTAL_NB_CONTROL_CHANGED, 0);
    StartFtuxIntro();
}

// A timeline that is already playing means the intro is under way, so a second call neither
// repeats the welcome line nor restarts the sequence. Without a timeline the line still plays and
// touch handling is still switched on.
void MainMenuFtuxFirstIntroState::StartFtuxIntro() {
    Engine::Director* intro = m_IntroSequenceTimeline.get();
    if (intro != nullptr && intro->isPlaying()) return;
    SetTouchHandling(true);
    VOController::PlayVoiceOver(WELCOME_VO);
    if (intro != nullptr) intro->Play();
}

// The engine timeline is part of the loaded car, which may not be there yet when the state starts,
// so every update looks again until one is found. The first Director on an object named
// ENGINE_TIMELINE_NAME is kept, and later updates return early.
void MainMenuFtuxFirstIntroState::UpdateState(float deltaTime) {
    MainMenuState::UpdateState(deltaTime);
    if (m_EngineTimelinePlayer.get() != nullptr) return;
    const auto* progression = RacingServices::Get<VehicleProgressionManager>();
    const AssetVisual* visual = progression != nullptr ? progression->LoadedVisual() : nullptr;
    if (visual == nullptr) return;
    for (Engine::Director* director : visual->gameObject()->GetComponentsInChildren<Engine::Director>(true))
        if (director->gameObject()->name() == ENGINE_TIMELINE_NAME) {
            m_EngineTimelinePlayer = director;
            break;
        }
}

void MainMenuFtuxFirstIntroState::PlayWelcomePrizeVO_1() { VOController::PlayVoiceOver("ONBOARDING_WELCOME_PRIZE_1"); }
void MainMenuFtuxFirstIntroState::PlayCarPresentation_0() {
    VOController::PlayVoiceOver("ONBOARDING_PRESENTING_CLASSIC_PEL_MARO_1");
}
void MainMenuFtuxFirstIntroState::PlayCarPresentation_1() {
    VOController::PlayVoiceOver("ONBOARDING_PRESENTING_1STCAR_REDWHEELS");
}
// Does nothing when the marker arrives before UpdateState has found the car's timeline.
void MainMenuFtuxFirstIntroState::PlayEngineTimeline() { Play(m_EngineTimelinePlayer); }

// The step moves on to CHALLENGE_SELECTION_FIRST_PUZZLE as soon as the sequence is over. If the
// states are started again at that step, this one ends itself and FtuxShowcaseSecondCarIntroState
// shows the challenge button straight away, without replaying the intro.
void MainMenuFtuxFirstIntroState::ProcessIntoSequenceEnded() {
    if (Engine::Transform* anchor = m_CarAnchor.get()) {
        anchor->setLocalPosition(m_AnchorPosition);
        anchor->setLocalEulerAngles(m_AnchorRotation);
    }
    RXMainMenuContext* menu = CurrentContext();
    if (menu != nullptr) menu->SetFtuxStep(Steps::CHALLENGE_SELECTION_FIRST_PUZZLE);
    MainMenuFtuxChallengeButton::Show(menu, m_ChallengeBackground.get());
    VOController::PlayVoiceOverQueuedOnce("ONBOARDING_RED_WHEEL_INTRO_3");
}

// These strings are the only link to the markers on the timeline. A marker renamed on one side
// alone matches nothing and is ignored without a message, and the intro then misses that part.
void MainMenuFtuxFirstIntroState::OnNotify(Engine::Director& /*origin*/, const Engine::SequenceTrack& /*track*/,
                                           const Engine::Marker& marker) {
    if (marker.name == "PlayWelcomePrizeVO_1")
        PlayWelcomePrizeVO_1();
    else if (marker.name == "PlayCarPresentation_0")
        PlayCarPresentation_0();
    else if (marker.name == "PlayCarPresentation_1")
        PlayCarPresentation_1();
    else if (marker.name == "PlayEngineTimeline")
        PlayEngineTimeline();
    else if (marker.name == "ProcessIntoSequenceEnded")
        ProcessIntoSequenceEnded();
}

void MainMenuFtuxFirstIntroState::DescribeFields(Engine::FieldTable<MainMenuFtuxFirstIntroState>& f) {
    f.Field("m_IntroSequenceTimeline", &MainMenuFtuxFirstIntroState::m_IntroSequenceTimeline);
    f.Field("m_CarAnchor", &MainMenuFtuxFirstIntroState::m_CarAnchor);
    f.Field("m_ChallengeBackground", &MainMenuFtuxFirstIntroState::m_ChallengeBackground);
}

// --- FTUX_POST_GARAGE_INTRO

void FtuxShowcaseSecondCarIntroState::Initialize(MachineContext* context) {
    MainMenuState::Initialize(context);
    m_IntroSequenceDelayTimer.SetIsHandlingPauseManager(true);
    // The timer is wired up whatever the step is, but it is started only in StartState for the
    // reveal. The callback captures this state and is cleared in CleanUp.
    m_IntroSequenceDelayTimer.OnDone = [this] { ProcessIntroSequenceDelayTimerDone(); };
    RXMainMenuContext* menu = CurrentContext();
    if (menu != nullptr && menu->FtuxStep() == Steps::SECOND_CAR_REVEAL_MAIN_MENU) HidePlatform(menu);
}

void FtuxShowcaseSecondCarIntroState::StartState() {
    MainMenuState::StartState();
    RXMainMenuContext* menu = CurrentContext();
    // A missing menu counts as step 0. The menu pointer is used without a test further down, so
    // none of the steps compared here may have the value 0.
    const int step = menu != nullptr ? menu->FtuxStep() : 0;
    // At these two steps the second car is not revealed; the challenge button is shown at once and
    // the state stays active instead of ending.
    if (step == Steps::CHALLENGE_SELECTION_FIRST_PUZZLE || step == Steps::CHALLENGE_SELECTION_FIRST_CHALLENGE_RACE) {
        ProcessShowChallengeButtonTimerDone();
        return;
    }
    if (step != Steps::SECOND_CAR_REVEAL_MAIN_MENU) {
        EndState();
        return;
    }
    menu->SetVehiclePanelName(false, eVehicleID::NONE);
    PodiumController* podium = menu->GetPodiumController();
    if (podium != nullptr) podium->Initialize();
    m_IntroSequenceDelayTimer.Start(INTRO_DELAY);
    VOController::PlayVoiceOver(SECOND_CAR_VO);
    if (podium != nullptr) podium->PlayWheelRequirementVO();
    // The step is advanced while the delay timer is still running. A later StartState therefore
    // takes the challenge-button branch above, and the reveal with its voice lines is not started
    // twice.
    menu->SetFtuxStep(Steps::CHALLENGE_SELECTION_FIRST_PUZZLE);
}

void FtuxShowcaseSecondCarIntroState::UpdateState(float deltaTime) {
    MainMenuState::UpdateState(deltaTime);
    m_IntroSequenceDelayTimer.UpdateTimer(deltaTime);
}

// The car's anchor is moved to its parent's origin before the sequence plays, so the timeline
// starts from a fixed place wherever the anchor stood.
void FtuxShowcaseSecondCarIntroState::ProcessIntroSequenceDelayTimerDone() {
    RXMainMenuContext* menu = CurrentContext();
    if (Engine::Transform* anchor = menu != nullptr ? menu->CarAnchor() : nullptr)
        anchor->setLocalPosition(Engine::Vector3::zero);
    Play(m_SecondCarSequence);
}

void FtuxShowcaseSecondCarIntroState::ProcessShowChallengeButtonTimerDone() {
    MainMenuFtuxChallengeButton::Show(CurrentContext(), m_ChallengeBackground.get());
}

// The callback holds a raw pointer to this state, so the timer is stopped and the callback cleared
// before the state goes away.
void FtuxShowcaseSecondCarIntroState::CleanUp() {
    MainMenuState::CleanUp();
    m_IntroSequenceDelayTimer.Stop();
    m_IntroSequenceDelayTimer.OnDone = nullptr;
}

void FtuxShowcaseSecondCarIntroState::OnNotify(Engine::Director& /*origin*/, const Engine::SequenceTrack& /*track*/,
                                               const Engine::Marker& marker) {
    if (marker.name == "OnPostGarageTimelineDone") OnPostGarageTimelineDone();
}

void FtuxShowcaseSecondCarIntroState::DescribeFields(Engine::FieldTable<FtuxShowcaseSecondCarIntroState>& f) {
    f.Field("m_SecondCarSequence", &FtuxShowcaseSecondCarIntroState::m_SecondCarSequence);
    f.Field("m_ChallengeBackground", &FtuxShowcaseSecondCarIntroState::m_ChallengeBackground);
}

// --- FTUX_POST_FIRST_VEHICLE_PAYOFF

void FtuxFirstCarEarnedPayoffState::Initialize(MachineContext* context) {
    MainMenuState::Initialize(context);
    RXMainMenuContext* menu = CurrentContext();
    const int step = menu != nullptr ? menu->FtuxStep() : 0;
    // The same two steps are accepted in StartState, so the menu is prepared here exactly when the
    // scene will run. Past this line the menu is used without a test, which relies on neither step
    // being 0, the value for a missing menu.
    if (step != Steps::POST_FTUX_CAR_PAYOFF_MAIN_MENU && step != Steps::STADIUM_TIME) return;
    if (PodiumController* podium = menu->GetPodiumController()) podium->SetBarRatio(0.0f, 0.0f);
    if (RXUIManager* ui = UIOf(menu)) {
        ui->SetButtonEnabled(Button::COMMUNITY, false);
        ui->SetStadiumButtonLayout(false);
    }
    menu->PlayMainMenuMusic();
}

void FtuxFirstCarEarnedPayoffState::StartState() {
    MainMenuState::StartState();
    RXMainMenuContext* menu = CurrentContext();
    const int step = menu != nullptr ? menu->FtuxStep() : 0;
    if (step != Steps::POST_FTUX_CAR_PAYOFF_MAIN_MENU && step != Steps::STADIUM_TIME) {
        EndState();
        return;
    }
    auto* progression = RacingServices::Get<VehicleProgressionManager>();
    const eVehicleID firstCar = VehicleProgressionManager::FIRST_UNLOCK_ORDER[0];
    // With no car loaded yet, the first car of the unlock order is loaded and StartState runs
    // again from the callback. The step is written only at the end of this method, so the second
    // pass sees the same step and goes on below with the loaded definition. The Ref and
    // IsStateActive stop the callback when the state has been destroyed or left in the meantime.
    // If the car has no definition, the scene goes on without one.
    if (progression != nullptr && !progression->LoadedVehicleDefinition()) {
        if (const auto definition = progression->GetVehicleDefinition(firstCar)) {
            Engine::Ref<FtuxFirstCarEarnedPayoffState> self(this);
            progression->LoadVehicle(definition, [self](AssetVisual* /*visual*/) {
                if (FtuxFirstCarEarnedPayoffState* state = self.get(); state != nullptr && state->IsStateActive())
                    state->StartState();
            });
            return;
        }
    }
    const auto& definition = progression != nullptr ? progression->LoadedVehicleDefinition() : nullptr;
    // Kept for OnCarDrivesOff, which a timeline marker calls later. It is NONE when no car is
    // loaded.
    m_VehicleId = definition ? definition->VehicleID() : eVehicleID::NONE;
    if (step == Steps::POST_FTUX_CAR_PAYOFF_MAIN_MENU) {
        AssetVisual* visual = progression != nullptr ? progression->LoadedVisual() : nullptr;
        if (m_VehicleId == firstCar && visual != nullptr) {
            if (MainMenuGarageManager* garage = menu->GetMainMenuGarageManager())
                garage->ParentNewVehicle(definition, true);
            // The pose is reset after ParentNewVehicle because it is local: position zero, no
            // rotation and scale one are meant relative to the garage's parent, not the previous
            // one.
            Engine::Transform* body = visual->transform();
            body->setLocalPosition(Engine::Vector3::zero);
            body->setLocalRotation(Engine::Quaternion::identity);
            body->setLocalScale(Engine::Vector3::one);
        }
        VOController::PlayVoiceOverQueuedOnce(BUILDERZONE_CTA_VO);
    } else if (MainMenuCarOfDayManager* carOfDay = menu->GetMainMenuCarOfDayManager()) {
        // At STADIUM_TIME the payoff has been shown before, so the voice line and the parenting
        // are skipped and the car of the day is hidden instead.
        carOfDay->HideVehicle();
    }
    RXUIManager* ui = UIOf(menu);
    if (ui != nullptr) ui->HideUIButtons({Button::SETTINGS, Button::STADIUM});
    StartHint(ui, Button::STADIUM);
    // Written last, since the branches above depend on the old step. The first visit arrives with
    // POST_FTUX_CAR_PAYOFF_MAIN_MENU and plays the payoff; the next one finds STADIUM_TIME and
    // only points to the stadium button again.
    menu->SetFtuxStep(Steps::STADIUM_TIME);
}

void FtuxFirstCarEarnedPayoffState::OnCarDrivesOff() {
    MenuSound::TriggerEvent(MenuSound::eEventType::CAR_DRIVES_OFF, static_cast<int>(m_VehicleId));
}

void FtuxFirstCarEarnedPayoffState::OnNotify(Engine::Director& /*origin*/, const Engine::SequenceTrack& /*track*/,
                                             const Engine::Marker& marker) {
    if (marker.name == "OnCarDrivesOff") OnCarDrivesOff();
}

// --- FTUX_POST_SECOND_VEHICLE_PAYOFF

void MainMenuFtuxPostSecondVehiclePayoffState::Initialize(MachineContext* context) {
    MainMenuState::Initialize(context);
    RXMainMenuContext* menu = CurrentContext();
    // The car of the day and the buttons are dealt with here, before the state starts, so
    // StartState has only the hint left to begin. Both test the same step and have to stay in
    // agreement.
    if (menu == nullptr || menu->FtuxStep() != Steps::STADIUM_TIME) return;
    if (MainMenuCarOfDayManager* carOfDay = menu->GetMainMenuCarOfDayManager()) carOfDay->HideVehicle();
    if (RXUIManager* ui = UIOf(menu)) ui->HideUIButtons({Button::SETTINGS, Button::STADIUM});
}

void MainMenuFtuxPostSecondVehiclePayoffState::StartState() {
    MainMenuState::StartState();
    RXMainMenuContext* menu = CurrentContext();
    if (menu == nullptr || menu->FtuxStep() != Steps::STADIUM_TIME) {
        EndState();
        return;
    }
    StartHint(UIOf(menu), Button::STADIUM);
}

// --- FTUX_POST_RACE_MODE

void MainMenuFtuxPostRaceModeState::Initialize(MachineContext* context) {
    MainMenuState::Initialize(context);
    RXMainMenuContext* menu = CurrentContext();
    // At any other step the timer gets no callback and the menu keeps its platform and buttons.
    // StartState makes the same test before it starts the timer, so the timer does not run without
    // its callback.
    if (menu == nullptr || menu->FtuxStep() != Steps::POST_RACE_MODE_MAIN_MENU) return;
    m_IntroSequenceDelayTimer.SetIsHandlingPauseManager(true);
    m_IntroSequenceDelayTimer.OnDone = [this] { ProcessIntroSequenceDelayTimerDone(); };
    HidePlatform(menu);
    if (RXUIManager* ui = UIOf(menu)) ui->HideMainMenuButtons(false);
}

void MainMenuFtuxPostRaceModeState::StartState() {
    MainMenuState::StartState();
    RXMainMenuContext* menu = CurrentContext();
    if (menu == nullptr || menu->FtuxStep() != Steps::POST_RACE_MODE_MAIN_MENU) {
        EndState();
        return;
    }
    m_IntroSequenceDelayTimer.Start(INTRO_DELAY);
    m_IsPostRaceFTUX = true;
}

void MainMenuFtuxPostRaceModeState::UpdateState(float deltaTime) {
    MainMenuState::UpdateState(deltaTime);
    m_IntroSequenceDelayTimer.UpdateTimer(deltaTime);
}

// Plays the third car's sequence and closes the onboarding's books while it runs: the reward is
// marked as presented, the step becomes FTUX_COMPLETED and the finish is reported. The buttons
// come back later, in OnChallengeCardShow, once the sequence has stopped.
void MainMenuFtuxPostRaceModeState::ProcessIntroSequenceDelayTimerDone() {
    if (Engine::Director* sequence = m_ThirdCarSequence.get()) {
        // Subscribed before Play, so a stop is heard however soon it comes. The flag records that
        // there is a delegate to take off again.
        sequence->stopped.Add(
            Tamsel::Delegate<void(Engine::Director*)>(this, &MainMenuFtuxPostRaceModeState::OnTimelineDone));
        m_SubscribedToSequence = true;
        sequence->Play();
    }
    // The reward is marked only if that has not happened yet, so OnRewardPresented is not called a
    // second time for the same car.
    if (auto* progression = RacingServices::Get<VehicleProgressionManager>();
        progression != nullptr && !progression->RewardPresented())
        progression->OnRewardPresented();
    VOController::PlayVoiceOverQueuedOnce(THIRD_CAR_VO);
    RXMainMenuContext* menu = CurrentContext();
    if (menu != nullptr) menu->SetFtuxStep(Steps::FTUX_COMPLETED);
    const auto* tracker = FindTelemetryTracker<FtuxTelemetryTracker>();
    // The duration is sent as text, and as "0" when no onboarding tracker is found.
    Telemetry::FinishFtux({.duration = std::to_string(tracker != nullptr ? tracker->GetFTUXDuration() : 0)});
    // Without a sequence there is no stopped event to wait for, so the closing step runs at once
    // and the menu does not stay without its buttons.
    if (m_ThirdCarSequence.get() == nullptr) OnChallengeCardShow();
}

// Can be called repeatedly: OnTimelineDone, OnChallengeCardShow and CleanUp all come through here,
// and the flag makes every call after the first return. It is cleared even when the sequence
// itself is already gone.
void MainMenuFtuxPostRaceModeState::UnsubscribeFromSequence() {
    if (!m_SubscribedToSequence) return;
    m_SubscribedToSequence = false;
    if (Engine::Director* sequence = m_ThirdCarSequence.get())
        sequence->stopped.Remove(
            Tamsel::Delegate<void(Engine::Director*)>(this, &MainMenuFtuxPostRaceModeState::OnTimelineDone));
}

// Touch handling is switched off here and on again by OnChallengeCardShow, after the buttons are
// back and the hint has started.
void MainMenuFtuxPostRaceModeState::OnTimelineDone(Engine::Director* /*director*/) {
    UnsubscribeFromSequence();
    SetTouchHandling(false);
    OnChallengeCardShow();
}

void MainMenuFtuxPostRaceModeState::OnChallengeCardShow() {
    UnsubscribeFromSequence();
    RXUIManager* ui = UIOf(CurrentContext());
    if (ui != nullptr) ui->ShowMainMenuButtons(false);
    StartHint(ui, Button::COMMUNITY);
    VOController::PlayVoiceOverQueuedOnce(WORLDWIDE_VO);
    SetTouchHandling(true);
    // The sequence may stop after the state has been left, and EndState must then not be called on
    // behalf of a state that is no longer running.
    if (IsStateActive()) EndState();
}

void MainMenuFtuxPostRaceModeState::OnBannerGone() {
    RXMainMenuContext* menu = CurrentContext();
    if (PodiumController* podium = menu != nullptr ? menu->GetPodiumController() : nullptr)
        podium->PlayWheelRequirementVO();
}

// Both the timer callback and the sequence's delegate point at this state, so both are removed
// here. Otherwise a sequence that stops later would call into a state that has been cleaned up.
void MainMenuFtuxPostRaceModeState::CleanUp() {
    MainMenuState::CleanUp();
    m_IntroSequenceDelayTimer.Stop();
    m_IntroSequenceDelayTimer.OnDone = nullptr;
    UnsubscribeFromSequence();
}

void MainMenuFtuxPostRaceModeState::OnNotify(Engine::Director& /*origin*/, const Engine::SequenceTrack& /*track*/,
                                             const Engine::Marker& marker) {
    if (marker.name == "OnBannerGone") OnBannerGone();
}

void MainMenuFtuxPostRaceModeState::DescribeFields(Engine::FieldTable<MainMenuFtuxPostRaceModeState>& f) {
    f.Field("m_ThirdCarSequence", &MainMenuFtuxPostRaceModeState::m_ThirdCarSequence);
    f.Field("m_ChallengeManager", &MainMenuFtuxPostRaceModeState::m_ChallengeManager);
}

// --- FTUX_FORCE_RACE

void MainMenuGoToRaceState::StartState() {
    MainMenuState::StartState();
    RXMainMenuContext* menu = CurrentContext();
    if (menu == nullptr || menu->FtuxStep() != Steps::RACE_MODE) {
        EndState();
        return;
    }
    IChallengeGameStatus* status = IChallengeGameStatus::Current();
    const Grids::StageDataManager* records = status != nullptr ? status->UserStageRecords() : nullptr;
    const StageData* track = nullptr;
    // Takes the first saved track that is present and not empty: from a list of null, an empty
    // stage, A and B it picks A. Without a game status or records the track stays null and the
    // error branch below handles it.
    if (records != nullptr)
        for (const auto& stage : records->UserCreatedStages())
            if (stage && !stage->IsEmpty) {
                track = stage.get();
                break;
            }
    if (track == nullptr) {
        // A forced race of no track would open an empty stage: the chain goes on instead.
        Engine::Debug::LogError("[MainMenuGoToRaceState] No saved track to race for the onboarding; going on.");
        EndState();
        return;
    }
    // A track can only have been found through status, so status is not null here. The id is
    // selected before the flow action fires, so the screens it opens already find the track to
    // race.
    status->SetSelectedStageId(track->StageId);
    if (Flow::FlowManager* flow = Flow::FlowManager::Instance()) flow->TriggerAction(GO_TO_CAR_SELECTION);
}

}  // namespace Tamsel::Racing
