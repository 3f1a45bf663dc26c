/*
 * Runs one car: it builds and links the parts that drive it, steps them each frame, and moves it
 * on and off the track's paths. Initialize finds or adds the missing driving parts and subscribes
 * to the follower's events, and CleanUp takes those subscriptions away and hands the parts back
 * for reuse. Between the two, UpdateComponent steps stats, simulation, state context, follower and
 * controller on a scaled time, then effects, power-ups and lap detection on the plain frame time.
 * Grid events from the builder attach the car, detach it or send its context into states such as
 * CRASH and DRAG. Many parts are optional, so the code tests a part or service for null before
 * using it.
 */
#include "game/vehicles/VehicleComponent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/render/MeshRenderer.h"
#include "framework/tracks/track/TrackController.h"
#include "framework/tracks/track/TrackPath.h"
#include "framework/tracks/track/TrackPiece.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleRacingEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IRaceLapRules.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/rendering/VFXHandler.h"
#include "game/vehicles/IVehicleAIControllers.h"
#include "game/vehicles/IVehicleRoad.h"
#include "game/vehicles/IVehicleToVehicleCollider.h"
#include "game/vehicles/PickupPowerUpController.h"
#include "game/vehicles/SimulationProperties.h"
#include "game/vehicles/SlipStreamHandler.h"
#include "game/vehicles/SpeedBoostController.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/TrackBasedVehicleSimulationHandler.h"
#include "game/vehicles/VehicleAnimationController.h"
#include "game/vehicles/VehicleCollisionHandler.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleDirectionArrow.h"
#include "game/vehicles/VehicleGameEvents.h"
#include "game/vehicles/VehicleMagnetController.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/VehicleOilSlickController.h"
#include "game/vehicles/VehiclePickupEdgeVisual.h"
#include "game/vehicles/VehiclePickupHandler.h"
#include "game/vehicles/VehicleShieldController.h"

