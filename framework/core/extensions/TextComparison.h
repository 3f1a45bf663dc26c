// How two texts are compared: the string-comparison modes of the platform and
// the searches and orderings under each. Every text is read in the invariant
// culture, so the current-culture modes behave as the invariant ones (a
// device's language never changes a result). Equality under a culture mode is
// exact; the ignore-case modes compare the invariant upper-case forms. The
// culture orderings put texts in dictionary order (letters compared without
// case first, a lower-case letter before its upper-case form on a tie); the
// ordinal ones compare code points.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "framework/core/json/EnumTraits.h"

namespace Tamsel::Extensions {

/// The string-comparison modes.
enum class eStringComparison {
    CurrentCulture = 0,
    CurrentCultureIgnoreCase = 1,
    InvariantCulture = 2,
    InvariantCultureIgnoreCase = 3,
    Ordinal = 4,
    OrdinalIgnoreCase = 5,
};

class TextComparison {
public:
    TextComparison() = delete;

    /// True for the three modes that ignore letter case.
    static bool IgnoresCase(eStringComparison mode) noexcept;

    /// Negative when `a` comes first, 0 when they are equal, positive otherwise.
    static int Compare(std::string_view a, std::string_view b, eStringComparison mode);
    static bool Equals(std::string_view a, std::string_view b, eStringComparison mode);

    /// The byte offset of the first occurrence of `value`, or npos. An empty
    /// value is found at 0.
    static std::size_t IndexOf(std::string_view text, std::string_view value, eStringComparison mode);
    static bool Contains(std::string_view text, std::string_view value, eStringComparison mode) {
        return IndexOf(text, value, mode) != std::string_view::npos;
    }
    static bool StartsWith(std::string_view text, std::string_view value, eStringComparison mode);
    static bool EndsWith(std::string_view text, std::string_view value, eStringComparison mode);
};

}  // namespace Tamsel::Extensions

TAMSEL_ENUM_NAMES(Tamsel::Extensions::eStringComparison,
                  {"CurrentCulture", Tamsel::Extensions::eStringComparison::CurrentCulture},
                  {"CurrentCultureIgnoreCase", Tamsel::Extensions::eStringComparison::CurrentCultureIgnoreCase},
                  {"InvariantCulture", Tamsel::Extensions::eStringComparison::InvariantCulture},
                  {"InvariantCultureIgnoreCase", Tamsel::Extensions::eStringComparison::InvariantCultureIgnoreCase},
                  {"Ordinal", Tamsel::Extensions::eStringComparison::Ordinal},
                  {"OrdinalIgnoreCase", Tamsel::Extensions::eStringComparison::OrdinalIgnoreCase})
