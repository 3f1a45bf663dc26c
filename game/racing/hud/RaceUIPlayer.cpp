/*
 * Ties one HUD to one car and passes calls on to whichever widgets are present. SetVehicleContext
 * comes first: it stores the car, initializes the widgets, subscribes to the boost, crash and
 * respawn events and picks the progress bar that later updates go to. After that the owner calls
 * UpdateUIElements with the frame time and UpdateProgressionBar with the two ratios, while the
 * show, hide and hint calls change what is visible. ReleaseVehicleContext lets go of the car, and
 * CleanUp shuts down the widgets and callbacks.
 */
#include "game/racing/hud/RaceUIPlayer.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/effects/HintUIButtonEffect.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleCrashEvents.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IRaceLapRules.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/framework/ui/ITapHint.h"
#include "game/racing/hud/RaceModeUI.h"
#include "game/racing/hud/RacingCountdown.h"
#include "game/racing/hud/RacingLapsUIHandler.h"
#include "game/racing/hud/RacingPositionProgressBarUIHandler.h"
#include "game/racing/hud/RacingTimeUIHandler.h"
#include "game/racing/hud/WrongWayUIHandler.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

using Utilities::GameEventDispatcher;

RaceUIPlayer::RaceUIPlayer() = default;
RaceUIPlayer::~RaceUIPlayer() = default;

// The four control widgets are stored as plain behaviours and cast to their interface at each use.
// The cast gives null both for an empty reference and for a component of another type, so one null
// test at the caller covers both.
IBoostUIController* RaceUIPlayer::BoostUIController() const {
    return dynamic_cast<IBoostUIController*>(m_BoostUIController.get());
}
IRaceButtonUI* RaceUIPlayer::AccelerationUIController() const {
    return dynamic_cast<IRaceButtonUI*>(m_AccelerationUIController.get());
}
IRaceInputDirectionController* RaceUIPlayer::RaceInputDirectionController() const {
    return dynamic_cast<IRaceInputDirectionController*>(m_RaceInputDirectionController.get());
}
ISteeringWheelUI* RaceUIPlayer::SteeringWheelUI() const {
    return dynamic_cast<ISteeringWheelUI*>(m_SteeringWheelUI.get());
}

// Gives NONE for a missing context and also for a context without a vehicle, so NONE alone does
// not prove that the HUD is unbound; IsInUse tells that.
GameEnums::ePlayerID RaceUIPlayer::PlayerID() const {
    const VehicleComponent* vehicle = m_VehicleContext != nullptr ? m_VehicleContext->Vehicle() : nullptr;
    return vehicle != nullptr ? vehicle->PlayerID() : GameEnums::ePlayerID::NONE;
}

