// The platform side of the web view. On Android the page opens in the
// app's class "com.tamsel.webviews.NativeWebViewController" (multi-touch
// off while it is open) and closing reports "Close" to the manager. The
// list, script, scrolling and zooming set-ups are not passed to that class
// (a warning each). Elsewhere there is no in-app browser: the page goes to
// the system's handler for addresses (Application::OpenURL) and the page
// counts as closed at once, reported in the next frame, so the game's input
// comes back.
#pragma once

#include <string>
#include <string_view>

namespace Tamsel::WebViews {

class NativeWebViewWorker {
public:
    static constexpr std::string_view LogTag = "WebViews";
    static constexpr std::string_view JavaClassName = "com.tamsel.webviews.NativeWebViewController";
    static constexpr std::string_view ShowMethod = "ShowWebView";

    NativeWebViewWorker() = delete;

    static void OpenURL(const std::string& url);
    static void CloseView();
    static void SetupPageLoadJavascript(const std::string& javascriptSource);
    static void SetupDomainWhitelist(const std::string& domainWhitelist);
    static void SetupDomainBlacklist(const std::string& domainBlacklist);
    static void SetupAllowScrolling(bool allowScrolling);
    static void SetupAllowZooming(bool allowZooming);
    static std::string GetCurrentURL();

    /// The multi-touch flag remembered when the page opened on Android.
    static bool RememberedMultiTouch();
};

}  // namespace Tamsel::WebViews
