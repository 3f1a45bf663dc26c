// Questions about the screen flow that game classes ask: whether the scene
// runs inside the flow or on its own (a scene opened directly, outside the
// app's screen changes).
#pragma once

namespace Tamsel::Racing::Utilities {

class FlowManagerUtility {
public:
    FlowManagerUtility() = delete;

    /// True when there is no flow manager, or the flow has no last active
    /// view key (no change has yet run from one of its views to another).
    /// Never creates a manager.
    static bool IsStandalone();
};

}  // namespace Tamsel::Racing::Utilities
