/*
 * Tests an entry's version requirements against the running operating system. The engine's
 * description is reduced to a bare version text, which is compared as text with the "AnyOSVersion"
 * list and as a parsed version with the four bounds. The first requirement that fails decides the
 * result.
 */
#include "framework/content/configurations/filtering/OSVersionFilter.h"

#include <array>
#include <functional>

#include "engine/SystemInfo.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Configurations::Filtering {

namespace {

// The search resumes at the same position because the erase has moved the following text there.
// The part must not be empty, or the loop would not end.
void OSVersionRemoveAll(std::string& text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

}  // namespace

// "iPhone OS 12.4" gives "12.4". A description with none of the known prefixes comes back
// unchanged.
std::string OSVersionFilter::OSVersionText(std::string_view description) {
    std::string text(description);
    for (std::string_view prefix : {"Mac OS X ", "iOS ", "iPhone OS "}) {
        if (text.starts_with(prefix)) {
            OSVersionRemoveAll(text, prefix);
            return text;
        }
    }
    constexpr std::string_view android = "Android OS ";
    if (text.starts_with(android)) {
        OSVersionRemoveAll(text, android);
        // Just the Android form is cut at the first blank, which drops what follows the version,
        // such as " / API-27".
        if (const std::size_t blank = text.find(' '); blank != std::string::npos) text.resize(blank);
    }
    return text;
}

std::optional<Platform::Version> OSVersionFilter::ParseVersion(std::string_view text) {
    std::string version(text);
    // "13" is parsed as "13.0".
    if (version.find('.') == std::string::npos) version += ".0";
    return Platform::Version::TryParse(version);
}

bool OSVersionFilter::AreRequirementsMet(const Tamsel::Json::JsonObject& content) {
    const std::string osText = OSVersionText(Engine::SystemInfo::operatingSystem());
    // Matching is by exact text, so "8.1" does not match a system at "8.1.0". Elements that are
    // not texts are passed over, and a value that is not a list matches nothing.
    if (const Tamsel::Json::JsonValue* any = content.Find(AnyOSVersionKey)) {
        const Tamsel::Json::JsonArray* list = any->TryArray();
        bool found = false;
        for (const Tamsel::Json::JsonValue& element : list ? *list : Tamsel::Json::JsonArray()) {
            const std::string* text = element.TryString();
            found = found || (text && *text == osText);
        }
        if (!found) return false;
    }
    using Compare = std::function<bool(const Platform::Version&, const Platform::Version&)>;
    const std::array<std::pair<std::string_view, Compare>, 4> comparisons = {{
        {GreaterThanKey, std::greater<>()},
        {GreaterThanOrEqualKey, std::greater_equal<>()},
        {LessThanKey, std::less<>()},
        {LessThanOrEqualKey, std::less_equal<>()},
    }};
    for (const auto& [key, compare] : comparisons) {
        const Tamsel::Json::JsonValue* value = content.Find(key);
        if (value == nullptr) continue;
        const std::string* target = value->TryString();
        // A bound that is present but empty or not a text fails the entry instead of being
        // ignored.
        if (target == nullptr || target->empty()) return false;
        // Parsed only once a bound is present, so an unreadable system version does not fail an
        // entry that has no bounds.
        const auto os = ParseVersion(osText);
        if (!os) {
            Debugging::Detamsel::LogErrorFormat(LogTag, "Unable to parse Hardware Manager OS version: {0}", osText);
            return false;
        }
        const auto wanted = ParseVersion(*target);
        if (!wanted) {
            Debugging::Detamsel::LogErrorFormat(LogTag, "Unable to parse target OS version: {0}", *target);
            return false;
        }
        // The system version is the left operand: 8.1.0 fails "LessThanOrEqual" 8.1, since 8.1
        // sorts before 8.1.0.
        if (!compare(*os, *wanted)) return false;
    }
    return true;
}

}  // namespace Tamsel::Configurations::Filtering
