// The analytics package's registration with the engine's type registry:
// its settings and its module initializer. Calling it again is harmless.
#pragma once

namespace Tamsel::Analytics {

void RegisterAnalyticsTypes();

}  // namespace Tamsel::Analytics
