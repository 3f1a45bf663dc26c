// A button of a native dialog: its place among the dialog's buttons, its
// text (never localised) and what tapping it does.
#pragma once

#include <functional>
#include <string>

namespace Tamsel::Platform {

struct NativeDialogButton {
    NativeDialogButton() = default;
    NativeDialogButton(int index, std::string text, std::function<void()> action)
        : Index(index), Text(std::move(text)), Action(std::move(action)) {}

    int Index = 0;
    std::string Text;
    std::function<void()> Action;  // may be empty
};

}  // namespace Tamsel::Platform
