// The car: the grid-object component that is the hub of its parts, and who drives it.
// The hub wires the car's parts in a fixed order when its grid object is
// initialised, drives them each frame with two time bases, answers the
// builder's hooks (pick-up, drag, drop, removal), attaches the car to the
// road under it and tears everything down in a fixed order. Its parts live
// in their own headers (the state machine, the stats, the simulation
// records, the lap detector, the animations and the particles); the road's
// side of the car (collisions, orientation, attaching) is reached through
// IVehicleRoad. Racing, AI, cameras, HUD, track pieces, audio and telemetry
// reach a car's parts through it.
#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/vehicles/RaceProgress.h"
#include "game/grid/GridObjectComponent.h"
#include "game/rendering/IVehicleHighlightTarget.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/vehicles/OffGroundVehicleSimulationHandlerHelper.h"
#include "game/vehicles/PoliceSirensAnimation.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleLapDetector.h"
#include "game/vehicles/VehicleParticleSystemHandler.h"
#include "game/vehicles/VehicleSimulationController.h"
#include "game/vehicles/VehicleSimulationData.h"
#include "game/vehicles/VehicleStatsHandler.h"
#include "game/vehicles/VehicleTrackPieceAnimationController.h"
#include "game/vehicles/VehicleTransformAnimator.h"

namespace Engine {
class ParticleSystem;
}

namespace Tamsel::Gameplay::Tracks::Track {
class TrackPath;
}

namespace Tamsel::Racing {

class CollisionCapsuleCaster;
class IVehicleToVehicleCollider;
class PickupPowerUpController;
class VehicleMagnetController;
class VehicleOilSlickController;
class VehiclePickupHandler;
class VehicleShieldController;
class SpeedBoostController;
class SlipStreamHandler;
class VehicleCollisionHandler;
class VehicleDirectionArrow;
class RaceProgress;
class VehicleDefinition;
class CollisionManager;
class TRVehicleBase;
class VehicleComponent;
class VehicleController;
class VehicleAnimationController;
class SimulationProperties;
class TrackBasedVehicleSimulationHandler;
class BaseVehicleSimulationHandler;
class CrashVehicleSimulationHandler;

/// Where a piece asked the car to attach to the road.
struct VehicleAttachRequest {
    Engine::Ref<Engine::Component> m_TrackPiece;
    Engine::Vector3 m_Position;
    bool m_SnapToTrackPath = false;
};

class VehicleComponent : public GridObjectComponent, public IVehicleHighlightTarget {
public:
    using eTrackEffectVignette = RacingModeCameraController::eTrackEffectVignette;

    VehicleComponent();
    /// The shared physics tuning, loaded when the car's template gives none.
    static constexpr std::string_view SIMULATION_PROPERTIES_PATH = "DataAssets/PhysicsSimulation/SimulationProperties";

    bool IsVehicleComponent() const override { return true; }

    /// Wires the car's parts, in a fixed order, around the context the manager lent (the car's
    /// own when it has none).
    void Initialize(GridObject* gridObject) override;
    /// Tears the parts down in their order, leaves the scene's register and gives the context
    /// back to the pool clean.
    void CleanUp() override;
    /// The car's frame: the adjusted-time pass (the drive and its sweep only when the mode read
    /// at its start is TRACK_BASED), the standard-time pass, the update sound, the laps and the
    /// slipstream.
    void UpdateComponent(float deltaTime) override;

    // --- Builder hooks
    /// Picked up: only the follower's yaw is kept.
    void OnObjectSelected() override;
    /// Dragged: the valid or invalid highlight, as the orientation search answers.
    void OnObjectMoved() override;
    void OnObjectDeselected() override;
    /// Dropped: attaches where it faces a track (or wherever, when forced), else crashes.
    void OnObjectPlacedOnGrid() override;
    /// Taken off the grid: detached, in drag mode.
    void OnObjectRemovedFromGrid() override;
    /// The drive reached the end of a path with nothing after it: the car flies off the end,
    /// unless it flies already, warps, follows a piece's autopilot or runs the endless runner.
    void OnCurrentTrackReachedDeadEnd();
    /// Faces the start piece's forward, the next piece of the race path or the finish line.
    bool TryUpdatingVehicleOrientationAccordingToTrackPieceComponent();
    /// Attaches to the nearest lane of the piece under the car, then starts the engine.
    bool TryAttachToTrack();
    /// When attached, the car races.
    void TryStartEngine(bool isAttached);
    void TryDetachFromCurrentTrack();
    /// The scene's effects hear that the car joined the path (the grid texture's car trail).
    void TryAttackToTrackVFX(const Gameplay::Tracks::Track::TrackPath* path);
    /// The scene's effects hear that the car left the track.
    void TryDetachFromTrackVFX();
    void SetEngineToDragMode();
    void ShowHighLight();
    void SetInvalidHighlight();
    void ResetHighlight();
    bool HasSetInvalidHighlight() const { return m_HasSetInvalidHighlight; }

