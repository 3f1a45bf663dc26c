/*
 * Turns two animation messages into bursts from four particle systems, numbered 1 to 4 and used as
 * the pairs 1-2 and 3-4. Awake binds each message to a trigger, the trigger names the pair for a
 * forward piece, and PlayPair swaps it when the piece is connected backwards. The direction is
 * asked at every hit, so nothing has to be refreshed when it changes.
 */
#include "game/tracks/slammers/AbominableSnowmanAnimationListener.h"

#include "engine/animation/MessageTable.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/ParticleSystem.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/stations/StationPieceSupport.h"

namespace Tamsel::Racing::Grids::SpecialPieces {

void AbominableSnowmanAnimationListener::Awake() {
    Engine::MessageTable::Register(this, "TriggerImpactParticles1", [this] { TriggerImpactParticles1(); });
    Engine::MessageTable::Register(this, "TriggerImpactParticles2", [this] { TriggerImpactParticles2(); });
}

// The registered callbacks capture this, so they must go before the object does.
void AbominableSnowmanAnimationListener::OnDestroy() { Engine::MessageTable::UnregisterAll(this); }

void AbominableSnowmanAnimationListener::TriggerImpactParticles1() { PlayPair(1); }

void AbominableSnowmanAnimationListener::TriggerImpactParticles2() { PlayPair(3); }

// The argument must be 1 or 3, the first number of a pair: 4 - 1 = 3 and 4 - 3 = 1 give the other
// pair.
void AbominableSnowmanAnimationListener::PlayPair(int forwardFirst) {
    // Run backwards, the creature's sides swap: the other pair plays.
    const int first = IsPieceConnectedBackwards(_trackPiece.get()) ? 4 - forwardFirst : forwardFirst;
    // An unset particle system is skipped and its partner still plays.
    for (int n : {first, first + 1})
        if (Engine::ParticleSystem* particles = ImpactParticles(n)) particles->Play(true);
}

Engine::ParticleSystem* AbominableSnowmanAnimationListener::ImpactParticles(int n) const {
    switch (n) {
        case 1:
            return _impactParticles1.get();
        case 2:
            return _impactParticles2.get();
        case 3:
            return _impactParticles3.get();
        case 4:
            return _impactParticles4.get();
        default:
            return nullptr;
    }
}

void AbominableSnowmanAnimationListener::DescribeFields(Engine::FieldTable<AbominableSnowmanAnimationListener>& f) {
    f.Field("_impactParticles1", &AbominableSnowmanAnimationListener::_impactParticles1);
    f.Field("_impactParticles2", &AbominableSnowmanAnimationListener::_impactParticles2);
    f.Field("_impactParticles3", &AbominableSnowmanAnimationListener::_impactParticles3);
    f.Field("_impactParticles4", &AbominableSnowmanAnimationListener::_impactParticles4);
    f.Field("_trackPiece", &AbominableSnowmanAnimationListener::_trackPiece);
}

}  // namespace Tamsel::Racing::Grids::SpecialPieces
