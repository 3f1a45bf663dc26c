// Registers the pieces' small utility components under the names documents use.
#pragma once

namespace Tamsel::Racing {

void RegisterPieceUtilityTypes();

}  // namespace Tamsel::Racing