    /// Back on the road at the follower's position (not snapped): racing again unless boosting.
    void WarpToTrack(GridObjectComponent* trackPieceComponent);
    /// The frame's start record begins anew: the anchor's position now, no path.
    void ResetCachedPositioningVariables();
    /// Boost visuals reset and every stat modifier dropped.
    void ResetVehicleState();

    // --- Modes
    /// The scene runs a race.
    bool IsInRaceMode() const;
    /// Whether a flight's landing is moved onto the finish: outside a race,
    /// on a race path that does not loop, or on the car's last lap.
    bool ShouldAdjustVelocityForVortex() const;
    void ChangeToBuilderMode();
    void ChangeToRacingMode();
    void ChangeToEndlessRunnerMode();
    /// The track path recorded at the start of the frame.
    Gameplay::Tracks::Track::TrackPath* PreviousTrackPath() const { return m_PreviousTrackPath.get(); }
    /// The follower's current path, or none.
    Gameplay::Tracks::Track::TrackPath* CurrentTrackPath() const;

    // --- Power-ups
    VehicleOilSlickController* OilSlickController() const;
    /// The quake's controller (it runs along the road, so the car knows it by its base).
    PickupPowerUpController* QuakeController() const { return m_VehicleQuakeController.get(); }
    VehicleShieldController* ShieldController() const;
    VehicleMagnetController* MagnetController() const;
    void SetPowerUpControllers(VehicleOilSlickController* oilSlick, PickupPowerUpController* quake,
                               VehicleShieldController* shield, VehicleMagnetController* magnet);
    VehiclePickupHandler* PickupHandler() const;
    /// The car's slipstream (found or made on the car's node when it is initialised).
    SlipStreamHandler* GetSlipStreamHandler() const;
    void SetPickupHandler(VehiclePickupHandler* handler);

    /// A touch began on a grid object: a car attached to one of its pieces is destroyed when it
    /// is destructible, else it crashes.
    void ProcessOnGridObjectDragBegan(GridObject* gridObject);
    // --- The car's parts on its template.
    /// The receiver of other cars' casts (a cast receiver that answers IVehicleToVehicleCollider).
    IVehicleToVehicleCollider* VehicleToVehicleCollider() const;
    void SetVehicleToVehicleCollider(Engine::Behaviour* collider) { m_VehicleToVehicleCollider = collider; }
    /// The car's own receiver of casts (a CollisionCastReceiver), initialised with the car.
    void SetCollisionCastReceiver(Engine::Behaviour* receiver) { m_CollisionCastReceiver = receiver; }
    SpeedBoostController* BoostController() const;
    void SetBoostController(SpeedBoostController* controller);
    VehicleCollisionHandler* GetVehicleCollisionHandler() const;
    void SetVehicleCollisionHandler(VehicleCollisionHandler* handler);

    /// One of the piece's paths is the car's current path.
    bool IsAttachedToTrackPieceComponent(const GridObjectComponent* trackPieceComponent) const;
    /// A touch on a grid object ended: a released track piece is told to the car's state.
    void ProcessOnGridObjectDragEnded(GridObject* gridObject);
    /// The race starts again: contact data and recorded laps are cleared.
    void OnRaceRestarted();

    /// For an AI racer whose definition lists vehicle edges: the car races on a private copy of
    /// its definition without them; the clean-up gives the shared definition back.
    void AIRemoveEdges();
    bool HasClonedAIDefinition() const { return m_ClonedAIDefinition; }

