/*
 * Runs a race scene frame by frame and turns a car's arrival at a lap end into either another lap
 * or the end of its race. Initialize prepares clocks, overlay, HUD, evaluation and managers before
 * the base class starts, and Cleanup takes them down. The cameras come separately from
 * CreateCameraControllers, which needs the player cars to be registered first. OnRaceEndTriggered
 * counts the lap and asks TryEndRaceBehavior, which records the first winner, has
 * CacheWinnerMargin measure the gap and sends the car into its warp state. Scene parts and
 * services may be absent, so calls to them are guarded by null checks.
 */
#include "game/racing/RacingModeContext.h"
#include "game/racing/mode/RaceResultBadge.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/audio/IRacingSFXPlayer.h"
#include "game/audio/RXAudioManager.h"
#include "game/framework/events/RaceLapCompleteEvent.h"
#include "game/framework/events/VehicleRacingEvents.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IRaceLapRules.h"
#include "game/framework/stage/IRaceParticipants.h"
#include "game/racing/AIManager.h"
#include "game/racing/BreakableManager.h"
#include "game/racing/PickupManager.h"
#include "game/racing/PlayerEvaluationHandler.h"
#include "game/racing/hud/RaceModeUI.h"
#include "game/racing/states/RacingModeCountdownState.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/rendering/TierManager.h"
#include "game/rendering/VFXHandler.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

using ePlayerID = GameEnums::ePlayerID;

namespace {

// OnRaceEndTriggered uses this to ignore further lap ends from a car that has already finished. A
// vehicle without a context counts as not warped.
bool HasWarpedToVortex(const VehicleComponent* vehicle) {
    const VehicleContext* context = vehicle->GetVehicleContext();
    return context != nullptr && context->CurrentStateID() == eVehicleStateID::WARP_TO_VORTEX;
}

// The pointer is borrowed: the lap detector keeps ownership. It is null without player data and
// also when the detector holds no progress, so callers check it before counting.
RaceProgress* ProgressOf(const VehicleComponent* vehicle) {
    return vehicle->HasPlayerData() ? vehicle->GetVehicleLapDetector().m_RaceProgress.get() : nullptr;
}

}  // namespace

// The stage calls UpdateContext itself; with the engine's own update left on as well, clocks and
// states could advance twice in a frame.
RacingModeContext::RacingModeContext() { SetUseEngineUpdate(false); }

// Defaulted here and not in the header because destroying the unique_ptr needs the complete
// PlayerEvaluationHandler type, which the header only forward-declares.
RacingModeContext::~RacingModeContext() = default;

RaceModeUI* RacingModeContext::GetRaceModeUI() const { return m_RaceUI.get(); }
IRaceHUD* RacingModeContext::RaceHUD() const { return GetRaceModeUI(); }
void RacingModeContext::SetRaceModeUI(RaceModeUI* ui) { m_RaceUI = ui; }
PickupManager* RacingModeContext::GetPickupManager() const { return m_PickupManager.get(); }
void RacingModeContext::SetPickupManager(PickupManager* manager) { m_PickupManager = manager; }
BreakableManager* RacingModeContext::GetBreakableManager() const { return _breakableManager.get(); }
void RacingModeContext::SetBreakableManager(BreakableManager* manager) { _breakableManager = manager; }
// The field holds a plain Behaviour, so the cast gives null both when no player is set and when
// the component does not implement IRacingSFXPlayer.
Audio::IRacingSFXPlayer* RacingModeContext::SFXPlayer() const {
    return dynamic_cast<Audio::IRacingSFXPlayer*>(m_SFXPlayer.get());
}
void RacingModeContext::StopRaceSFX() {
    if (Audio::IRacingSFXPlayer* sounds = SFXPlayer()) sounds->StopSFX();
}
void RacingModeContext::SetOverlay(Engine::Renderer* overlay) { m_Overlay = overlay; }

