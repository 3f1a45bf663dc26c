// Decoding of HTML character references in texts of the string files and
// the text overrides: the named entities of HTML 4 ("&amp;", "&eacute;",
// from the built-in table "Configs/Localization/HtmlEntities") and numeric
// references ("&#233;", "&#xE9;"). A reference that names nothing is kept
// as written.
#pragma once

#include <string>
#include <string_view>

namespace Tamsel::Localization {

class HtmlText {
public:
    static constexpr std::string_view EntitiesPath = "Configs/Localization/HtmlEntities";

    HtmlText() = delete;
    static std::string Decode(std::string_view text);
};

}  // namespace Tamsel::Localization
