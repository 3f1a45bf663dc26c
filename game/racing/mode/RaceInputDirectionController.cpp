/*
 * Runs one player's steering from touch to car: the current control scheme reads the touches, and
 * UpdateDirection passes its ratio to the vehicle with the same player id. Race status changes
 * drive the rest, as COUNTDOWN reloads the saved scheme with touches off, and PLAY turns touches
 * on and starts the inactivity timer during onboarding. When that timer runs out, a static GoTo
 * function checks the flow, pauses the race and then asks the stage for a popup. Initialized
 * controllers share one static list, so that a multiplayer race can ask whether every player is
 * idle. Initialize must run before updates, and CleanUp undoes its subscriptions to the race and
 * the settings event.
 */
#include "game/racing/mode/RaceInputDirectionController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/hardware/IHardwareService.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/audio/IRacingSFXPlayer.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/RaceControlsSettingsGameEvent.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IModeStage.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/framework/stage/IRaceParticipants.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/hud/RaceModeUI.h"
#include "game/racing/mode/EdgeTapControlScheme.h"
#include "game/racing/mode/FingerSteeringControlScheme.h"
#include "game/racing/mode/RaceControlsSettings.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kInputLogTag = "RaceInput";
using Actions = GameConstants::FlowManagerConstants::Actions;

RacingModeContext* SteeringSceneRace() { return GameSceneContextWrapperService::SceneContextAs<RacingModeContext>(); }

// A missing race counts as not playing, so callers may pass null.
bool IsRacePlayState(const RacingModeContext* race) {
    return race != nullptr && race->RaceStateId() == eRacingModeStateID::PLAY;
}

/// Whether the flow can open the popup: a flow graph that lacks the action would leave
/// the race faded and paused with nothing over it.
bool CanOpenSteeringPopup(std::string_view action) {
    // Without a flow manager there is no graph to check, so the request is let through.
    if (Flow::FlowManager::IsInstanceNull()) return true;
    const Flow::FlowManager* flow = Flow::FlowManager::Instance();
    // The lookup starts from the view shown now, so the same action can be found in one view and
    // be missing in another.
    if (flow->FindAction(flow->CurrentViewNode(), action) != nullptr) return true;
    Debugging::Detamsel::LogWarning(kInputLogTag, fmt::format("The flow has no {0}; the race goes on.", action));
    return false;
}

/// The fade, and in PLAY the race's sounds, HUD parts and the stage paused.
void PauseRaceForSteeringPopup(RacingModeContext* race) {
    if (race == nullptr) return;
    RaceModeUI* hud = race->GetRaceModeUI();
    // The fade comes before the PLAY check, because a forced onboarding popup may open in another
    // race state and still needs its backdrop. The colour is a dark blue, about (0, 0.07, 0.31),
    // at 0.4 alpha.
    if (hud != nullptr)
        hud->FadeIn(false, {0.0f, 17.0f / 255.0f, 80.0f / 255.0f, RaceInputDirectionController::HINT_FADE_ALPHA});
    // Outside PLAY the fade is all that happens; sounds, HUD parts and the stage's pause flag stay
    // as they are.
    if (!IsRacePlayState(race)) return;
    if (Audio::IRacingSFXPlayer* sounds = race->SFXPlayer()) sounds->OnGamePause();
    if (hud != nullptr) {
        hud->SetControlsActive(false);
        hud->SetPauseButtonsActive(false);
        VehicleManager* cars = RacingServices::Get<VehicleManager>();
        hud->SetRaceLapsFrameActive(false, cars);
        hud->SetRacePositionProgressBarActive(false, cars);
    }
    if (IModeStage* stage = RacingServices::Get<IModeStage>()) stage->SetIsPaused(true, false);
}

void OpenSteeringPopup(std::string_view action) {
    if (IModeStage* stage = RacingServices::Get<IModeStage>()) stage->TriggerFlowAction(std::string(action), {}, true);
}

}  // namespace

RaceInputDirectionController::RaceInputDirectionController() : m_InactivityTimer(INACTIVITY_DURATION) {}

