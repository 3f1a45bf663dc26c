// The octopus's eight tentacles, driven by its animation: a raised tentacle
// crushes the cars under it; as it slams down it splashes, sounds and throws
// water over the screens of the cars it catches; lying on the road it blocks
// cars until its group of four lifts again. It also plays the octopus's
// resurfacing droplets and the star blink that warns of a slam.
#pragma once

#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class BoxCollider;
class ParticleSystem;
}  // namespace Engine

namespace Tamsel::Racing::Grids::SpecialPieces {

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

}  // namespace Tamsel::Racing::Grids::SpecialPieces
