// The car: the grid-object component that is the hub of its parts, and who drives it.
// Stand-in: the car's simulation, its states, stats, animations, particles and camera vignettes.
// It holds what the track effects call so far, each part recording what it
// was asked (states asked for, modifiers held, boosts, sirens, speed-bump
// rotation, particles, vignettes and launches), and the links of its
// collision set-up (game/tracks/collision/VehicleCollision.h sets them up and
// sweeps the caster over each step). Each class keeps the accessors of those
// records in one block marked "What tests read": the contract the tests hold
// the real car to, beside the calls the track makes.
#pragma once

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
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/vehicles/RaceProgress.h"
#include "game/grid/GridObjectComponent.h"
#include "game/rendering/IVehicleHighlightTarget.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/VehicleSimulationController.h"

namespace Engine {
class ParticleSystem;
}

namespace Tamsel::Racing {

class CollisionCapsuleCaster;
class RaceProgress;
class VehicleDefinition;
class CollisionManager;
class TRVehicleBase;
class VehicleComponent;

/// The car's state ids, in their declaration order; a state switch names one by its text.
// clang-format off
#define RACING_VEHICLE_STATE_ID(X)                                                                                    \
    X(AUTOPILOT, 0)                                                                                                   \
    X(TRACK_SPECIFIC_AUTOPILOT, 1)                                                                                    \
    X(NORMAL_RACING, 2) X(PHYSICS_SIMULATION, 3) X(AIRBORN, 4) X(CRASH, 5) X(DRAG, 6) X(RESPAWN, 7) X(SPEED_BOOST, 8) \
        X(TRICK_BOOST, 9) X(END_DRIFT_BOOST, 10) X(AIR_BOOST, 11) X(KNOCK_OUT, 12) X(STOP, 13) X(STOP_WITH_TIMER, 14) \
            X(JAMMED, 15) X(SPIKE_JAMMED, 16) X(CRUSHED, 17) X(WARP_TO_VORTEX, 18) X(WRONG_WAY, 19) X(COUNTDOWN, 20)  \
                X(INTRO, 21) X(RACE_START_BOOST, 22) X(BOOST_COLLISION, 23) X(MT_CRUSHED_COLLISION, 24)               \
                    X(OUT_OF_BOUNDS_COLLISION, 25) X(SPIN_OUT, 26) X(ZIPPER_BOOST, 27) X(QUAKE_COLLISION, 28)         \
                        X(ROCKET_BOOST, 29) X(ROCKET_AIR_BOOST, 30) X(COLLISION_SPIN_OUT, 31) X(COLLISION_WOBBLE, 32) \
                            X(ENDLESS_BOOST, 33) X(TEMP_INVINCIBLE, 34) X(ENDLESS_NORMAL_RACING, 35)
// clang-format on
ENGINE_ENUM(eVehicleStateID, int, RACING_VEHICLE_STATE_ID)

/// True for the states in which the car flies off the track under physics.
bool IsPhysicsSimulation(std::string_view stateID);

/// The car's state machine: the states asked for, in order.
class VehicleContext {
public:
    /// Asks for a state; the stand-in enters it at once.
    void SetState(eVehicleStateID state) {
        m_RequestedStates.push_back(state);
        m_CurrentState = state;
    }
    /// The state the car is in; none before the first switch.
    std::optional<eVehicleStateID> CurrentState() const { return m_CurrentState; }
    /// Lengthens the current timed state (crushed, timed stop) instead of restarting it.
    void ExtendState() { ++m_StateExtensions; }

    // --- What tests read: the states asked for, in order, and the extensions.
    const std::vector<eVehicleStateID>& RequestedStates() const { return m_RequestedStates; }
    int StateExtensions() const { return m_StateExtensions; }

private:
    std::vector<eVehicleStateID> m_RequestedStates;
    std::optional<eVehicleStateID> m_CurrentState;
    int m_StateExtensions = 0;
};

/// The car's stat modifiers.
class VehicleStatsHandler {
public:
    using ModifierPtr = std::shared_ptr<StatsModifiers>;

