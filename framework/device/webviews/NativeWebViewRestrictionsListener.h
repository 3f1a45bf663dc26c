// Tells the player when the device's web browser is restricted: native code
// sends "SafariRestrictedMessage" to the scene object
// "NativeWebViewRestrictionsListener" (made by Initialize), and a one-button
// notice opens. From system version 12 on, the notice names the newer place
// of the setting. The two registration entries are for the native side of
// other platforms and do nothing here.
#pragma once

#include <string>
#include <string_view>

#include "framework/meta/ui/views/NativeListener.h"

namespace Tamsel::WebViews {

class NativeWebViewRestrictionsListener : public UI::NativeListener {
public:
    static constexpr std::string_view MessageName = "SafariRestrictedMessage";
    static constexpr std::string_view ConfirmKey = "CONFIRM_BUTTON_MSG";
    static constexpr std::string_view RestrictedKey = "SETTINGS_SAFARI_RESTRICTED";
    static constexpr std::string_view RestrictedFrom12Key = "SETTINGS_SAFARI_RESTRICTED_FW_12";

    /// Outside the engine's editor, the listener's object for native code.
    static void Initialize();

    static void RegisterHandler(const std::string& name);
    static void _RegisterSafariRestrictedHandlerObject(const std::string& objectName);

    /// The notice (`value` is not read).
    void SafariRestrictedMessage(std::string_view value);
    /// The notice's message key for the platform service's system version.
    static std::string_view RestrictedMessageKey();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tamsel::WebViews