    /// The driver: a human or an AI racer of a player seat.
    void SetPlayer(GameEnums::ePlayerID playerID, bool isHuman) {
        m_PlayerID = playerID;
        m_IsHuman = isHuman;
        m_HasPlayerData = true;
    }
    /// The car was given a player seat (a computer racer has one too).
    bool HasPlayerData() const { return m_HasPlayerData; }
    /// A person drives the car.
    bool IsHuman() const { return m_IsHuman; }
    void SetIsHuman(bool isHuman) { m_IsHuman = isHuman; }
    /// The player seat the car races for.
    GameEnums::ePlayerID PlayerID() const { return m_PlayerID; }
    void SetPlayerID(GameEnums::ePlayerID playerID) { m_PlayerID = playerID; }
    /// The definition's vehicle id (NONE without a definition).
    GameEnums::eVehicleID VehicleID() const;
    /// The definition's engine sound set (NONE without a definition).
    GameEnums::eVehicleSFXCollection VehicleSFXCollection() const;

    TRVehicleBase* VehicleBase() const;
    void SetVehicleBase(TRVehicleBase* follower);
    /// The driving controller (found or made on the car's node when it is initialised).
    VehicleController* GetVehicleController() const;
    void SetVehicleController(VehicleController* controller);
    /// The visual's body animations (found under the car when it is initialised).
    VehicleAnimationController* GetVehicleAnimationController() const;
    void SetVehicleAnimationController(VehicleAnimationController* controller);

    /// Shows or hides a track-effect vignette on the race camera that follows the car.
    void ShowCameraVignette(eTrackEffectVignette vignette);
    void HideCameraVignette(eTrackEffectVignette vignette);

    /// The object whose first capsule caster the car sweeps with (its loaded visual).
    void SetVisual(Engine::GameObject* visual) { m_Visual = visual; }
    Engine::GameObject* Visual() const { return m_Visual.get(); }
    /// The handler of the car's flights (its template's field), before the car is initialised.
    void SetOffGroundSimulationHandler(BaseVehicleSimulationHandler* handler);
    /// A locked car stands still whatever drives it (a start-piece elevator holds it).
    void SetLockMovement(bool locked) { m_IsMovementLocked = locked; }
    bool IsMovementLocked() const { return m_IsMovementLocked; }
    CollisionCapsuleCaster* GetCollisionCapsuleCaster() const { return m_CollisionCapsuleCaster.get(); }
    CollisionManager* GetCollisionManager() const { return m_CollisionManager; }
    /// The grid anchor's position before the last step; NaN before the first.
    Engine::Vector3 PreviousGridAnchorPosition() const { return m_PreviousGridAnchorPosition; }
    /// The step's start as the car's driving records it (the tests drive cars by hand).
    void SetPreviousGridAnchorPosition(Engine::Vector3 position) { m_PreviousGridAnchorPosition = position; }

    /// Attaches the car to the piece's path nearest a position (there, or snapped onto the path),
    /// records the request and hands the path to the car's driving; false when the piece has none.
    bool AttachToTrackPiece(Engine::Component* trackPiece, Engine::Vector3 position, bool snapToTrackPath);

    static void DescribeFields(Engine::FieldTable<VehicleComponent>& f);

    /// Raised with the car when it attaches to a track path.
    Tamsel::Event<VehicleComponent*>& OnAttachedToTrack() { return m_OnAttachedToTrack; }

    // --- What tests read: the vignettes shown now and the attach requests, in order.
    bool IsCameraVignetteShown(eTrackEffectVignette vignette) const;
    const std::vector<VehicleAttachRequest>& AttachRequests() const { return m_AttachRequests; }