void RacingModeContext::Initialize(const ParameterDictionary& parameters) {
    // The flag is set once and Cleanup leaves it set, so a repeated Initialize keeps the existing
    // list and does not add a second clock per racer.
    if (!m_HasBuiltRaceStatsHandlers) {
        m_HasBuiltRaceStatsHandlers = true;
        m_RaceStatsHandlers.clear();
        if (const IRaceParticipants* players = IRaceParticipants::Current())
            for (ePlayerID id : RACER_IDS)
                if (players->HasVehicleDefinition(id)) AddRaceStatsHandler(id);
    }
    // The overlay gets its own copy of the material, so that changing its alpha does not alter
    // other renderers that share the original.
    if (Engine::Renderer* overlay = m_Overlay.get(); overlay != nullptr && overlay->sharedMaterial() != nullptr) {
        m_OverlayMaterial = std::make_shared<Engine::Material>(*overlay->sharedMaterial());
        overlay->setSharedMaterial(m_OverlayMaterial);
    }
    // Must follow the copy above: without m_OverlayMaterial this call returns early and the
    // overlay would not be hidden.
    SetOverlayAlpha(0.0f);
    if (RaceModeUI* ui = GetRaceModeUI()) ui->Initialize(this);
    // Taps are sampled only in a race without a human player two.
    const IRaceParticipants* participants = IRaceParticipants::Current();
    // Without a participants service this is false, so the evaluation handler is created with tap
    // sampling allowed.
    const bool humanPlayerTwo = participants != nullptr && participants->HasPlayer(ePlayerID::PLAYER_TWO) &&
                                participants->IsHumanPlayer(ePlayerID::PLAYER_TWO);
    m_PlayerEvaluationHandler = std::make_unique<PlayerEvaluationHandler>(!humanPlayerTwo);
    if (PickupManager* pickups = GetPickupManager()) pickups->Initialize();
    if (BreakableManager* breakables = GetBreakableManager()) breakables->Initialize();
    // The base class goes last, so whatever it starts finds the HUD, the evaluation and the
    // managers already initialized.
    GameSceneContext::Initialize(parameters);
}

void RacingModeContext::ProcessFlowParameters(const ParameterDictionary& parameters) {
    // A missing key leaves the earlier value, which is true by default.
    if (const bool* hasAIOpponent = FindParameter<bool>(parameters, "HasAIOpponent")) m_HasAIOpponent = *hasAIOpponent;
}

void RacingModeContext::UpdateContext(float deltaTime) {
    // The base update comes before the clocks, so a clock started or stopped during it already has
    // its new status when UpdateTime runs: one started in this frame counts this frame's
    // deltaTime, one stopped does not.
    GameSceneContext::UpdateContext(deltaTime);
    for (const auto& camera : m_RacingModeCameraControllers)
        if (RacingModeCameraController* controller = camera.get()) controller->UpdateCamera(deltaTime);
    for (const auto& handler : m_RaceStatsHandlers) handler->UpdateTime(deltaTime);
    if (RaceModeUI* ui = GetRaceModeUI()) ui->UpdateTime(deltaTime);
    if (Audio::IRacingSFXPlayer* sounds = SFXPlayer()) sounds->UpdateRacingSFX(deltaTime);
    if (m_PlayerEvaluationHandler) m_PlayerEvaluationHandler->UpdateHandler(deltaTime);
}

void RacingModeContext::LateUpdateContext(float deltaTime) {
    GameSceneContext::LateUpdateContext(deltaTime);
    for (const auto& camera : m_RacingModeCameraControllers)
        if (RacingModeCameraController* controller = camera.get()) controller->LateUpdateCamera(deltaTime);
}

void RacingModeContext::Cleanup() {
    GameSceneContext::Cleanup();
    if (RaceModeUI* ui = GetRaceModeUI()) {
        ui->ReleasePlayerControls();
        ui->SetPauseButtonsActive(false);
        ui->CleanUp();
    }
    ReleaseCameraControllers();
    m_RaceStatsHandlers.clear();
    if (Audio::IRacingSFXPlayer* sounds = SFXPlayer()) sounds->CleanUp();
    // CleanUp runs while the handler is still alive. Resetting the pointer afterwards makes later
    // tap and boost calls skip the handler.
    if (m_PlayerEvaluationHandler) {
        m_PlayerEvaluationHandler->CleanUp();
        m_PlayerEvaluationHandler.reset();
    }
    if (PickupManager* pickups = GetPickupManager()) pickups->CleanUp();
    if (BreakableManager* breakables = GetBreakableManager()) breakables->CleanUp();
}

