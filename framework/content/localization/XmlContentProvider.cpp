#include "framework/content/localization/XmlContentProvider.h"

#include <cctype>

#include "framework/core/Exceptions.h"

namespace Tamsel::Localization {

namespace {
std::string XmlLocaleUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = c == '-' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

std::string XmlContentProvider::GetTamselLocaleID(const std::optional<Localization::Locale>& locale) {
    if (!locale) throw ArgumentNullException("locale");
    const std::string language = XmlLocaleUpper(locale->Language());
    if (language == "ZH" && XmlLocaleUpper(locale->Script()) == "HANS") return "ZH";
    if (language == "ES" && locale->Region.M49 == 419) return "ES_LA";
    return XmlLocaleUpper(locale->ID);
}

}  // namespace Tamsel::Localization
