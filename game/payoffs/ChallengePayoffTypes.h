// Registers the payoff scenes' component types (once).
#pragma once

namespace Tamsel::Racing {

void RegisterChallengePayoffTypes();

}  // namespace Tamsel::Racing