// The name is recorded only when there is neither a current state nor a state of that id. In every
// other case TrySetState decides and m_RaceStateId stays as it was, which does no harm because
// RaceStateId reads it only without a current state.
void RacingModeContext::SwitchRaceState(std::string_view stateId) {
    if (CurrentState() == nullptr && GetState(stateId) == nullptr) {
        m_RaceStateId.assign(stateId);
        return;
    }
    TrySetState(stateId);
}

namespace {
// Maps a player id to a slot counted from PLAYER_ONE. With six slots, an id 2 above PLAYER_ONE
// gives 2, an id 7 above wraps to 1, and an id below PLAYER_ONE falls back to 0, so the result
// stays in range as long as count is not zero.
std::size_t RacerIndex(ePlayerID playerID, std::size_t count) {
    const int index = static_cast<int>(playerID) - static_cast<int>(ePlayerID::PLAYER_ONE);
    return index >= 0 ? static_cast<std::size_t>(index) % count : 0;
}
}  // namespace

// The flag is kept here besides being passed on, so IsSamplingTaps can answer even while no
// evaluation handler exists.
void RacingModeContext::ResumeTapSampling() {
    m_IsSamplingTaps = true;
    if (m_PlayerEvaluationHandler) m_PlayerEvaluationHandler->ResumeTapSampling();
}
void RacingModeContext::PauseTapSampling() {
    m_IsSamplingTaps = false;
    if (m_PlayerEvaluationHandler) m_PlayerEvaluationHandler->PauseTapSampling();
}
bool RacingModeContext::IsSamplingTaps() const { return m_IsSamplingTaps; }

// Each racer's value is stored, but only player one's is passed to the evaluation handler. A value
// set before Initialize is kept in the array without the handler hearing of it.
void RacingModeContext::SetInitialBoostPercentage(ePlayerID playerID, float percentage) {
    m_InitialBoostPercentages[RacerIndex(playerID, m_InitialBoostPercentages.size())] = percentage;
    if (playerID == ePlayerID::PLAYER_ONE && m_PlayerEvaluationHandler)
        m_PlayerEvaluationHandler->NotifyPlayerInitialBoost(percentage);
}

float RacingModeContext::InitialBoostPercentage(ePlayerID playerID) const {
    return m_InitialBoostPercentages[RacerIndex(playerID, m_InitialBoostPercentages.size())];
}

// Looked up again on each call, so no pointer to the state is kept. The result is null when no
// state has the COUNTDOWN id or when that state is of another type, and the callers below turn
// this into their neutral answers.
RacingModeCountdownState* RacingModeContext::CountdownState() const {
    return dynamic_cast<RacingModeCountdownState*>(GetState(eRacingModeStateID::COUNTDOWN));
}

float RacingModeContext::CountdownElapsedTime() const {
    const RacingModeCountdownState* countdown = CountdownState();
    return countdown != nullptr ? countdown->CurrentTime() : 0.0f;
}

float RacingModeContext::CountdownDuration() const {
    const RacingModeCountdownState* countdown = CountdownState();
    return countdown != nullptr ? countdown->Duration() : 0.0f;
}

bool RacingModeContext::IsCountdownEnabledDuringRace() const {
    const RacingModeCountdownState* countdown = CountdownState();
    return countdown != nullptr && countdown->EnableCountdownDuringRace();
}

void RacingModeContext::EndCountdown() {
    if (RacingModeCountdownState* countdown = CountdownState()) countdown->EndCountdown();
}

const std::string& RacingModeContext::RaceStateId() const {
    return CurrentState() != nullptr ? CurrentState()->StateID() : m_RaceStateId;
}

// Does not check for an existing clock of the same player. The returned reference survives growth
// of the vector, because each handler has its own heap allocation, and ends when the handler is
// removed or the list is cleared.
RaceStatsHandler& RacingModeContext::AddRaceStatsHandler(ePlayerID playerID) {
    return *m_RaceStatsHandlers.emplace_back(std::make_unique<RaceStatsHandler>(playerID));
}

