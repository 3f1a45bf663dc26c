// Registers the ratings' content types (once).
#pragma once

namespace Tamsel::Meta {

void RegisterRatingsTypes();

}  // namespace Tamsel::Meta
