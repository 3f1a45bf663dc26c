/*
 * Reads the rating rules from a parsed JSON object and supplies the built-in store addresses. Each
 * load of a document with values sets the numbers and flags afresh, so a key dropped from a newer
 * document returns to its default and does not keep its earlier value.
 */
#include "framework/meta/ratings/RateThisAppConfiguration.h"

#include <cmath>

#include "framework/core/json/JsonFile.h"
#include "framework/core/json/JsonValue.h"
#include "framework/meta/ratings/RatingsSettings.h"

namespace Tamsel::Meta {

namespace {

int ReadInt(const Json::JsonObject& values, std::string_view key, int fallback) {
    const Json::JsonValue* value = values.Find(key);
    if (value == nullptr) return fallback;
    if (const std::int64_t* integer = value->TryInteger()) return static_cast<int>(*integer);
    const double* number = value->TryNumber();
    // Accepts a whole number written as a decimal, within int range so that the cast is defined:
    // 3.0 gives 3, while 3.5 and 1e12 give the fallback. NaN fails the equality test and infinity
    // the range test.
    if (number != nullptr && std::trunc(*number) == *number && std::abs(*number) < 2147483647.0)
        return static_cast<int>(*number);
    return fallback;
}

bool ReadBool(const Json::JsonObject& values, std::string_view key, bool fallback) {
    const Json::JsonValue* value = values.Find(key);
    const bool* flag = value != nullptr ? value->TryBool() : nullptr;
    return flag != nullptr ? *flag : fallback;
}

/// The text cut before the first `mark`, when it stands after the start.
std::string CutAt(std::string text, char mark) {
    const std::size_t at = text.find(mark);
    if (at != std::string::npos && at > 0) text.resize(at);
    return text;
}

}  // namespace

Configurations::Json::PlatformSpecificUrl RateThisAppConfiguration::Defaults::URL() {
    const auto settings = RatingsSettings::Current();
    Configurations::Json::PlatformSpecificUrl url;
    url.Map.insert_or_assign("GOOGLEPLAY", "https://" + settings->GooglePlayHost() + "/store/apps/details");
    url.Map.insert_or_assign("AMAZON", "https://" + settings->AmazonAppstoreHost() + "/gp/mas/dl/android");
    // Ends in "id" with no separator because the app's number is appended directly.
    url.Map.insert_or_assign("IOS", "itms-apps://" + settings->AppStoreHost() + "/app/id");
    url.Map.insert_or_assign(std::string(Configurations::Json::UrlMap::DefaultKey), "");
    return url;
}

void RateThisAppConfiguration::LoadFromJsonFile(Json::JsonFile& jsonFile) {
    const auto& values = jsonFile.Values();
    // Without values the fields stay as they were; the defaults are not applied.
    if (values == nullptr) return;
    _minLoopsSession = ReadInt(*values, Keys::MinLoopsSession, Defaults::MinLoopsSession);
    _minLoopsLifetime = ReadInt(*values, Keys::MinLoopsLifetime, Defaults::MinLoopsLifetime);
    _maxPerSession = ReadInt(*values, Keys::MaxPerSession, Defaults::MaxPerSession);
    _showRatingsPopup = ReadBool(*values, Keys::ShowRatingsPopup, Defaults::ShowRatingsPopup);
    _showRatingsPopupOnceLifetime =
        ReadBool(*values, Keys::ShowRatingsPopupOnceLifetime, Defaults::ShowRatingsPopupOnceLifetime);
    const Json::JsonValue* url = values->Find(Keys::Url);
    const Json::JsonObject* map = url != nullptr ? url->TryObject() : nullptr;
    if (map != nullptr)
        _platformUrl.Load(*map);
    else
        _platformUrl = Defaults::URL();
}

std::string RateThisAppConfiguration::GetBaseUri() const { return CutAt(CutAt(_platformUrl.Url(), '?'), '{'); }

}  // namespace Tamsel::Meta