// Removes duplicates too, whereas GetRaceStatsHandlerForPlayer finds only the first. References to
// the removed clocks become invalid.
void RacingModeContext::RemoveRaceStatsHandler(ePlayerID playerID) {
    std::erase_if(m_RaceStatsHandlers, [playerID](const auto& handler) { return handler->PlayerID() == playerID; });
}

RaceStatsHandler* RacingModeContext::GetRaceStatsHandlerForPlayer(ePlayerID playerID) const {
    for (const auto& handler : m_RaceStatsHandlers)
        if (handler->PlayerID() == playerID) return handler.get();
    return nullptr;
}

// --- Race cameras

void RacingModeContext::CreateCameraControllers() {
    // Without a vehicle manager the count is 0, so the loop, which uses the pointer unchecked,
    // does not run.
    const auto* vehicles = RacingServices::Get<VehicleManager>();
    const int count = vehicles != nullptr ? vehicles->NumberOfPlayerVehicles() : 0;
    // Replaces the old references without destroying their cameras, so existing cameras have to go
    // through ReleaseCameraControllers first.
    m_RacingModeCameraControllers.assign(static_cast<std::size_t>(count), {});
    const Engine::GameObject* source = Engine::Content::LoadTemplate(RACING_MODE_CAMERA_CONTROLLER_PATH);
    if (source == nullptr && count > 0)
        TRDetamsel::LogError("Racing", std::string("Missing race camera template ")
                                           .append(RACING_MODE_CAMERA_CONTROLLER_PATH)
                                           .append("; plain race cameras follow the cars."));
    for (int i = 0; i < count; ++i) {
        VehicleComponent* vehicle = vehicles->GetPlayerVehicle(i);
        // The any holds exactly a VehicleComponent*, and the two numbers are ints; a reader has to
        // cast to those same types. One dictionary serves all cameras, so these entries are
        // overwritten on each pass and Initialize has to run before the next one.
        m_CameraParameters.insert_or_assign("VehicleComponent", std::any(vehicle));
        m_CameraParameters.insert_or_assign("PlayerIndex", std::any(i));
        m_CameraParameters.insert_or_assign("TotalPlayers", std::any(count));
        Engine::GameObject* instance = source != nullptr ? Engine::Instantiate(source, transform())
                                                         : Engine::GameObject::Create("RacingModeCameraController");
        // Instantiate already received the parent; a plainly created object still has to be
        // attached, so that the local values set below are relative to this context.
        if (source == nullptr) instance->transform()->SetParent(transform(), false);
        instance->transform()->setLocalPosition({0, 0, 0});
        instance->transform()->setLocalRotation(Engine::Quaternion());
        instance->transform()->setLocalScale({1, 1, 1});
        auto* camera = instance->GetComponent<RacingModeCameraController>();
        // Covers the plain object as well as a template that lacks the component, so camera is set
        // from here on.
        if (camera == nullptr) camera = instance->AddComponent<RacingModeCameraController>();
        camera->Initialize(m_CameraParameters);
        AddRaceResultBadge(*camera);
        if (auto* effects = RacingServices::Get<VFXHandler>(); effects != nullptr && camera->PostProcessCamera())
            effects->AddRacingCamera(camera->PostProcessCamera());
        m_RacingModeCameraControllers[static_cast<std::size_t>(i)] = camera;
    }
    Tiers::TierManager::OnRacingCamerasCreated(count);
}

void RacingModeContext::AddRaceResultBadge(RacingModeCameraController& camera) {
    // Keeps a badge the template already brought along and makes a repeated call harmless.
    if (camera.m_RaceResultBadge) return;
    const Engine::GameObject* source = Engine::Content::LoadTemplate(RACE_RESULT_BADGE_PATH);
    if (source == nullptr) return;
    Engine::Camera* effects = camera.m_ScreenEffectsCamera.get();
    // Without a screen-effects camera the badge hangs under the controller itself.
    Engine::Transform* parent = effects != nullptr ? effects->transform() : camera.transform();
    Engine::GameObject* badge = Engine::Instantiate(source, parent);
    camera.m_RaceResultBadge = badge->GetComponent<RaceResultBadge>();
}

