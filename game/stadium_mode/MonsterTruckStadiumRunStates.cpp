/*
 * Runs a visit to the stadium mode as a chain of states that share one context and one truck. The
 * first state loads a level, places the truck and goes to onboarding or onwards; the intro then
 * borrows the truck for a sequence, the countdown hands it to the player, and the play state adds
 * up score events until the level's maximum is reached. Pausing leaves play without ending it, and
 * resuming comes back by way of the countdown. EndState marks a state as completed, while SwitchTo
 * names the next mode directly. Handlers added on entry have to be removed on the way out, because
 * states are entered again after a pause.
 */
#include "game/stadium_mode/MonsterTruckStadiumRunStates.h"

#include <any>
#include <string_view>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "engine/render/Light.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/widgets/UIPanel.h"
#include "game/audio/VOController.h"
#include "game/builder/hints/HintManager.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/services/RacingServices.h"
#include "game/racing/hud/RacingCountdown.h"
#include "game/stadium/effects/MonsterTruckLightingService.h"
#include "game/stadium/sandbox/characters/CarStatusController.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterContext.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/characters/LocalTransformController.h"
#include "game/stadium/sandbox/characters/NavigationController.h"
#include "game/stadium/sandbox/characters/VehicleSpotlightController.h"
#include "game/stadium/sandbox/characters/WheelsController.h"
#include "game/stadium/sandbox/characters/eCharacterStateID.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/touches/TouchNavigationService.h"
#include "game/stadium_mode/MTStadiumLevel.h"
#include "game/stadium_mode/MTStadiumLevelLoader.h"
#include "game/stadium_mode/MTStadiumScoreEvent.h"
#include "game/stadium_mode/MTStadiumVisitFigures.h"
#include "game/stadium_mode/MonsterTruckStadiumContext.h"
#include "game/stadium_mode/eMonsterTruckStadiumModeID.h"
#include "game/telemetry/ChallengeTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"

