// The slammer pieces: creatures over the road whose looping animations call
// named entry points at fixed clip times. The octopus slams its eight
// tentacles across the road (crush, vignette and stop colliders switched per
// tentacle), the triceratops stomps left and right (shake, rocks coloured by
// the terrain, the lanes narrowed away from the stomping foot), the scorpion
// shakes the camera and clacks its claws, and the abominable snowman raises
// impact dust on the side it hits, by race direction. The octopus's grid
// component turns the creature with the race direction and freezes its
// animator while the race is paused.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Vector3.h"
#include "game/grid/GridObjectComponent.h"
#include "game/tracks/road/DoublePathGenerator.h"
#include "game/tracks/road/TrackPieceComponent.h"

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
class RacingModeContext;
class VehicleComponent;
class VignettesCollider;
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::Grids::SpecialPieces {

// ---- octopus ---------------------------------------------------------------------------------

/// The octopus's animation events. Tentacle n (1 to 8) owns splash n, crush collider n, vignette
/// collider n and stop-collider list n. A lifted tentacle carries its crush collider; from the start of
/// its slam to the impact its vignette collider is on too; lying on the road it has only its stop
/// colliders, until its group of four is lifted again.
class OctopusSlammerAnimationListener : public Engine::Behaviour {
public:
    static constexpr int TENTACLE_COUNT = 8;
    using Colliders = std::vector<Engine::Ref<Engine::BoxCollider>>;

    /// Every stop collider and every vignette collider off (the crush colliders keep their state), and
    /// the entry points registered for the clips.
    void Awake() override;
    void OnDestroy() override;

    void OnOctopusResurface();
    void TentacleSlamWarning();
    /// Tentacle `tentacle` (1 to 8) starts its slam: its splash, its vignette collider, the slam sound.
    void TentacleSlamStart(int tentacle);
    /// Tentacle `tentacle` (1 to 8) lies on the road: stop colliders on, crush and vignette colliders off.
    void TentacleSlam(int tentacle);
    /// Tentacles 1 to 4 rise: stop colliders off, crush colliders on.
    void TentacleLift1234();
    /// Tentacles 5 to 8 rise.
    void TentacleLift5678();

    /// Sets the enabled flag of every collider of the list.
    static void EnableColliders(const Colliders& colliders, bool enabled);

    /// Tentacle n's parts, n from 1 to 8; none outside that range.
    Engine::BoxCollider* CrushCollider(int tentacle) const;
    Engine::BoxCollider* VignetteCollider(int tentacle) const;
    const Colliders& StopColliders(int tentacle) const;
    Engine::ParticleSystem* SlamSplash(int tentacle) const;

    static void DescribeFields(Engine::FieldTable<OctopusSlammerAnimationListener>& f);

private:
    void LiftGroup(int first);

    Engine::Ref<Engine::ParticleSystem> m_StarBlink;
    Engine::Ref<Engine::ParticleSystem> m_ResurfaceDroplets;
    std::array<Engine::Ref<Engine::ParticleSystem>, TENTACLE_COUNT> m_SlamSplash;
    std::array<Engine::Ref<Engine::BoxCollider>, TENTACLE_COUNT> m_CrushCollider;
    std::array<Engine::Ref<Engine::BoxCollider>, TENTACLE_COUNT> m_VignetteCollider;
    std::array<Colliders, TENTACLE_COUNT> m_StopColliders;
};

/// The builder's copy of the octopus: only the warning's star blink.
class OctopusSlammerAnimationListenerBuilderMode : public Engine::Behaviour {
public:
    void TentacleSlamWarning();

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<OctopusSlammerAnimationListenerBuilderMode>& f);

private:
    Engine::Ref<Engine::ParticleSystem> m_StarBlink;
};

class OctopusGridObjectComponent : public GridObjectComponent {
public:
    /// The base; listens for cars leaving the piece and, in a race, for the race's state changes.
    void Initialize(GridObject* gridObject) override;
    /// The base; the head and the tentacles turn 180 degrees about the vertical on a piece run backwards.
    void OnRaceValidated() override;
    /// The base; stops listening and forgets the race.
    void CleanUp() override;
    /// Destroyed without a clean-up, it stops listening all the same.
    void OnDestroy() override;

    /// A car leaving the piece loses the splash vignette.
    void OnVehicleDetached(VehicleComponent* vehicle);
    /// The animator stops in the race's pause state and runs again in its play state.
    void OnRacingContextStatusUpdate();

    Engine::Animator* OctopusAnimator() const { return m_OctopusAnimator.get(); }
    bool IsInRace() const { return m_RacingModeContext.get() != nullptr; }

    static void DescribeFields(Engine::FieldTable<OctopusGridObjectComponent>& f);

private:
    void StopListening();

    Engine::Ref<Engine::Transform> m_OctopusHeadContainer;
    Engine::Ref<Engine::Transform> m_OctopusTentaclesContainer;
    Engine::Ref<TrackPieceComponent> m_TrackPiece;
    Engine::Ref<VignettesCollider> m_SplashVignette;
    Engine::Ref<Engine::Animator> m_OctopusAnimator;
    Engine::Ref<RacingModeContext> m_RacingModeContext;  // none outside a race
    Engine::Ref<TrackPieceComponent> m_ListenedPiece;    // the piece whose detach event is followed
};