void RacingModeContext::ReleaseCameraControllers() {
    for (const auto& camera : m_RacingModeCameraControllers) {
        if (RacingModeCameraController* controller = camera.get()) {
            // Read before CleanUp, because the pointer is still needed afterwards to unregister
            // the camera from the effects handler.
            auto* postProcess = controller->PostProcessCamera();
            controller->CleanUp();
            if (auto* effects = RacingServices::Get<VFXHandler>(); effects != nullptr && postProcess != nullptr)
                effects->RemoveRacingCamera(postProcess);
            Engine::Object::Destroy(controller->gameObject());
        }
    }
    m_RacingModeCameraControllers.clear();
    // The tier manager may already be gone during shutdown, hence the check. It is told even when
    // the list was empty.
    if (!Tiers::TierManager::IsInstanceNull()) Tiers::TierManager::OnRacingCamerasDestroyed();
}

// Compares addresses only. A null vehicle matches a camera whose own m_Vehicle is null.
RacingModeCameraController* RacingModeContext::GetRacingCameraControllerByVehicle(
    const VehicleComponent* vehicle) const {
    for (const auto& camera : m_RacingModeCameraControllers)
        if (camera && camera->m_Vehicle.get() == vehicle) return camera.get();
    return nullptr;
}

void RacingModeContext::SetCamerasActive(bool active) {
    for (const auto& camera : m_RacingModeCameraControllers) {
        RacingModeCameraController* controller = camera.get();
        if (controller == nullptr) continue;
        if (active)
            controller->ActivateCamera();
        else
            controller->DeactivateCamera();
    }
}

void RacingModeContext::ResetRacingCameraControllersOnInitialize() {
    for (const auto& camera : m_RacingModeCameraControllers)
        if (RacingModeCameraController* controller = camera.get()) controller->ResetCameraContextOnInitialize();
}

bool RacingModeContext::IsInMarketingMode() const {
    const RacingModeCameraController* first =
        m_RacingModeCameraControllers.empty() ? nullptr : m_RacingModeCameraControllers.front().get();
    // The switch alone is enough, even without any camera; otherwise the first camera decides and
    // the others are not asked.
    return m_IsMarketingCameraActive || (first != nullptr && first->IsInMarketingMode());
}

Engine::Renderer* RacingModeContext::IntroScaleMask() const {
    const RaceModeUI* ui = GetRaceModeUI();
    return ui != nullptr ? ui->GetScreenSpaceVFXRenderer(GameEnums::ePlayerID::NONE, false) : nullptr;
}

void RacingModeContext::FadeCameras(bool snap, Engine::Color colour) {
    RaceModeUI* ui = GetRaceModeUI();
    if (ui == nullptr) return;
    // The HUD gets one call per list entry: two cameras mean two FadeIn calls, and none means no
    // fade at all.
    for (std::size_t i = 0; i < m_RacingModeCameraControllers.size(); ++i) ui->FadeIn(snap, colour);
}

float RacingModeContext::ShowRaceResultBadge() {
    // Collects the longest duration: cameras returning 1.5 and 2.0 give 2.0. The start value of -1
    // remains when there is no camera to ask.
    float duration = -1.0f;
    for (const auto& camera : m_RacingModeCameraControllers)
        if (RacingModeCameraController* controller = camera.get())
            duration = std::max(duration, controller->ShowRaceResultBadge());
    return duration;
}

void RacingModeContext::SetOverlayAlpha(float alpha) {
    if (!m_OverlayMaterial) return;
    Engine::Color colour = m_OverlayMaterial->GetColor(OVERLAY_COLOR_KEY);
    // Only alpha changes; red, green and blue are read back from the material, so a colour set
    // elsewhere survives a fade.
    colour.a = alpha;
    m_OverlayMaterial->SetColor(OVERLAY_COLOR_KEY, colour);
    // Switches the renderer off at zero, so a fully transparent overlay is not drawn.
    if (Engine::Renderer* overlay = m_Overlay.get()) overlay->setEnabled(alpha > 0.0f);
}

// --- Laps and the finish

