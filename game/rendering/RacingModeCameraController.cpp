/*
 * Drives one player's race camera by turning what happens to that player's car into camera modes,
 * and runs the screen effects drawn over the picture. Initialize binds the car, viewport, layers
 * and effect handlers, passes the cameras and car to the camera context, then subscribes to game
 * events; CleanUp takes this down again. Event handlers about a car drop those for other cars, and
 * mode changes go through SetCameraMode, which refuses them once the win camera is current.
 * UpdateCamera advances the context and effects, then enables the effects camera while one of them
 * is busy.
 */
#include "game/rendering/RacingModeCameraController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rig/ImpulseSource.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/RaceIntroSkippedGameEvent.h"
#include "game/framework/events/RacingCameraContextChangeStateEvent.h"
#include "game/framework/events/VehicleContextChangeStateEvent.h"
#include "game/framework/events/VehicleRacingEvents.h"
#include "game/framework/states/MachineContextInitKeys.h"
#include "game/rendering/CameraProjectionMatrixHandler.h"
#include "game/rendering/CrashEffect.h"
#include "game/rendering/DoorImpactVignettesHandler.h"
#include "game/rendering/IRaceResultBadge.h"
#include "game/rendering/IRacingCameraTarget.h"
#include "game/rendering/MarketingRacingCameraState.h"
#include "game/rendering/PoliceSirenVignettesHandler.h"
#include "game/rendering/RacingCameraContext.h"
#include "game/rendering/RacingCameraState.h"
#include "game/rendering/RacingVignettesHandler.h"
#include "game/rendering/VortexRaceEndCameraState.h"
#include "game/rendering/WaterVignettesHandler.h"
#include "game/rendering/WinRacingCameraState.h"
#include "game/rendering/eRacingCameraMode.h"

