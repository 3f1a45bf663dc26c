// The collaborators of the localization service: the readers of the
// built-in string files (XML, then JSON), the processors every handed-out
// text passes through, and the platform's device locale and currency
// formatting.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/content/localization/Locale.h"

namespace Engine {
struct JsonBounds;
}

namespace Tamsel::Localization {

/// Key to text; keys compared exactly.
using StringTable = std::map<std::string, std::string, std::less<>>;

namespace IO {

class IContentProvider {
public:
    /// The bounds of every file the localization reads (string files, text
    /// tables, its configuration and reference tables): the largest shipped
    /// is some 30 kilobytes and none nests more than four levels, so a file
    /// beyond these is refused unread and logged, and its texts fall back
    /// along the locale chain.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t(4) << 20;
    static constexpr int MAX_FILE_DEPTH = 16;

    virtual ~IContentProvider() = default;
    /// The texts of the locale: every string file of its folder (no file
    /// name) or that one file, later files replacing earlier keys. A missing
    /// locale raises ArgumentNullException ("locale").
    virtual std::optional<StringTable> GetStrings(const std::optional<Locale>& locale,
                                                  std::optional<std::string_view> fileName) const = 0;
    /// The texts of the locale's whole folder with the file `lastFileName`
    /// applied over the others: what the folder's and then that file's
    /// GetStrings give merged, each file read once.
    virtual std::optional<StringTable> GetFolderStrings(const std::optional<Locale>& locale,
                                                        std::string_view lastFileName) const = 0;
};

/// The string files a provider reads in a locale's folder: the one file
/// `fileName` names, else every file of the folder in path order.
std::vector<std::string> StringFilePaths(const std::string& folder, std::optional<std::string_view> fileName);

/// "Configs/Localization/<ID>/": JSON objects of key to text, HTML-decoded.
class JsonContentProvider : public IContentProvider {
public:
    static constexpr std::string_view Folder = "Configs/Localization/";

    std::optional<StringTable> GetStrings(const std::optional<Locale>& locale,
                                          std::optional<std::string_view> fileName) const override;
    std::optional<StringTable> GetFolderStrings(const std::optional<Locale>& locale,
                                                std::string_view lastFileName) const override;
    /// One file's texts; none when the text is no JSON object (logged with `name`).
    static std::optional<StringTable> Read(std::string_view content, std::string_view name = "JSON text");

private:
    /// The files' texts merged in order, then those of the file `last` (when
    /// it is among them) applied once more over the rest.
    static StringTable ReadFiles(const std::vector<std::string>& paths, std::string_view last = {});
};

/// The text of a localization file; nothing when it is missing, or when it
/// is longer than IContentProvider::MAX_FILE_BYTES, which is left unread and
/// logged here under `tag`.
std::optional<std::string> LoadBoundedText(std::string_view path, std::string_view tag);

/// The JSON document of a localization file within the bounds above (it
/// may be a discarded value when the text is no JSON, which each reader
/// reports in its own words); nothing when the text is out of bounds, which
/// is logged here under `tag` with the file's `name`.
std::optional<nlohmann::json> ReadBoundedJson(std::string_view text, std::string_view name, std::string_view tag);

/// Whether a localization file's text is within the bounds above, for a
/// reader that walks the text itself; a text out of bounds is logged as
/// ReadBoundedJson logs it.
bool WithinJsonBounds(std::string_view text, std::string_view name, std::string_view tag);

/// The bounds above, for a reader that streams a file's text through them
/// (and asks WithinJsonBounds why only where the stream stops).
const Engine::JsonBounds& LocalizationFileBounds();

}  // namespace IO

namespace Processors {

class ITextProcessor {
public:
    virtual ~ITextProcessor() = default;
    virtual bool IsSupported(const std::optional<Locale>& locale) const = 0;
    virtual std::string Process(std::string value) const = 0;
};

/// Japanese, Korean, Thai and Chinese texts mark word boundaries with
/// U+2420; they become U+200B, where text layout may break lines.
class SegmentationProcessor : public ITextProcessor {
public:
    /// A missing locale raises ArgumentNullException ("locale").
    bool IsSupported(const std::optional<Locale>& locale) const override;
    std::string Process(std::string value) const override;
};

}  // namespace Processors

}  // namespace Tamsel::Localization
