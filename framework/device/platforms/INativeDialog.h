// The operating system's own alert dialog, for where the app's screens cannot
// show yet: a title, a message (both looked up as localisation keys when the
// dialog is localised) and buttons by index. A dialog without buttons cannot
// be dismissed by the user; not cancellable as well, it stays until Hide.
#pragma once

#include <string>

#include "framework/device/platforms/NativeDialogButton.h"

namespace Tamsel::Platform {

class INativeDialog {
public:
    virtual ~INativeDialog() = default;

    virtual void SetIsCancellable(bool value) = 0;
    virtual void SetIsLocalized(bool value) = 0;
    virtual void SetMessage(std::string message) = 0;
    virtual void SetTitle(std::string title) = 0;
    /// Stores the button under its index, replacing one of the same index.
    virtual void AddButton(NativeDialogButton button) = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
};

}  // namespace Tamsel::Platform