// The shared list holds raw pointers that OnInactivityTimerDone calls through, so a controller
// must leave it even when it dies without a CleanUp.
RaceInputDirectionController::~RaceInputDirectionController() { std::erase(s_Controllers, this); }

void RaceInputDirectionController::Initialize() {
    // A second Initialize first undoes the earlier one; otherwise the race and settings handlers
    // would be added twice.
    if (m_IsInitialized) CleanUp();
    RacingModeContext* race = SteeringSceneRace();
    m_RacingModeContext = race;
    m_InactivityTimer.SetIsHandlingPauseManager(true);
    // The callback captures this, which is why CleanUp clears it again.
    m_InactivityTimer.OnDone = [this] { OnInactivityTimerDone(); };
    if (race != nullptr)
        race->OnContextStatusUpdated().Add({this, &RaceInputDirectionController::OnContextStatusUpdated});
    // Both schemes are set up, not just the saved one, so a later switch needs no further
    // initialization. The casts give the two types one common pointer type for the list.
    for (VehicleControlScheme* scheme : {static_cast<VehicleControlScheme*>(m_FingerSteeringControlScheme.get()),
                                         static_cast<VehicleControlScheme*>(m_EdgeTapControlScheme.get())}) {
        if (scheme == nullptr) continue;
        scheme->m_PlayerID = m_PlayerID;
        scheme->Initialize();
        scheme->OnInputBegan().Add({this, &RaceInputDirectionController::OnInputBegan});
        scheme->OnInputEnded().Add({this, &RaceInputDirectionController::OnInputEnded});
    }
    Utilities::GameEventDispatcher::AddEventHandler<RaceControlsSettingsGameEvent>(
        {this, &RaceInputDirectionController::OnRaceControlsSettings});
    LoadSavedControlScheme();
    // This has to follow LoadSavedControlScheme, which turns on the touches of the scheme it
    // picks. Both are off from here until the race reports PLAY.
    if (FingerSteeringControlScheme* finger = m_FingerSteeringControlScheme.get()) finger->SetTouchesActive(false);
    if (EdgeTapControlScheme* edge = m_EdgeTapControlScheme.get()) edge->SetTouchesActive(false);
    if (std::ranges::find(s_Controllers, this) == s_Controllers.end()) s_Controllers.push_back(this);
    m_IsInitialized = true;
}

void RaceInputDirectionController::CleanUp() {
    m_InactivityTimer.Stop();
    m_InactivityTimer.OnDone = nullptr;
    // The handler is removed through the cached race, so the reference may be cleared only after
    // this.
    if (RacingModeContext* race = m_RacingModeContext.get())
        race->OnContextStatusUpdated().Remove({this, &RaceInputDirectionController::OnContextStatusUpdated});
    Utilities::GameEventDispatcher::RemoveEventHandler<RaceControlsSettingsGameEvent>(
        {this, &RaceInputDirectionController::OnRaceControlsSettings});
    m_RacingModeContext = nullptr;
    if (FingerSteeringControlScheme* finger = m_FingerSteeringControlScheme.get()) finger->CleanUp();
    if (EdgeTapControlScheme* edge = m_EdgeTapControlScheme.get()) edge->CleanUp();
    std::erase(s_Controllers, this);
    m_IsInitialized = false;
}

void RaceInputDirectionController::OnDestroy() {
    // After an explicit CleanUp the flag is false and nothing is undone twice.
    if (m_IsInitialized) CleanUp();
}

bool RaceInputDirectionController::IsTouching() const {
    const VehicleControlScheme* scheme = m_CurrentVehicleScheme.get();
    return scheme != nullptr && scheme->IsTouching();
}

float RaceInputDirectionController::CurrentMotionRangeRatio() const {
    const VehicleControlScheme* scheme = m_CurrentVehicleScheme.get();
    return scheme != nullptr ? scheme->CurrentMotionRangeRatio() : 0.0f;
}

void RaceInputDirectionController::LoadSavedControlScheme() {
    const bool finger =
        RaceControlsSettings::LoadUseFingerControlScheme(RaceControlsSettings::GetPlayerMode(m_PlayerID));
    SwitchControlScheme(finger ? static_cast<VehicleControlScheme*>(m_FingerSteeringControlScheme.get())
                               : static_cast<VehicleControlScheme*>(m_EdgeTapControlScheme.get()));
}

