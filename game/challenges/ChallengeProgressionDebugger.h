// The debug scene's marker of the challenge progression: a component with no
// behaviour of its own; the debug view reads ChallengeProgressionManager's
// ChallengeInfo.
#pragma once

#include "engine/Behaviour.h"

namespace Tamsel::Racing {

class ChallengeProgressionDebugger : public Engine::Behaviour {};

}  // namespace Tamsel::Racing
