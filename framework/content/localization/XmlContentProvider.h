// The reader of the XML string files "XML/LocalizedStrings/<folder>/", in
// folders named by older-style locale ids ("EN", "FR_CA", "ZH_HANT"; atlas
// sprites take the same ids as the suffix of their localised images). Every
// "LocalizedString" element with a "Key" and a "Value" child is an entry;
// keys compare without case and a backslash-n in a value is a line break.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/content/localization/ContentProviders.h"

namespace Tamsel::Localization {

namespace IO {

class XmlContentProvider : public IContentProvider {
public:
    static constexpr std::string_view Folder = "XML/LocalizedStrings/";

    std::optional<StringTable> GetStrings(const std::optional<Localization::Locale>& locale,
                                          std::optional<std::string_view> fileName) const override;
    std::optional<StringTable> GetFolderStrings(const std::optional<Localization::Locale>& locale,
                                                std::string_view lastFileName) const override;
    /// One file's entries; none when the text is no XML document (logged with `name`).
    static std::optional<StringTable> Read(std::string_view content, std::string_view name = "XML text");

    /// The locale's id in upper case with "_" for "-", except "ZH" for
    /// Chinese in the simplified script (any region) and "ES_LA" for Spanish
    /// of the region 419. A missing locale raises ArgumentNullException ("locale").
    static std::string GetTamselLocaleID(const std::optional<Localization::Locale>& locale);

private:
    /// The files' entries merged in order, then those of the file `last`
    /// (when it is among them) applied once more over the rest.
    static StringTable ReadFiles(const std::vector<std::string>& paths, std::string_view last = {});
};

}  // namespace IO

using IO::XmlContentProvider;

}  // namespace Tamsel::Localization
