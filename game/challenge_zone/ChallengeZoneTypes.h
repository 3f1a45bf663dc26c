// The challenge zone's component types registered by name, once, for its
// scene documents.
#pragma once

namespace Tamsel::Racing {

void RegisterChallengeZoneTypes();

}  // namespace Tamsel::Racing
