/*
 * Fills the clock's two settings from a JSON object, one key at a time, so a configuration may
 * give either alone. An empty one leaves both fields as they stand, while a key missing from a
 * non-empty one puts its field back to the default.
 */
#include "framework/device/ntp/ValidatedTimeConfiguration.h"

#include "framework/core/json/IDictionaryExtensions.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Ntp {

void ValidatedTimeConfiguration::LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) {
    const Tamsel::Json::JsonObjectPtr& values = jsonFile.Values();
    if (!values || values->Empty()) return;
    using Extensions::IDictionaryExtensions;
    RefreshInterval = IDictionaryExtensions::GetValue<int>(*values, Keys::RefreshInterval, Defaults::RefreshInterval);
    if (RefreshInterval < 0) {
        Detamsel::LogError("ValidatedTime", "RefreshInterval " + std::to_string(RefreshInterval) +
                                                " is below 0; the clock checks every frame instead.");
        RefreshInterval = 0;
    }
    const auto margin =
        IDictionaryExtensions::GetValue<Tamsel::Json::JsonObjectPtr>(*values, Keys::ErrorMargin, nullptr);
    if (!margin) {
        ErrorMargin = Defaults::ErrorMargin();
        return;
    }
    // Parts left out count as 0 and the default plays no part: Minutes 90 alone gives an hour and
    // a half, and an empty object a margin of zero.
    ErrorMargin = Platform::TimeSpan(IDictionaryExtensions::GetValue<int>(*margin, "Days", 0),
                                     IDictionaryExtensions::GetValue<int>(*margin, "Hours", 0),
                                     IDictionaryExtensions::GetValue<int>(*margin, "Minutes", 0),
                                     IDictionaryExtensions::GetValue<int>(*margin, "Seconds", 0));
}

}  // namespace Tamsel::Ntp