// May be called again to move the HUD to another car, and accepts a null context: the widgets are
// then initialized without a car and the player id is NONE. The controls, widgets, bars and panel
// should be set beforehand, because only those present now are initialized.
void RaceUIPlayer::SetVehicleContext(VehicleContext* context, RaceStatsHandler* raceStatsHandler,
                                     RaceModeUI* raceModeUI) {
    m_VehicleContext = context;
    m_RaceModeUI = raceModeUI;
    VehicleComponent* vehicle = context != nullptr ? context->Vehicle() : nullptr;
    if (IBoostUIController* boost = BoostUIController()) boost->Initialize(context);
    if (IRaceButtonUI* acceleration = AccelerationUIController()) acceleration->Initialize(context);
    // Initialized before the steering wheel, which is handed this object on the next step; it may
    // be null there.
    IRaceInputDirectionController* inputDirection = RaceInputDirectionController();
    if (inputDirection != nullptr) inputDirection->Initialize();
    if (ISteeringWheelUI* wheel = SteeringWheelUI()) wheel->Initialize(vehicle, inputDirection);

    // Subscriptions from an earlier bind are dropped first, so binding again does not stack a
    // second set of handlers.
    RemoveGameEventHandlers();
    GameEventDispatcher::AddEventHandler<BoostEvent>({this, &RaceUIPlayer::OnBoostEvent});
    GameEventDispatcher::AddEventHandler<VehicleCrashEvent>({this, &RaceUIPlayer::OnVehicleCrash});
    GameEventDispatcher::AddEventHandler<VehicleRespawnEvent>({this, &RaceUIPlayer::OnVehicleRespawn});

    const auto* configuration = RacingServices::Get<IRaceLapRules>();
    // Without lap rules the race counts as a single lap.
    const int totalLaps = configuration != nullptr ? configuration->RaceMaxLaps() : 1;
    const auto* vehicles = RacingServices::Get<VehicleManager>();
    // The bar compares the cars of the two lanes, whichever of them this HUD is bound to.
    VehicleComponent* leftSide =
        vehicles != nullptr ? vehicles->GetHumanOrFirstVehicleOnLane(eLaneType::LEFT) : nullptr;
    VehicleComponent* rightSide =
        vehicles != nullptr ? vehicles->GetHumanOrFirstVehicleOnLane(eLaneType::RIGHT) : nullptr;
    // Reads m_VehicleContext, so it has to come after the assignment at the top.
    const GameEnums::ePlayerID playerID = PlayerID();

    if (RacingCountdown* countdown = m_RaceCountdown.get()) countdown->Initialize();
    RacingTimeUIHandler* time = m_RacingTimeUIHandler.get();
    if (time != nullptr) {
        time->Initialize(raceStatsHandler);
        time->Show();
    }
    if (WrongWayUIHandler* wrongWay = m_WrongWayUIHandler.get()) {
        wrongWay->Initialize(playerID);
        wrongWay->SetActive(true, true);
    }
    RacingLapsUIHandler* laps = m_RacingLapsUIHandler.get();
    // Stays null without a car or without progress data; the lap counter then starts from 0
    // completed laps.
    const RaceProgress* progress = vehicle != nullptr ? vehicle->GetVehicleLapDetector().m_RaceProgress.get() : nullptr;
    // The result of Initialize decides which bar is used. Only a true result together with an
    // existing with-laps bar selects that one; a missing lap counter, a false result or a missing
    // bar all fall back to the bar without laps.
    const bool lapsShown =
        laps != nullptr && laps->Initialize(totalLaps, playerID, progress ? progress->LapsCompleted : 0);
    if (lapsShown && m_RaceProgressBarWithLapsUI.get() != nullptr) {
        m_RaceProgressBar = m_RaceProgressBarWithLapsUI;
        if (auto* other = m_RaceProgressBarWithoutLapsUI.get()) other->SetActiveStatus(false);
    } else {
        // This bar may itself be missing. m_RaceProgressBar is then null and later updates skip
        // it.
        m_RaceProgressBar = m_RaceProgressBarWithoutLapsUI;
        if (auto* other = m_RaceProgressBarWithLapsUI.get()) other->SetActiveStatus(false);
    }
    RacingPositionProgressBarUIHandler* bar = m_RaceProgressBar.get();
    if (bar != nullptr) bar->Initialize(leftSide, rightSide);
    // With a lane empty there are no two cars to compare, so the bar, time and laps are hidden.
    // This has to follow the setup above, since it overrides the Show already called on the time
    // widget.
    if (leftSide == nullptr || rightSide == nullptr) {
        if (bar != nullptr) bar->SetActiveStatus(false);
        if (time != nullptr) time->Hide();
        if (laps != nullptr) laps->SetSceneNodeActive(false);
    }
    if (EliteUIPanel* panel = m_RaceButtonsPanel.get()) {
        // Removed before being added for the same reason as the game events: a second bind must
        // not make the panel report twice.
        panel->OnCompleteCallback.Remove({this, &RaceUIPlayer::OnRaceButtonsPanelCompleted});
        panel->OnCompleteCallback.Add({this, &RaceUIPlayer::OnRaceButtonsPanelCompleted});
    }
}

// Drops only the car and the game events. The widgets, the panel callback and the race mode UI
// stay as they are until CleanUp.
void RaceUIPlayer::ReleaseVehicleContext() {
    m_VehicleContext = nullptr;
    RemoveGameEventHandlers();
}

void RaceUIPlayer::RemoveGameEventHandlers() {
    GameEventDispatcher::RemoveEventHandler<BoostEvent>({this, &RaceUIPlayer::OnBoostEvent});
    GameEventDispatcher::RemoveEventHandler<VehicleCrashEvent>({this, &RaceUIPlayer::OnVehicleCrash});
    GameEventDispatcher::RemoveEventHandler<VehicleRespawnEvent>({this, &RaceUIPlayer::OnVehicleRespawn});
}

void RaceUIPlayer::Show() {
    gameObject()->SetActive(true);
    if (IBoostUIController* boost = BoostUIController()) boost->Show();
}

// Mirrors Show in reverse order: the widgets are told while the HUD object is still active.
void RaceUIPlayer::Hide() {
    if (IBoostUIController* boost = BoostUIController()) boost->Hide();
    if (RacingLapsUIHandler* laps = m_RacingLapsUIHandler.get()) laps->OnHidden();
    gameObject()->SetActive(false);
}