namespace Tamsel::Racing {

namespace {

/// Raises the car's OnAttachedToTrack when its follower takes a path (keyed by the car).
Tamsel::Delegate<void()> FollowerTrackUpdated(VehicleComponent* car) {
    return {car, [car] {
                // A path that is cleared raises nothing, so listeners hear of attachments but not
                // of detachments.
                if (car->CurrentTrackPath() != nullptr) car->OnAttachedToTrack().Invoke(car);
            }};
}

/// A drift that ends after the drift time before a boost, on a car that can drift-trick, ends in
/// END_DRIFT_BOOST (keyed by the car).
Tamsel::Delegate<void(bool)> FollowerDriftingChanged(VehicleComponent* car) {
    return {car,
            [car](bool drifting) {
                // Only the end of a drift matters here, so the call that reports a drift starting
                // leaves at once, as does a car that lacks a follower, stats or a context.
                const TRVehicleBase* follower = car->VehicleBase();
                const Vehicles::VehicleStats* stats = car->GetVehicleStatsHandler().VehicleStats();
                if (drifting || follower == nullptr || stats == nullptr || !car->GetVehicleContext()) return;
                // The comparison is strict: with a threshold of 1.0 s, a drift of 1.2 s can earn
                // the boost and one of exactly 1.0 s cannot. The trick check then has the last
                // word.
                if (follower->LastDriftTime() > stats->DriftTimeInSecondsBeforeBoost() &&
                    stats->CanDoDriftTrick(car->GetVehicleStatsHandler().TrickState()))
                    car->GetVehicleContext()->SetState(eVehicleStateID::END_DRIFT_BOOST);
            },
            1};
}

/// Leaving a drift zone takes the zone's slow-down off the car (keyed by the car).
Tamsel::Delegate<void(VehicleDriftEvent&)> DriftZoneLeft(VehicleComponent* car) {
    return {car,
            [car](VehicleDriftEvent& e) {
                // The event goes through the global dispatcher, so every car's handler hears every
                // car's drift events. The player id picks out this car's own, and events other
                // than EXITED are ignored.
                if (e.m_PlayerId == car->PlayerID() &&
                    e.m_VehicleDriftEvent == VehicleDriftEvent::eVehicleDriftEvent::EXITED)
                    car->GetVehicleStatsHandler().RemoveDriftZoneModifier();
            },
            2};
}

}  // namespace

VehicleComponent::VehicleComponent() = default;

// Ties the names used in content to the members they fill. The driving parts left empty here are
// looked up or created by WireDriving, while others, such as the boost controller and the pickup
// handler, stay null and their features are skipped.
void VehicleComponent::DescribeFields(Engine::FieldTable<VehicleComponent>& f) {
    f.Field("m_VehicleDefinition", &VehicleComponent::m_VehicleDefinition);
    f.Field("m_CollisionCastReceiver", &VehicleComponent::m_CollisionCastReceiver);
    f.Field("m_VehicleToVehicleCollider", &VehicleComponent::m_VehicleToVehicleCollider);
    f.Field("m_PickupHandler", &VehicleComponent::m_PickupHandler);
    f.Field("m_VehicleOilSlickController", &VehicleComponent::m_VehicleOilSlickController);
    f.Field("m_VehicleQuakeController", &VehicleComponent::m_VehicleQuakeController);
    f.Field("m_VehicleShieldController", &VehicleComponent::m_VehicleShieldController);
    f.Field("m_VehicleMagnetController", &VehicleComponent::m_VehicleMagnetController);
    f.Field("m_VehicleCollisionHandler", &VehicleComponent::m_VehicleCollisionHandler);
    f.Field("m_Visual", &VehicleComponent::m_Visual);
    f.Field("m_BoostController", &VehicleComponent::m_BoostController);
    f.Field("m_SlipStreamHandler", &VehicleComponent::m_SlipStreamHandler);
    f.Field("m_VehicleController", &VehicleComponent::m_VehicleController);
    f.Field("m_SimulationProperties", &VehicleComponent::m_SimulationProperties);
    f.Field("m_TrackBasedSimulationHandler", &VehicleComponent::m_TrackBasedSimulationHandler);
    f.Field("m_OffGroundSimulationHandler", &VehicleComponent::m_OffGroundSimulationHandler);
    f.Field("m_CrashVehicleSimulationHandler", &VehicleComponent::m_CrashVehicleSimulationHandler);
    // The one entry whose member has a different name: the value waits in
    // m_NoDriftStatsModifierField until WireDriving passes it to the stats handler.
    f.Field("m_NoDriftStatsModifier", &VehicleComponent::m_NoDriftStatsModifierField);
    f.Field("m_VehicleTrackPieceAnimationController", &VehicleComponent::m_VehicleTrackPieceAnimationController);
}

void VehicleComponent::SetOffGroundSimulationHandler(BaseVehicleSimulationHandler* handler) {
    m_OffGroundSimulationHandler = handler;
}

// Completes the driving parts in a fixed preference: the one already set, then one found on the
// node, then a new one. Parts that exist are kept, so a car that is initialised again reuses what
// the first pass added.
void VehicleComponent::WireDriving() {
    Engine::GameObject* node = gameObject();
    TRVehicleBase* follower = VehicleBase();
    if (follower == nullptr) follower = node->GetComponent<TRVehicleBase>();
    if (follower != nullptr) SetVehicleBase(follower);
    if (!m_VehicleController) m_VehicleController = node->GetComponent<VehicleController>();
    // A controller is added only for a car with a follower to steer. Without one the member may
    // stay null, which is why later uses of the controller test it.
    if (!m_VehicleController && follower != nullptr) m_VehicleController = node->AddComponent<VehicleController>();
    if (!m_TrackBasedSimulationHandler)
        m_TrackBasedSimulationHandler = node->GetComponent<TrackBasedVehicleSimulationHandler>();
    if (!m_TrackBasedSimulationHandler)
        m_TrackBasedSimulationHandler = node->AddComponent<TrackBasedVehicleSimulationHandler>();
    // The flight's handler is game/driving's, set by the car's template; a car built
    // without it keeps the base handler's behaviour (its simulation starts and ends).
    if (!m_OffGroundSimulationHandler)
        m_OffGroundSimulationHandler = node->AddComponent<BaseVehicleSimulationHandler>();
    if (!m_CrashVehicleSimulationHandler)
        m_CrashVehicleSimulationHandler = node->GetComponent<CrashVehicleSimulationHandler>();
    if (!m_CrashVehicleSimulationHandler)
        m_CrashVehicleSimulationHandler = node->AddComponent<CrashVehicleSimulationHandler>();
    if (!m_SlipStreamHandler) m_SlipStreamHandler = node->GetComponent<SlipStreamHandler>();
    if (!m_SlipStreamHandler) m_SlipStreamHandler = node->AddComponent<SlipStreamHandler>();
    if (!m_SimulationProperties)
        m_SimulationProperties = Engine::Content::LoadAsset<SimulationProperties>(SIMULATION_PROPERTIES_PATH);
    // Set before the stats handler is initialised below. An empty field leaves the handler's own
    // modifier as it is.
    if (m_NoDriftStatsModifierField) m_VehicleStatsHandler.m_NoDriftStatsModifier = m_NoDriftStatsModifierField;

    // The controller first, then the stats, the simulation and the follower.
    if (VehicleController* controller = m_VehicleController.get()) {
        controller->SetVehicle(follower);
        controller->Initialize(this);
        controller->OnCurrentTrackReachedDeadEnd().Add({this, &VehicleComponent::OnCurrentTrackReachedDeadEnd});
    }
    // The handler keeps company with the definition's own stats rather than a copy made here, so
    // the definition has to outlive its use. Without a definition it is given null, and callers
    // such as the drift check must expect no stats.
    m_VehicleStatsHandler.Initialize(m_VehicleDefinition ? &m_VehicleDefinition->m_VehicleStats : nullptr,
                                     &m_VehicleSimulationController, this);
    // The three handlers and the properties go in before Initialize, so the simulation controller
    // has them all when it starts.
    m_VehicleSimulationController.SetHandlers(m_TrackBasedSimulationHandler.get(), m_OffGroundSimulationHandler.get(),
                                              m_CrashVehicleSimulationHandler.get());
    m_VehicleSimulationController.SetSimulationProperties(m_SimulationProperties);
    m_VehicleSimulationController.Initialize(this);
    // The stats are handed over a second time, now that the simulation controller, which the stats
    // handler was given above, has its handlers and has been initialised.
    m_VehicleStatsHandler.RefreshVehicleStats(m_VehicleDefinition ? &m_VehicleDefinition->m_VehicleStats : nullptr);
    if (follower != nullptr) follower->Initialize(this);
}

// The order matters: WireDriving comes first because the animation controller, the context and the
// boost controller below are given the car or parts it has just completed. The context must exist
// before the boost controller receives it.
void VehicleComponent::Initialize(GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    WireDriving();
    // The search takes in inactive children too, and a controller set beforehand wins over it.
    if (!m_VehicleAnimationController)
        m_VehicleAnimationController = GetComponentInChildren<VehicleAnimationController>(true);
    if (VehicleAnimationController* animations = m_VehicleAnimationController.get())
        animations->Initialize(m_VehicleController.get(), this);
    if (!m_VehicleContext) m_VehicleContext = std::make_shared<VehicleContext>();
    m_VehicleContext->Initialize(this);
    if (TRVehicleBase* follower = VehicleBase()) {
        follower->SetVehicleComponent(this);
        follower->OnCurrentTrackUpdated.Add(FollowerTrackUpdated(this));
        // Removing before adding keeps a single subscription when Initialize runs twice. The
        // delegate built for the removal is a new object, but it matches the earlier one because
        // both carry the same key.
        follower->OnDriftingStateChanged().Remove(FollowerDriftingChanged(this));
        follower->OnDriftingStateChanged().Add(FollowerDriftingChanged(this));
    }
    if (SpeedBoostController* boost = m_BoostController.get()) boost->Initialize(m_VehicleContext.get());
    // Same remove-then-add as above. The dispatcher outlives the car, so a second entry would take
    // the slow-down off twice for one exit.
    Utilities::GameEventDispatcher::RemoveEventHandler<VehicleDriftEvent>(DriftZoneLeft(this));
    Utilities::GameEventDispatcher::AddEventHandler<VehicleDriftEvent>(DriftZoneLeft(this));
    // The grid object is given the renderers of the whole visual, hidden ones included, so that
    // parts switched on later are already known to it.
    if (const Engine::GameObject* visual = m_Visual.get(); visual != nullptr && gridObject != nullptr) {
        std::vector<Engine::Renderer*> renderers;
        for (Engine::MeshRenderer* renderer : visual->GetComponentsInChildren<Engine::MeshRenderer>(true))
            renderers.push_back(renderer);
        gridObject->AddVisualRenderers(renderers);
    }
    if (const IVehicleRoad* road = RacingServices::Get<IVehicleRoad>()) road->SetUpCollision(*this);
    m_DirectionArrow = GetComponentInChildren<VehicleDirectionArrow>(true);
    if (VehicleDirectionArrow* arrow = m_DirectionArrow.get()) arrow->Initialize(this);
    m_VehicleParticleSystemHandler.Initialize(this);
    m_VehicleLapDetector.Create(this);
    if (SlipStreamHandler* slipStream = m_SlipStreamHandler.get()) slipStream->Initialize(this);
    if (VehiclePickupHandler* pickups = PickupHandler()) {
        // The pickup handler receives the nodes of the edge renderers. A car without an edge
        // visual passes an empty list, and empty renderer slots are dropped.
        std::vector<Engine::GameObject*> edgeMeshes;
        if (const VehiclePickupEdgeVisual* edge = VehiclePickupEdgeVisual::Of(this))
            for (const auto& renderer : edge->EffectRenderer())
                if (renderer) edgeMeshes.push_back(renderer->gameObject());
        pickups->Initialize(this, edgeMeshes);
    }
    for (PickupPowerUpController* controller : PowerUpControllers())
        if (controller != nullptr) controller->Initialize(this);
    if (VehicleCollisionHandler* handler = m_VehicleCollisionHandler.get()) handler->Initialize(this);
}

// Undoes Initialize so the same object can be initialised again. The parts stay on the node; what
// goes is their state, the subscriptions and the AI's private definition.
void VehicleComponent::CleanUp() {
    GridObjectComponent::CleanUp();
    if (SpeedBoostController* boost = m_BoostController.get()) boost->ResetBoost();
    if (VehicleAnimationController* animations = m_VehicleAnimationController.get()) animations->CleanUp();
    m_VehicleParticleSystemHandler.CleanUp();
    if (const IVehicleRoad* road = RacingServices::Get<IVehicleRoad>()) road->CleanUpCollision(*this);
    if (VehicleManager* manager = RacingServices::Get<VehicleManager>()) manager->UnRegisterVehicle(this);
    if (TRVehicleBase* follower = VehicleBase()) {
        // The delegates are rebuilt here and found by their key, so the helper functions must go
        // on producing the same key for the same car.
        follower->OnCurrentTrackUpdated.Remove(FollowerTrackUpdated(this));
        follower->OnDriftingStateChanged().Remove(FollowerDriftingChanged(this));
    }
    Utilities::GameEventDispatcher::RemoveEventHandler<VehicleDriftEvent>(DriftZoneLeft(this));
    // Drops every listener, including those added by other classes, so they have to subscribe
    // again after the next Initialize.
    m_OnAttachedToTrack.Clear();
    m_VehicleLapDetector.CleanUp();
    if (SlipStreamHandler* slipStream = m_SlipStreamHandler.get()) slipStream->CleanUp();
    if (VehiclePickupHandler* pickups = PickupHandler()) pickups->CleanUp();
    // The pooled context goes back clean, so the next car does not start in this one's state.
    if (m_VehicleContext) m_VehicleContext->CleanUp();
    // The replacement is not yet initialised. Initialize sees that a context exists, keeps it and
    // initialises it for the car.
    m_VehicleContext = std::make_shared<VehicleContext>();
    m_PreviousTrackPath = nullptr;
    for (PickupPowerUpController* controller : PowerUpControllers())
        if (controller != nullptr) controller->CleanUp();
    if (VehicleCollisionHandler* handler = m_VehicleCollisionHandler.get()) handler->CleanUp();
    if (VehicleDirectionArrow* arrow = m_DirectionArrow.get()) arrow->CleanUp();
    m_DirectionArrow = nullptr;
    // The simulation is cleaned before the stats, whose handler was given a pointer to the
    // simulation controller in WireDriving.
    m_VehicleSimulationController.CleanUp();
    m_VehicleStatsHandler.CleanUp();
    if (VehicleController* controller = m_VehicleController.get()) {
        // Removes the dead-end handler that WireDriving adds, so a reused car does not answer one
        // dead end twice.
        controller->OnCurrentTrackReachedDeadEnd().RemoveTarget(this);
        controller->CleanUp();
    }
    // The follower goes after the controller, because the controller was given it through
    // SetVehicle.
    if (TRVehicleBase* follower = VehicleBase()) follower->CleanUp();
    // Last, once nothing of the car refers to its stats any more.
    if (m_ClonedAIDefinition) {
        // The move puts the shared definition back and leaves m_SharedVehicleDefinition empty,
        // which also releases the copy made by AIRemoveEdges if nothing else holds it.
        m_VehicleDefinition = std::move(m_SharedVehicleDefinition);
        m_ClonedAIDefinition = false;
    }
}

// Gives this car alone a set of stats without edges. The definition may be shared with other cars,
// so it is cloned and the edges are cleared on the clone. A car whose edges are already gone
// returns early, which makes a second call harmless.
void VehicleComponent::AIRemoveEdges() {
    if (!m_VehicleDefinition || m_VehicleDefinition->m_VehicleStats.VehicleEdges().empty()) return;
    std::shared_ptr<VehicleDefinition> copy = Engine::Instantiate(*m_VehicleDefinition);
    copy->m_VehicleStats.m_VehicleEdges.clear();
    // Only the first clone saves the definition to go back to. If a later one did too, the saved
    // value would be a clone and CleanUp could not restore the shared definition.
    if (!m_ClonedAIDefinition) m_SharedVehicleDefinition = m_VehicleDefinition;
    m_VehicleDefinition = std::move(copy);
    m_ClonedAIDefinition = true;
    // The stats handler still points at the old definition's stats and has to be moved to the
    // clone's.
    m_VehicleStatsHandler.RefreshVehicleStats(&m_VehicleDefinition->m_VehicleStats);
}

// A car without an owning grid object falls back to its own transform, so there is a position to
// return in either case.
Engine::Vector3 VehicleComponent::GridAnchorPosition() const {
    const GridObject* owner = OwnerGridObject();
    const Engine::Transform* anchor = owner != nullptr ? owner->GridAnchor() : transform();
    return anchor->position();
}

Gameplay::Tracks::Track::TrackPath* VehicleComponent::CurrentTrackPath() const {
    const TRVehicleBase* follower = VehicleBase();
    return follower != nullptr ? follower->CurrentTrackPath() : nullptr;
}

// One frame of the car. The parts that move it take the scaled time, while particles, the arrow,
// power-ups, audio, lap detection and slipstream take the plain one, so slowing the simulation
// does not slow those.
void VehicleComponent::UpdateComponent(float deltaTime) {
    GridObjectComponent::UpdateComponent(deltaTime);
    // For example, a multiplier of 0.5 and a frame of 0.02 s step the driving by 0.01 s.
    const float adjusted = m_VehicleSimulationController.DeltaTimeMultiplier() * deltaTime;
    // Position and path are stored before anything moves, so during the frame they describe where
    // the car started it.
    m_PreviousGridAnchorPosition = GridAnchorPosition();
    m_PreviousTrackPath = CurrentTrackPath();
    // Local copies for the lap detector at the end. ResetCachedPositioningVariables can overwrite
    // the members while the frame runs, and the copies keep the true start.
    const Engine::Vector3 frameStartPosition = m_PreviousGridAnchorPosition;
    const Engine::Ref<Gameplay::Tracks::Track::TrackPath> frameStartPath = m_PreviousTrackPath;

    // The mode is read before any step: a step that switches to TRACK_BASED drives from the next frame.
    const eSimulationMode mode = m_VehicleSimulationController.CurrentSimulationMode();
    m_VehicleStatsHandler.UpdateTime(adjusted);
    m_VehicleSimulationController.UpdateSimulationController(adjusted);
    // Read after the simulation step and before the controller moves the car, so this is the
    // velocity the simulation has just worked out.
    m_CurrentVelocity = GetVehicleSimulationData().m_CurrentVelocity;
    if (m_VehicleContext) m_VehicleContext->UpdateContext(adjusted);
    if (TRVehicleBase* follower = VehicleBase()) follower->UpdateTime(adjusted);
    if (mode == eSimulationMode::TRACK_BASED) {
        // Measured only around the controller's step, so movement made earlier in the frame by the
        // simulation or a state is left out. Going from (0, 0, 10) to (0, 0, 10.5) casts with (0,
        // 0, 0.5).
        const Engine::Vector3 before = GridAnchorPosition();
        if (VehicleController* controller = m_VehicleController.get()) controller->UpdateVehicleController(adjusted);
        const Engine::Vector3 after = GridAnchorPosition();
        if (const IVehicleRoad* road = RacingServices::Get<IVehicleRoad>())
            road->CastPostMovement(*this, after - before);
    }
    if (SpeedBoostController* boost = m_BoostController.get()) boost->UpdateBoost(adjusted);

    m_VehicleParticleSystemHandler.UpdateHandler(deltaTime);
    if (m_VehicleContext) m_VehicleContext->UpdateWithStandardDeltatime(deltaTime);
    if (VehicleDirectionArrow* arrow = m_DirectionArrow.get()) arrow->DoUpdate(deltaTime);
    for (PickupPowerUpController* controller : PowerUpControllers())
        if (controller != nullptr) controller->UpdateController(deltaTime);
    Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::VEHICLE_UPDATE, this, -1,
                                                  deltaTime);
    // Runs after all the movement, so the detector can compare the start of the frame with where
    // the car is now.
    m_VehicleLapDetector.DetectLap(frameStartPosition, frameStartPath.get(), deltaTime);
    if (SlipStreamHandler* slipStream = m_SlipStreamHandler.get()) slipStream->UpdateSlipStream(deltaTime);
}