    bool IsInvulnerable() const;
    void UseInvulnerability() { ++m_InvulnerabilitiesUsed; }
    /// Nothing for none, or for a held modifier when added only once.
    void AddModifier(const ModifierPtr& modifier, bool addOnlyOnce);
    /// Removes one entry of the modifier.
    void RemoveModifier(const ModifierPtr& modifier, bool doUpdate);
    void RemoveAllModifiersOfType(const ModifierPtr& modifier);
    /// Drops every held modifier (locked or not).
    void RemoveAllModifiers() { m_Modifiers.clear(); }
    /// While locked no modifier is added (a finished car keeps its slow-down).
    void SetModifiersLocked(bool value) { m_ModifiersLocked = value; }
    bool AreModifiersLocked() const { return m_ModifiersLocked; }
    const std::vector<ModifierPtr>& Modifiers() const { return m_Modifiers; }

    // --- What tests read: the invulnerabilities used up.
    int InvulnerabilitiesUsed() const { return m_InvulnerabilitiesUsed; }

private:
    std::vector<ModifierPtr> m_Modifiers;
    int m_InvulnerabilitiesUsed = 0;
    bool m_ModifiersLocked = false;
};

/// A siren bar copied onto a car.
class PoliceSirensAnimation : public Engine::Behaviour {
public:
    float m_AnimationLength = 1.0f;
};

/// The car's animations driven by pieces of road.
class VehicleTrackPieceAnimationController {
public:
    explicit VehicleTrackPieceAnimationController(VehicleContext& context) : m_Context(context) {}
    /// Starts the boost timer and asks for SPEED_BOOST.
    void TriggerTrackBoost(float duration);
    /// Attaches a siren bar, or lengthens the one attached by the new bar's length.
    void AttachPoliceSirens(PoliceSirensAnimation* sirens, Engine::Vector3 startPosition);
    void StartPoliceLightSequence() { ++m_PoliceLightSequences; }
    /// The car warps into the race-end vortex.
    void StartWarpToVortexAnimation() { ++m_WarpToVortexAnimations; }
    /// The money effects of the rear wheels (copies owned by the car once attached).
    bool IsWheelCashVFXAttached() const {
        return m_LeftWheelCash.get() != nullptr || m_RightWheelCash.get() != nullptr;
    }
    void AttachCashVFX(Engine::ParticleSystem* left, Engine::ParticleSystem* right);
    /// Activates both wheel effects, set to loop, and plays them.
    void PlayCashVFX();
    /// Turns the loops off and deactivates both wheel effects.
    void StopCashVFX();
    bool IsCashVFXPlaying() const { return m_CashVFXPlaying; }

    // --- What tests read: the track boosts (their durations), the siren bar
    // and its length, the light sequences, the warps and the wheel effects.
    const std::vector<float>& TrackBoosts() const { return m_TrackBoosts; }
    PoliceSirensAnimation* AttachedSirens() const { return m_AttachedSirens.get(); }
    float SirensLength() const { return m_SirensLength; }
    int PoliceLightSequences() const { return m_PoliceLightSequences; }
    int WarpToVortexAnimations() const { return m_WarpToVortexAnimations; }
    Engine::ParticleSystem* LeftWheelCash() const { return m_LeftWheelCash.get(); }
    Engine::ParticleSystem* RightWheelCash() const { return m_RightWheelCash.get(); }

private:
    VehicleContext& m_Context;
    std::vector<float> m_TrackBoosts;
    Engine::Ref<PoliceSirensAnimation> m_AttachedSirens;
    float m_SirensLength = 0.0f;
    int m_PoliceLightSequences = 0;
    int m_WarpToVortexAnimations = 0;
    Engine::Ref<Engine::ParticleSystem> m_LeftWheelCash;
    Engine::Ref<Engine::ParticleSystem> m_RightWheelCash;
    bool m_CashVFXPlaying = false;
};

/// The car body's own transform animations.
class VehicleTransformAnimator {
public:
    void StartSpeedBumpSequence() { m_SpeedBumpSequencePlaying = true; }
    /// Stops the rotation; the body turns back in 0.1 s.
    void StopSpeedBumpSequence() { m_SpeedBumpSequencePlaying = false; }

