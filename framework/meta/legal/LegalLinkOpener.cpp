/*
 * Checks an address before handing it to the web view or the system, and returns what that opener
 * reports.
 */
#include "framework/meta/legal/LegalLinkOpener.h"

#include <algorithm>
#include <cctype>

#include "engine/Application.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/device/webviews/NativeWebViewManager.h"

namespace Tamsel::Legal::UI {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() > prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool LegalLinkOpener::IsOpenable(std::string_view url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

bool LegalLinkOpener::Open(const std::string& url, bool useWebView) {
    using Debugging::Detamsel;
    if (url.empty()) {
        Detamsel::LogWarning(LogTag, "The link has no address; nothing opens.");
        return false;
    }
    if (!IsOpenable(url)) {
        Detamsel::LogErrorFormat(LogTag, "The link's address {0} is no http or https address; nothing opens.", url);
        return false;
    }
    if (useWebView) return WebViews::NativeWebViewManager::Instance()->OpenNativeWebView(url);
    return Engine::Application::OpenURL(url);
}

}  // namespace Tamsel::Legal::UI
