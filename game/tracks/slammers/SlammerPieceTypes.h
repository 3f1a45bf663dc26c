// Registers the slammer pieces' listeners, grid components, road piece and the turbo tunnel's fan under
// the names documents use.
#pragma once

namespace Tamsel::Racing {

void RegisterSlammerPieceTypes();

}  // namespace Tamsel::Racing