void RacingModeContext::OnRaceEndTriggered(RaceEndGameEvent& raceEnd) {
    VehicleComponent* vehicle = raceEnd.Vehicle;
    // Has to come before any counting: a finished car that triggers the event again would
    // otherwise add laps.
    if (vehicle == nullptr || HasWarpedToVortex(vehicle)) return;
    const bool marketing = IsInMarketingMode();
    const auto* race = RacingServices::Get<IRaceLapRules>();
    RaceProgress* progress = ProgressOf(vehicle);
    // A missing rules service is treated as a looping track, and TryEndRaceBehavior then assumes
    // one lap, so the first lap end finishes the race. In marketing mode laps are still counted
    // but the finish test is skipped, so the car keeps circling.
    if (race == nullptr || race->IsTrackLooping()) {
        if (progress != nullptr) ++progress->LapsCompleted;
        if (!marketing && TryEndRaceBehavior(vehicle, raceEnd)) return;
    } else if (marketing) {
        if (progress != nullptr) ++progress->LapsCompleted;
        // On a road with an end, the marketing run begins again from the start: the car is put
        // back and reset, the controls return and PLAY is set. It leaves without a new-lap event.
        if (vehicle->GetVehicleContext()) vehicle->GetVehicleContext()->PlaceVehicleAtStart();
        vehicle->ResetVehicleState();
        if (RaceModeUI* ui = GetRaceModeUI()) {
            ui->SetControlsActive(true);
            ui->SetPauseButtonsActive(true);
        }
        SetState(eRacingModeStateID::PLAY);
        return;
    } else {
        if (progress != nullptr) ++progress->LapsCompleted;
        // The finish is tested before the car is moved, so a finisher stays at the end of the road
        // for its warp and only a car with laps left returns to the start.
        if (TryEndRaceBehavior(vehicle, raceEnd)) return;
        if (vehicle->GetVehicleContext()) vehicle->GetVehicleContext()->PlaceVehicleAtStart();
    }
    vehicle->GetVehicleLapDetector().TriggerNewLapEvent();
}

bool RacingModeContext::TryEndRaceBehavior(VehicleComponent* vehicle, const RaceEndGameEvent& raceEnd) {
    const auto* race = RacingServices::Get<IRaceLapRules>();
    const RaceProgress* progress = ProgressOf(vehicle);
    const int maxLaps = race != nullptr ? race->RaceMaxLaps() : 1;
    // Expects the caller to have counted the lap just driven. With three laps, a count raised from
    // 1 to 2 returns false and one raised from 2 to 3 goes on to the finish.
    if (progress == nullptr || progress->LapsCompleted < maxLaps) return false;
    // Only the first finisher gets in here; later ones leave winner and margin alone. The id has
    // to be set back to NONE before another race can record a winner.
    if (m_SPWinnerId == ePlayerID::NONE) {
        m_SPWinnerId = vehicle->PlayerID();
        CacheWinnerMargin(vehicle);
    }
    for (const auto& handler : m_RaceStatsHandlers)
        if (handler->PlayerID() == raceEnd.PlayerID) handler->StopRaceTimer();
    // An AI finish does not end the race; the human drives on. The flag is set before the state
    // change, so PAYOFF already sees the race as over when it is entered.
    if (vehicle->IsHuman()) {
        m_IsRaceOver = true;
        TrySetState(eRacingModeStateID::PAYOFF);
    }
    // Also what makes HasWarpedToVortex true, which shuts out this car's later lap ends.
    if (VehicleContext* car = vehicle->GetVehicleContext()) car->SetState(eVehicleStateID::WARP_TO_VORTEX);
    return true;
}