    // --- What tests read: whether the speed-bump rotation runs.
    bool IsSpeedBumpSequencePlaying() const { return m_SpeedBumpSequencePlaying; }

private:
    bool m_SpeedBumpSequencePlaying = false;
};

/// The car's particle effects by kind.
class VehicleParticleSystemHandler {
public:
    using eVFXType = GameEnums::eVFXType;
    void PlayParticles(eVFXType type, Engine::Color colour, std::optional<float> duration);
    void StopParticles(eVFXType type, bool clearEmittedParticles);
    void ToggleParticles(eVFXType type);
    bool IsPlaying(eVFXType type) const;

    // --- What tests read: how many times an effect was asked to play.
    int PlayCount() const { return m_PlayCount; }

private:
    std::vector<eVFXType> m_Playing;
    int m_PlayCount = 0;
};

/// What the car's lap detector knows of its race: its progress, whether it
/// has left the start piece of a looping track on this lap, and the first
/// path it took after the start piece.
struct VehicleLapDetector {
    std::shared_ptr<RaceProgress> m_RaceProgress;  // none outside a race
    bool m_HasLeftStartPieceInLoopingTracks = false;
    std::string m_TrackPathAfterStartPiece;  // a path id; empty before the start piece was left
};

/// What a launch asked of the car's off-ground simulation.
struct VehicleLaunchRequest {
    Engine::Vector3 forward;
    float trajectoryAngle = 0.0f;
    float tilesLaunchDistance = 0.0f;
    bool includeMinimumTileDistance = false;
};

/// The car's simulation records that the track effects set.
struct VehicleSimulationData {
    Engine::Ref<Engine::Component> m_LastAttachedTrackPieceComponent;
    Engine::Ref<Engine::Component> m_LastAttachedValidTrackPieceComponent;

    // --- What tests read: the launches asked of the off-ground simulation.
    std::vector<VehicleLaunchRequest> m_Launches;
};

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

    bool IsVehicleComponent() const override { return true; }

    /// The driver: a human or an AI racer of a player seat.
    void SetPlayer(GameEnums::ePlayerID playerID, bool isHuman) {
        m_PlayerID = playerID;
        m_IsHuman = isHuman;
    }
    bool IsHuman() const { return m_IsHuman; }
    GameEnums::ePlayerID PlayerID() const { return m_PlayerID; }
    /// The definition's vehicle id (NONE without a definition).
    GameEnums::eVehicleID VehicleID() const;
    /// The definition's engine sound set (NONE without a definition).
    GameEnums::eVehicleSFXCollection VehicleSFXCollection() const;
    bool IsAttachedToTrack() const { return m_IsAttachedToTrack; }
    float CurrentVelocity() const { return m_CurrentVelocity; }
    float GetMaxVelocity() const { return m_MaxVelocity; }
    float GetRawMaxVelocity() const { return m_RawMaxVelocity; }
    const std::string& PreviousStateID() const { return m_PreviousStateID; }

    TRVehicleBase* VehicleBase() const;
    void SetVehicleBase(TRVehicleBase* follower);

    /// Shows or hides a track-effect vignette on the race camera that follows the car.
    void ShowCameraVignette(eTrackEffectVignette vignette);
    void HideCameraVignette(eTrackEffectVignette vignette);