void RaceUIPlayer::SetActive(bool active) { gameObject()->SetActive(active); }

// Covers the two buttons only; the steering wheel and the input direction are left alone. The
// crash and respawn handlers use it too.
void RaceUIPlayer::SetEnabled(bool enabled) {
    if (IBoostUIController* boost = BoostUIController()) boost->SetEnabled(enabled);
    if (IRaceButtonUI* acceleration = AccelerationUIController()) acceleration->SetEnabled(enabled);
}

// The wheel goes with the boost button. (true, false, false) shows acceleration and hides boost
// and wheel; (false, true, false) hides acceleration and shows boost and wheel; (false, false,
// true) hides both buttons but keeps the wheel.
void RaceUIPlayer::SetButtonsStatus(bool isAccelerationVisible, bool isBoostVisible, bool forceSteeringWheelShow) {
    // Both at once is a caller's mistake; it is reported and honoured.
    if (isAccelerationVisible && isBoostVisible) TRDetamsel::LogError(BOTH_BUTTONS_ERROR);
    // With neither button wanted the panel is left in its present state; sliding it out is the job
    // of HideRaceButtonsPanel. This call still sees the old boost state, so on a switch from boost
    // to acceleration it shows the wheel, and the end of this method hides it again.
    if (isAccelerationVisible || isBoostVisible) ShowRaceButtonsPanel();
    if (IRaceButtonUI* acceleration = AccelerationUIController()) {
        if (isAccelerationVisible)
            acceleration->Show();
        else
            acceleration->Hide();
    }
    IBoostUIController* boost = BoostUIController();
    ISteeringWheelUI* wheel = SteeringWheelUI();
    if (isBoostVisible) {
        if (boost != nullptr) boost->Show();
        if (wheel != nullptr) wheel->Show();
        // forceSteeringWheelShow matters only while boost is hidden, since the wheel is already
        // shown here.
        return;
    }
    if (boost != nullptr) boost->Hide();
    if (wheel == nullptr) return;
    if (forceSteeringWheelShow)
        wheel->Show();
    else
        wheel->Hide(true);
}

// The progress bar is not advanced here, because its ratios come from the caller through
// UpdateProgressionBar. The input direction is updated last, after the wheel that was given it.
void RaceUIPlayer::UpdateUIElements(float deltaTime) {
    if (RacingTimeUIHandler* time = m_RacingTimeUIHandler.get()) time->UpdateRaceTime(deltaTime);
    if (RacingLapsUIHandler* laps = m_RacingLapsUIHandler.get()) laps->ManualUpdate(deltaTime);
    if (WrongWayUIHandler* wrongWay = m_WrongWayUIHandler.get()) wrongWay->UpdateTime(deltaTime);
    if (IBoostUIController* boost = BoostUIController()) boost->UpdateUIElements(deltaTime);
    if (ISteeringWheelUI* wheel = SteeringWheelUI()) wheel->UpdateUIElements(deltaTime);
    if (IRaceInputDirectionController* input = RaceInputDirectionController()) input->UpdateDirection(deltaTime);
}

// Goes to the bar picked by SetVehicleContext, so it has no effect before the first bind.
void RaceUIPlayer::UpdateProgressionBar(float leftSideRatio, float rightSideRatio) {
    if (RacingPositionProgressBarUIHandler* bar = m_RaceProgressBar.get())
        bar->UpdatePlayersProgressBarRatio(leftSideRatio, rightSideRatio);
}

void RaceUIPlayer::PowerupPickedUp(eVehiclePowerupPickupType pickupType) {
    if (IBoostUIController* boost = BoostUIController()) boost->OnPickupCollected(pickupType);
}

void RaceUIPlayer::ShowRaceButtonsPanel() {
    if (IRaceButtonUI* acceleration = AccelerationUIController()) acceleration->SetEnabled(true);
    if (EliteUIPanel* panel = m_RaceButtonsPanel.get()) panel->Show(false, true);
    IBoostUIController* boost = BoostUIController();
    // Keeps the pairing of SetButtonsStatus: the wheel returns with the panel only if the boost
    // button is showing.
    if (boost != nullptr && boost->IsShown())
        if (ISteeringWheelUI* wheel = SteeringWheelUI()) wheel->Show();
}

