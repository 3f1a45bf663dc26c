// The abominable snowman's two blows on the road: each hit its animation
// reports bursts snow at the pair of spots on the side it strikes, the
// sides swapping on a piece laid backwards.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Tamsel::Racing::Grids::SpecialPieces {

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
