// How the store says the app was installed: the referrer text and the times
// (seconds) of the referring click and of the install start.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tamsel::Analytics::GooglePlay {

struct GooglePlayInstallReferrerDetails {
    bool GooglePlayInstant = false;
    std::int64_t InstallBeginTimestampSeconds = 0;
    std::string InstallReferrer;
    std::int64_t ReferrerClickTimestampSeconds = 0;

    /// The record of a JSON object whose keys are the field names (missing
    /// keys keep their defaults); none for a text that is not an object.
    static std::optional<GooglePlayInstallReferrerDetails> FromJson(std::string_view json);
    /// "\"GooglePlayInstallReferrerDetails\" (GooglePlayInstant=\"False\" ...)".
    std::string ToString() const;
};

}  // namespace Tamsel::Analytics::GooglePlay
