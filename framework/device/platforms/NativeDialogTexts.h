// The texts a native dialog shows: a localised dialog's title and message
// are keys looked up with no default (a key without a text shows nothing);
// without a localisation service, or when the dialog is not localised, they
// show as they are. Button texts are never localised.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/device/platforms/NativeDialogButton.h"

namespace Tamsel::Platform {

class NativeDialogTexts {
public:
    NativeDialogTexts() = delete;

    static std::string Shown(bool isLocalized, std::string_view text);
    /// The buttons' texts in index order joined with the delimiter.
    static std::string JoinButtons(const std::map<int, NativeDialogButton>& buttons, std::string_view delimiter);
};

}  // namespace Tamsel::Platform
