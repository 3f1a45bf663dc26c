#include "game/builder/TrayItemVisual.h"

#include <algorithm>

namespace Tamsel::Racing {

bool TrayItemVisual::IsInsideLoadWindow(int selectedIndex, int count, int index, int limit, bool loopable) {
    if (count <= 0 || index < 0 || index >= count) return false;
    const int first = selectedIndex - limit;
    const int last = selectedIndex + limit;
    if (loopable) {
        if (last >= count && index <= last - count) return true;
        if (first < 0 && index >= first + count) return true;
    }
    return index >= std::clamp(first, 0, count - 1) && index <= std::clamp(last, 0, count - 1);
}

}  // namespace Tamsel::Racing