void VehicleComponent::OnObjectSelected() {
    GridObjectComponent::OnObjectSelected();
    if (TRVehicleBase* follower = VehicleBase()) {
        // Stands a picked-up car level and keeps its heading: angles of (10, 90, 5) become (0, 90,
        // 0).
        const Engine::Vector3 euler = follower->transform()->eulerAngles();
        follower->transform()->setEulerAngles({0.0f, euler.y, 0.0f});
    }
    if (VehicleAnimationController* animations = m_VehicleAnimationController.get()) animations->ResetCurrentState();
}

void VehicleComponent::OnObjectMoved() {
    GridObjectComponent::OnObjectMoved();
    // The attempt to turn the car along the piece below it doubles as the test for a valid spot,
    // so the highlight shows whether a drop here would take.
    if (TryUpdatingVehicleOrientationAccordingToTrackPieceComponent())
        ShowHighLight();
    else
        SetInvalidHighlight();
}

void VehicleComponent::OnObjectDeselected() {
    GridObjectComponent::OnObjectDeselected();
    ResetHighlight();
}

// Attaches the car where it was dropped, or crashes it when no track piece can orient it.
void VehicleComponent::OnObjectPlacedOnGrid() {
    GridObjectComponent::OnObjectPlacedOnGrid();
    ResetHighlight();
    const VehicleManager* manager = RacingServices::Get<VehicleManager>();
    const bool forced = manager != nullptr && manager->ForceAttachVehicleOnDrop();
    // When the manager forces the attachment, the orientation step is skipped by the short circuit
    // and the car keeps the heading it was dropped with.
    if (forced || TryUpdatingVehicleOrientationAccordingToTrackPieceComponent()) {
        TryAttachToTrack();
        // A car dropped on the road in the builder drives by itself.
        if (IVehicleAIControllers* ai = RacingServices::Get<IVehicleAIControllers>()) ai->CreateAIController(this);
    } else if (m_VehicleContext) {
        m_VehicleContext->SetState(eVehicleStateID::CRASH);
    }
}

