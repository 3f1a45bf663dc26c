// Formatting of the composite texts the game's messages are written in
// ("Stage {0} is already initialized"). Placeholders are numbered; the common
// numeric specifiers are understood: {0:F2} (fixed, 2 decimals), {0:D3}
// (integer padded to 3 digits), {0:N0} (fixed with no decimals), {0,5} and
// {0,-5} (right and left alignment). Numbers are written in the invariant
// form. A text that does not match its arguments is returned as it stands,
// never thrown.
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Tamsel {

/// Rewrites a composite format text into the equivalent fmt format text.
std::string TranslateCompositeFormat(std::string_view format);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    try {
        return fmt::vformat(TranslateCompositeFormat(format), fmt::make_format_args(args...));
    } catch (const fmt::format_error&) {
        return std::string(format);
    }
}

}  // namespace Tamsel
