/*
 * Reads the drop-down's current option text, giving an empty string when the value is out of
 * range.
 */
#include "framework/meta/ui/controls/TUIWrappers.h"

namespace Tamsel::UI {

std::string TUIDropdown::CurrentSelection() const {
    const auto& choices = options();
    const int index = value();
    if (index < 0 || index >= static_cast<int>(choices.size())) return {};
    return choices[static_cast<std::size_t>(index)].text;
}

}  // namespace Tamsel::UI
