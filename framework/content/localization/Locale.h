// A locale as the localization service reports it: its id ("en-US") and its
// region, whose tag is the ISO 3166-1 alpha-2 code, else the alpha-3 code,
// else the UN M.49 area number.
#pragma once

#include <optional>
#include <string>

namespace Tamsel::Localization {

struct Region {
    std::string Alpha2;  // "US"; empty when unknown
    std::string Alpha3;  // "USA"; empty when unknown
    int M49 = 0;         // the UN M.49 area number ("419" for Latin America); 0 when none

    /// The region's tag; nothing when the region names nothing.
    std::optional<std::string> GetTag() const {
        if (!Alpha2.empty()) return Alpha2;
        if (!Alpha3.empty()) return Alpha3;
        if (M49 > 0) return std::to_string(M49);
        return std::nullopt;
    }
};

struct Locale {
    std::string ID;  // the locale id text
    Localization::Region Region;  // the region the locale belongs to
};

}  // namespace Tamsel::Localization
