// The gorilla catapult: a gorilla that in turns smashes the road, crushing
// the cars under its fists, and lifts it, throwing the cars three tiles on.
// Its machine runs seven timed states whose order and durations are the
// template's; its animation events shake the camera and raise dust. In the
// builder's tray it only animates. On the grid its path blockers are cleared
// half a second after a piece is placed and restored at once when a piece
// other than the finish line's is removed.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Color.h"
#include "framework/core/types/TypeSafeEnum.h"
#include "game/framework/enums/TerrainType.h"
#include "game/framework/states/MachineContext.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/tracks/collision/CrushingCollider.h"
#include "game/tracks/machines/TimedStateOf.h"
#include "game/tracks/utility/ContextComponent.h"

namespace Engine {
class Animator;
class BoxCollider;
class ParticleSystem;
class Transform;
namespace Rig {
class ImpulseSource;
}
}  // namespace Engine

namespace Tamsel::Racing {
class GridObject;
class GridObjectManager;
class Tile;
class TrackPieceComponent;
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::Grids::SpecialPieces::GorillaCatapult {

class eGorillaCatapultID final : public Types::TypeSafeEnumOf<eGorillaCatapultID> {
public:
    TAMSEL_ENUM_VALUE(INITIALIZATION);
    TAMSEL_ENUM_VALUE(SMASH);
    TAMSEL_ENUM_VALUE(SMASH_ANTICIPATION);
    TAMSEL_ENUM_VALUE(SMASH_IDLE);
    TAMSEL_ENUM_VALUE(LIFT);
    TAMSEL_ENUM_VALUE(LIFT_ANTICIPATION);
    TAMSEL_ENUM_VALUE(LIFT_IDLE);

private:
    TAMSEL_ENUM_CLASS(eGorillaCatapultID);
};

/// Crushes while the gorilla smashes, throws while it lifts.
class GorillaCatapultCollider : public CrushingCollider {
public:
    static constexpr int LAUNCH_DISTANCE_TILES = 3;

    /// Smashing: the crusher's processing. Lifting: a car the crusher could hold is thrown along
    /// CatapultForward (not turned for a piece connected backwards), without OnCollision.
    void ProcessCollsionCastReceived(CollisionCasterData* casterData) override;
    /// The animation's end of a lift: flights bounce off the gorilla again.
    void ResetPhysics() { m_IsPhysicsObstacle = true; }

    bool CanTriggerCrushingBehaviour() const { return m_CanTriggerCrushingBehaviour; }
    void SetCanTriggerCrushingBehaviour(bool value) { m_CanTriggerCrushingBehaviour = value; }
    bool CanTriggerCatapultBehaviour() const { return m_CanTriggerCatapultBehaviour; }
    void SetCanTriggerCatapultBehaviour(bool value) { m_CanTriggerCatapultBehaviour = value; }
    void SetIsPhysicsObstacle(bool value) { m_IsPhysicsObstacle = value; }
    Engine::Vector3 CatapultForward() const;
    void SetCatapultForward(Engine::Transform* forward) { m_CatapultForward = forward; }
    TrackPieceComponent* GetTrackPieceComponent() const { return m_TriggerTrackPiece.get(); }

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<GorillaCatapultCollider>& f);

private:
    float m_TrajectoryAngle = 45.0f;
    Engine::Ref<Engine::Transform> m_CatapultForward;
    bool m_CanTriggerCrushingBehaviour = false;
    bool m_CanTriggerCatapultBehaviour = false;
};

class GorillaCatapultContext : public MachineContext {
public:
    /// The key of the initialisation parameters that marks a gorilla shown in the builder's tray.
    static constexpr std::string_view INITIALIZE_FOR_TRAY_PARAM = ContextComponent::INITIALIZE_FOR_TRAY_PARAM;
    static constexpr float DELAY_DURATION = 0.5f;
    static constexpr Engine::Color DEFAULT_ROCK_COLOR{120.0f / 255.0f, 0.0f, 0.0f, 1.0f};
    /// The rock colour of the terrains that have their own.
    static const std::map<eTerrainType, Engine::Color>& TERRAIN_TO_ROCK_COLOR();
    /// The rock colour of a tile's terrain; the default without a tile or for a terrain without its own.
    static Engine::Color GetRockColor(const Tile* tile);
    /// Gives the rocks the tile's rock colour as their start colour; they keep their own alpha.
    static void ApplyRockColor(Engine::ParticleSystem* rocks, const Tile* tile);

    /// The base set-up (the machine starts), the effects stopped; on the grid (not in the tray) it follows
    /// the pieces placed and removed and takes the scene's finish line.
    void Initialize(const ParameterDictionary& parameters = NoParameters()) override;
    /// The base update, then the delay timer.
    void UpdateContext(float deltaTime) override;
    /// The base clean-up; on the grid the piece events are left and the delay timer stopped.
    void Cleanup() override;

    /// Dust where the gorilla stands, and rocks of the colour of the terrain under the lifted tile.
    void PlayDustParticles();
    void OnTrackPiecePlaced(TrackPieceComponent* piece);
    void OnTrackPieceRemoved(TrackPieceComponent* piece);
    void EnablePathBlockerCollider(bool enabled);
    void TriggerDelayedFunctionCall();