// Also turns on the new scheme's touches, so callers that want them off must do that afterwards.
// With null, the finger scheme counts as the other one and is turned off, and no scheme is
// current.
void RaceInputDirectionController::SwitchControlScheme(VehicleControlScheme* scheme) {
    if (scheme != nullptr) scheme->SetTouchesActive(true);
    if (VehicleControlScheme* other = GetOtherControlScheme(scheme)) other->SetTouchesActive(false);
    m_CurrentVehicleScheme = scheme;
}

// Any argument but the finger scheme, null included, yields the finger scheme.
VehicleControlScheme* RaceInputDirectionController::GetOtherControlScheme(const VehicleControlScheme* scheme) const {
    if (scheme != nullptr && scheme == m_FingerSteeringControlScheme.get()) return m_EdgeTapControlScheme.get();
    return m_FingerSteeringControlScheme.get();
}

// The stage's pause flag is checked as well as the state, since a steering popup pauses the stage
// without setting the race state here.
bool RaceInputDirectionController::IsRacePlaying() const {
    const IModeStage* stage = RacingServices::Get<IModeStage>();
    return stage != nullptr && !stage->IsPaused() && IsRacePlayState(m_RacingModeContext.get());
}

void RaceInputDirectionController::UpdateDirection(float deltaTime) {
    VehicleControlScheme* scheme = m_CurrentVehicleScheme.get();
    // The scheme updates before its ratio is read, so the car gets this frame's steering and not
    // the last one's.
    if (scheme != nullptr) scheme->UpdateControlScheme(deltaTime);
    if (gameObject()->activeInHierarchy()) {
        const VehicleManager* vehicles = RacingServices::Get<VehicleManager>();
        if (VehicleComponent* car = vehicles != nullptr ? vehicles->GetPlayerVehicle(m_PlayerID) : nullptr) {
            // No touch is sent as nullopt, which keeps it distinct from a touch held at ratio 0.
            if (IsTouching())
                car->SetCurrentInputRatio(CurrentMotionRangeRatio());
            else
                car->SetCurrentInputRatio(std::nullopt);
        }
    }
    // The timer is polled only in an unpaused PLAY, so this call can't open a hint over a paused
    // race.
    if (IsRacePlaying()) m_InactivityTimer.Update();
}

// Stopping also ends the idle state that IsInactive reports, so a player who touches again no
// longer counts towards the multiplayer hint.
void RaceInputDirectionController::OnInputBegan(VehicleControlScheme*) { m_InactivityTimer.Stop(); }

void RaceInputDirectionController::OnInputEnded(VehicleControlScheme*) {
    // The release starts the wait anew at its full length, but a touch that ends outside play
    // starts nothing.
    if (IsRacePlaying()) TryStartInactivityTimer();
}

void RaceInputDirectionController::TryStartInactivityTimer() {
    const IFtuxProgress* ftux = RacingServices::Get<IFtuxProgress>();
    // Hints belong to the onboarding: once it is complete, or without its service, the timer isn't
    // started.
    if (ftux == nullptr || ftux->IsFtuxCompleted()) return;
    m_InactivityTimer.Start(m_InactivityTimerDuration);
}

void RaceInputDirectionController::OnContextStatusUpdated() {
    const RacingModeContext* race = m_RacingModeContext.get();
    if (race == nullptr) return;
    const std::string& state = race->RaceStateId();
    if (state == eRacingModeStateID::PAUSE || state == eRacingModeStateID::VORTEX_END) m_InactivityTimer.Stop();
    if (state == eRacingModeStateID::PLAY) {
        if (VehicleControlScheme* scheme = m_CurrentVehicleScheme.get()) scheme->SetTouchesActive(true);
        TryStartInactivityTimer();
    }
    if (state == eRacingModeStateID::COUNTDOWN) {
        // Picks up a scheme saved since the last countdown. Loading turns its touches on, so the
        // next line must turn them off: with finger steering saved, edge-tap goes off in the load
        // and finger right after it.
        LoadSavedControlScheme();
        if (VehicleControlScheme* scheme = m_CurrentVehicleScheme.get()) scheme->SetTouchesActive(false);
    }
}

