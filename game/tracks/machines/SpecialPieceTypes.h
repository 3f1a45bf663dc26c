// Registers the special pieces' machines, receivers and animation hooks under the names documents use.
#pragma once

namespace Tamsel::Racing {

void RegisterSpecialPieceTypes();

}  // namespace Tamsel::Racing
