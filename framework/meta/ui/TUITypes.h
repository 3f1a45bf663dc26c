// The styled UI package's types, registered once.
#pragma once

namespace Tamsel::UI {

void RegisterTUITypes();

}  // namespace Tamsel::UI
