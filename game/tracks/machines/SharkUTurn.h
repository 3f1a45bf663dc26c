// The shark U-turn: a piece of road whose sharks take turns to bite it. Each
// shark is a machine of five states: it waits for a start delay chosen by
// its place across the road and the way the race runs through the piece,
// then idles, warns (the road under it is tinted, its stars blink and, off
// the builder's tray, the bite sounds), chomps (only then are the receivers
// of its mouth on) and opens its mouth again, for as long as the animator
// plays that. The state order and durations are the piece template's. The
// water around a shark is fed its wave directions and amplitude every frame.
//
// The piece's ContextComponent drives the machines: it initialises them (or
// initialises them for the tray's preview), starts them when the piece is
// placed, after each race validation and when the race starts, and advances
// them with the stage's time. In a race the animator, the stars and the tint
// freeze while the race is paused.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTable.h"
#include "framework/core/types/TypeSafeEnum.h"
#include "game/framework/states/MachineContext.h"
#include "game/framework/states/MachineState.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/tracks/utility/ContextComponent.h"

namespace Engine {
class Animator;
class Material;
class MeshRenderer;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {
class AnimatorStateMachineBehavior;
class CollisionCastReceiver;
class GameSceneContext;
class TrackPieceComponent;
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::Grids::SpecialPieces::SharkUTurn {

class eSharkUTurnID final : public Types::TypeSafeEnumOf<eSharkUTurnID> {
public:
    TAMSEL_ENUM_VALUE(INITIALIZATION);
    TAMSEL_ENUM_VALUE(IDLE);
    TAMSEL_ENUM_VALUE(WARNING);
    TAMSEL_ENUM_VALUE(CHOMP);
    TAMSEL_ENUM_VALUE(REOPEN_MOUTH);

private:
    TAMSEL_ENUM_CLASS(eSharkUTurnID);
};

/// The waves of the water around a shark: its renderers share one duplicate of the first one's material,
/// which is given the two wave directions and the amplitude scaled with the shark's size.
class SharkUTurnIdleAnimation : public Engine::Behaviour {
public:
    static constexpr std::string_view RIGHT_WAVE_DIRECTION_PROPERTY_NAME = "_RightDir";
    static constexpr std::string_view LEFT_WAVE_DIRECTION_PROPERTY_NAME = "_LeftDir";
    static constexpr std::string_view WAVE_AMPLITUDE_PROPERTY_NAME = "_Amplitude";

    /// Duplicates the water's material under this component's instance id and reads its amplitude.
    virtual void Initialize();
    /// Deletes the duplicate's group; the wave material becomes none.
    virtual void CleanUp();
    /// The directions' forward axes and the amplitude times the world scale's x; nothing without the
    /// material or either direction. The frame time is not used.
    virtual void UpdateAnimation(float deltaTime);

    const std::shared_ptr<Engine::Material>& WaveMaterial() const { return m_WaveMaterial; }
    float WaveAmplitude() const { return m_WaveAmplitude; }
    /// The material group's id: the instance id in decimal.
    std::string GroupID() const;

    static void DescribeFields(Engine::FieldTable<SharkUTurnIdleAnimation>& f);

private:
    Engine::Ref<Engine::Transform> m_RightWaveDirection;
    Engine::Ref<Engine::Transform> m_LeftWaveDirection;
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_WaveRenderers;
    std::shared_ptr<Engine::Material> m_WaveMaterial;  // none before initialisation
    float m_WaveAmplitude = 0.0f;                      // read from the material at initialisation
};

class SharkUTurnContext : public MachineContext {
public:
    static constexpr std::string_view TRACK_WARNING_RATIO_PROPERTY_NAME = "_WarningRatio";
    static constexpr std::string_view TRACK_GROUP_ID = "Track";
    static constexpr float TRACK_COLOUR_LERP_TIME = 0.2f;
    /// The key of the initialisation parameters that marks a shark shown in the builder's tray.
    static constexpr std::string_view INITIALIZE_FOR_TRAY_PARAM = ContextComponent::INITIALIZE_FOR_TRAY_PARAM;

    /// Once: the tray mark, the reopen-mouth behaviour of the animator, one road duplicate for every track
    /// renderer, the wave animation, the receivers off, then the base (the states initialised and, when
    /// asked, the machine started). In a race it follows the race's pause.
    void Initialize(const ParameterDictionary& parameters = NoParameters()) override;
    /// The base update, then the wave values.
    void UpdateContext(float deltaTime) override;
    /// The base clean-up, the tint stopped and the road duplicate deleted, the wave animation cleaned up;
    /// a failure is logged, never thrown.
    void Cleanup() override;

    /// The enabled flag of the collider of every receiver of the mouth.
    void SetCollisionReceiversEnabled(bool enabled);
    /// Moves the road's "_WarningRatio" from where it is to `ratio` over TRACK_COLOUR_LERP_TIME, replacing a
    /// tint still running; nothing without a road material.
    void TweenTrackWarning(float ratio);
    void SetWaveProperties(float deltaTime);
    /// Freezes the animator, the stars and the tint in the race's pause state; runs them again in its play
    /// state.
    void OnRacingContextStatusUpdate();

    Engine::Animator* SharkAnimator() const { return m_SharkAnimator.get(); }
    Engine::ParticleSystem* StarBlinkParticles() const { return m_StarBlinkFX.get(); }
    AnimatorStateMachineBehavior* ReopenMouthAnimState() const { return m_ReopenMouthAnimState.get(); }
    bool IsInTray() const { return m_IsInTray; }
    const std::shared_ptr<Engine::Material>& TrackMaterial() const { return m_TrackMaterial; }
    const std::vector<Engine::Ref<CollisionCastReceiver>>& CollisionCastReceivers() const {
        return m_CollisionCastReceivers;
    }
    SharkUTurnIdleAnimation* IdleAnimation() const { return m_IdleAnimation.get(); }
    /// The road duplicate's group: the instance id in decimal followed by TRACK_GROUP_ID.
    std::string TrackGroupID() const;

    static void DescribeFields(Engine::FieldTable<SharkUTurnContext>& f);

protected:
    /// The engine's frame: the base, then the wave values when the machine runs on the engine's frames
    /// (the tray's preview).
    void Update() override;

private:
    void CleanUpOwnParts();

    Engine::Ref<Engine::Animator> m_SharkAnimator;
    Engine::Ref<Engine::ParticleSystem> m_StarBlinkFX;
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_TrackRenderers;
    std::vector<Engine::Ref<CollisionCastReceiver>> m_CollisionCastReceivers;
    std::shared_ptr<Engine::Material> m_TrackMaterial;  // shared by the track renderers after initialisation
    Engine::Ref<SharkUTurnIdleAnimation> m_IdleAnimation;
    Engine::Ref<AnimatorStateMachineBehavior> m_ReopenMouthAnimState;
    bool m_IsInTray = false;
    Engine::Ref<GameSceneContext> m_RacingModeContext;  // followed for its pause; none outside a race
};

/// A state of a shark's machine; its id is one of eSharkUTurnID.
class SharkUTurnState : public MachineState {
public:
    const std::string& StateID() const override { return m_SharkUTurnStateID; }
    void SetSharkUTurnStateID(const eSharkUTurnID& id) { m_SharkUTurnStateID = id.Value(); }
    /// The machine when it is a shark's, otherwise none.
    SharkUTurnContext* CurrentSharkUTurnContext() const;
    void OnValidate() override;

    static void DescribeFields(Engine::FieldTable<SharkUTurnState>& f);

protected:
    /// Sets or resets a trigger of the shark's animator, when there is one.
    void SetTrigger(std::string_view trigger, bool set) const;
    /// Tints the road or lowers the tint, when the machine is a shark's.
    void TweenTrackWarning(float ratio) const;

    std::string m_SharkUTurnStateID;
};

/// Waits for the start delay, counted while this state is current once the race's direction through the
/// piece is known (at once without a linked piece).
class SharkUTurnInitialization : public SharkUTurnState {
public:
#define RACING_SHARK_POSITION_LIST(X) X(LEFT, 0) X(MIDDLE, 1) X(RIGHT, 2)
    ENGINE_NESTED_ENUM(eSharkPosition, int, RACING_SHARK_POSITION_LIST)
#undef RACING_SHARK_POSITION_LIST

    static constexpr float FIRST_DELAY_DURATION = 0.0f;
    static constexpr float SECOND_DELAY_DURATION = 0.75f;
    static constexpr float THIRD_DELAY_DURATION = 1.5f;
    static constexpr std::string_view IS_BUILDER_MODE_SHADER_PROPERTY = "_IsBuilderMode";

    /// The base; the timer follows the global pause and its end ends the state; it follows the piece's
    /// direction (or starts the delay at once without a piece or in the tray); then the builder shading.
    void Initialize(MachineContext* context) override;
    /// Starts the delay again when the direction is already known.
    void StartState() override;
    void UpdateState(float deltaTime) override;
    /// The timer stopped, the piece no longer followed, and "_IsBuilderMode" 0 on the water's material.
    void CleanUp() override;

    /// The direction is known: the delay is chosen and counted from its start.
    void StartDelayTimer();
    /// The delay by the shark's place and the piece's direction; another place keeps the delay it had.
    void SetupDelayDuration();
    /// The global "_IsBuilderMode": 1 in the builder, 0 elsewhere.
    static void SetVertexColorShaderProperty();

    eSharkPosition SharkPosition() const { return m_SharkPosition; }
    void SetSharkPosition(eSharkPosition position) { m_SharkPosition = position; }
    void SetTrackPieceComponent(TrackPieceComponent* piece);
    float StartDelayDuration() const { return m_StartDelayDuration; }
    bool IsDirectionSet() const { return m_IsDirectionSet; }
    const ManualUpdateTimer& StartDelayTimerState() const { return m_StartDelayTimer; }

    static void DescribeFields(Engine::FieldTable<SharkUTurnInitialization>& f);

private:
    void FollowPiece(bool follow);

    Engine::Ref<TrackPieceComponent> m_TrackPieceComponent;  // may be absent
    eSharkPosition m_SharkPosition = eSharkPosition::LEFT;
    std::shared_ptr<Engine::Material> m_WaterTrackMaterial;
    ManualUpdateTimer m_StartDelayTimer{0.0f};
    float m_StartDelayDuration = 0.0f;
    bool m_IsDirectionSet = false;
    bool m_IsFollowingPiece = false;  // subscribed to the piece's direction event
};

class SharkUTurnIdle : public SharkUTurnState {
public:
    static constexpr float IDLE_DURATION = 1.0f;

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CleanUp() override;

    float IdleDuration() const { return m_IdleDuration; }

    static void DescribeFields(Engine::FieldTable<SharkUTurnIdle>& f);

private:
    float m_IdleDuration = IDLE_DURATION;
    ManualUpdateTimer m_IdleTimer{0.0f};
};

/// At least WARNING_DURATION, and until the star blink that ends it has died out.
class SharkUTurnWarning : public SharkUTurnState {
public:
    static constexpr std::string_view WARNING_ANIM_TRIGGER = "Warning";
    static constexpr float WARNING_DURATION = 0.3f;

    void Initialize(MachineContext* context) override;
    /// The bite's sound off the tray, the road tinted, the animator's "Warning", the timer.
    void StartState() override;
    /// The timer; once it is done and the stars neither play nor hold a particle, the state ends.
    void UpdateState(float deltaTime) override;
    void EndState() override;
    /// A machine restarted during the warning also resets the trigger and lowers the tint.
    void CancelState() override;
    void CleanUp() override;

    /// The end of the warning time: the stars blink.
    void TriggerStarBlinkParticles();

    float WarningDuration() const { return m_WarningDuration; }

    static void DescribeFields(Engine::FieldTable<SharkUTurnWarning>& f);

private:
    float m_WarningDuration = WARNING_DURATION;
    ManualUpdateTimer m_WarningTimer{0.0f};
};

/// The mouth shut on the road: its receivers are on from the start to the end of this state only.
class SharkUTurnChomp : public SharkUTurnState {
public:
    static constexpr std::string_view CHOMP_ANIM_TRIGGER = "Chomp";

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void EndState() override;
    /// A machine restarted during the chomp also switches the receivers off, resets the trigger and lowers
    /// the tint, so that no receiver stays on outside a chomp.
    void CancelState() override;
    void CleanUp() override;

    float StateDuration() const { return m_StateDuration; }

    static void DescribeFields(Engine::FieldTable<SharkUTurnChomp>& f);

private:
    void CloseReceivers();

    float m_StateDuration = 1.5f;
    ManualUpdateTimer m_ChompAndHoldTimer{0.0f};
};

/// Lasts as long as the animator plays the reopening of the mouth (not at all without its behaviour).
class SharkUTurnReopenMouth : public SharkUTurnState {
public:
    static constexpr std::string_view OPEN_MOUTH_ANIM_TRIGGER = "OpenMouth";

    /// "OpenMouth", the tint lowered, then the end follows the reopen-mouth state's exit.
    void StartState() override;
    void EndState() override;
    /// A machine restarted during the reopening also stops following the animator state's exit.
    void CancelState() override;

    static void DescribeFields(Engine::FieldTable<SharkUTurnReopenMouth>&) {}

private:
    void OnReopenMouthStateExited();
    void StopFollowingExit();

    Engine::Ref<AnimatorStateMachineBehavior> m_FollowedBehaviour;  // whose exit ends the state
};

}  // namespace Tamsel::Racing::Grids::SpecialPieces::SharkUTurn