void VehicleComponent::OnObjectRemovedFromGrid() {
    GridObjectComponent::OnObjectRemovedFromGrid();
    // Detaching comes before the DRAG state, so the state starts on a car that no longer has a
    // path.
    TryDetachFromCurrentTrack();
    SetEngineToDragMode();
    if (IVehicleAIControllers* ai = RacingServices::Get<IVehicleAIControllers>()) ai->StopAIVehicle(this);
}

// Sends a car that runs out of road into the air. The track effects end in every case, but the
// state changes only if nothing else already governs the motion.
void VehicleComponent::OnCurrentTrackReachedDeadEnd() {
    TryDetachFromTrackVFX();
    if (!m_VehicleContext) return;
    if (const std::optional<eVehicleStateID> state = m_VehicleContext->CurrentStateID()) {
        // Physics-driven states, the vortex warp and the track's autopilot move the car
        // themselves, so a dead end must not interrupt them. The physics states are recognised by
        // the name of the enum value, so renaming one can change the answer.
        if (IsPhysicsSimulation(Engine::EnumToString(*state)) || *state == eVehicleStateID::WARP_TO_VORTEX ||
            *state == eVehicleStateID::TRACK_SPECIFIC_AUTOPILOT)
            return;
    }
    // Cars whose default state is ENDLESS_NORMAL_RACING stay in their current state at a dead end.
    if (m_VehicleContext->DefaultVehicleState() != eVehicleStateID::ENDLESS_NORMAL_RACING)
        m_VehicleContext->SetState(eVehicleStateID::AIRBORN);
}