    // --- The car's definition and motion: set by its driving, its stats, the race's set-up
    // and the pieces it crosses.
    /// The definition the car races with (for an AI racer without edges, its own copy).
    const std::shared_ptr<VehicleDefinition>& GetVehicleDefinition() const { return m_VehicleDefinition; }
    void SetVehicleDefinition(std::shared_ptr<VehicleDefinition> definition) {
        m_VehicleDefinition = std::move(definition);
    }
    /// Units a second along the track.
    float CurrentVelocity() const { return m_CurrentVelocity; }
    void SetCurrentVelocity(float velocity) { m_CurrentVelocity = velocity; }
    /// The top speed without stat modifiers.
    float GetRawMaxVelocity() const { return m_RawMaxVelocity; }
    void SetRawMaxVelocity(float velocity) { m_RawMaxVelocity = velocity; }
    /// The top speed with the active stat modifiers.
    float GetMaxVelocity() const { return m_MaxVelocity; }
    void SetMaxVelocity(float velocity) { m_MaxVelocity = velocity; }
    /// The car follows a track path now.
    bool IsAttachedToTrack() const { return m_IsAttachedToTrack; }
    void SetIsAttachedToTrack(bool attached) { m_IsAttachedToTrack = attached; }
    /// The lane the car last updated to is the left one.
    bool IsOnLeftLane() const { return m_IsOnLeftLane; }
    void SetIsOnLeftLane(bool onLeftLane) { m_IsOnLeftLane = onLeftLane; }
    /// The state before the current one.
    const std::string& PreviousStateID() const { return m_PreviousStateID; }
    void SetPreviousStateID(std::string stateID) { m_PreviousStateID = std::move(stateID); }
    /// The lane (a track eLaneType) the car last took; NONE at first.
    int LastUpdatedLaneType() const { return m_LastUpdatedLaneType; }
    void SetLastUpdatedLaneType(int laneType) { m_LastUpdatedLaneType = laneType; }
    /// A launch aims against the car's heading.
    bool IsGoingBackwards() const { return m_IsGoingBackwards; }
    void SetIsGoingBackwards(bool goingBackwards) { m_IsGoingBackwards = goingBackwards; }
    /// The steering input, -1 (full left) to 1 (full right); none while nobody steers.
    std::optional<float> CurrentInputRatio() const { return m_CurrentInputRatio; }
    void SetCurrentInputRatio(std::optional<float> ratio) { m_CurrentInputRatio = ratio; }

    // --- The car's parts.
    /// The car's state machine: the manager's pooled one once registered; a car built by hand
    /// has one of its own.
    VehicleContext* GetVehicleContext() const { return m_VehicleContext.get(); }
    void SetVehicleContext(std::shared_ptr<VehicleContext> context) { m_VehicleContext = std::move(context); }
    /// The car's stats and the stat modifiers acting on it.
    VehicleStatsHandler& GetVehicleStatsHandler() { return m_VehicleStatsHandler; }
    const VehicleStatsHandler& GetVehicleStatsHandler() const { return m_VehicleStatsHandler; }
    /// The car's side of the special pieces' effects (track boost, siren bar, money).
    VehicleTrackPieceAnimationController& GetVehicleTrackPieceAnimationController() {
        return m_VehicleTrackPieceAnimationController;
    }
    const VehicleTrackPieceAnimationController& GetVehicleTrackPieceAnimationController() const {
        return m_VehicleTrackPieceAnimationController;
    }
    /// The car body's short reactions as a whole (shake, squash, rocking, landing, lean).
    VehicleTransformAnimator& GetVehicleTransformAnimator() { return m_VehicleTransformAnimator; }
    const VehicleTransformAnimator& GetVehicleTransformAnimator() const { return m_VehicleTransformAnimator; }
    /// The car's particle effects by kind.
    VehicleParticleSystemHandler& GetVehicleParticleSystemHandler() { return m_VehicleParticleSystemHandler; }
    const VehicleParticleSystemHandler& GetVehicleParticleSystemHandler() const {
        return m_VehicleParticleSystemHandler;
    }
    /// Reports the car's laps on a looping race track and holds its race progress.
    VehicleLapDetector& GetVehicleLapDetector() { return m_VehicleLapDetector; }
    const VehicleLapDetector& GetVehicleLapDetector() const { return m_VehicleLapDetector; }
    /// The car's physics step: the current mode's handler and the simulation record.
    VehicleSimulationController& GetVehicleSimulationController() { return m_VehicleSimulationController; }
    const VehicleSimulationController& GetVehicleSimulationController() const { return m_VehicleSimulationController; }
    /// The simulation's record (owned by the simulation controller).
    VehicleSimulationData& GetVehicleSimulationData() {
        return m_VehicleSimulationController.GetVehicleSimulationData();
    }
    const VehicleSimulationData& GetVehicleSimulationData() const {
        return m_VehicleSimulationController.GetVehicleSimulationData();
    }

private:
    std::shared_ptr<VehicleDefinition> m_VehicleDefinition;
    GameEnums::ePlayerID m_PlayerID = GameEnums::ePlayerID::PLAYER_ONE;
    bool m_IsHuman = false;
    float m_CurrentVelocity = 0.0f;
    float m_RawMaxVelocity = 0.0f;
    float m_MaxVelocity = 0.0f;
    bool m_IsAttachedToTrack = false;
    bool m_IsOnLeftLane = false;
    std::string m_PreviousStateID;
    int m_LastUpdatedLaneType = 0;
    bool m_IsGoingBackwards = false;
    bool m_HasPlayerData = false;
    std::optional<float> m_CurrentInputRatio;
    std::shared_ptr<VehicleContext> m_VehicleContext = std::make_shared<VehicleContext>();
    VehicleStatsHandler m_VehicleStatsHandler;
    VehicleTrackPieceAnimationController m_VehicleTrackPieceAnimationController;
    VehicleTransformAnimator m_VehicleTransformAnimator;
    VehicleParticleSystemHandler m_VehicleParticleSystemHandler;
    VehicleLapDetector m_VehicleLapDetector;
    VehicleSimulationController m_VehicleSimulationController;

