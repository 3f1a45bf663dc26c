// A small step the slammer pieces share: a camera shake from an impulse source that may be missing.
#pragma once

#include "engine/Object.h"

namespace Engine::Rig {
class ImpulseSource;
}  // namespace Engine::Rig

namespace Tamsel::Racing::Grids::SpecialPieces {

/// An impulse from the source, when there is one.
void SlammerShake(const Engine::Ref<Engine::Rig::ImpulseSource>& source);

}  // namespace Tamsel::Racing::Grids::SpecialPieces