// False both when the road refuses and when no road service is registered, so callers treat a
// missing road as an invalid spot.
bool VehicleComponent::TryUpdatingVehicleOrientationAccordingToTrackPieceComponent() {
    const IVehicleRoad* road = RacingServices::Get<IVehicleRoad>();
    return road != nullptr && road->TryUpdatingVehicleOrientation(*this);
}

bool VehicleComponent::TryAttachToTrack() {
    const IVehicleRoad* road = RacingServices::Get<IVehicleRoad>();
    return road != nullptr && road->TryAttachToTrack(*this);
}

void VehicleComponent::TryStartEngine(bool isAttached) {
    // Only a successful attachment changes the state; false leaves the car as it is.
    if (isAttached && m_VehicleContext) m_VehicleContext->SetState(eVehicleStateID::NORMAL_RACING);
}

void VehicleComponent::TryDetachFromCurrentTrack() {
    // The controller does the detaching when there is one. A car with only a follower has its path
    // cleared directly.
    if (VehicleController* controller = m_VehicleController.get())
        controller->DetachFromCurrentTrack();
    else if (TRVehicleBase* follower = VehicleBase())
        follower->SetCurrentTrackPath(nullptr);
    m_IsAttachedToTrack = false;
    TryDetachFromTrackVFX();
}