    /// The four power-up controllers, in their order of initialisation and update (absent ones null).
    std::array<PickupPowerUpController*, 4> PowerUpControllers() const;
    Engine::Vector3 GridAnchorPosition() const;

    Engine::Ref<PickupPowerUpController> m_VehicleOilSlickController;
    Engine::Ref<PickupPowerUpController> m_VehicleQuakeController;
    Engine::Ref<PickupPowerUpController> m_VehicleShieldController;
    Engine::Ref<PickupPowerUpController> m_VehicleMagnetController;
    Engine::Ref<VehiclePickupHandler> m_PickupHandler;
    Engine::Ref<SlipStreamHandler> m_SlipStreamHandler;
    Engine::Ref<Gameplay::Tracks::Track::TrackPath> m_PreviousTrackPath;
    bool m_HasSetInvalidHighlight = false;
    Engine::Ref<Engine::Behaviour> m_VehicleToVehicleCollider;
    Engine::Ref<Engine::Behaviour> m_CollisionCastReceiver;  // the car's own receiver of casts
    Engine::Ref<SpeedBoostController> m_BoostController;
    Engine::Ref<VehicleCollisionHandler> m_VehicleCollisionHandler;
    Engine::Ref<VehicleDirectionArrow> m_DirectionArrow;  // the guiding arrow under the car, found when initialised
    std::vector<VehicleAttachRequest> m_AttachRequests;
    Engine::Ref<Engine::Component> m_VehicleBase;  // its TRVehicleBase
    Engine::Ref<VehicleController> m_VehicleController;
    Engine::Ref<VehicleAnimationController> m_VehicleAnimationController;
    // The car template's simulation parts (found or made on the car's node when missing).
    std::shared_ptr<SimulationProperties> m_SimulationProperties;
    std::shared_ptr<StatsModifiers> m_NoDriftStatsModifierField;  // the drift-zone modifier
    Engine::Ref<TrackBasedVehicleSimulationHandler> m_TrackBasedSimulationHandler;
    Engine::Ref<BaseVehicleSimulationHandler> m_OffGroundSimulationHandler;  // the car layer's flight
    Engine::Ref<CrashVehicleSimulationHandler> m_CrashVehicleSimulationHandler;
    void WireDriving();
    std::vector<eTrackEffectVignette> m_ShownVignettes;
    Tamsel::Event<VehicleComponent*> m_OnAttachedToTrack;
    bool m_IsMovementLocked = false;
    bool m_ClonedAIDefinition = false;                             // m_VehicleDefinition is the car's own copy
    std::shared_ptr<VehicleDefinition> m_SharedVehicleDefinition;  // the definition it was copied from

public:
    // --- What the car's collision (VehicleCollision) sets up and sweeps with
    /// The car's own receiver of casts that its collision set-up initialises.
    Engine::Behaviour* GetCollisionCastReceiver() const { return m_CollisionCastReceiver.get(); }
    /// The visual's capsule caster, taken at the collision set-up (none after its clean-up).
    void SetCollisionCapsuleCaster(const Engine::Ref<CollisionCapsuleCaster>& caster) {
        m_CollisionCapsuleCaster = caster;
    }
    /// The scene's collision manager the sweeps go through.
    void SetCollisionManager(CollisionManager* manager) { m_CollisionManager = manager; }

private:
    Engine::Ref<Engine::GameObject> m_Visual;                      // the object whose capsule caster the car uses
    Engine::Ref<CollisionCapsuleCaster> m_CollisionCapsuleCaster;  // the caster of the visual
    CollisionManager* m_CollisionManager = nullptr;                // the scene's
    Engine::Vector3 m_PreviousGridAnchorPosition{std::numeric_limits<float>::quiet_NaN(),
                                                 std::numeric_limits<float>::quiet_NaN(),
                                                 std::numeric_limits<float>::quiet_NaN()};
};

}  // namespace Tamsel::Racing
