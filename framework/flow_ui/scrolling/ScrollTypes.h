// The scroll list package's registration with the engine's type registry:
// the list data and list entry components that scene documents and
// templates name. Calling it again is harmless.
#pragma once

namespace Tamsel::UI::Scrollers {

void RegisterScrollTypes();

}  // namespace Tamsel::UI::Scrollers