namespace Tamsel::Racing {

namespace {

using Utilities::GameEventDispatcher;
using ControllerKeys = MachineContextInitKeys::RacingModeCameraController;
using CameraContextKeys = MachineContextInitKeys::RacingCameraContext;

/// Indexes a per-player table, clamping the index to its ends.
template <typename Table>
auto AtPlayerIndex(const Table& table, int playerIndex) {
    // An empty table gives -1 here, which is raised to 0 below so that the bounds given to clamp
    // stay in order. The read still needs at least one element, so Initialize tests m_ShakeSources
    // for emptiness first. With two entries, index 5 reads entry 1 and index -1 reads entry 0.
    const int last = static_cast<int>(std::size(table)) - 1;
    return table[static_cast<std::size_t>(std::clamp(playerIndex, 0, std::max(last, 0)))];
}

void StopScreenParticles(Engine::ParticleSystem* particles, Engine::ParticleSystemStopBehavior behaviour) {
    if (particles != nullptr) particles->Stop(true, behaviour);
}

// An unset particle system counts as not playing, so it never keeps the effects camera on.
bool IsScreenParticlePlaying(const Engine::Ref<Engine::ParticleSystem>& particles) {
    const Engine::ParticleSystem* system = particles.get();
    return system != nullptr && system->isPlaying();
}

}  // namespace

RacingModeCameraController::RacingModeCameraController() = default;
RacingModeCameraController::~RacingModeCameraController() = default;

void RacingModeCameraController::Initialize(const ParameterDictionary& parameters) {
    BaseCameraController::Initialize(parameters);
    // The target is replaced only when the key is present; without it the earlier car stays bound.
    // A key whose value has neither accepted type leaves the controller without a target.
    if (parameters.contains(std::string(ControllerKeys::INIT_VEHICLE_COMPONENT))) {
        m_OwnedTarget.reset();
        m_Target = nullptr;
        if (VehicleComponent* const* car =
                FindParameter<VehicleComponent*>(parameters, ControllerKeys::INIT_VEHICLE_COMPONENT)) {
            // A plain vehicle component is wrapped in an adapter that this controller owns, with
            // m_Target pointing into it. A target passed in directly is only borrowed, and
            // m_OwnedTarget stays empty.
            m_OwnedTarget = MakeRacingCameraTarget(*car);
            m_Target = m_OwnedTarget.get();
        } else if (IRacingCameraTarget* const* target =
                       FindParameter<IRacingCameraTarget*>(parameters, ControllerKeys::INIT_VEHICLE_COMPONENT)) {
            m_Target = *target;
        }
        m_Vehicle = m_Target != nullptr ? m_Target->VehicleObject() : nullptr;
    }
    if (const int* index = FindParameter<int>(parameters, ControllerKeys::INIT_PLAYER_INDEX)) {
        m_PlayerIndex = *index;
        // Only index 1 maps to player two; every other index, not just 0, becomes player one.
        m_PlayerID = *index == 1 ? GameEnums::ePlayerID::PLAYER_TWO : GameEnums::ePlayerID::PLAYER_ONE;
    }
    if (const int* total = FindParameter<int>(parameters, ControllerKeys::INIT_TOTAL_PLAYERS))
        m_NumberOfPlayers = *total;

    if (RacingVignettesHandler* handler = m_RacingVignettesHandler.get()) handler->Initialize();
    // Mud, cheese and lightning use the same handler class as water, so the four are treated as a
    // group here, in CleanUp and in UpdateCamera. Another handler of this kind has to be added to
    // all three loops.
    for (const auto* water :
         {&m_WaterVignettesHandler, &m_MudVignettesHandler, &m_CheeseVignettesHandler, &_lightningVignettesHandler})
        if (WaterVignettesHandler* handler = water->get()) handler->Initialize();
    if (PoliceSirenVignettesHandler* handler = m_PoliceSirenVignettesHandler.get()) handler->Initialize();
    if (DoorImpactVignettesHandler* handler = m_DoorImpactVignettesHandler.get()) handler->Initialize();

    if (Engine::Camera* effects = m_ScreenEffectsCamera.get()) {
        Engine::Transform* node = effects->transform();
        // Scales the effects camera's offset by player number, so that each player's effects
        // camera sits at its own spot: a local x of 100 stays 100 for index 0 and becomes 200 for
        // index 1.
        node->setLocalPosition(node->localPosition() * static_cast<float>(m_PlayerIndex + 1));
    }
    // Starts on the intro viewport; OnRacingCameraContextChangeState swaps in the final split when
    // the context reports INTRO_BEHIND_START.
    SetCameraRect(GetIntroCameraRect(m_NumberOfPlayers, m_PlayerIndex));

    m_LayerNumber = Engine::LayerMask::NameToLayer(AtPlayerIndex(CAMERA_LAYERS, m_PlayerIndex));
    // A negative layer number means the name was not found, and shifting by it would be undefined.
    // A valid layer adds one bit to the mask and keeps those already set: layer 8 adds 256.
    if (Engine::Camera* camera = m_MainCamera.get(); camera != nullptr && m_LayerNumber >= 0)
        camera->cullingMask |= 1 << m_LayerNumber;
    Engine::Rig::ImpulseSource* shakeSource =
        m_ShakeSources.empty() ? nullptr : AtPlayerIndex(m_ShakeSources, m_PlayerIndex).get();
    m_ShakeLayerNumber = AtPlayerIndex(SHAKE_LAYERS, m_PlayerIndex);

    // The context receives raw pointers to the cameras, shake source and target, while this
    // controller keeps any adapter it made. An unresolved layer is left out of the parameters
    // rather than passed as a negative number.
    if (RacingCameraContext* context = m_RacingCameraContext.get()) {
        ParameterDictionary contextParameters;
        contextParameters[std::string(CameraContextKeys::INIT_MAIN_CAMERA_KEY)] = m_MainCamera.get();
        contextParameters[std::string(CameraContextKeys::INIT_VIEWRIG_KEY)] = m_ViewRig.get();
        contextParameters[std::string(CameraContextKeys::INIT_IMPULSE_SOURCE_KEY)] = shakeSource;
        contextParameters[std::string(CameraContextKeys::INIT_SHAKE_LAYER_NUMBER)] = m_ShakeLayerNumber;
        contextParameters[std::string(CameraContextKeys::INIT_VEHICLE_COMPONENT)] = m_Target;
        if (m_LayerNumber >= 0) contextParameters[std::string(CameraContextKeys::INIT_LAYER_NUMBER)] = m_LayerNumber;
        context->Initialize(contextParameters);
    }

    // Drops the subscriptions of an earlier Initialize first, so that calling it twice does not
    // make each event arrive twice.
    RemoveEventHandlers();
    GameEventDispatcher::AddEventHandler<VehicleContextChangeStateEvent>(
        {this, &RacingModeCameraController::OnVehicleContextChangingState});
    GameEventDispatcher::AddEventHandler<VehicleCameraChangeStateEvent>(
        {this, &RacingModeCameraController::OnVehicleCameraChangeState});
    GameEventDispatcher::AddEventHandler<VehicleCameraAdjustmentsEvent>(
        {this, &RacingModeCameraController::OnVehicleCameraAdjustments});
    GameEventDispatcher::AddEventHandler<RaceIntroSkippedGameEvent>(
        {this, &RacingModeCameraController::OnRaceIntroSkipped});
    GameEventDispatcher::AddEventHandler<RacingCameraContextChangeStateEvent>(
        {this, &RacingModeCameraController::OnRacingCameraContextChangeState});
    m_IsSubscribed = true;
    // Unhooks from the previous car before m_GroundHitEvent is overwritten; afterwards the old
    // event could no longer be reached to remove the handler.
    ReleaseGroundHit();
    m_GroundHitEvent = m_Target != nullptr ? m_Target->OnSimulationHitGround() : nullptr;
    if (m_GroundHitEvent != nullptr) {
        Engine::Component* car = m_Target->VehicleObject();
        m_GroundHitOwner = Engine::Ref<Engine::Component>(car);
        // Remembers that there was an owner at all. A reference to a destroyed car and one that
        // was never set both test false, and ReleaseGroundHit has to tell them apart.
        m_GroundHitOwned = car != nullptr;
        m_GroundHitEvent->Add({this, &RacingModeCameraController::OnSimulationHitGround});
    }

    if (Cameras::CrashEffect* crash = m_CrashEffect.get()) crash->Initialize();
}

// Order matters at both ends. The ground-hit handler goes first, while the car's event can still
// be reached, and the target goes last, because the context was given m_Target as a raw pointer
// and has to be cleaned up before an owned adapter is destroyed.
void RacingModeCameraController::CleanUp() {
    ReleaseGroundHit();
    m_Vehicle = nullptr;
    if (RacingVignettesHandler* handler = m_RacingVignettesHandler.get()) handler->CleanUp();
    for (const auto* water :
         {&m_WaterVignettesHandler, &m_MudVignettesHandler, &m_CheeseVignettesHandler, &_lightningVignettesHandler})
        if (WaterVignettesHandler* handler = water->get()) handler->CleanUp();
    if (PoliceSirenVignettesHandler* handler = m_PoliceSirenVignettesHandler.get()) handler->CleanUp();
    if (DoorImpactVignettesHandler* handler = m_DoorImpactVignettesHandler.get()) handler->CleanUp();
    if (WhiteFlashVignettesHandler* handler = m_WhiteFlashVignettesHandler.get()) handler->CleanUp();
    if (IRaceResultBadge* badge = RaceResultBadge()) badge->CleanUp();
    BaseCameraController::CleanUp();
    if (RacingCameraContext* context = m_RacingCameraContext.get()) context->Cleanup();
    RemoveEventHandlers();
    if (Cameras::CrashEffect* crash = m_CrashEffect.get()) crash->CleanUp();
    m_Target = nullptr;
    m_OwnedTarget.reset();
}

void RacingModeCameraController::OnDestroy() {
    // A controller destroyed without its clean-up still leaves no handler behind.
    ReleaseGroundHit();
    RemoveEventHandlers();
}

// The ground-hit event lives in the car: a car already destroyed (its scene
// went first) took the event and the handler with it.
void RacingModeCameraController::ReleaseGroundHit() {
    // Removes the handler when the car is still alive or when no owner was recorded. Only a
    // recorded owner that has since gone skips the call, as the event pointer then dangles.
    if (m_GroundHitEvent != nullptr && (!m_GroundHitOwned || m_GroundHitOwner))
        m_GroundHitEvent->Remove({this, &RacingModeCameraController::OnSimulationHitGround});
    // Clearing all three fields turns a repeated call into a no-op, so OnDestroy can follow
    // CleanUp.
    m_GroundHitEvent = nullptr;
    m_GroundHitOwner = nullptr;
    m_GroundHitOwned = false;
}

void RacingModeCameraController::RemoveEventHandlers() {
    // The flag lets Initialize, CleanUp and OnDestroy all call this in whatever order they come;
    // only the first call after a subscription does the work. A new subscription in Initialize
    // needs its matching removal here.
    if (!m_IsSubscribed) return;
    m_IsSubscribed = false;
    GameEventDispatcher::RemoveEventHandler<VehicleContextChangeStateEvent>(
        {this, &RacingModeCameraController::OnVehicleContextChangingState});
    GameEventDispatcher::RemoveEventHandler<VehicleCameraChangeStateEvent>(
        {this, &RacingModeCameraController::OnVehicleCameraChangeState});
    GameEventDispatcher::RemoveEventHandler<VehicleCameraAdjustmentsEvent>(
        {this, &RacingModeCameraController::OnVehicleCameraAdjustments});
    GameEventDispatcher::RemoveEventHandler<RaceIntroSkippedGameEvent>(
        {this, &RacingModeCameraController::OnRaceIntroSkipped});
    GameEventDispatcher::RemoveEventHandler<RacingCameraContextChangeStateEvent>(
        {this, &RacingModeCameraController::OnRacingCameraContextChangeState});
    GameEventDispatcher::RemoveEventHandler<RaceIntroSkippedGameEvent>(
        {this, &RacingModeCameraController::OnRaceIntroSkipped});
}

void RacingModeCameraController::UpdateCamera(float deltaTime) {
    BaseCameraController::UpdateCamera(deltaTime);
    if (RacingCameraContext* context = m_RacingCameraContext.get()) context->UpdateContext(deltaTime);

    // Gathers whether something is still on screen. The |= operator does not short-circuit, so
    // each handler is still updated after an earlier one has reported busy; rewriting these lines
    // with || would freeze the later effects.
    bool busy = false;
    if (Cameras::CrashEffect* crash = m_CrashEffect.get()) {
        crash->UpdateCrashEffect(deltaTime);
        busy |= crash->IsBusy();
    }
    if (RacingVignettesHandler* handler = m_RacingVignettesHandler.get()) {
        handler->UpdateHandler(deltaTime);
        busy |= handler->IsBusy();
    }
    for (const auto* water :
         {&m_WaterVignettesHandler, &m_MudVignettesHandler, &m_CheeseVignettesHandler, &_lightningVignettesHandler})
        if (WaterVignettesHandler* handler = water->get()) {
            handler->UpdateHandler(deltaTime);
            busy |= handler->IsBusy();
        }
    // The siren and door handlers are only asked for their state; unlike the others, they get no
    // time step from this method.
    if (const PoliceSirenVignettesHandler* handler = m_PoliceSirenVignettesHandler.get()) busy |= handler->IsBusy();
    if (const DoorImpactVignettesHandler* handler = m_DoorImpactVignettesHandler.get()) busy |= handler->IsBusy();
    if (WhiteFlashVignettesHandler* handler = m_WhiteFlashVignettesHandler.get()) {
        handler->UpdateHandler(deltaTime);
        busy |= handler->IsBusy();
    }
    busy |= IsScreenParticlePlaying(m_PickupExplosion) || IsScreenParticlePlaying(m_PickupImplosion) ||
            IsScreenParticlePlaying(m_EnterWaterSplash);
    if (IRaceResultBadge* badge = RaceResultBadge()) busy |= badge->UpdateResultBadge(deltaTime);
    m_IsScreenEffectsBusy = busy;
    // The effects camera renders only while there is something to show, and stays off in marketing
    // mode even then. An effect started between updates therefore has its camera switched on here
    // at the next update.
    if (Engine::Camera* effects = m_ScreenEffectsCamera.get()) effects->setEnabled(busy && !IsInMarketingMode());
}

void RacingModeCameraController::LateUpdateCamera(float deltaTime) {
    BaseCameraController::LateUpdateCamera(deltaTime);
    if (RacingCameraContext* context = m_RacingCameraContext.get()) context->LateUpdateContext(deltaTime);
}

void RacingModeCameraController::ActivateCamera() {
    BaseCameraController::ActivateCamera();
    if (RacingCameraContext* context = m_RacingCameraContext.get()) context->SetContextActive(true);
}

void RacingModeCameraController::DeactivateCamera() {
    BaseCameraController::DeactivateCamera();
    if (RacingCameraContext* context = m_RacingCameraContext.get()) {
        context->SetContextActive(false);
        // Releases the context's state lock as well, so that a lock taken during this activation
        // does not carry over into the next.
        context->SetStateLocked(false);
    }
}

// False without a context or a current state, so a true result also proves that the context
// exists. OnVehicleContextChangingState relies on this.
bool RacingModeCameraController::IsCurrentMode(const eRacingCameraMode& mode) const {
    const RacingCameraContext* context = m_RacingCameraContext.get();
    const MachineState* current = context != nullptr ? context->CurrentState() : nullptr;
    return current != nullptr && current->StateID() == mode.Value();
}

// The event handlers change mode through this gate, so once a win camera is current their requests
// are dropped silently. Callers get no result back and have to check IsCurrentMode if they need to
// know whether the mode was taken.
void RacingModeCameraController::SetCameraMode(const eRacingCameraMode& mode) {
    RacingCameraContext* context = m_RacingCameraContext.get();
    if (context == nullptr) return;
    // The win camera is final (the WIN mode's state, or a win camera serving another mode).
    if (IsCurrentMode(eRacingCameraMode::WIN) ||
        dynamic_cast<const WinRacingCameraState*>(context->CurrentState()) != nullptr)
        return;
    context->SetState(std::string_view(mode.Value()));
}

// Null without a context, and also when the state found for the mode is not a RacingCameraState,
// so callers need to test the result.
RacingCameraState* RacingModeCameraController::GetRacingCameraState(const eRacingCameraMode& mode) const {
    const RacingCameraContext* context = m_RacingCameraContext.get();
    return context != nullptr ? dynamic_cast<RacingCameraState*>(context->GetState(mode.Value())) : nullptr;
}

// Tests the type of the current state rather than its mode id, so marketing states count whichever
// mode they serve.
bool RacingModeCameraController::IsInMarketingMode() const {
    const RacingCameraContext* context = m_RacingCameraContext.get();
    return context != nullptr && dynamic_cast<const MarketingRacingCameraState*>(context->CurrentState()) != nullptr;
}

void RacingModeCameraController::ResetCameraContextOnInitialize() {
    if (RacingCameraContext* context = m_RacingCameraContext.get()) context->ResetCameraContextOnInitialize();
}

void RacingModeCameraController::SwitchToVortexRaceEndCamera() {
    // Already on the vortex camera (a race from a puzzle, whose finish line switches later): take its second camera.
    RacingCameraContext* context = m_RacingCameraContext.get();
    if (auto* vortex =
            context != nullptr ? dynamic_cast<VortexRaceEndCameraState*>(context->CurrentState()) : nullptr) {
        vortex->SwitchToVortexCamera();
        return;
    }
    // Goes through SetCameraMode, so a vortex request made while the win camera is current has no
    // effect.
    SetCameraMode(eRacingCameraMode::VORTEX_RACE_END);
}

// The circle flag matters only when switching on; hiding ignores it.
void RacingModeCameraController::ToggleBoostVignettes(bool activated, bool playCircleVignette) {
    RacingVignettesHandler* handler = m_RacingVignettesHandler.get();
    if (handler == nullptr) return;
    if (activated)
        handler->ShowBoostVignettes(playCircleVignette);
    else
        handler->HideBoostVignettes();
}

void RacingModeCameraController::SetBoostVignetteIntensity(float intensity) {
    if (RacingVignettesHandler* handler = m_RacingVignettesHandler.get()) handler->SetBoostIntensity(intensity);
}

void RacingModeCameraController::ShowTrackEffectVignette(eTrackEffectVignette vignette) {
    // An empty colour passes no tint for that part, which is how plain water and lightning are
    // shown.
    auto tinted = [](const Engine::Ref<WaterVignettesHandler>& ref, std::optional<Engine::Color> droplet,
                     std::optional<Engine::Color> mist) {
        if (WaterVignettesHandler* handler = ref.get()) handler->ShowWater(droplet, mist);
    };
    auto play = [](const Engine::Ref<Engine::ParticleSystem>& ref) {
        if (Engine::ParticleSystem* particles = ref.get()) particles->Play();
    };
    using V = eTrackEffectVignette;
    switch (vignette) {
        case V::WATER:
            tinted(m_WaterVignettesHandler, std::nullopt, std::nullopt);
            break;
        case V::LIGHTNING:
            tinted(_lightningVignettesHandler, std::nullopt, std::nullopt);
            break;
        case V::MUDDY_WATER:
            tinted(m_MudVignettesHandler, MUDDY_DROPLET_COLOR, MUDDY_MIST_COLOR);
            break;
        case V::DIRTY_WATER:
            // Dirty, gas and underwater looks are tints of the one water handler, so they share it
            // with plain water instead of being layered over it.
            tinted(m_WaterVignettesHandler, DIRTY_DROPLET_COLOR, DIRTY_MIST_COLOR);
            break;
        case V::PICKUP_EXPLOSION:
            play(m_PickupExplosion);
            break;
        case V::PICKUP_IMPLOSION:
            play(m_PickupImplosion);
            break;
        case V::GAS_WATER:
            tinted(m_WaterVignettesHandler, GAS_DROPLET_COLOR, GAS_MIST_COLOR);
            break;
        case V::UNDER_WATER:
            tinted(m_WaterVignettesHandler, UNDERWATER_COLOR, UNDERWATER_COLOR);
            break;
        case V::ENTER_WATER:
            play(m_EnterWaterSplash);
            break;
        case V::CHEESE:
            // Cheese borrows the mud colours but has a handler of its own, so it can be shown and
            // hidden independently of mud.
            tinted(m_CheeseVignettesHandler, MUDDY_DROPLET_COLOR, MUDDY_MIST_COLOR);
            break;
        // These values have no screen effect and are accepted without doing anything, here and in
        // HideTrackEffectVignette.
        case V::LAVA:
        case V::NONE:
            break;
    }
}

void RacingModeCameraController::HideTrackEffectVignette(eTrackEffectVignette vignette) {
    auto hide = [](const Engine::Ref<WaterVignettesHandler>& ref) {
        if (WaterVignettesHandler* handler = ref.get()) handler->HideWater();
    };
    using V = eTrackEffectVignette;
    using Stop = Engine::ParticleSystemStopBehavior;
    switch (vignette) {
        case V::WATER:
        case V::DIRTY_WATER:
        case V::GAS_WATER:
        case V::UNDER_WATER:
            // Four vignettes share this handler, so hiding one hides whichever of them is showing:
            // hiding WATER also ends an UNDER_WATER tint.
            hide(m_WaterVignettesHandler);
            break;
        case V::LIGHTNING:
            hide(_lightningVignettesHandler);
            break;
        case V::MUDDY_WATER:
            hide(m_MudVignettesHandler);
            break;
        case V::CHEESE:
            hide(m_CheeseVignettesHandler);
            break;
        case V::PICKUP_EXPLOSION:
            // Pickup bursts are cleared from the screen at once, whereas the water splash below
            // only stops emitting and lets its existing drops finish. The effects camera stays on
            // until the splash is no longer playing.
            StopScreenParticles(m_PickupExplosion.get(), Stop::StopEmittingAndClear);
            break;
        case V::PICKUP_IMPLOSION:
            StopScreenParticles(m_PickupImplosion.get(), Stop::StopEmittingAndClear);
            break;
        case V::ENTER_WATER:
            StopScreenParticles(m_EnterWaterSplash.get(), Stop::StopEmitting);
            break;
        case V::LAVA:
        case V::NONE:
            break;
    }
}

void RacingModeCameraController::ShowPoliceSirenCameraVignette() {
    if (PoliceSirenVignettesHandler* handler = m_PoliceSirenVignettesHandler.get())
        handler->ShowPoliceSirenCameraVignette();
}

void RacingModeCameraController::HidePoliceSirenCameraVignette() {
    if (PoliceSirenVignettesHandler* handler = m_PoliceSirenVignettesHandler.get())
        handler->HidePoliceSirenCameraVignette();
}

void RacingModeCameraController::ShowDoorImpactCameraVignette() {
    if (DoorImpactVignettesHandler* handler = m_DoorImpactVignettesHandler.get())
        handler->ShowDoorImpactCameraVignette();
}

void RacingModeCameraController::HideDoorImpactCameraVignette() {
    if (DoorImpactVignettesHandler* handler = m_DoorImpactVignettesHandler.get())
        handler->HideDoorImpactCameraVignette();
}

void RacingModeCameraController::TriggerWhiteFlash(WhiteFlashVignettesHandler::eWhiteFlashType type) {
    if (WhiteFlashVignettesHandler* handler = m_WhiteFlashVignettesHandler.get()) handler->TriggerWhiteFlash(type);
}

void RacingModeCameraController::TriggerCameraShake(Engine::Vector3 velocity, float customDuration) {
    if (RacingCameraContext* context = m_RacingCameraContext.get())
        context->TriggerCameraShake(velocity, customDuration);
}

void RacingModeCameraController::SetCameraFOVMultiplier(float multiplier) {
    if (RacingCameraContext* context = m_RacingCameraContext.get()) context->SetFOVMultiplier(multiplier);
}

void RacingModeCameraController::SetCameraLookAheadMultiplier(float multiplier) {
    if (RacingCameraContext* context = m_RacingCameraContext.get()) context->SetLookAheadMultiplier(multiplier);
}

void RacingModeCameraController::ResetCameraMultipliers() {
    if (RacingCameraContext* context = m_RacingCameraContext.get()) context->ResetCameraMultipliers();
}

// A restart stops only the crash effect; vignettes and the camera mode are left as they are.
void RacingModeCameraController::OnRaceRestarted() {
    if (Cameras::CrashEffect* crash = m_CrashEffect.get()) crash->StopCrashEffect();
}

// The reference is held as a more general type, so the badge interface is looked up on every call.
// The result is null when no badge is set or the object does not implement the interface.
IRaceResultBadge* RacingModeCameraController::RaceResultBadge() const {
    return dynamic_cast<IRaceResultBadge*>(m_RaceResultBadge.get());
}

// Returns how long the badge lasts, or -1 when there is none, so a caller that waits for this time
// has to handle the negative value.
float RacingModeCameraController::ShowRaceResultBadge() {
    IRaceResultBadge* badge = RaceResultBadge();
    if (badge == nullptr) return -1.0f;
    badge->ShowBadge(m_Vehicle.get());
    return badge->Duration();
}

// Moves the current state's camera and the main camera to the reference pose, so the picture jumps
// at once instead of waiting for the next camera update. The context is reset last, when both
// already stand at the new place. A null reference changes nothing and skips the reset too.
void RacingModeCameraController::OnWarpedThroughPortal(const Engine::Transform* referenceCamera) {
    RacingCameraContext* context = m_RacingCameraContext.get();
    if (context == nullptr || referenceCamera == nullptr) return;
    if (auto* state = dynamic_cast<RacingCameraState*>(context->CurrentState()))
        state->SetCameraTransform(referenceCamera);
    if (Engine::Camera* camera = m_MainCamera.get()) {
        camera->transform()->setPosition(referenceCamera->position());
        camera->transform()->setRotation(referenceCamera->rotation());
    }
    context->ResetRacingCam();
}

// The player count is ignored: index 0 gets the first player's rectangle and every other index the
// second's.
Engine::Rect RacingModeCameraController::GetIntroCameraRect(int /*numPlayers*/, int playerIndex) {
    return playerIndex == 0 ? PLAYER_ONE_INTRO_CAMERA_RECT : PLAYER_TWO_INTRO_CAMERA_RECT;
}

// Splits the screen into equal full-height columns from left to right. With two players, index 1
// gives x 0.5 and width 0.5; a single player gets the whole screen. A count of zero is treated as
// one to avoid dividing by zero.
Engine::Rect RacingModeCameraController::GetFinalCameraRect(int numPlayers, int playerIndex) {
    const float players = static_cast<float>(std::max(numPlayers, 1));
    return {static_cast<float>(playerIndex) / players, 0.0f, 1.0f / players, 1.0f};
}

// The effects camera copies the main camera's rectangle, so that overlays cover exactly this
// player's part of the screen. Without a main camera neither is changed.
void RacingModeCameraController::SetCameraRect(Engine::Rect rect) {
    Engine::Camera* camera = m_MainCamera.get();
    if (camera == nullptr) return;
    camera->rect = rect;
    if (Engine::Camera* effects = m_ScreenEffectsCamera.get()) effects->rect = camera->rect;
}

// Every controller hears the events of all cars, and this test picks out its own. It compares bare
// addresses, so the event has to carry the same pointer type that Vehicle() returns; a pointer to
// a base class of the same car may hold a different address.
bool RacingModeCameraController::IsOwnCar(const void* vehicle) const {
    return m_Target != nullptr && vehicle != nullptr && vehicle == static_cast<const void*>(m_Target->Vehicle());
}

void RacingModeCameraController::OnVehicleContextChangingState(VehicleContextChangeStateEvent& event) {
    if (!IsOwnCar(event.m_VehicleComponent)) return;
    const std::string& state = event.m_NewStateID;
    RacingCameraContext* context = m_RacingCameraContext.get();
    // Boost states are caught first, so none of them reaches the tests below. Only TRICK_BOOST
    // changes the camera, to JUMP_LANDING; other boosts leave the mode alone.
    if (m_Target->IsBoostState(state)) {
        if (state == "TRICK_BOOST") SetCameraMode(eRacingCameraMode::JUMP_LANDING);
    } else if (state == "KNOCK_OUT") {
        SetCameraMode(eRacingCameraMode::KNOCKED_OUT);
    } else if (m_Target->IsPhysicsSimulationState(state)) {
        if (IsCurrentMode(eRacingCameraMode::JUMP)) {
            // The context needs no null test here, because IsCurrentMode has just returned true. A
            // second simulation state during a jump is passed on as a double jump instead of
            // restarting the mode.
            if (auto* jump = dynamic_cast<RacingCameraState*>(context->CurrentState())) jump->OnDoubleJump();
        } else if (!IsCurrentMode(eRacingCameraMode::VORTEX_RACE_END)) {
            // A lightweight car gets SPEED_BOOST in the air, so its mode is not JUMP and a later
            // simulation state does not count as a double jump for it. The vortex camera is left
            // running by the test above.
            if (m_Target->IsLightweight())
                SetCameraMode(eRacingCameraMode::SPEED_BOOST);
            else
                SetCameraMode(m_Target->IsGoingBackwards() ? eRacingCameraMode::JUMP_BACKWARDS
                                                           : eRacingCameraMode::JUMP);
        }
    } else if (state == "AIRBORN") {
        SetCameraMode(eRacingCameraMode::AIRBORN);
    } else if (state == "NORMAL_RACING") {
        // The landing camera follows only a forward JUMP. From JUMP_BACKWARDS, or from a
        // lightweight car's SPEED_BOOST, the camera goes straight to NORMAL_RACING.
        SetCameraMode(IsCurrentMode(eRacingCameraMode::JUMP) ? eRacingCameraMode::JUMP_LANDING
                                                             : eRacingCameraMode::NORMAL_RACING);
    } else if (state == "RESPAWN") {
        SetCameraMode(eRacingCameraMode::NORMAL_RACING);
        // The reset and the particles below run even if SetCameraMode refused the change because
        // the win camera is current.
        if (context != nullptr) context->ResetRacingCam();
        m_Target->PlayRespawnParticles();
    } else if (state == "CRASH") {
        if (Cameras::CrashEffect* crash = m_CrashEffect.get()) crash->PlayCrashEffect();
    } else if (state == "INTRO") {
        SetCameraMode(eRacingCameraMode::INTRO);
    }
}

void RacingModeCameraController::OnVehicleCameraChangeState(VehicleCameraChangeStateEvent& event) {
    if (!IsOwnCar(event.m_VehicleComponent)) return;
    using Type = VehicleCameraChangeStateEvent::eEventType;
    switch (event.m_EventType) {
        case Type::JUMP_ANTICIPATION_ENTER:
            SetCameraMode(eRacingCameraMode::JUMP_ANTICIPATION);
            break;
        case Type::BARREL_ROLL_ENTER:
            SetCameraMode(eRacingCameraMode::BARREL_ROLL);
            break;
        case Type::BARREL_ROLL_EXIT:
            // Leaving a barrel roll goes to NORMAL_RACING whatever mode came before it; the
            // earlier mode is not remembered.
            SetCameraMode(eRacingCameraMode::NORMAL_RACING);
            break;
    }
}

void RacingModeCameraController::OnVehicleCameraAdjustments(VehicleCameraAdjustmentsEvent& event) {
    // This event carries a different vehicle pointer, so it is matched against VehicleBase()
    // rather than through IsOwnCar. The null test matters: without it, an event with no vehicle
    // would match a target with no base.
    if (m_Target == nullptr || event.m_Vehicle == nullptr || event.m_Vehicle != m_Target->VehicleBase()) return;
    if (RacingCameraContext* context = m_RacingCameraContext.get())
        context->SetAdjustments(event.m_LookAtDelta, event.m_LerpTime);
}

// The viewport follows the mode the context reports, not the one requested, so a request refused
// by SetCameraMode does not resize the picture. Modes other than these two keep the current
// rectangle.
void RacingModeCameraController::OnRacingCameraContextChangeState(RacingCameraContextChangeStateEvent& event) {
    if (!IsOwnCar(event.m_VehicleComponent)) return;
    if (event.m_NewStateID == eRacingCameraMode::INTRO.Value())
        SetCameraRect(GetIntroCameraRect(m_NumberOfPlayers, m_PlayerIndex));
    else if (event.m_NewStateID == eRacingCameraMode::INTRO_BEHIND_START.Value())
        SetCameraRect(GetFinalCameraRect(m_NumberOfPlayers, m_PlayerIndex));
}

// The event is not matched to a car, so each subscribed controller moves on when the intro is
// skipped, and the final viewport follows from the context's own event.
void RacingModeCameraController::OnRaceIntroSkipped(RaceIntroSkippedGameEvent& /*event*/) {
    SetCameraMode(eRacingCameraMode::INTRO_BEHIND_START);
}

void RacingModeCameraController::OnSimulationHitGround() {
    if (m_Target == nullptr) return;
    // The shake points straight down and grows with the car's speed at the moment of impact: a
    // velocity of 12 gives (0, -12, 0).
    if (RacingCameraContext* context = m_RacingCameraContext.get())
        context->TriggerCameraShake({0.0f, -m_Target->CurrentVelocity(), 0.0f}, -1.0f);
}

// Searches all controllers on each call, so keep the result rather than asking every frame.
// CleanUp clears m_Vehicle, which means a controller that has been cleaned up is no longer found
// by its car.
RacingModeCameraController* RacingModeCameraController::GetByVehicle(const Engine::Component* vehicle) {
    if (vehicle == nullptr) return nullptr;
    for (RacingModeCameraController* camera : Engine::FindObjectsOfType<RacingModeCameraController>())
        if (camera->m_Vehicle.get() == vehicle) return camera;
    return nullptr;
}

// The id is set by Initialize when it is given a player index, so look a controller up after that.
// If two share an id, the first one found is returned.
RacingModeCameraController* RacingModeCameraController::GetByPlayer(GameEnums::ePlayerID playerID) {
    for (RacingModeCameraController* camera : Engine::FindObjectsOfType<RacingModeCameraController>())
        if (camera->m_PlayerID == playerID) return camera;
    return nullptr;
}

// The strings are the names under which content refers to these members, so they have to stay
// unchanged when a member is renamed. The lightning handler keeps its leading underscore for the
// same reason.
void RacingModeCameraController::DescribeFields(Engine::FieldTable<RacingModeCameraController>& fields) {
    using C = RacingModeCameraController;
    fields.Field("m_RacingCameraContext", &C::m_RacingCameraContext);
    fields.Field("m_ShakeSources", &C::m_ShakeSources);
    fields.Field("m_CameraProjectionMatrixHandler", &C::m_CameraProjectionMatrixHandler);
    fields.Field("m_CrashEffect", &C::m_CrashEffect);
    fields.Field("m_RacingVignettesHandler", &C::m_RacingVignettesHandler);
    fields.Field("m_WaterVignettesHandler", &C::m_WaterVignettesHandler);
    fields.Field("m_MudVignettesHandler", &C::m_MudVignettesHandler);
    fields.Field("m_CheeseVignettesHandler", &C::m_CheeseVignettesHandler);
    fields.Field("_lightningVignettesHandler", &C::_lightningVignettesHandler);
    fields.Field("m_PoliceSirenVignettesHandler", &C::m_PoliceSirenVignettesHandler);
    fields.Field("m_DoorImpactVignettesHandler", &C::m_DoorImpactVignettesHandler);
    fields.Field("m_WhiteFlashVignettesHandler", &C::m_WhiteFlashVignettesHandler);
    fields.Field("m_ScreenEffectsCamera", &C::m_ScreenEffectsCamera);
    fields.Field("m_RaceResultBadge", &C::m_RaceResultBadge);
    fields.Field("m_PickupExplosion", &C::m_PickupExplosion);
    fields.Field("m_PickupImplosion", &C::m_PickupImplosion);
    fields.Field("m_EnterWaterSplash", &C::m_EnterWaterSplash);
}

}  // namespace Tamsel::Racing