void RacingModeContext::CacheWinnerMargin(VehicleComponent* winner) {
    const auto* ai = RacingServices::Get<AIManager>();
    const auto* vehicles = RacingServices::Get<VehicleManager>();
    // Leaves the previous margin in place when a service is missing.
    if (ai == nullptr || vehicles == nullptr || winner == nullptr) return;
    const auto* race = RacingServices::Get<IRaceLapRules>();
    RaceProgress* progress = ProgressOf(winner);
    // The end of a road that does not loop already counts as the end of a lap.
    const bool uncount = race != nullptr && !race->IsTrackLooping() && progress != nullptr;
    // Taken back only while the distances are read, for example from 3 to 2, and restored at the
    // end. An early return added in between would leave the winner one lap short.
    if (uncount) --progress->LapsCompleted;
    if (winner->IsHuman()) {
        // The nearest AI car sets the margin, ahead or behind: distances of -12 and 30 give 12.
        // Without AI cars the margin stays at the largest float.
        float margin = std::numeric_limits<float>::max();
        for (int i = 0; i < vehicles->NumberOfNonPlayerVehicles(); ++i)
            if (const VehicleComponent* other = vehicles->GetNonPlayerVehicle(i))
                margin = std::min(margin, std::abs(ai->GetRaceDistanceFromHumanPlayer(other)));
        m_RaceWinnerMargin = margin;
    } else {
        // Negated, so that an AI win has the opposite sign: a distance of 8 from the human is
        // stored as -8.
        m_RaceWinnerMargin = -ai->GetRaceDistanceFromHumanPlayer(winner);
    }
    if (uncount) ++progress->LapsCompleted;
}

void RacingModeContext::ResetPlayerProgress() {
    const auto* race = RacingServices::Get<IRaceLapRules>();
    const int maxLaps = race != nullptr ? race->RaceMaxLaps() : 0;
    if (const auto* vehicles = RacingServices::Get<VehicleManager>()) {
        for (int i = 0; i < vehicles->TotalNumVehicles(); ++i) {
            VehicleComponent* vehicle = vehicles->GetVehicle(i);
            RaceProgress* progress = vehicle != nullptr ? ProgressOf(vehicle) : nullptr;
            // Vehicles without progress are skipped and announce nothing.
            if (progress == nullptr) continue;
            progress->LapsCompleted = 0;
            progress->BoostsUsed = 0;
            progress->PowerUpsPickedUp = 0;
            // Sent after the counters are cleared, so listeners that read the progress see zeros.
            RaceLapCompleteEvent::TriggerEvent(vehicle, 0, maxLaps, vehicle->PlayerID());
        }
    }
    // The winner id, the race-over flag and the clocks are not touched here; they have their own
    // calls: SetSPWinnerId, ResetRaceStatus and StartRaceTimer.
    m_RaceWinnerMargin = 0.0f;
}

// Passes the restart on to the parts and itself changes neither lap counts nor the race state.
void RacingModeContext::OnRaceRestarted() {
    for (const auto& camera : m_RacingModeCameraControllers)
        if (RacingModeCameraController* controller = camera.get()) controller->OnRaceRestarted();
    if (auto* vehicles = RacingServices::Get<VehicleManager>()) vehicles->OnRaceRestarted();
    if (Audio::IRacingSFXPlayer* sounds = SFXPlayer()) sounds->OnRaceRestarted();
    if (RaceModeUI* ui = GetRaceModeUI()) ui->OnRaceRestarted();
    if (m_PlayerEvaluationHandler) m_PlayerEvaluationHandler->Reset();
    if (!RXAudioManager::IsInstanceNull()) RXAudioManager::Instance()->PlayRaceMusic();
}

bool RacingModeContext::IsSceneMarketingCameraActive() {
    // The lookup gives null when the scene's context is not a race, so both static queries can be
    // asked from any scene.
    const auto* race = GameSceneContextWrapperService::SceneContextAs<RacingModeContext>();
    return race != nullptr && race->IsInMarketingMode();
}

bool RacingModeContext::IsRaceMode() {
    return GameSceneContextWrapperService::SceneContextAs<RacingModeContext>() != nullptr;
}

// Registers by name the references to objects outside this class. Members such as
// m_OverlayMaterial and the evaluation handler are absent because Initialize creates them.
void RacingModeContext::DescribeFields(Engine::FieldTable<RacingModeContext>& f) {
    f.Field("m_RaceUI", &RacingModeContext::m_RaceUI);
    f.Field("m_PickupManager", &RacingModeContext::m_PickupManager);
    f.Field("_breakableManager", &RacingModeContext::_breakableManager);
    f.Field("m_Overlay", &RacingModeContext::m_Overlay);
    f.Field("m_SFXPlayer", &RacingModeContext::m_SFXPlayer);
}

}  // namespace Tamsel::Racing