// Holds one callback at a time: a second call before the panel has finished replaces the first
// callback, which then never runs.
void RaceUIPlayer::HideRaceButtonsPanel(std::function<void()> onRaceButtonPanelHidden) {
    // Stored before the panel is told to hide, so that a completion raised during that call
    // already finds it.
    m_OnRaceButtonPanelHidden = std::move(onRaceButtonPanelHidden);
    if (IRaceButtonUI* acceleration = AccelerationUIController()) acceleration->SetEnabled(false);
    if (EliteUIPanel* panel = m_RaceButtonsPanel.get()) panel->Hide(false, true);
    if (ISteeringWheelUI* wheel = SteeringWheelUI()) wheel->Hide(false);
}

// The panel reports the end of showing as well as of hiding; only a hide with a waiting callback
// is of interest.
void RaceUIPlayer::OnRaceButtonsPanelCompleted(bool isHidden, EliteUIPanel* /*panel*/) {
    if (!isHidden || !m_OnRaceButtonPanelHidden) return;
    // Taken out of the member before it runs, so the callback can itself call HideRaceButtonsPanel
    // without its new callback being wiped afterwards. The explicit null is needed because a
    // moved-from std::function has no guaranteed state.
    std::function<void()> callback = std::move(m_OnRaceButtonPanelHidden);
    m_OnRaceButtonPanelHidden = nullptr;
    callback();
}

void RaceUIPlayer::TriggerCTAOnAccelerationButton() {
    if (HintUIButtonEffect* hint = m_AccelerationHintUIButtonEffect.get()) hint->StartIdleHint();
}

void RaceUIPlayer::StopCTAOnAccelerationButton() {
    if (HintUIButtonEffect* hint = m_AccelerationHintUIButtonEffect.get()) hint->StopIdleHint();
}

// Without triggerHandHint only the button's idle hint starts; with it the tap hint and the boost
// widget's onboarding hint are added.
void RaceUIPlayer::TriggerCTAOnBoostButton(bool triggerHandHint) {
    if (HintUIButtonEffect* hint = m_BoostHintUIButtonEffect.get()) hint->StartIdleHint();
    if (!triggerHandHint) return;
    if (ITapHint* tap = m_RaceModeUI ? m_RaceModeUI->TapHint() : nullptr) {
        const HintUIButtonEffect* hint = m_BoostHintUIButtonEffect.get();
        // Without a hint effect the tap hint is placed from the origin, at z -5. Otherwise a
        // button at z 2 puts it at z -3, with x and y unchanged.
        Engine::Vector3 at = hint != nullptr ? hint->transform()->position() : Engine::Vector3::zero;
        at.z += TAP_HINT_Z_OFFSET;
        tap->ShowTapHint(at);
    }
    if (IBoostUIController* boost = BoostUIController()) boost->PlayOnboardingHint();
}

void RaceUIPlayer::StopCTAOnBoostButton() {
    // Hidden in either case, since nothing records whether the hand hint was asked for.
    if (ITapHint* tap = m_RaceModeUI ? m_RaceModeUI->TapHint() : nullptr) tap->HideTapHint();
    if (HintUIButtonEffect* hint = m_BoostHintUIButtonEffect.get()) hint->StopIdleHint();
}

void RaceUIPlayer::OnBoostEvent(BoostEvent& boost) {
    // The handler hears the boosts of other cars too, so it compares contexts. The null test comes
    // first because an event without a context would otherwise match an unbound HUD.
    if (m_VehicleContext == nullptr || boost.m_VehicleContext != m_VehicleContext) return;
    // A HUD that is not active in the scene makes no boost sound.
    if (boost.Key() != BoostEvent::BOOST_STARTED || !gameObject()->activeInHierarchy()) return;
    Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::BOOST_TRIGGERED,
                                                  m_VehicleContext->Vehicle());
}

void RaceUIPlayer::OnVehicleCrash(VehicleCrashEvent& crash) {
    // IsInUse is needed besides the id: an unbound HUD has the id NONE and would match a crash
    // that carries NONE. The buttons stay disabled until the same player's respawn event.
    if (IsInUse() && crash.m_PlayerId == PlayerID()) SetEnabled(false);
}

void RaceUIPlayer::OnVehicleRespawn(VehicleRespawnEvent& respawn) {
    if (IsInUse() && respawn.m_PlayerId == PlayerID()) SetEnabled(true);
}