namespace RXN {

RALLUX_CONTENT_FIELD(FlowAction, "RXN.MonsterTruckStadiumPauseState", "m_BackButtonFlowAction");

using KOVA::Characters::Character;
using KOVA::Characters::eCharacterStateID;
using Actions = Tamsel::Racing::GameConstants::FlowManagerConstants::Actions;
using Parameters = Tamsel::Racing::GameConstants::FlowManagerConstants::Parameters;
using Tamsel::Racing::Utilities::GameEventDispatcher;
using ModeID = eMonsterTruckStadiumModeID;

namespace {

// Accepts a null truck and a truck without a spotlight controller, so callers can pass
// CurrentCharacter() unchecked.
void SetSpotlight(Character* truck, bool on) {
    if (truck == nullptr) return;
    if (auto* spotlight = truck->GetCharacterController<KOVA::Characters::VehicleSpotlightController>())
        spotlight->SetSpotlightActive(on);
}

// The car statuses of a set (one bit per status), by name in their order, space-separated.
std::string StatusNames(unsigned statuses) {
    using eCarStatus = KOVA::Characters::CarStatusController::eCarStatus;
    std::string names;
    // Walks the enum rather than the bits, so the names come out in enum order, not in the order
    // the truck took them. A set of 10 (binary 1010) yields the names of the statuses with values
    // 1 and 3, with one space between them; an empty set yields an empty string.
    for (const eCarStatus status : Engine::EnumValues<eCarStatus>()) {
        const int bit = static_cast<int>(status);
        // The range test has to come before the shift: shifting a 32-bit value by a negative count
        // or by 32 and more is undefined.
        if (bit < 0 || bit >= 32 || (statuses & (1u << bit)) == 0) continue;
        names += (names.empty() ? "" : " ") + Engine::EnumToString(status);
    }
    return names;
}

}  // namespace

// --- INITIALIZE ----------------------------------------------------------------------------------------------

MonsterTruckStadiumInitializationState::MonsterTruckStadiumInitializationState()
    : MonsterTruckStadiumState(ModeID::INITIALIZE.Value()) {}

void MonsterTruckStadiumInitializationState::DescribeFields(
    Engine::FieldTable<MonsterTruckStadiumInitializationState>& fields) {
    // The key is a string of its own, so renaming the member does not rename the field.
    fields.Field("m_Countdown", &MonsterTruckStadiumInitializationState::m_Countdown);
    fields.Field("m_IntroState", &MonsterTruckStadiumInitializationState::m_IntroState);
}

// Starts the load and returns; the state stays active until OnLevelLoaded, or the loading screen's
// callback after it, moves the machine on.
void MonsterTruckStadiumInitializationState::StartState() {
    MonsterTruckStadiumState::StartState();
    if (Tamsel::Racing::RacingCountdown* countdown = m_Countdown.get()) countdown->Initialize();
    MonsterTruckStadiumContext* context = StadiumContext();
    if (context != nullptr) {
        context->LoadLevel({this, &MonsterTruckStadiumInitializationState::OnLevelLoaded});
        // The maximum score is looked up by the key the loader holds straight after the request,
        // without waiting for OnLevelLoaded.
        if (const MTStadiumLevelLoader* loader = context->LevelLoader())
            context->SetConfigLevelMaxScore(loader->LoadedAssetKey());
    }
    // The truck stays deactivated until the end of the intro steps or of the countdown sets it to
    // IDLE.
    SetCharacterState(eCharacterStateID::DEACTIVATED.Value());
    // The onboarding level hands over to the day's first level within one attempt: that attempt
    // was recorded when the onboarding level was set up.
    const bool afterOnboarding = context != nullptr && context->PreviousStateID() == ModeID::ONBOARDING_POPUP.Value();
    if (auto* progression = Tamsel::Racing::RacingServices::Get<Tamsel::Racing::ChallengeProgressionManager>();
        progression != nullptr && !afterOnboarding) {
        using eChallengeType = Tamsel::Racing::GameEnums::eChallengeType;
        progression->OnMonsterTruckStarted(eChallengeType::RACE_CHALLENGE,
                                           progression->GetCurrentChallengeID(eChallengeType::RACE_CHALLENGE));
    }
}

// Names the level and places the truck first, then takes one of three ways out: onboarding, ready
// at once, or ready when the loading screen has gone. A load that finishes after this state was
// left is ignored, so it can neither move the truck nor switch modes.
void MonsterTruckStadiumInitializationState::OnLevelLoaded(MTStadiumLevel* level) {
    MonsterTruckStadiumContext* context = StadiumContext();
    if (!IsStateActive() || context == nullptr || level == nullptr) return;
    // The loader's key names the level, whatever its object is called.
    const MTStadiumLevelLoader* loader = context->LevelLoader();
    context->SetLevelName(loader != nullptr ? loader->LoadedAssetKey() : std::string());
    Character* truck = CurrentCharacter();
    // Without a spawn anchor the truck keeps its current place and the rest of the start goes on
    // as usual.
    if (Engine::Transform* anchor = level->GetRandomSpawnAnchor(); anchor != nullptr && truck != nullptr) {
        truck->transform()->SetPositionAndRotation(anchor->position(), anchor->rotation());
        // The transform was set directly, past the navigation, so the agent is restarted after the
        // move and not before it.
        if (auto* navigation = truck->GetCharacterController<KOVA::Characters::NavigationController>())
            navigation->RestartNavAgent();
    }
    // The test for an empty name matters when there is no key and no onboarding level is set: two
    // empty strings would compare equal and send the player into onboarding.
    if (loader != nullptr && !context->LevelName().empty() && context->LevelName() == loader->FtuxLevel()) {
        if (MonsterTruckStadiumIntroState* intro = m_IntroState.get()) intro->SkipIntroForFtux();
        SwitchTo(ModeID::ONBOARDING_POPUP.Value());
        return;
    }
    if (!IsSceneViewLoading()) {
        OnReady();
        return;
    }
    StopSceneViewLoading();
    if (!IsLoadingScreenUp()) {  // opened without one (as the first screen): nothing will hide
        OnReady();
        return;
    }
    // Marks the callback slot as taken by this state. UnhookLoadingScreen clears the slot only
    // when this flag is set.
    m_WaitsForLoadingScreen = true;
    // The slot holds a single callback, so this assignment replaces the one before it. The lambda
    // keeps an Engine::Ref instead of a bare pointer and checks it, because the state may be gone
    // by the time the screen hides.
    Tamsel::Flow::FlowManager::Instance()->OnLoadingScreenHidden = [self = Engine::Ref(this)] {
        if (auto* state = self.get()) state->OnReady();
    };
}

// Lets go of the loading screen before ending the state, and ends it only while it is active, so a
// callback that comes late has no effect on the machine.
void MonsterTruckStadiumInitializationState::OnReady() {
    UnhookLoadingScreen();
    if (IsStateActive()) EndState();
}

// Called from OnReady, CancelState and CleanUp, in whichever order they come. The flag is cleared
// on the first call, so later calls return early and leave alone a callback that someone else has
// put in the slot since.
void MonsterTruckStadiumInitializationState::UnhookLoadingScreen() {
    if (!m_WaitsForLoadingScreen) return;
    m_WaitsForLoadingScreen = false;
    if (!Tamsel::Flow::FlowManager::IsInstanceNull())
        Tamsel::Flow::FlowManager::Instance()->OnLoadingScreenHidden = nullptr;
}

void MonsterTruckStadiumInitializationState::CancelState() {
    MonsterTruckStadiumState::CancelState();
    UnhookLoadingScreen();
}

void MonsterTruckStadiumInitializationState::CleanUp() {
    MonsterTruckStadiumState::CleanUp();
    if (Tamsel::Racing::RacingCountdown* countdown = m_Countdown.get()) countdown->CleanUp();
    UnhookLoadingScreen();
}

// --- INTRO ---------------------------------------------------------------------------------------------------

MonsterTruckStadiumIntroState::MonsterTruckStadiumIntroState() : MonsterTruckStadiumState(ModeID::INTRO.Value()) {}

void MonsterTruckStadiumIntroState::DescribeFields(Engine::FieldTable<MonsterTruckStadiumIntroState>& fields) {
    fields.Field("m_CharacterDisplayAnchor", &MonsterTruckStadiumIntroState::m_CharacterDisplayAnchor);
    fields.Field("m_IntroElements", &MonsterTruckStadiumIntroState::m_IntroElements);
    fields.Field("m_HideDuringIntro", &MonsterTruckStadiumIntroState::m_HideDuringIntro);
    fields.Field("m_IntroSequence", &MonsterTruckStadiumIntroState::m_IntroSequence);
    fields.Field("m_SkipPanel", &MonsterTruckStadiumIntroState::m_SkipPanel);
    fields.Field("m_SkipButton", &MonsterTruckStadiumIntroState::m_SkipButton);
    fields.Field("m_IntroSFX", &MonsterTruckStadiumIntroState::m_IntroSFX);
}

void MonsterTruckStadiumIntroState::Initialize(Tamsel::Racing::MachineContext* context) {
    MonsterTruckStadiumState::Initialize(context);
    // Puts the scene into the sequence's first frame before the state starts, so the intro does
    // not pop in when StartState plays it. Setting the time alone does not pose anything here;
    // Evaluate applies it.
    if (!m_HasPlayedIntro) {
        ShowIntroElements(true);
        if (Engine::Director* sequence = m_IntroSequence.get()) {
            sequence->setTime(0.0);
            sequence->Evaluate();
        }
    }
    if (MonsterTruckStadiumContext* stadium = StadiumContext()) stadium->PlayCrowdAmbientSFX();
}

// The two groups are opposites: true shows the intro elements and hides the m_HideDuringIntro
// nodes, false does the reverse.
void MonsterTruckStadiumIntroState::ShowIntroElements(bool show) {
    SetNodeActive(m_IntroElements.get(), show);
    for (const auto& node : m_HideDuringIntro) SetNodeActive(node.get(), !show);
}

void MonsterTruckStadiumIntroState::StartState() {
    MonsterTruckStadiumState::StartState();
    // A finished or skipped intro is not repeated on a later entry. This way out comes before
    // anything is hooked or moved, so there is nothing to undo.
    if (m_HasPlayedIntro) {
        EndState();
        return;
    }
    HookSkipButton(true);
    ShowIntroElements(true);
    SetUpCharacter();
    if (KOVA::Services::MonsterTruckLightingService* lighting = LightingService())
        lighting->StartLightingSequence(2.0f, false);
    Engine::Director* sequence = m_IntroSequence.get();
    if (sequence == nullptr) {
        OnSequenceEnded();  // nothing to show: the truck goes back and the countdown follows
        return;
    }
    // Hooked before Play, so that a stop cannot slip by unnoticed; the time is set back to zero
    // because an earlier run or Evaluate may have moved it.
    sequence->stopped.Add({this, &MonsterTruckStadiumIntroState::OnSequenceStopped});
    sequence->setTime(0.0);
    sequence->Play();
}

// Takes the truck away from navigation and puts it on the display anchor, after storing what
// EndIntroSteps needs to bring it back. Each call should be paired with EndIntroSteps: a second
// call in between would store the display anchor as the former parent.
void MonsterTruckStadiumIntroState::SetUpCharacter() {
    Character* truck = CurrentCharacter();
    m_Character = truck;
    m_HasCharacterSetUp = truck != nullptr;
    if (truck == nullptr) return;
    Engine::Transform* transform = truck->transform();
    // Parent and local pose are read before SetParent below, since the local values only mean
    // something relative to that parent.
    m_FormerParent = transform->parent();
    m_FormerLocalPosition = transform->localPosition();
    m_FormerLocalRotation = transform->localRotation();
    m_Wheels = truck->GetCharacterController<KOVA::Characters::WheelsController>();
    // Navigation is stopped and its agent switched off before the truck is re-parented, so that it
    // does not steer the truck while the sequence shows it.
    if (auto* navigation = truck->GetCharacterController<KOVA::Characters::NavigationController>()) {
        navigation->Stop();
        navigation->EnableNavAgent(false);
    }
    if (auto* local = truck->GetCharacterController<KOVA::Characters::LocalTransformController>())
        local->ResetLocalRotation();
    SetSpotlight(truck, true);
    if (Engine::Transform* anchor = m_CharacterDisplayAnchor.get()) {
        // With false the truck does not keep its world pose; the zero position and identity
        // rotation that follow set it exactly on the anchor.
        transform->SetParent(anchor, false);
        transform->setLocalPosition(Engine::Vector3::zero);
        transform->setLocalRotation(Engine::Quaternion());
        transform->setLocalScale(Engine::Vector3::one);
    }
    if (KOVA::Characters::WheelsController* wheels = m_Wheels.get()) {
        wheels->SetForceUpdateWheels(true);
        wheels->SetAllowPivot(false);
    }
}

// Undoes SetUpCharacter. The truck is reached through the stored reference, so one that was
// destroyed or replaced meanwhile is not touched by mistake, and the intro elements are hidden
// even when there is no truck.
void MonsterTruckStadiumIntroState::EndIntroSteps() {
    Character* truck = m_Character.get();
    if (m_HasCharacterSetUp && truck != nullptr) {
        Engine::Transform* transform = truck->transform();
        // The parent goes back first, then the pose. A truck stored at local (3, 0, 5) under its
        // old parent gets the same (3, 0, 5) under that parent again; while it hung on the display
        // anchor those numbers would mean another place.
        transform->SetParent(m_FormerParent.get(), false);
        transform->setLocalPosition(m_FormerLocalPosition);
        transform->setLocalRotation(m_FormerLocalRotation);
        if (KOVA::Characters::WheelsController* wheels = m_Wheels.get()) {
            wheels->SetForceUpdateWheels(false);
            wheels->SetAllowPivot(true);
        }
        // The agent is switched on only once the truck stands in its old place, so it does not
        // start from the display anchor.
        if (auto* navigation = truck->GetCharacterController<KOVA::Characters::NavigationController>())
            navigation->EnableNavAgent(true);
        if (KOVA::Characters::CharacterContext* context = truck->GetCharacterContext())
            context->SetState(eCharacterStateID::IDLE.Value());
    }
    // Once cleared, another call leaves the truck where it has driven to instead of pulling it
    // back to the stored pose.
    m_HasCharacterSetUp = false;
    ShowIntroElements(false);
}

// Runs set-up and restore back to back: the truck ends where it stood, idle and with its spotlight
// on, and the intro elements are hidden. m_HasPlayedIntro is left as it is, so the intro can still
// play when the day's first real level comes.
void MonsterTruckStadiumIntroState::SkipIntroForFtux() {
    SetUpCharacter();
    EndIntroSteps();
}

void MonsterTruckStadiumIntroState::HookSkipButton(bool hook) {
    Tamsel::UI::UIButton* button = m_SkipButton.get();
    if (button == nullptr) return;
    // Removing before adding keeps a single subscription however often the button is hooked, so
    // one press gives one call.
    button->ButtonFiredResponse.Remove({this, &MonsterTruckStadiumIntroState::OnSkipButtonPressed});
    if (hook) button->ButtonFiredResponse.Add({this, &MonsterTruckStadiumIntroState::OnSkipButtonPressed});
}

// Needs two presses while the skip panel is hidden: the first shows it, the second skips. Without
// a panel, or with it already visible, the first press skips.
void MonsterTruckStadiumIntroState::OnSkipButtonPressed() {
    if (!IsStateActive()) return;
    Tamsel::UI::UIPanel* panel = m_SkipPanel.get();
    if (panel != nullptr && panel->IsHidden()) {
        ShowPanel(panel, true);  // the first press only reveals the skip control
        return;
    }
    HookSkipButton(false);
    Engine::Director* sequence = m_IntroSequence.get();
    // The stop handler goes before the sequence is moved to its end. The closing steps are called
    // directly below, and a stop notice on top of that would run them twice.
    if (sequence != nullptr) sequence->stopped.Remove({this, &MonsterTruckStadiumIntroState::OnSequenceStopped});
    if (Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance()) audio->StopSFX();
    if (sequence != nullptr) {
        // Jumps to the last frame and applies it, so whatever the sequence animates ends up as if
        // it had played through.
        sequence->setTime(sequence->duration());
        sequence->Evaluate();
    }
    // Stored before OnSequenceEnded, which ends the state.
    if (MonsterTruckStadiumContext* context = StadiumContext()) context->SetSkippedIntro(true);
    OnSequenceEnded();
}

void MonsterTruckStadiumIntroState::OnSequenceStopped(Engine::Director*) {
    if (IsStateActive()) OnSequenceEnded();
}

// The common end for a sequence that stopped, one that was skipped and one that was missing.
// EndState comes last because the next state may take over from there, and by then the truck, the
// panel and the handlers have to be back in order.
void MonsterTruckStadiumIntroState::OnSequenceEnded() {
    EndIntroSteps();
    if (Engine::Director* sequence = m_IntroSequence.get())
        sequence->stopped.Remove({this, &MonsterTruckStadiumIntroState::OnSequenceStopped});
    m_HasPlayedIntro = true;
    HookSkipButton(false);
    ShowPanel(m_SkipPanel.get(), false);
    EndState();
}

void MonsterTruckStadiumIntroState::PlayIntroSFX() { PlayFlat(m_IntroSFX); }

void MonsterTruckStadiumIntroState::OnNotify(Engine::Director&, const Engine::SequenceTrack&,
                                             const Engine::Marker& marker) {
    // The marker in the sequence has to carry exactly this name; other markers are ignored.
    if (marker.name == "PlayIntroSFX") PlayIntroSFX();
}

// Drops the handlers when the state is torn down before the intro came to its end.
void MonsterTruckStadiumIntroState::CleanUp() {
    MonsterTruckStadiumState::CleanUp();
    HookSkipButton(false);
    if (Engine::Director* sequence = m_IntroSequence.get())
        sequence->stopped.Remove({this, &MonsterTruckStadiumIntroState::OnSequenceStopped});
}

// --- COUNTDOWN -----------------------------------------------------------------------------------------------

MonsterTruckStadiumCountdownState::MonsterTruckStadiumCountdownState()
    : MonsterTruckStadiumState(ModeID::COUNTDOWN.Value()) {}

void MonsterTruckStadiumCountdownState::DescribeFields(Engine::FieldTable<MonsterTruckStadiumCountdownState>& fields) {
    fields.Field("m_Countdown", &MonsterTruckStadiumCountdownState::m_Countdown);
}

void MonsterTruckStadiumCountdownState::StartState() {
    MonsterTruckStadiumState::StartState();
    Tamsel::Racing::RacingCountdown* countdown = m_Countdown.get();
    SetTouchNavigation(false);
    // Without a countdown the state ends at once. EndState switches touch navigation back on, so
    // the line above does not leave the player locked out.
    if (countdown == nullptr) {
        EndState();
        return;
    }
    // Subscribed before the start, so even a countdown that finishes immediately is noticed.
    countdown->OnCountdownTimerDoneAction.Add({this, &MonsterTruckStadiumCountdownState::OnCountdownDone});
    countdown->StartCountdown();
}

void MonsterTruckStadiumCountdownState::OnCountdownDone() {
    if (IsStateActive()) EndState();
}

// Gives back control: touch navigation, which StartState or the pause switched off, and the truck,
// which INITIALIZE or PAUSE left deactivated. A truck that has not finished initializing is not
// given a state.
void MonsterTruckStadiumCountdownState::EndState() {
    MonsterTruckStadiumState::EndState();
    Unhook();
    SetTouchNavigation(true);
    Character* truck = CurrentCharacter();
    if (truck != nullptr && truck->HasInitialized()) SetCharacterState(eCharacterStateID::IDLE.Value());
}

// Called when the state ends, is cancelled or is cleaned up. The countdown is entered again after
// a pause, and a handler left over from the first time would fire alongside the new one.
void MonsterTruckStadiumCountdownState::Unhook() {
    if (Tamsel::Racing::RacingCountdown* countdown = m_Countdown.get())
        countdown->OnCountdownTimerDoneAction.Remove({this, &MonsterTruckStadiumCountdownState::OnCountdownDone});
}

void MonsterTruckStadiumCountdownState::CancelState() {
    MonsterTruckStadiumState::CancelState();
    Unhook();
}

void MonsterTruckStadiumCountdownState::CleanUp() {
    MonsterTruckStadiumState::CleanUp();
    Unhook();
}

// --- START ---------------------------------------------------------------------------------------------------

MonsterTruckStadiumStartState::MonsterTruckStadiumStartState() : MonsterTruckStadiumState(ModeID::START.Value()) {}

// Passes through in a single step: the spotlight goes on here even when the intro was not shown in
// this round.
void MonsterTruckStadiumStartState::StartState() {
    MonsterTruckStadiumState::StartState();
    SetSpotlight(CurrentCharacter(), true);
    EndState();
}

// --- PLAY ----------------------------------------------------------------------------------------------------

MonsterTruckStadiumPlayState::MonsterTruckStadiumPlayState() : MonsterTruckStadiumState(ModeID::PLAY.Value()) {}

void MonsterTruckStadiumPlayState::DescribeFields(Engine::FieldTable<MonsterTruckStadiumPlayState>& fields) {
    fields.Field("m_PauseButton", &MonsterTruckStadiumPlayState::m_PauseButton);
    fields.Field("m_PauseButtonRightScreenAnchor", &MonsterTruckStadiumPlayState::m_PauseButtonRightScreenAnchor);
    fields.Field("m_InactivityVO", &MonsterTruckStadiumPlayState::m_InactivityVO);
    fields.Field("m_CrowdSFXs", &MonsterTruckStadiumPlayState::m_CrowdSFXs);
}

void MonsterTruckStadiumPlayState::Initialize(Tamsel::Racing::MachineContext* context) {
    MonsterTruckStadiumState::Initialize(context);
    Tamsel::UI::UIButton* button = m_PauseButton.get();
    Engine::Transform* anchor = m_PauseButtonRightScreenAnchor.get();
    // Both have to exist; otherwise the button stays where the layout put it. The pose is reset so
    // that it sits exactly on the anchor.
    if (button != nullptr && anchor != nullptr) {
        Engine::Transform* transform = button->transform();
        transform->SetParent(anchor, false);
        transform->setLocalPosition(Engine::Vector3::zero);
        transform->setLocalRotation(Engine::Quaternion());
        transform->setLocalScale(Engine::Vector3::one);
    }
}

void MonsterTruckStadiumPlayState::StartState() {
    MonsterTruckStadiumState::StartState();
    // Only the last seen values start afresh. Score, boosts, jumps and statuses are kept, because
    // this method also runs after a pause; OnRestart is what clears those.
    m_WasBoosting = m_WasJumping = false;
    m_LastStatus = 0;
    GameEventDispatcher::AddEventHandler<MTStadiumScoreEvent>({this, &MonsterTruckStadiumPlayState::OnScoreEvent});
    MonsterTruckStadiumContext* context = StadiumContext();
    if (context != nullptr) context->TriggerScorePanel(true, false, -1.0f);
    Tamsel::Racing::HintManager* hints = context != nullptr ? context->HintManager() : nullptr;
    if (hints != nullptr) {
        hints->SetInactivityDuration(HINT_INACTIVITY_DURATION);
        hints->StartInactivityTimer();
    }
    SetPauseButtonsActive(true);
    HookTouches(true);
    // The timer runs once per start, so the callback starts it again to keep the cheers coming.
    // The list is tested first because an empty one has no index to draw.
    m_CrowdTimer.OnDone = [this] {
        if (!m_CrowdSFXs.empty()) PlayFlat(m_CrowdSFXs[Engine::Random::Range(0, static_cast<int>(m_CrowdSFXs.size()))]);
        m_CrowdTimer.Start(CROWD_SFX_INTERVAL);
    };
    m_CrowdTimer.Start(CROWD_SFX_INTERVAL);
    // Starts itself again in the same way, so the voice-over repeats for as long as nobody touches
    // the screen.
    m_InactivityTimer.OnDone = [this] {
        if (!m_InactivityVO.empty()) Tamsel::Racing::VOController::PlayVoiceOver(m_InactivityVO, {}, VO_DELAY);
        m_InactivityTimer.Start(INACTIVITY_VO_INTERVAL);
    };
    m_InactivityTimer.Start(INACTIVITY_VO_INTERVAL);
    m_PlayStartTime = Engine::Time::time();
    if (context != nullptr) {
        // Holds the start time for now; EndState replaces it with the real length. Entering at 40
        // s and winning at 95 s stores 40 first and 55 at the end. The length counts from the
        // latest entry into this state.
        context->SetPlayDuration(m_PlayStartTime);
        Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
        // The crowd loop normally runs since the intro was initialized, so it is started only if
        // it is not playing, as after a pause, which stops it.
        if (audio == nullptr || !audio->IsLoopingSFXPlaying(MonsterTruckStadiumContext::CROWD_LOOP_TAG))
            context->PlayCrowdAmbientSFX();
    }
    if (KOVA::Services::MonsterTruckLightingService* lighting = LightingService())
        lighting->StartLightingSequence(1.0f, true);
}

void MonsterTruckStadiumPlayState::UpdateState(float deltaTime) {
    MonsterTruckStadiumState::UpdateState(deltaTime);
    m_CrowdTimer.Update();
    m_InactivityTimer.Update();
    WatchTheTruck();
}

// Polls the truck on each update and counts changes, since nothing here reports a boost or a jump
// as an event.
void MonsterTruckStadiumPlayState::WatchTheTruck() {
    using KOVA::Characters::CarStatusController;
    Character* truck = CurrentCharacter();
    if (truck == nullptr) return;
    const bool boosting = truck->CurrentStateID() == eCharacterStateID::BOOST;
    // Counts the moment a boost begins, not its length: updates reading no, yes, yes, no, yes give
    // 2 boosts.
    if (boosting && !m_WasBoosting) ++m_Boosts;
    m_WasBoosting = boosting;
    const auto* characters = KOVA::Services::Locator::Get<KOVA::Characters::CharacterService>();
    const Engine::Transform* anchor = characters != nullptr ? characters->CharactersAnchor() : nullptr;
    // A truck counts as jumping while it hangs under some parent other than the characters'
    // anchor. If the anchor cannot be found, this stays false, so a missing service does not count
    // as a jump.
    const bool jumping = anchor != nullptr && truck->transform()->parent() != anchor;
    if (jumping && !m_WasJumping) ++m_Jumps;
    m_WasJumping = jumping;
    const auto* status = truck->GetCharacterController<CarStatusController>();
    const int current = status != nullptr ? static_cast<int>(status->CurrentCarStatus()) : 0;
    // Adds one bit per status above CLEAN, at the moment it changes. A status with value 3 sets 1
    // << 3 = 8; taking it again later changes nothing, so the set tells which statuses occurred,
    // not how often.
    if (current != m_LastStatus && current > static_cast<int>(CarStatusController::eCarStatus::CLEAN))
        m_StatusesTaken |= 1u << current;
    m_LastStatus = current;
}

// Takes off all four handlers before adding them, so hooking twice still gives one call per touch
// and unhooking is the same code cut short. The manager may already be gone at shutdown, hence the
// test at the top.
void MonsterTruckStadiumPlayState::HookTouches(bool hook) {
    if (Tamsel::Input::TouchManager::IsInstanceNull()) return;
    Tamsel::Input::TouchManager* touches = Tamsel::Input::TouchManager::Instance();
    touches->OnTouchBegan.Remove({this, &MonsterTruckStadiumPlayState::OnHintTouch});
    touches->OnTouchMoved.Remove({this, &MonsterTruckStadiumPlayState::OnHintTouch});
    touches->OnTouchBegan.Remove({this, &MonsterTruckStadiumPlayState::OnVOTouchBegan});
    touches->OnTouchEnded.Remove({this, &MonsterTruckStadiumPlayState::OnVOTouchEnded});
    if (!hook) return;
    touches->OnTouchBegan.Add({this, &MonsterTruckStadiumPlayState::OnHintTouch});
    touches->OnTouchMoved.Add({this, &MonsterTruckStadiumPlayState::OnHintTouch});
    touches->OnTouchBegan.Add({this, &MonsterTruckStadiumPlayState::OnVOTouchBegan});
    touches->OnTouchEnded.Add({this, &MonsterTruckStadiumPlayState::OnVOTouchEnded});
}

void MonsterTruckStadiumPlayState::OnHintTouch(Tamsel::Input::TouchEvent) {
    const MonsterTruckStadiumContext* context = StadiumContext();
    if (Tamsel::Racing::HintManager* hints = context != nullptr ? context->HintManager() : nullptr)
        hints->ResetInactivityTimer();
}

// The timer rests while a finger is down, so a long drag does not count as inactivity; lifting the
// finger starts the full interval again.
void MonsterTruckStadiumPlayState::OnVOTouchBegan(Tamsel::Input::TouchEvent) { m_InactivityTimer.Stop(); }

void MonsterTruckStadiumPlayState::OnVOTouchEnded(Tamsel::Input::TouchEvent) {
    m_InactivityTimer.Start(INACTIVITY_VO_INTERVAL);
}

void MonsterTruckStadiumPlayState::SetPauseButtonsActive(bool active) {
    Tamsel::UI::UIButton* button = m_PauseButton.get();
    if (button != nullptr) {
        button->ButtonFiredResponse.Remove({this, &MonsterTruckStadiumPlayState::OnPausePressed});
        if (active) button->ButtonFiredResponse.Add({this, &MonsterTruckStadiumPlayState::OnPausePressed});
        button->gameObject()->SetActive(active);
    }
    if (active) {
        // A paused timer goes on, one that has not been started starts, and one that is running is
        // left alone.
        if (m_CrowdTimer.IsPaused())
            m_CrowdTimer.Resume();
        else if (!m_CrowdTimer.IsStarted())
            m_CrowdTimer.Start();
    } else {
        m_CrowdTimer.Pause();
    }
}

// Switching away cancels this state instead of ending it, so the score and the counts survive the
// pause.
void MonsterTruckStadiumPlayState::OnPausePressed() {
    if (IsStateActive()) SwitchTo(ModeID::PAUSE.Value());
}

void MonsterTruckStadiumPlayState::OnScoreEvent(MTStadiumScoreEvent& scoreEvent) {
    // The handler stays registered during a pause, so the activity test is what keeps events from
    // changing the score then. Events that only initialize the score are not points.
    if (scoreEvent.IsInitializeScore() || !IsStateActive()) return;
    m_Score += scoreEvent.ScoreChange();
    MonsterTruckStadiumContext* context = StadiumContext();
    if (context == nullptr) return;
    context->UpdateScoreUI(m_Score, 0.5f);
    // Uses "at least" because one event can overshoot: 90 plus 15 against a maximum of 100 wins,
    // and 105 is what gets recorded.
    if (m_Score >= context->MaxScore()) {
        MTStadiumVisitFigures::RecordWin(context->LevelName(), m_Score, context->MaxScore(),
                                         Engine::Time::frameCount());
        // Figures are written before EndState, while the score and the stunt counts are certain to
        // be those of this win.
        MTStadiumVisitFigures::RecordStunts(m_Boosts, m_Jumps, StatusNames(m_StatusesTaken));
        EndState();
    }
}

// Clears the totals that StartState keeps on purpose. The last seen values are not touched here,
// as the next StartState resets them.
void MonsterTruckStadiumPlayState::OnRestart() {
    m_Score = 0.0f;
    m_Boosts = m_Jumps = 0;
    m_StatusesTaken = 0;
    if (MonsterTruckStadiumContext* context = StadiumContext()) context->UpdateScoreUI(0.0f, 0.5f);
}

// The callbacks capture this state and start their own timers again, so they are cleared as well
// as stopped. The touch handlers have to go too: a lifted finger would otherwise start the
// inactivity timer again.
void MonsterTruckStadiumPlayState::StopTimers() {
    m_CrowdTimer.Stop();
    m_CrowdTimer.OnDone = nullptr;
    m_InactivityTimer.Stop();
    m_InactivityTimer.OnDone = nullptr;
    HookTouches(false);
}

// Closes a won round. Pausing does not come through here, so the lights, the hints and the stored
// length are settled only on this path.
void MonsterTruckStadiumPlayState::EndState() {
    MonsterTruckStadiumState::EndState();
    SetPauseButtonsActive(false);
    GameEventDispatcher::RemoveEventHandler<MTStadiumScoreEvent>({this, &MonsterTruckStadiumPlayState::OnScoreEvent});
    MonsterTruckStadiumContext* context = StadiumContext();
    if (Tamsel::Racing::HintManager* hints = context != nullptr ? context->HintManager() : nullptr) {
        hints->StopInactivityTimer(false);
        hints->StopTapHint();
    }
    StopTimers();
    if (context != nullptr) context->SetPlayDuration(Engine::Time::time() - m_PlayStartTime);
    if (KOVA::Services::MonsterTruckLightingService* lighting = LightingService())
        lighting->StopLightingSequence(false);
}

void MonsterTruckStadiumPlayState::CancelState() {
    // Left for PAUSE: the timers stand still (the state's update no longer runs) and the pause button stays.
    MonsterTruckStadiumState::CancelState();
}

// Teardown without the steps that belong to a win: only timers, touches and handlers are released,
// while the stored play length stays as it is.
void MonsterTruckStadiumPlayState::Unhook() {
    StopTimers();
    GameEventDispatcher::RemoveEventHandler<MTStadiumScoreEvent>({this, &MonsterTruckStadiumPlayState::OnScoreEvent});
    if (Tamsel::UI::UIButton* button = m_PauseButton.get())
        button->ButtonFiredResponse.Remove({this, &MonsterTruckStadiumPlayState::OnPausePressed});
}

void MonsterTruckStadiumPlayState::CleanUp() {
    MonsterTruckStadiumState::CleanUp();
    Unhook();
}

// --- PAUSE ---------------------------------------------------------------------------------------------------

MonsterTruckStadiumPauseState::MonsterTruckStadiumPauseState() : MonsterTruckStadiumState(ModeID::PAUSE.Value()) {}

void MonsterTruckStadiumPauseState::DescribeFields(Engine::FieldTable<MonsterTruckStadiumPauseState>& fields) {
    fields.Field("m_BackButtonFlowAction", &MonsterTruckStadiumPauseState::m_BackButtonFlowAction);
    fields.Field("m_ShowHomeButton", &MonsterTruckStadiumPauseState::m_ShowHomeButton);
}

void MonsterTruckStadiumPauseState::StartState() {
    MonsterTruckStadiumState::StartState();
    if (Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance()) {
        audio->PauseMusic();
        audio->PauseAllSFX(true);
        audio->PauseAllLoopingSFX();
    }
    // The crowd is stopped, not paused, and so is not brought back by ResumeAudio; the play state
    // starts it again when it is entered.
    if (MonsterTruckStadiumContext* context = StadiumContext()) context->StopCrowdAmbientSFX();
    SetTouchNavigation(false);
    if (Character* truck = CurrentCharacter(); truck != nullptr && truck->HasInitialized()) {
        // Movement is halted before the truck is deactivated, so it does not carry an unfinished
        // drive into the pause.
        truck->StopMovement(false);
        SetCharacterState(eCharacterStateID::DEACTIVATED.Value());
    }
    Tamsel::Racing::ParameterDictionary parameters;
    // std::any hands a value back only under the exact type it was stored with, so the cast
    // matters: the reader has to ask for IPauseState*, and a pointer to this class would not be
    // found.
    parameters.insert_or_assign(std::string(Parameters::PAUSE_STATE),
                                std::any(static_cast<Tamsel::Racing::IPauseState*>(this)));
    parameters.insert_or_assign(std::string(Parameters::IS_MULTIPLAYER), std::any(false));
    TriggerFlowAction(Actions::GO_TO_PAUSE_POPUP, &parameters);
}

void MonsterTruckStadiumPauseState::ResumePressed() {
    if (Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance()) {
        audio->PlayMusic();
        audio->ResumeSFX();
    }
    // After a restart the context is already in INITIALIZE: nothing to resume.
    const Tamsel::Racing::MachineContext* context = MonsterTruckStadiumState::Context();
    const Tamsel::Racing::MachineState* current = context != nullptr ? context->CurrentState() : nullptr;
    // Goes to the countdown instead of straight to play. The countdown's end switches touch
    // navigation on and sets the truck to IDLE, which is why neither is undone here.
    if (current == this) SwitchTo(ModeID::COUNTDOWN.Value());
}

// Sound is resumed before the screen closes, since the audio manager is shared and would otherwise
// keep its sounds paused afterwards. The telemetry event also goes out before the close.
void MonsterTruckStadiumPauseState::OnHomeButtonPressed() {
    ResumeAudio();
    if (auto* challenge = Tamsel::Racing::FindTelemetryTracker<Tamsel::Racing::ChallengeTelemetryTracker>())
        challenge->SendMonsterTruckEvent(true, false);
    TriggerFlowAction(Actions::CLOSE);
}

void MonsterTruckStadiumPauseState::UnPauseStage() { ResumeAudio(); }

// Reverses the three audio pauses made in StartState and leaves the machine in its current state.
void MonsterTruckStadiumPauseState::ResumeAudio() {
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    if (audio == nullptr) return;
    audio->PauseAllSFX(false);
    audio->ResumeAllLoopingSFX();
    audio->PlayMusic();
}

// Gives null when there is no context or it is of another kind, so callers have to check. Code in
// this class that needs the plain machine context calls the base version by its qualified name.
Tamsel::Racing::GameSceneContext* MonsterTruckStadiumPauseState::Context() const {
    return dynamic_cast<Tamsel::Racing::GameSceneContext*>(MonsterTruckStadiumState::Context());
}

}  // namespace RXN