void RaceInputDirectionController::OnInactivityTimerDone() {
    const IRaceParticipants* participants = IRaceParticipants::Current();
    // Without participant data the race is treated as single-player.
    if (participants == nullptr || !participants->IsMultiplayer()) {
        GoToSteeringHintPopup(false);
        return;
    }
    // The last player to go idle opens the popup. If player one is idle from 0 s and player two
    // lets go at 6 s, the timer ending at 12 s finds player two still waiting and does nothing;
    // the one ending at 18 s finds both done. This relies on a timer already reporting done while
    // its OnDone runs.
    const bool allIdle = std::ranges::all_of(
        s_Controllers, [](const RaceInputDirectionController* controller) { return controller->IsInactive(); });
    if (allIdle) GoToMultiplayerSteeringHintPopup();
}

void RaceInputDirectionController::OnRaceControlsSettings(RaceControlsSettingsGameEvent& event) {
    // Every initialized controller hears this event, so one meant for another player's mode is
    // dropped here.
    if (event.m_PlayerMode != RaceControlsSettings::GetPlayerMode(m_PlayerID)) return;
    SwitchControlScheme(event.m_UseFingerSteeringControlScheme
                            ? static_cast<VehicleControlScheme*>(m_FingerSteeringControlScheme.get())
                            : static_cast<VehicleControlScheme*>(m_EdgeTapControlScheme.get()));
}

bool RaceInputDirectionController::GoToSteeringHintPopup(bool forceOnboardingPopup) {
    RacingModeContext* race = SteeringSceneRace();
    if (!IsRacePlayState(race) && !forceOnboardingPopup) return false;
    // The plain hint needs both a scheme chosen earlier and no forcing; each other combination
    // leads to the onboarding popup.
    const std::string_view action = RaceControlsSettings::HasChosenControlScheme() && !forceOnboardingPopup
                                        ? Actions::GO_TO_STEERING_WHEEL_HINT_POPUP
                                        : Actions::GO_TO_STEERING_WHEEL_ONBOARDING_POPUP;
    // The check must come before the pause, because a refusal after it would leave the race paused
    // with no popup to resume it.
    if (!CanOpenSteeringPopup(action)) return false;
    PauseRaceForSteeringPopup(race);
    OpenSteeringPopup(action);
    return true;
}

bool RaceInputDirectionController::GoToMultiplayerSteeringHintPopup() {
    RacingModeContext* race = SteeringSceneRace();
    // Unlike the one-player popup, this one can't be forced, so a null race ends here too.
    if (!IsRacePlayState(race) || !CanOpenSteeringPopup(Actions::GO_TO_STEERING_WHEEL_HINT_MULTIPLAYER_POPUP))
        return false;
    PauseRaceForSteeringPopup(race);
    OpenSteeringPopup(Actions::GO_TO_STEERING_WHEEL_HINT_MULTIPLAYER_POPUP);
    return true;
}

float RaceInputDirectionController::GetPhysicalScreenSize() {
    const auto hardware = Core::CoreServices::Get<Hardware::IHardwareService>();
    if (hardware == nullptr) return 0.0f;
    std::shared_ptr<Hardware::IDisplay> display;
    // The display is read only when the lookup succeeds, as the pointer starts out null.
    return hardware->TryGetDevice(display) ? display->PhysicalSize() : 0.0f;
}

// These three members are open to scene data; the timer's length is not among them and keeps its
// default of INACTIVITY_DURATION.
void RaceInputDirectionController::DescribeFields(Engine::FieldTable<RaceInputDirectionController>& f) {
    f.Field("m_PlayerID", &RaceInputDirectionController::m_PlayerID);
    f.Field("m_FingerSteeringControlScheme", &RaceInputDirectionController::m_FingerSteeringControlScheme);
    f.Field("m_EdgeTapControlScheme", &RaceInputDirectionController::m_EdgeTapControlScheme);
}

}  // namespace Tamsel::Racing