// Also runs from OnDestroy, so it may come after an earlier call by the owner and tests each
// reference again. The bound car is let go by ReleaseVehicleContext, not here.
void RaceUIPlayer::CleanUp() {
    if (IBoostUIController* boost = BoostUIController()) boost->CleanUp();
    if (IRaceButtonUI* acceleration = AccelerationUIController()) acceleration->CleanUp();
    if (IRaceInputDirectionController* input = RaceInputDirectionController()) input->CleanUp();
    if (ISteeringWheelUI* wheel = SteeringWheelUI()) wheel->CleanUp();
    if (RacingTimeUIHandler* time = m_RacingTimeUIHandler.get()) time->CleanUp();
    if (RacingLapsUIHandler* laps = m_RacingLapsUIHandler.get()) laps->CleanUp();
    if (WrongWayUIHandler* wrongWay = m_WrongWayUIHandler.get()) wrongWay->CleanUp();
    // Only the chosen bar was initialized by the bind; the other one was merely deactivated.
    if (RacingPositionProgressBarUIHandler* bar = m_RaceProgressBar.get()) bar->CleanUp();
    if (RacingCountdown* countdown = m_RaceCountdown.get()) countdown->CleanUp();
    m_RaceModeUI = nullptr;
    // A callback still waiting for the panel is dropped without being run.
    m_OnRaceButtonPanelHidden = nullptr;
    if (EliteUIPanel* panel = m_RaceButtonsPanel.get())
        panel->OnCompleteCallback.Remove({this, &RaceUIPlayer::OnRaceButtonsPanelCompleted});
    RemoveGameEventHandlers();
}

// Call it before SetVehicleContext, which initializes what is attached at that moment. A control
// attached later is not initialized until the next bind.
void RaceUIPlayer::AttachControls(Engine::Behaviour* boost, Engine::Behaviour* acceleration,
                                  Engine::Behaviour* inputDirection, Engine::Behaviour* steeringWheel) {
    m_BoostUIController = boost;
    m_AccelerationUIController = acceleration;
    m_RaceInputDirectionController = inputDirection;
    m_SteeringWheelUI = steeringWheel;
}

void RaceUIPlayer::SetWidgets(RacingTimeUIHandler* time, RacingLapsUIHandler* laps, WrongWayUIHandler* wrongWay,
                              RacingCountdown* countdown) {
    m_RacingTimeUIHandler = time;
    m_RacingLapsUIHandler = laps;
    m_WrongWayUIHandler = wrongWay;
    m_RaceCountdown = countdown;
}

// Sets the candidates only; the bar in use changes at the next SetVehicleContext.
void RaceUIPlayer::SetProgressBars(RacingPositionProgressBarUIHandler* withoutLaps,
                                   RacingPositionProgressBarUIHandler* withLaps) {
    m_RaceProgressBarWithoutLapsUI = withoutLaps;
    m_RaceProgressBarWithLapsUI = withLaps;
}

// The completion handler is added during SetVehicleContext, so a panel set after that reports
// nothing until the next bind.
void RaceUIPlayer::SetRaceButtonsPanel(EliteUIPanel* panel) { m_RaceButtonsPanel = panel; }

// Lists the references that belong to the scene. The car, the race mode UI and the chosen bar are
// left out because they are set at run time. The two hint effects have no setter in this class, so
// this table is how they are exposed.
void RaceUIPlayer::DescribeFields(Engine::FieldTable<RaceUIPlayer>& f) {
    f.Field("m_BoostUIController", &RaceUIPlayer::m_BoostUIController);
    f.Field("m_AccelerationUIController", &RaceUIPlayer::m_AccelerationUIController);
    f.Field("m_RaceInputDirectionController", &RaceUIPlayer::m_RaceInputDirectionController);
    f.Field("m_SteeringWheelUI", &RaceUIPlayer::m_SteeringWheelUI);
    f.Field("m_RacingTimeUIHandler", &RaceUIPlayer::m_RacingTimeUIHandler);
    f.Field("m_RacingLapsUIHandler", &RaceUIPlayer::m_RacingLapsUIHandler);
    f.Field("m_WrongWayUIHandler", &RaceUIPlayer::m_WrongWayUIHandler);
    f.Field("m_RaceProgressBarWithoutLapsUI", &RaceUIPlayer::m_RaceProgressBarWithoutLapsUI);
    f.Field("m_RaceProgressBarWithLapsUI", &RaceUIPlayer::m_RaceProgressBarWithLapsUI);
    f.Field("m_RaceCountdown", &RaceUIPlayer::m_RaceCountdown);
    f.Field("m_RaceButtonsPanel", &RaceUIPlayer::m_RaceButtonsPanel);
    f.Field("m_AccelerationHintUIButtonEffect", &RaceUIPlayer::m_AccelerationHintUIButtonEffect);
    f.Field("m_BoostHintUIButtonEffect", &RaceUIPlayer::m_BoostHintUIButtonEffect);
}

}  // namespace Tamsel::Racing
