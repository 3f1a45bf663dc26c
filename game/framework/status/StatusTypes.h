// Registers the data-asset and component types of the game status, the
// reward definitions and the vehicle records (and the small services they
// rely on), so that content documents can name them.
#pragma once

namespace Tamsel::Racing {

void RegisterStatusTypes();

}  // namespace Tamsel::Racing
