// Where a legal link goes: its address opens in the in-app web view, or in
// the system's browser, only when it is an http or https address; anything
// else (none, another scheme) opens nothing and is logged.
#pragma once

#include <string>
#include <string_view>

namespace Tamsel::Legal::UI {

struct LegalLinkOpener {
    static constexpr std::string_view LogTag = "LegalLink";

    /// An address that may open: "http://" or "https://" (any letter case) and more.
    static bool IsOpenable(std::string_view url);
    /// True when the page was handed over.
    static bool Open(const std::string& url, bool useWebView);
};

}  // namespace Tamsel::Legal::UI
