// The scroll list package's registration with the engine's type registry:
// the list data and entries, the list controllers, item containers, touch
// surface, list managers and the drop-item provider that scene documents
// and templates name. Calling it again is harmless.
#pragma once

namespace Tamsel::UI::Scrollers {

void RegisterScrollTypes();

}  // namespace Tamsel::UI::Scrollers
