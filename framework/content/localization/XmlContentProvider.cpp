/*
 * Reads localized strings from the XML files of a locale's folder and merges them into one table.
 * GetStrings and GetFolderStrings turn the locale into a folder name and pass the file paths to
 * ReadFiles, which loads and parses them in turn; Read parses a text it is given. Both ways end in
 * XmlReadTable, which applies the size and depth limits and picks out the key and value pairs.
 */
#include "framework/content/localization/XmlContentProvider.h"

#include <cctype>

#include <pugixml.hpp>

#include "engine/Resources.h"
#include "framework/content/localization/Localized.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/xml/XmlBounds.h"

namespace Tamsel::Localization::IO {

namespace {

/// Keys compared without case; the first spelling of a key is kept.
using XmlStringTable = std::map<std::string, std::string, Assets::LocaleIdLess>;

// Turns "pt-BR" into "PT_BR". The cast to unsigned char is needed because toupper is undefined for
// negative values.
std::string XmlLocaleUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = c == '-' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

/// Every backslash-n of an authored value as a line break.
std::string XmlLineBreaks(std::string_view value) {
    std::string text;
    text.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        // The length test keeps a backslash at the very end as it is. Two backslashes before an n
        // give one backslash and a line break.
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            text.push_back('\n');
            ++i;
        } else {
            text.push_back(value[i]);
        }
    }
    return text;
}

// `ok` tells a refused text from one that merely holds no strings, since both return an empty
// table.
XmlStringTable XmlReadTable(std::string_view content, std::string_view name, bool& ok) {
    XmlStringTable strings;
    pugi::xml_document document;
    const Xml::XmlBounds bounds{.maxBytes = IContentProvider::MAX_FILE_BYTES,
                                .maxDepth = IContentProvider::MAX_FILE_DEPTH};
    const std::optional<std::string> refusal = bounds.Load(document, content);
    ok = !refusal;
    if (!ok) {
        Detamsel::LogErrorFormat("Localization", "The string file \"{0}\" cannot be read ({1}); it is skipped.", name,
                                 *refusal);
        return strings;
    }
    Xml::XmlBounds::ForEachElement(document, [&](const pugi::xml_node& element, int) {
        if (std::string_view(element.name()) == "LocalizedString") {
            const pugi::xml_node key = element.child("Key");
            const pugi::xml_node value = element.child("Value");
            // An empty key is skipped, but an empty value is kept as an empty text. When a key
            // repeats, the later value wins.
            if (key && value && *key.child_value() != '\0')
                strings[key.child_value()] = XmlLineBreaks(value.child_value());
        }
        return true;
    });
    return strings;
}

}  // namespace

std::string XmlContentProvider::GetTamselLocaleID(const std::optional<Localization::Locale>& locale) {
    if (!locale) throw ArgumentNullException("locale");
    using namespace Locales;
    // The region is not looked at, so "zh-Hans" and "zh-Hans-CN" share the folder "ZH".
    if (locale->Language.Alpha2 == LanguageCodes::ISO6391::Alpha2::ZH &&
        locale->Script.Alpha4 == ScriptCodes::ISO15924::Alpha4::HANS)
        return "ZH";
    if (locale->Language.Alpha2 == LanguageCodes::ISO6391::Alpha2::ES &&
        locale->Region.Numeric == RegionCodes::Unm49::Numeric::_419)
        return "ES_LA";
    return XmlLocaleUpper(locale->ID);
}

std::optional<StringTable> XmlContentProvider::GetStrings(const std::optional<Localization::Locale>& locale,
                                                          std::optional<std::string_view> fileName) const {
    return ReadFiles(StringFilePaths(std::string(Folder) + GetTamselLocaleID(locale), fileName));
}

std::optional<StringTable> XmlContentProvider::GetFolderStrings(const std::optional<Localization::Locale>& locale,
                                                                std::string_view lastFileName) const {
    const std::string folder = std::string(Folder) + GetTamselLocaleID(locale);
    // This path is compared character by character with those from StringFilePaths; if none is
    // equal, no file gets the last word.
    return ReadFiles(StringFilePaths(folder, std::nullopt), folder + "/" + std::string(lastFileName));
}

StringTable XmlContentProvider::ReadFiles(const std::vector<std::string>& paths, std::string_view last) {
    XmlStringTable merged;
    std::optional<XmlStringTable> lastTable;
    for (const auto& path : paths) {
        const auto text = LoadBoundedText(path, "Localization");
        // A file that is missing, refused or empty is passed over, so the result may be an empty
        // table.
        if (!text || text->empty()) continue;
        bool ok = false;
        XmlStringTable table = XmlReadTable(*text, path, ok);
        // Copied before the loop below moves the values out of `table`.
        if (path == last) lastTable = table;
        // Later files overwrite the values of earlier ones under the same key, so the order of
        // `paths` decides.
        for (auto& [key, value] : table) merged[key] = std::move(value);
    }
    StringTable strings(merged.begin(), merged.end());
    // Its keys exactly as they stand there, as a table of that file alone has them.
    if (lastTable)
        for (auto& [key, value] : *lastTable) strings[key] = std::move(value);
    return strings;
}

// Gives no table for a refused text, and an empty one for a readable text without strings.
std::optional<StringTable> XmlContentProvider::Read(std::string_view content, std::string_view name) {
    bool ok = false;
    XmlStringTable strings = XmlReadTable(content, name, ok);
    if (!ok) return std::nullopt;
    return StringTable(strings.begin(), strings.end());
}

}  // namespace Tamsel::Localization::IO
