// The device's visual tier settings.
// Stand-in: the device tiers, their benchmark and their settings tables.
// It holds what the grid asks so far: whether high-end transparent
// renderers (the water meshes of a race) are on (true when no setting
// applies), the factor on a grid object's instance limit and the most
// decorations a track may hold (both negative when no setting applies), and
// whether track props are shown (none when no setting applies).
#pragma once

#include <optional>

namespace Tamsel::Racing {

class TierManager {
public:
    TierManager() = delete;

    static bool GetEnableHighEndTransparentRenderers();
    /// Sets the device's setting; none means no setting applies.
    static void SetEnableHighEndTransparentRenderers(std::optional<bool> value);

    /// The factor on an item's `MaxInstances`; negative when no setting applies.
    static int MaxGridObjectInstanceMultiplier();
    static void SetMaxGridObjectInstanceMultiplier(std::optional<int> value);
    /// The most decorations on a track; negative for no limit.
    static int MaxDecorations();
    static void SetMaxDecorations(std::optional<int> value);
    /// Whether the device's tier shows track props; none when no setting applies.
    static std::optional<bool> TrackPropsOn();
    static void SetTrackPropsOn(std::optional<bool> value);
};

}  // namespace Tamsel::Racing