// ---- triceratops -----------------------------------------------------------------------------

class TriceratopsAnimationListener : public Engine::Behaviour {
public:
    static constexpr int DEFAULT_PARTICLE_EMIT_COUNT = 30;

    void Awake() override;
    void OnDestroy() override;

    void OnLeftStomp();
    void OnRightStomp();
    /// The left foot is down: the lanes narrow to the left stomp's widths; the next stomp is the right.
    void OnLeftStompDone();
    void OnRightStompDone();
    /// The star blink and the sound of the foot that stomps next.
    void OnRoar();
    /// One shake when there is an impulse source.
    void TriggerShake();
    /// The rocks take the colour of the terrain under the creature and every system bursts at every
    /// location.
    void TriggerParticles(const std::vector<Engine::Ref<Engine::Transform>>& locations);

    bool StompingLeft() const { return m_StompingLeft; }
    bool SetRockColorUsingTileType() const { return m_SetRockColorUsingTileType; }
    void SetSetRockColorUsingTileType(bool value) { m_SetRockColorUsingTileType = value; }
    Engine::ParticleSystem* RockFX() const { return m_RockFX.get(); }
    const TrackWidthSetup& LeftStompTrackWidthSetup() const { return m_LeftStompTrackWidthSetup; }
    const TrackWidthSetup& RightStompTrackWidthSetup() const { return m_RightStompTrackWidthSetup; }

    static void DescribeFields(Engine::FieldTable<TriceratopsAnimationListener>& f);

private:
    Engine::Ref<Engine::Rig::ImpulseSource> m_ShakeImpulseSource;
    Engine::Ref<Engine::ParticleSystem> m_StarBlinkFX;
    Engine::Ref<Engine::ParticleSystem> m_RockFX;
    std::vector<Engine::Ref<Engine::Transform>> m_LeftParticleTriggerLocations;
    std::vector<Engine::Ref<Engine::Transform>> m_RightParticleTriggerLocations;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_ParticleSystems;
    int m_ParticleEmitCount = DEFAULT_PARTICLE_EMIT_COUNT;
    Engine::Ref<DoublePathGenerator> m_TriceratopsDoublePathGenerator;
    TrackWidthSetup m_LeftStompTrackWidthSetup;
    TrackWidthSetup m_RightStompTrackWidthSetup;
    bool m_SetRockColorUsingTileType = true;
    bool m_StompingLeft = false;
};

/// The triceratops's road piece: the creature faces the race's way.
class TriceratopsTrackPiece : public TrackPieceComponent {
public:
    TriceratopsTrackPiece() : ROTATE_ORIENTATION(0.0f, 180.0f, 0.0f) {}

    /// The piece's own step, then the creature's local rotation: (0, 0, 0) run backwards,
    /// ROTATE_ORIENTATION run forwards.
    void OnRaceValidated() override;

    Engine::Transform* TriceratopsTransform() const { return m_TriceratopsTransform.get(); }

    static void DescribeFields(Engine::FieldTable<TriceratopsTrackPiece>& f);

    Engine::Vector3 ROTATE_ORIENTATION;

private:
    Engine::Ref<Engine::Transform> m_TriceratopsTransform;
};

// ---- scorpion and abominable snowman ---------------------------------------------------------

class ScorpionSpinAnimationListener : public Engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    /// One shake when there is an impulse source.
    void OnLegStompDone();
    /// One of the claw sounds at random at the sound anchor; nothing for an empty list.
    void PlaySFXForStomp();

    std::vector<std::string>& SFXOnStomp() { return _sfxOnStomp; }

    static void DescribeFields(Engine::FieldTable<ScorpionSpinAnimationListener>& f);

private:
    Engine::Ref<Engine::Rig::ImpulseSource> _impulseSource;
    std::vector<std::string> _sfxOnStomp{"RXNA_Race_Skyvane_ScorpionClaw_RIGHT", "RXNA_Race_Skyvane_ScorpionClaw_LEFT"};
    float _sfxDistance = 30.0f;
    Engine::Ref<Engine::Transform> _sfxAnchor;
};

class AbominableSnowmanAnimationListener : public Engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    /// The first hit: particles 1 and 2, or 3 and 4 on a piece run backwards.
    void TriggerImpactParticles1();
    /// The second hit: particles 3 and 4, or 1 and 2 on a piece run backwards.
    void TriggerImpactParticles2();

    /// Impact particles n, from 1 to 4.
    Engine::ParticleSystem* ImpactParticles(int n) const;

    static void DescribeFields(Engine::FieldTable<AbominableSnowmanAnimationListener>& f);

private:
    /// Plays the pair (first, first + 1) forwards, the other pair on a piece run backwards.
    void PlayPair(int forwardFirst);

    Engine::Ref<Engine::ParticleSystem> _impactParticles1;
    Engine::Ref<Engine::ParticleSystem> _impactParticles2;
    Engine::Ref<Engine::ParticleSystem> _impactParticles3;
    Engine::Ref<Engine::ParticleSystem> _impactParticles4;
    Engine::Ref<TrackPieceComponent> _trackPiece;
};

}  // namespace Tamsel::Racing::Grids::SpecialPieces
