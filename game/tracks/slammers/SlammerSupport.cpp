/*
 * Triggers one impulse on a source that may be unset, in which case nothing happens.
 */
#include "game/tracks/slammers/SlammerSupport.h"

#include "engine/rig/ImpulseSource.h"

namespace Tamsel::Racing::Grids::SpecialPieces {

void SlammerShake(const Engine::Ref<Engine::Rig::ImpulseSource>& source) {
    if (Engine::Rig::ImpulseSource* shake = source.get()) shake->GenerateImpulse();
}

}  // namespace Tamsel::Racing::Grids::SpecialPieces
