// The rating prompt's remote-configurable rules, the "RateThisApp" document:
// how many game loops a session and the app's lifetime need before a prompt,
// how many prompts a session may show, whether the two-faces popup comes
// first (and whether only once in the app's lifetime), and the store's
// address per platform. Its answers never come from the disk cache. Until a
// document has been read the numbers are 0 and both flags false; a key that
// is absent, or holds a value of the wrong kind, takes its default.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "framework/content/configurations/filtering/FilterableConfiguration.h"
#include "framework/content/configurations/json/UrlMap.h"

namespace Tamsel::Meta {

class RateThisAppConfiguration : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view KEY = "RateThisApp";

    struct Keys {
        static constexpr std::string_view MinLoopsSession = "MinLoopsSession";
        static constexpr std::string_view MinLoopsLifetime = "MinLoopsLifetime";
        static constexpr std::string_view MaxPerSession = "MaxPerSession";
        static constexpr std::string_view ShowRatingsPopup = "ShowRatingsPopup";
        static constexpr std::string_view ShowRatingsPopupOnceLifetime = "ShowRatingsPopupOnceLifetime";
        static constexpr std::string_view Url = "Url";
    };
    struct Defaults {
        static constexpr int MinLoopsSession = 1;
        static constexpr int MinLoopsLifetime = 5;
        static constexpr int MaxPerSession = 1;
        static constexpr bool ShowRatingsPopup = false;
        static constexpr bool ShowRatingsPopupOnceLifetime = true;
        /// The built-in address map: "GOOGLEPLAY", "AMAZON", "IOS" and
        /// "DEFAULT" (""), on the hosts of the ratings settings.
        static Configurations::Json::PlatformSpecificUrl URL();
    };

    std::string_view Key() const override { return KEY; }
    bool IsCacheEnabled() const override { return false; }
    void LoadFromJsonFile(Json::JsonFile& jsonFile) override;

    int MinLoopsSession() const { return _minLoopsSession; }
    int MinLoopsLifetime() const { return _minLoopsLifetime; }
    int MaxPerSession() const { return _maxPerSession; }
    bool ShowRatingsPopup() const { return _showRatingsPopup; }
    bool ShowRatingsPopupOnceLifetime() const { return _showRatingsPopupOnceLifetime; }
    const Configurations::Json::PlatformSpecificUrl& PlatformUrl() const { return _platformUrl; }

    /// The platform's entry cut before its first "?", then before its first
    /// "{", each cut only where that character stands after the start.
    std::string Url() const { return GetBaseUri(); }
    std::string GetBaseUri() const;

    /// The asset stores nothing: its values come from its document.
    static void DescribeFields(Engine::FieldTable<RateThisAppConfiguration>& f) { (void)f; }

private:
    int _minLoopsSession = 0;
    int _minLoopsLifetime = 0;
    int _maxPerSession = 0;
    bool _showRatingsPopup = false;
    bool _showRatingsPopupOnceLifetime = false;
    Configurations::Json::PlatformSpecificUrl _platformUrl = Defaults::URL();
};

}  // namespace Tamsel::Meta
