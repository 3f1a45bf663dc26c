// The states of a view's life cycle. Gaining focus reuses Opening; loading
// is a flag of the view, not a state.
#pragma once

#include "engine/content/EnumNames.h"

namespace Tamsel::Flow {

#define TAMSEL_VIEW_STATE_ID(X) \
    X(Loaded, 0) X(Opening, 1) X(Opened, 2) X(Closing, 3) X(Closed, 4) X(FocusLosing, 5) X(FocusLost, 6)
ENGINE_ENUM(ViewStateId, int, TAMSEL_VIEW_STATE_ID)

}  // namespace Tamsel::Flow
