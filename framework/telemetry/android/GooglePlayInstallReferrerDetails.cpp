#include "framework/telemetry/android/GooglePlayInstallReferrerDetails.h"

#include <cmath>

#include "framework/core/json/TamselJson.h"

namespace Tamsel::Analytics::GooglePlay {

namespace {

std::optional<std::int64_t> WholeNumber(const Json::JsonValue& value) {
    if (const auto* integer = value.TryInteger()) return *integer;
    if (const double* number = value.TryNumber();
        number && std::isfinite(*number) && std::trunc(*number) == *number && std::fabs(*number) < 9.2e18)
        return static_cast<std::int64_t>(*number);
    return std::nullopt;
}

}  // namespace

std::optional<GooglePlayInstallReferrerDetails> GooglePlayInstallReferrerDetails::FromJson(std::string_view json) {
    const Json::JsonValue decoded = Json::TamselJson::JSONDecode(json);
    const Json::JsonObject* object = decoded.TryObject();
    if (!object) return std::nullopt;
    GooglePlayInstallReferrerDetails details;
    if (const auto* instant = object->Find("GooglePlayInstant"); instant && instant->IsBool())
        details.GooglePlayInstant = instant->AsBool();
    if (const auto* begin = object->Find("InstallBeginTimestampSeconds"))
        details.InstallBeginTimestampSeconds = WholeNumber(*begin).value_or(0);
    if (const auto* referrer = object->Find("InstallReferrer"); referrer && referrer->IsString())
        details.InstallReferrer = referrer->AsString();
    if (const auto* click = object->Find("ReferrerClickTimestampSeconds"))
        details.ReferrerClickTimestampSeconds = WholeNumber(*click).value_or(0);
    return details;
}

std::string GooglePlayInstallReferrerDetails::ToString() const {
    return "\"GooglePlayInstallReferrerDetails\" (GooglePlayInstant=\"" +
           std::string(GooglePlayInstant ? "True" : "False") + "\" InstallBeginTimestampSeconds=\"" +
           std::to_string(InstallBeginTimestampSeconds) + "\" InstallReferrer=\"" + InstallReferrer +
           "\" ReferrerClickTimestampSeconds=\"" + std::to_string(ReferrerClickTimestampSeconds) + "\")";
}

}  // namespace Tamsel::Analytics::GooglePlay
