// Registers the downloads package's types: its settings asset and the
// scheduler's component.
#pragma once

namespace Tamsel::Downloads {

void RegisterDownloadsTypes();

}  // namespace Tamsel::Downloads
