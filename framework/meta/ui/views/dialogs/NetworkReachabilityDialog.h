// The ready-made notice that a feature needs the internet: a localized
// dialog with "NO_INTERNET2_POPUP_MSG" as its title, "NO_INTERNET2_POPUP_MSG_2"
// as its message and one "CONFIRM_BUTTON_MSG" button, which closes it.
#pragma once

#include <string_view>

#include "framework/meta/ui/views/dialogs/DialogTypes.h"

namespace Tamsel::UI::Views::Dialogs {

class NetworkReachabilityDialog {
public:
    static constexpr std::string_view TitleKey = "NO_INTERNET2_POPUP_MSG";
    static constexpr std::string_view MessageKey = "NO_INTERNET2_POPUP_MSG_2";
    static constexpr std::string_view ConfirmKey = "CONFIRM_BUTTON_MSG";

    /// Offline: shows the notice (onNetworkUnreachable runs once it has
    /// closed) and answers false. Online: runs onNetworkReachable and
    /// answers true.
    static bool EvaluateConnectivity(const DialogCallback& onNetworkReachable = {},
                                     const DialogCallback& onNetworkUnreachable = {});
    static void ShowNetworkUnreachable(const DialogCallback& onClosed = {});
};

}  // namespace Tamsel::UI::Views::Dialogs
