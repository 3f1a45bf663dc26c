// The picture of a tray item: an instance of the item's visual asset, loaded
// by key from the asset catalog and kept loaded only within a window of
// items around the list's selected item.
#pragma once

namespace Tamsel::Racing {

class TrayItemVisual {
public:
    /// Items kept loaded on each side of the selected one (fewer on low-memory devices).
    static constexpr int VISUAL_LOAD_LIMIT = 20;
    static constexpr int LOWEND_VISUAL_LOAD_LIMIT = 10;

    /// Whether the item at `index` of a list of `count` items lies within
    /// `limit` items of the selected one; a loopable list wraps around its ends.
    static bool IsInsideLoadWindow(int selectedIndex, int count, int index, int limit, bool loopable);

    // Seam: the picture holder itself (its loading through the asset loader, instancing under the rotated container, particle requests, unloading and fitting into the item's collider); the tray item visuals bring it.
};

}  // namespace Tamsel::Racing
