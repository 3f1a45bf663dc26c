/*
 * Reads the allowed and denied domains from JSON and decides from them whether an address may
 * open. Allows takes the host with HostOf and tests it against the entries with Matches, which
 * ignores case. The JSON is optional, and a list it does not mention keeps its entries.
 */
#include "framework/device/webviews/NativeWebViewConfiguration.h"

#include <algorithm>
#include <cctype>

#include "framework/core/json/IDictionaryExtensions.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::WebViews {

namespace {

std::string Join(const std::vector<std::string>& values) {
    std::string joined;
    for (const std::string& value : values) {
        if (!joined.empty()) joined += ',';
        joined += value;
    }
    return joined;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Taken as unsigned char because std::tolower is undefined for negative values other than EOF.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Whether the host is the domain or one of its subdomains.
bool Matches(const std::string& host, std::string_view domain) {
    const std::string wanted = Lower(domain);
    // Every host ends with an empty string, so a blank entry would otherwise match a host with a
    // trailing dot.
    if (wanted.empty()) return false;
    if (host == wanted) return true;
    // The character before the suffix must be a dot. For "example.com" (11 characters),
    // "m.example.com" (13) has '.' at index 1 and matches, while "myexample.com" has 'y' there and
    // does not.
    return host.size() > wanted.size() && host.ends_with(wanted) && host[host.size() - wanted.size() - 1] == '.';
}

}  // namespace

void NativeWebViewConfiguration::LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) {
    const Tamsel::Json::JsonObjectPtr& values = jsonFile.Values();
    if (!values || values->Empty()) return;
    using Extensions::IDictionaryExtensions;
    // A key that is present replaces the list, even with an empty one.
    if (values->Find(WhitelistKey) != nullptr)
        _whiteList = IDictionaryExtensions::GetArray<std::string>(*values, WhitelistKey, {});
    if (values->Find(BlacklistKey) != nullptr)
        _blackList = IDictionaryExtensions::GetArray<std::string>(*values, BlacklistKey, {});
    Detamsel::Log("NativeWebViewConfiguration", "Loading NativeWebView " + std::string(Key()) + " from Config.");
}

std::string NativeWebViewConfiguration::Whitelist() const { return Join(_whiteList); }
std::string NativeWebViewConfiguration::Blacklist() const { return Join(_blackList); }

std::string NativeWebViewConfiguration::HostOf(std::string_view url) {
    const std::string lower = Lower(url);
    std::string_view rest;
    if (lower.starts_with("https://"))
        rest = std::string_view(lower).substr(8);
    else if (lower.starts_with("http://"))
        rest = std::string_view(lower).substr(7);
    else
        return {};
    // The path goes first, so an '@' or ':' inside it is not taken for user details or a port:
    // "example.com:8080/a:b" becomes "example.com:8080", then "example.com".
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
    if (const auto colon = rest.find(':'); colon != std::string_view::npos) rest = rest.substr(0, colon);
    return std::string(rest);
}

bool NativeWebViewConfiguration::Allows(std::string_view url) const {
    const std::string host = HostOf(url);
    // Needed for the deny branch, where an empty host would match nothing and pass.
    if (host.empty()) return false;
    auto listed = [&](const std::vector<std::string>& list) {
        return std::ranges::any_of(list, [&](const std::string& domain) { return Matches(host, domain); });
    };
    // With allowed "example.com" and denied "m.example.com", the host "m.example.com" passes, as
    // the deny list is not consulted.
    if (HasWhitelist()) return listed(_whiteList);
    return !listed(_blackList);
}

}  // namespace Tamsel::WebViews
