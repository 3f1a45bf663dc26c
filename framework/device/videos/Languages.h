// The languages of video sound tracks: the two-letter codes mapped to the
// three-letter bibliographic codes a track's language is written in, and
// the language identifiers of the current locale, in the order a track is
// looked for by them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Videos::Localization {

struct Languages {
    /// The three-letter bibliographic code of a two-letter code (ignoring
    /// case), or empty for a code the map does not hold.
    static std::string_view LanguageCodeMap(std::string_view alpha2);
};

struct LocalizationUtility {
    /// The current locale's id, then for each locale of its fallback chain
    /// the upper-case names of its bibliographic and terminology codes
    /// ("GER", "DEU"; "None" for no code). Empty without a localisation
    /// service or a current locale.
    static std::vector<std::string> GetFallbackLanguageIdentifiers();
};

}  // namespace Tamsel::Videos::Localization