void VehicleComponent::TryAttackToTrackVFX(const Gameplay::Tracks::Track::TrackPath* path) {
    if (VFXHandler* effects = RacingServices::Get<VFXHandler>()) effects->OnVehicleAttachedToPath(this, path);
}

void VehicleComponent::TryDetachFromTrackVFX() {
    if (VFXHandler* effects = RacingServices::Get<VFXHandler>()) effects->OnVehicleDetachedFromPath(this);
}

void VehicleComponent::SetEngineToDragMode() {
    if (m_VehicleContext) m_VehicleContext->SetState(eVehicleStateID::DRAG);
}

void VehicleComponent::ShowHighLight() {
    m_HasSetInvalidHighlight = false;
    if (VFXHandler* vfx = RacingServices::Get<VFXHandler>())
        vfx->SetHighlightDefaultColour(VFXHandler::eHighlightRequestType::VEHICLE_COMPONENT, OwnerGridObject());
}

void VehicleComponent::SetInvalidHighlight() {
    if (VFXHandler* vfx = RacingServices::Get<VFXHandler>())
        vfx->SetHighlightInvalidColour(VFXHandler::eHighlightRequestType::VEHICLE_COMPONENT);
    // Recorded even when there is no effects handler, so ResetHighlight still knows that the last
    // request was the invalid colour.
    m_HasSetInvalidHighlight = true;
}

void VehicleComponent::ResetHighlight() {
    // Only an invalid highlight needs undoing. ShowHighLight clears the flag, so further resets do
    // nothing until the next invalid spot.
    if (!m_HasSetInvalidHighlight) return;
    ShowHighLight();
}

// Puts the car on a new piece in mid-race: back to normal racing, body straight, then attached to
// the path nearest the follower.
void VehicleComponent::WarpToTrack(GridObjectComponent* trackPieceComponent) {
    // A running speed boost survives the warp. A context with no current state also compares as
    // different and so goes to NORMAL_RACING.
    if (m_VehicleContext && m_VehicleContext->CurrentStateID() != eVehicleStateID::SPEED_BOOST)
        m_VehicleContext->SetState(eVehicleStateID::NORMAL_RACING);
    if (VehicleAnimationController* animations = m_VehicleAnimationController.get())
        if (VehicleStuntController* stunts = animations->GetVehicleStuntController()) stunts->ResetToInitialState();
    const TRVehicleBase* follower = VehicleBase();
    const Engine::Vector3 at = follower != nullptr ? follower->transform()->position() : transform()->position();
    // Without snapping, the car stays at the given point and the piece's nearest path is only used
    // to follow from there.
    AttachToTrackPiece(trackPieceComponent, at, false);
}

// For a car that was moved by other means than driving: the jump is not left in the cached
// position, and the path stays null until the next UpdateComponent stores it again.
void VehicleComponent::ResetCachedPositioningVariables() {
    m_PreviousGridAnchorPosition = GridAnchorPosition();
    m_PreviousTrackPath = nullptr;
}

void VehicleComponent::ResetVehicleState() {
    if (SpeedBoostController* boost = m_BoostController.get()) boost->ResetBoost();
    if (VehicleAnimationController* animations = m_VehicleAnimationController.get()) animations->ResetCurrentState();
    m_VehicleStatsHandler.ResetAllModifiers();
    // The simulators keep working with the old values until they are updated, so this follows the
    // removal of the modifiers.
    m_VehicleStatsHandler.UpdateSimulatorStats();
}

bool VehicleComponent::IsInRaceMode() const {
    const GameSceneContext* context = GameSceneContextWrapperService::SceneContext();
    return context != nullptr && context->IsRacingMode();
}

// False only in a race on a looping track before the car's last lap. Outside a race, without lap
// rules or on a track that does not loop, the answer is true.
bool VehicleComponent::ShouldAdjustVelocityForVortex() const {
    if (!IsInRaceMode()) return true;
    const IRaceLapRules* laps = RacingServices::Get<IRaceLapRules>();
    if (laps == nullptr || !laps->IsTrackLooping()) return true;
    return laps->IsVehicleAtLastLap(m_VehicleLapDetector.m_RaceProgress.get());
}

void VehicleComponent::ChangeToBuilderMode() {
    if (m_VehicleContext) m_VehicleContext->ChangeToBuilderMode();
}

void VehicleComponent::ChangeToRacingMode() {
    if (m_VehicleContext) m_VehicleContext->ChangeToRacingMode();
}

void VehicleComponent::ChangeToEndlessRunnerMode() {
    if (m_VehicleContext) m_VehicleContext->ChangeToEndlessRunnerMode();
}

