// The device's visual tier settings.
// Stand-in: the device tiers, their benchmark and their settings tables.
// It holds what the grid asks so far: whether high-end transparent
// renderers (the water meshes of a race) are on; true when no setting applies.
#pragma once

#include <optional>

namespace Tamsel::Racing {

class TierManager {
public:
    TierManager() = delete;

    static bool GetEnableHighEndTransparentRenderers();
    /// Sets the device's setting; none means no setting applies.
    static void SetEnableHighEndTransparentRenderers(std::optional<bool> value);
};

}  // namespace Tamsel::Racing
