// The web view's configuration ("NativeWebView"): the domains it may show
// ("Whitelist") and those it must not ("Blacklist").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/content/configurations/filtering/FilterableConfiguration.h"

namespace Tamsel::WebViews {

class NativeWebViewConfiguration : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view ConfigurationKey = "NativeWebView";
    static constexpr std::string_view WhitelistKey = "Whitelist";
    static constexpr std::string_view BlacklistKey = "Blacklist";

    std::string_view Key() const override { return ConfigurationKey; }
    void LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) override;

    /// The lists joined with ",".
    std::string Whitelist() const;
    std::string Blacklist() const;
    bool HasWhitelist() const { return !_whiteList.empty(); }
    bool HasBlacklist() const { return !_blackList.empty(); }
    const std::vector<std::string>& WhitelistEntries() const { return _whiteList; }
    const std::vector<std::string>& BlacklistEntries() const { return _blackList; }
    void SetLists(std::vector<std::string> whiteList, std::vector<std::string> blackList) {
        _whiteList = std::move(whiteList);
        _blackList = std::move(blackList);
    }

    /// Whether the address may open: its host is a listed domain (or below
    /// one) of a non-empty allow list; else not a listed domain of the deny
    /// list. Only http and https addresses with a host pass.
    bool Allows(std::string_view url) const;
    /// The host of an http or https address, lower-cased; empty otherwise.
    static std::string HostOf(std::string_view url);

private:
    std::vector<std::string> _whiteList;
    std::vector<std::string> _blackList;
};

}  // namespace Tamsel::WebViews