    Engine::Animator* GorillaAnimator() const { return m_GorillaAnimator.get(); }
    Engine::ParticleSystem* StarBlinkParticles() const { return m_StarBlinkFX.get(); }
    GorillaCatapultCollider* GetGorillaCatapultCollider() const { return m_GorillaCatapultCollider.get(); }
    bool IsInTray() const { return m_IsInTray; }
    const ManualUpdateTimer& DelayCallTimer() const { return m_DelayCallTimer; }
    Engine::ParticleSystem* RockParticles() const { return m_RockFX.get(); }

    static void DescribeFields(Engine::FieldTable<GorillaCatapultContext>& f);

private:
    Engine::Ref<Engine::Animator> m_GorillaAnimator;
    Engine::Ref<Engine::ParticleSystem> m_StarBlinkFX;
    Engine::Ref<Engine::ParticleSystem> m_DustFX;
    Engine::Ref<Engine::ParticleSystem> m_RockFX;
    Engine::Ref<Engine::Transform> m_LiftedTrackTileAnchor;
    Engine::Ref<GorillaCatapultCollider> m_GorillaCatapultCollider;
    std::vector<Engine::Ref<Engine::BoxCollider>> m_PathBlockerColliders;
    ManualUpdateTimer m_DelayCallTimer{DELAY_DURATION};
    bool m_EnablePathBlockerColliders = false;
    GridObjectManager* m_GridObjectManager = nullptr;
    Engine::Ref<GridObject> m_FinishLineGridObject;
    bool m_IsInTray = false;
    bool m_IsFollowingPieces = false;  // subscribed to the piece events
};

/// A state of the gorilla's machine; its id is one of eGorillaCatapultID.
class GorillaCatapultState : public MachineState {
public:
    const std::string& StateID() const override { return m_GorillaCatapultStateID; }
    void SetGorillaCatapultStateID(const eGorillaCatapultID& id) { m_GorillaCatapultStateID = id.Value(); }
    GorillaCatapultContext* CurrentGorillaCatapultContext() const;
    void OnValidate() override;

    static void DescribeFields(Engine::FieldTable<GorillaCatapultState>& f);

protected:
    /// The context when the gorilla is on the grid (its collider and sounds act only then), else none.
    GorillaCatapultContext* ContextOnGrid() const;
    /// The trigger on the gorilla's animator, when there is one.
    void SetTrigger(std::string_view trigger, bool set) const;
    void PlayStarBlink() const;

    std::string m_GorillaCatapultStateID;
};

using GorillaCatapultTimerState = TimedStateOf<GorillaCatapultState>;

class GorillaCatapultInitialization : public GorillaCatapultTimerState {
public:
    static constexpr float MAXIMUM_GORILLA_ANIMATION_DELAY = 5.0f;
    /// The base, then a delay drawn once, so that gorillas side by side move out of step.
    void Initialize(MachineContext* context) override;
    static void DescribeFields(Engine::FieldTable<GorillaCatapultInitialization>&) {}
};

class GorillaCatapultSmashAnticipation : public GorillaCatapultTimerState {
public:
    static constexpr std::string_view SMASH_ANTICIPATION_ANIM_TRIGGER = "SmashAnticipation";
    void StartState() override;
    void EndState() override;
    static void DescribeFields(Engine::FieldTable<GorillaCatapultSmashAnticipation>&) {}
};

class GorillaCatapultSmash : public GorillaCatapultTimerState {
public:
    static constexpr std::string_view SMASH_ANIM_TRIGGER = "Smash";
    void StartState() override;
    void EndState() override;
    static void DescribeFields(Engine::FieldTable<GorillaCatapultSmash>&) {}
};

class GorillaCatapultSmashIdle : public GorillaCatapultTimerState {
public:
    static void DescribeFields(Engine::FieldTable<GorillaCatapultSmashIdle>&) {}
};

class GorillaCatapultLiftAnticipation : public GorillaCatapultTimerState {
public:
    static constexpr std::string_view LIFT_ANTICIPATION_ANIM_TRIGGER = "LiftAnticipation";
    void StartState() override;
    void EndState() override;
    static void DescribeFields(Engine::FieldTable<GorillaCatapultLiftAnticipation>&) {}
};

class GorillaCatapultLift : public GorillaCatapultTimerState {
public:
    static constexpr std::string_view LIFT_ANIM_TRIGGER = "Lift";
    void StartState() override;
    void EndState() override;
    static void DescribeFields(Engine::FieldTable<GorillaCatapultLift>&) {}
};

class GorillaCatapultLiftIdle : public GorillaCatapultTimerState {
public:
    static void DescribeFields(Engine::FieldTable<GorillaCatapultLiftIdle>&) {}
};

/// The gorilla's animation events: the fists hit the ground, the camera shakes.
class GorillaCatapultAnimationListener : public Engine::Behaviour {
public:
    /// The shake (unless in the tray), then the dust.
    void OnSmashHitGround();
    void TriggerShake();

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<GorillaCatapultAnimationListener>& f);

private:
    Engine::Ref<GorillaCatapultContext> m_GorillaCatapultContext;
    Engine::Ref<Engine::Rig::ImpulseSource> m_ShakeImpulseSource;
};

}  // namespace Tamsel::Racing::Grids::SpecialPieces::GorillaCatapult