    /// The object whose first capsule caster the car sweeps with (its loaded visual).
    void SetVisual(Engine::GameObject* visual) { m_Visual = visual; }
    Engine::GameObject* Visual() const { return m_Visual.get(); }
    /// A locked car stands still whatever drives it (a start-piece elevator holds it).
    void SetLockMovement(bool locked) { m_IsMovementLocked = locked; }
    bool IsMovementLocked() const { return m_IsMovementLocked; }
    CollisionCapsuleCaster* GetCollisionCapsuleCaster() const { return m_CollisionCapsuleCaster.get(); }
    CollisionManager* GetCollisionManager() const { return m_CollisionManager; }
    /// The grid anchor's position before the last step; NaN before the first.
    Engine::Vector3 PreviousGridAnchorPosition() const { return m_PreviousGridAnchorPosition; }
    /// The step's start as the car's driving records it (the tests drive cars by hand).
    void SetPreviousGridAnchorPosition(Engine::Vector3 position) { m_PreviousGridAnchorPosition = position; }

    /// Attaches the car to a piece of road at a position; the stand-in records the request and
    /// answers whether there was a piece.
    bool AttachToTrackPiece(Engine::Component* trackPiece, Engine::Vector3 position, bool snapToTrackPath);

    /// Raised with the car when it attaches to a track path.
    Tamsel::Event<VehicleComponent*>& OnAttachedToTrack() { return m_OnAttachedToTrack; }

    // --- What tests read: the vignettes shown now and the attach requests, in order.
    bool IsCameraVignetteShown(eTrackEffectVignette vignette) const;
    const std::vector<VehicleAttachRequest>& AttachRequests() const { return m_AttachRequests; }

    // The motion values are set by whoever drives the car (the tests, for now).
    std::shared_ptr<VehicleDefinition> m_VehicleDefinition;  // the car
    GameEnums::ePlayerID m_PlayerID = GameEnums::ePlayerID::PLAYER_ONE;
    bool m_IsHuman = false;            // a person drives it
    float m_CurrentVelocity = 0.0f;    // units a second along the track
    float m_RawMaxVelocity = 0.0f;     // without stat modifiers
    float m_MaxVelocity = 0.0f;        // with the active stat modifiers
    bool m_IsAttachedToTrack = false;  // follows a track path now
    bool m_IsOnLeftLane = false;       // the lane it last updated to is the left one
    std::string m_PreviousStateID;     // the state before the current one
    int m_LastUpdatedLaneType = 0;     // the lane (a track eLaneType) it last took; NONE at first
    bool m_IsGoingBackwards = false;   // a launch aims against the car's heading

    VehicleContext m_VehicleContext;
    VehicleStatsHandler m_VehicleStatsHandler;
    VehicleTrackPieceAnimationController m_VehicleTrackPieceAnimationController{m_VehicleContext};
    VehicleTransformAnimator m_VehicleTransformAnimator;
    VehicleParticleSystemHandler m_VehicleParticleSystemHandler;
    VehicleSimulationData m_VehicleSimulationData;
    VehicleLapDetector m_VehicleLapDetector;
    VehicleSimulationController m_VehicleSimulationController;

private:
    std::vector<VehicleAttachRequest> m_AttachRequests;
    Engine::Ref<Engine::Component> m_VehicleBase;  // its TRVehicleBase
    std::vector<eTrackEffectVignette> m_ShownVignettes;
    Tamsel::Event<VehicleComponent*> m_OnAttachedToTrack;
    bool m_IsMovementLocked = false;

    // Set by the collision set-up and each track step (VehicleCollision).
    friend struct VehicleCollision;
    Engine::Ref<Engine::GameObject> m_Visual;
    Engine::Ref<CollisionCapsuleCaster> m_CollisionCapsuleCaster;
    CollisionManager* m_CollisionManager = nullptr;
    Engine::Vector3 m_PreviousGridAnchorPosition{std::numeric_limits<float>::quiet_NaN(),
                                                 std::numeric_limits<float>::quiet_NaN(),
                                                 std::numeric_limits<float>::quiet_NaN()};
};

/// The off-ground simulation's launch: records the request on the car and
/// asks for KNOCK_OUT.
class OffGroundVehicleSimulationHandlerHelper {
public:
    static void SetLaunchVelocity(TRVehicleBase* vehicleBase, Engine::Vector3 forward, float trajectoryAngle,
                                  float tilesLaunchDistance, bool includeMinimumTileDistance);
};

}  // namespace Tamsel::Racing