void VehicleComponent::SetPowerUpControllers(VehicleOilSlickController* oilSlick, PickupPowerUpController* quake,
                                             VehicleShieldController* shield, VehicleMagnetController* magnet) {
    // The members hold the common base type, and the getters below cast back without a check. Each
    // slot must therefore hold its own kind of controller or null.
    m_VehicleOilSlickController = oilSlick;
    m_VehicleQuakeController = quake;
    m_VehicleShieldController = shield;
    m_VehicleMagnetController = magnet;
}

VehicleOilSlickController* VehicleComponent::OilSlickController() const {
    return static_cast<VehicleOilSlickController*>(m_VehicleOilSlickController.get());
}

VehicleShieldController* VehicleComponent::ShieldController() const {
    return static_cast<VehicleShieldController*>(m_VehicleShieldController.get());
}

VehicleMagnetController* VehicleComponent::MagnetController() const {
    return static_cast<VehicleMagnetController*>(m_VehicleMagnetController.get());
}

// The four slots in a fixed order, including empty ones, so callers must skip null entries.
std::array<PickupPowerUpController*, 4> VehicleComponent::PowerUpControllers() const {
    return {m_VehicleOilSlickController.get(), m_VehicleQuakeController.get(), m_VehicleShieldController.get(),
            m_VehicleMagnetController.get()};
}

SpeedBoostController* VehicleComponent::BoostController() const { return m_BoostController.get(); }

void VehicleComponent::SetBoostController(SpeedBoostController* controller) { m_BoostController = controller; }

VehicleCollisionHandler* VehicleComponent::GetVehicleCollisionHandler() const {
    return m_VehicleCollisionHandler.get();
}

void VehicleComponent::SetVehicleCollisionHandler(VehicleCollisionHandler* handler) {
    m_VehicleCollisionHandler = handler;
}

VehiclePickupHandler* VehicleComponent::PickupHandler() const { return m_PickupHandler.get(); }

SlipStreamHandler* VehicleComponent::GetSlipStreamHandler() const { return m_SlipStreamHandler.get(); }

void VehicleComponent::SetPickupHandler(VehiclePickupHandler* handler) { m_PickupHandler = handler; }

IVehicleToVehicleCollider* VehicleComponent::VehicleToVehicleCollider() const {
    // The member is filled with a general component from content. One that does not implement the
    // interface gives null, the same as an empty member.
    return dynamic_cast<IVehicleToVehicleCollider*>(m_VehicleToVehicleCollider.get());
}

// A piece can own several paths, so the car counts as attached if its current path is any one of
// them. Paths are compared by identity, not by id.
bool VehicleComponent::IsAttachedToTrackPieceComponent(const GridObjectComponent* trackPieceComponent) const {
    const TRVehicleBase* follower = VehicleBase();
    const Gameplay::Tracks::Track::TrackPath* current = follower != nullptr ? follower->CurrentTrackPath() : nullptr;
    if (current == nullptr || trackPieceComponent == nullptr ||
        Gameplay::Tracks::Track::TrackController::IsInstanceNull())
        return false;
    auto* piece = trackPieceComponent->GetComponent<Gameplay::Tracks::Track::TrackPiece>();
    if (piece == nullptr) return false;
    const auto* controller = Gameplay::Tracks::Track::TrackController::Instance();
    for (const std::string& id : piece->PathIDs())
        if (controller->GetTrackPath(id) == current) return true;
    return false;
}

// Called when a grid object starts to be dragged. If it carries the piece this car drives on, the
// car is destroyed or, when its own grid object is not destructible, crashed.
void VehicleComponent::ProcessOnGridObjectDragBegan(GridObject* gridObject) {
    if (gridObject == nullptr) return;
    // The list may change under the destruction below: walk a copy.
    const std::vector<GridObjectComponent*> pieces = gridObject->GetTrackPieceComponents(true, false);
    // Destroying the owner can destroy this component too. The reference is tested afterwards so
    // that the loop does not touch members of a car that has gone.
    const Engine::Ref<VehicleComponent> self(this);
    for (const GridObjectComponent* piece : pieces) {
        if (!IsAttachedToTrackPieceComponent(piece)) continue;
        GridObject* owner = OwnerGridObject();
        if (owner != nullptr && owner->Attributes().IsDestructible()) {
            // Destroyed: the car is cleaned up, and the scan ends.
            if (Grids::GridObjectPlacement::TryDestroyGridObject(owner, false) || !self) return;
        } else if (m_VehicleContext) {
            m_VehicleContext->SetState(eVehicleStateID::CRASH);
        }
    }
}

void VehicleComponent::ProcessOnGridObjectDragEnded(GridObject* gridObject) {
    if (gridObject == nullptr || !m_VehicleContext) return;
    // Only objects that carry track pieces concern the car's state; the end of any other drag is
    // ignored.
    if (!gridObject->GetTrackPieceComponents(true, false).empty())
        m_VehicleContext->ProcessGridObjectDragEnded(gridObject);
}

