// Registers the product-analytics package's assets and components by name.
#pragma once

namespace Tamsel::Analytics::Tellwave {

void RegisterTellwaveTypes();

}  // namespace Tamsel::Analytics::Tellwave