void VehicleComponent::OnRaceRestarted() {
    if (VehicleAnimationController* animations = m_VehicleAnimationController.get()) animations->OnRaceRestarted();
    m_VehicleLapDetector.OnRaceRestarted();
    // The follower's parameters are reset while its path and subscriptions are left alone, unlike
    // in CleanUp.
    if (TRVehicleBase* follower = VehicleBase()) follower->ResetParameters();
    // The pickup handler tells the power-up controllers itself.
    if (VehiclePickupHandler* pickups = PickupHandler())
        pickups->OnRaceRestarted();
    else
        for (PickupPowerUpController* controller : PowerUpControllers())
            if (controller != nullptr) controller->OnRaceRestarted();
    if (IVehicleToVehicleCollider* contact = VehicleToVehicleCollider()) contact->ClearData();
}

GameEnums::eVehicleID VehicleComponent::VehicleID() const {
    // NONE stands for a car without a definition.
    return m_VehicleDefinition ? m_VehicleDefinition->VehicleID() : GameEnums::eVehicleID::NONE;
}

GameEnums::eVehicleSFXCollection VehicleComponent::VehicleSFXCollection() const {
    return m_VehicleDefinition ? m_VehicleDefinition->VehicleSFXCollection() : GameEnums::eVehicleSFXCollection::NONE;
}

// The member has a wider type and is cast without a check, so only a TRVehicleBase may be stored;
// SetVehicleBase ensures that by its parameter.
TRVehicleBase* VehicleComponent::VehicleBase() const { return static_cast<TRVehicleBase*>(m_VehicleBase.get()); }

void VehicleComponent::SetVehicleBase(TRVehicleBase* follower) { m_VehicleBase = follower; }

VehicleController* VehicleComponent::GetVehicleController() const { return m_VehicleController.get(); }

void VehicleComponent::SetVehicleController(VehicleController* controller) { m_VehicleController = controller; }

VehicleAnimationController* VehicleComponent::GetVehicleAnimationController() const {
    return m_VehicleAnimationController.get();
}

void VehicleComponent::SetVehicleAnimationController(VehicleAnimationController* controller) {
    m_VehicleAnimationController = controller;
}

void VehicleComponent::ShowCameraVignette(eTrackEffectVignette vignette) {
    if (RacingModeCameraController* camera = RacingModeCameraController::GetByVehicle(this))
        camera->ShowTrackEffectVignette(vignette);
    // The list is kept even when the car has no racing camera. Each vignette is listed once and
    // not counted: two shows followed by one hide leave it hidden.
    if (!IsCameraVignetteShown(vignette)) m_ShownVignettes.push_back(vignette);
}

void VehicleComponent::HideCameraVignette(eTrackEffectVignette vignette) {
    if (RacingModeCameraController* camera = RacingModeCameraController::GetByVehicle(this))
        camera->HideTrackEffectVignette(vignette);
    std::erase(m_ShownVignettes, vignette);
}

bool VehicleComponent::IsCameraVignetteShown(eTrackEffectVignette vignette) const {
    return std::find(m_ShownVignettes.begin(), m_ShownVignettes.end(), vignette) != m_ShownVignettes.end();
}

// Attaches the car to whichever of the piece's paths runs closest to the position. A missing
// piece, track controller or usable path returns false before anything on the car has changed.
bool VehicleComponent::AttachToTrackPiece(Engine::Component* trackPiece, Engine::Vector3 position,
                                          bool snapToTrackPath) {
    using Gameplay::Tracks::Track::TrackController;
    using Gameplay::Tracks::Track::TrackPath;
    if (trackPiece == nullptr || TrackController::IsInstanceNull()) return false;
    auto* piece = trackPiece->GetComponent<Gameplay::Tracks::Track::TrackPiece>();
    if (piece == nullptr) return false;
    const TrackController* controller = TrackController::Instance();
    TrackPath* best = nullptr;
    Engine::Vector3 nearest;
    float bestDistance = std::numeric_limits<float>::max();
    for (const std::string& id : piece->PathIDs()) {
        TrackPath* path = controller->GetTrackPath(id);
        // An id the controller does not know is passed over, and the remaining paths can still be
        // chosen.
        if (path == nullptr) continue;
        const Engine::Vector3 point = path->GetPointOnPath(path->GetNearestPoint(position, 0.01f));
        const float distance = Engine::Vector3::Distance(point, position);
        // The strict comparison keeps the first path on a tie: distances of 3.0, 1.5 and 1.5
        // choose the second path. The starting value is the largest float, so the first path with
        // a smaller distance is taken.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = path;
            nearest = point;
        }
    }
    if (best == nullptr) return false;
    // With snapping the car goes to the closest point on the chosen path; otherwise the requested
    // position is passed on unchanged.
    const Engine::Vector3 at = snapToTrackPath ? nearest : position;
    m_AttachRequests.push_back({trackPiece, at, snapToTrackPath});
    // Set before the follower takes the path, so a listener called from within the change already
    // finds the car marked as attached.
    m_IsAttachedToTrack = true;
    // A car without a follower has its request and flag recorded, but no path is set and no event
    // is raised.
    if (TRVehicleBase* follower = VehicleBase()) {
        if (VehicleController* controller = m_VehicleController.get())
            controller->AttachToTrack(best, at, snapToTrackPath);
        else
            follower->SetCurrentTrackPath(best);
        // An initialised car hears its follower's path change; one built by hand is told here.
        if (!follower->OnCurrentTrackUpdated.Contains(FollowerTrackUpdated(this))) m_OnAttachedToTrack.Invoke(this);
    }
    return true;
}

}  // namespace Tamsel::Racing
