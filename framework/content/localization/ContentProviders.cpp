/*
 * Turns a locale's JSON string files into one key-to-text table and prepares texts for display. A
 * provider lists the file paths, ReadFiles loads each within the size limit, and Read streams it
 * into a table with HTML references decoded; later tables overwrite earlier ones. Text that the
 * stream does not accept is read a second time as a document, which yields the log message. The
 * loaders share one bounds object, and HtmlText.cpp uses them for its own table.
 * SegmentationProcessor works separately, on single texts.
 */
#include "framework/content/localization/ContentProviders.h"

#include <nlohmann/json.hpp>

#include "engine/JsonBounds.h"
#include "engine/Resources.h"
#include "framework/content/localization/HtmlText.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Localization {

namespace IO {

std::vector<std::string> StringFilePaths(const std::string& folder, std::optional<std::string_view> fileName) {
    if (fileName) return {folder + "/" + std::string(*fileName)};
    return Engine::Resources::LoadAllPaths(folder);
}

std::optional<StringTable> JsonContentProvider::GetStrings(const std::optional<Locale>& locale,
                                                           std::optional<std::string_view> fileName) const {
    if (!locale) throw ArgumentNullException("locale");
    return ReadFiles(StringFilePaths(std::string(Folder) + locale->ID, fileName));
}

std::optional<StringTable> JsonContentProvider::GetFolderStrings(const std::optional<Locale>& locale,
                                                                 std::string_view lastFileName) const {
    if (!locale) throw ArgumentNullException("locale");
    const std::string folder = std::string(Folder) + locale->ID;
    return ReadFiles(StringFilePaths(folder, std::nullopt), folder + "/" + std::string(lastFileName));
}

// Files that are missing, empty or refused are skipped, so one bad file does not lose the others;
// when none can be read the result is an empty table.
StringTable JsonContentProvider::ReadFiles(const std::vector<std::string>& paths, std::string_view last) {
    StringTable strings;
    std::optional<StringTable> lastTable;
    for (const auto& path : paths) {
        const auto text = LoadBoundedText(path, "Localization");
        if (!text || text->empty()) continue;
        auto table = Read(*text, path);
        if (!table) continue;
        // Copied, because the merge below moves the texts out. With paths A, B and last A, a key
        // that is "1" in A and "2" in B is "2" after the loop and "1" again once the last table is
        // applied. The match is on the exact path text.
        if (path == last) lastTable = *table;
        for (auto& [key, value] : *table) strings[key] = std::move(value);
    }
    if (lastTable)
        for (auto& [key, value] : *lastTable) strings[key] = std::move(value);
    return strings;
}

namespace {

const Engine::JsonBounds kLocalizationFileBounds{.maxBytes = IContentProvider::MAX_FILE_BYTES,
                                                 .maxDepth = IContentProvider::MAX_FILE_DEPTH};

}  // namespace

std::optional<std::string> LoadBoundedText(std::string_view path, std::string_view tag) {
    std::uintmax_t refusedSize = 0;
    auto text = Engine::Resources::LoadText(path, kLocalizationFileBounds.maxBytes, refusedSize);
    if (refusedSize > 0)
        Detamsel::LogErrorFormat(tag, "The file \"{0}\" is refused unread: {1}.", path,
                                 *kLocalizationFileBounds.CheckSize(refusedSize));
    return text;
}

const Engine::JsonBounds& LocalizationFileBounds() { return kLocalizationFileBounds; }

bool WithinJsonBounds(std::string_view text, std::string_view name, std::string_view tag) {
    if (const auto refusal = kLocalizationFileBounds.Check(text)) {
        Detamsel::LogErrorFormat(tag, "The file \"{0}\" is refused unread: {1}.", name, *refusal);
        return false;
    }
    return true;
}

std::optional<nlohmann::json> ReadBoundedJson(std::string_view text, std::string_view name, std::string_view tag) {
    // Bounds and parsing are tried together first; only when that gives nothing does the separate
    // check find out whether a bound was the cause. If it was not, the parse runs without
    // exceptions and returns a discarded value, for which is_object() is false.
    if (auto quick = kLocalizationFileBounds.ReadWithin(text)) return quick;
    if (!WithinJsonBounds(text, name, tag)) return std::nullopt;
    return nlohmann::json::parse(text, nullptr, false);
}

namespace {

/// The texts of a string file's top object as the text streams by, without
/// building its document: a member that holds a text gives its key that
/// text, HTML-decoded; one that holds anything else takes the key away (a
/// later member of the same name holds, as in a parsed document).
class StringFileReader {
public:
    StringTable strings;
    bool topIsObject = false;

    bool null() { return Other(); }
    bool boolean(bool) { return Other(); }
    bool number_integer(long long) { return Other(); }
    bool number_unsigned(unsigned long long) { return Other(); }
    bool number_float() { return Other(); }
    bool string(std::string& value) {
        // The key can be moved out because key() sets it again before the next member's value.
        // Inside a top-level array the depth is 1 too, so texts land under an empty key, but Read
        // drops them since topIsObject is false.
        if (_depth == 1) strings.insert_or_assign(std::move(_key), HtmlText::Decode(value));
        return true;
    }
    bool key(std::string& name) {
        if (_depth == 1) _key = std::move(name);
        return true;
    }
    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

private:
    bool Other() {
        if (_depth == 1) strings.erase(_key);
        return true;
    }
    bool Open(bool object) {
        if (_depth == 0) topIsObject = object;
        // Runs before the depth grows, so a nested value counts as its member's own: in
        // {"a":"x","a":{"b":"y"}} the second "a" erases the first, then "b" and "y" arrive at
        // depth 2 and are ignored.
        Other();
        ++_depth;
        return true;
    }
    bool Close() {
        --_depth;
        return true;
    }

    int _depth = 0;
    std::string _key;
};

}  // namespace

std::optional<StringTable> JsonContentProvider::Read(std::string_view content, std::string_view name) {
    // A scan that stops midway leaves the reader half filled; its strings are then dropped and the
    // whole text is read again below.
    if (StringFileReader reader; kLocalizationFileBounds.ScanWithin(content, reader) && reader.topIsObject)
        return std::move(reader.strings);
    // A text the stream stops at, or no object: read as a document, which says why.
    const auto document = ReadBoundedJson(content, name, "Localization");
    if (!document) return std::nullopt;
    // A discarded value also ends up here, so text that is not JSON gets this message too.
    if (!document->is_object()) {
        Detamsel::LogErrorFormat("Localization", "The string file \"{0}\" is not a JSON object; it is skipped.", name);
        return std::nullopt;
    }
    StringTable strings;
    for (const auto& [key, value] : document->items())
        if (value.is_string()) strings[key] = HtmlText::Decode(value.get_ref<const std::string&>());
    return strings;
}

}  // namespace IO

namespace Processors {

namespace {
constexpr std::string_view kSegmentationSymbolForSpace = "\xE2\x90\xA0";  // U+2420
constexpr std::string_view kSegmentationZeroWidthSpace = "\xE2\x80\x8B";  // U+200B
}  // namespace

bool SegmentationProcessor::IsSupported(const std::optional<Locale>& locale) const {
    if (!locale) throw ArgumentNullException("locale");
    using Code = Locales::LanguageCodes::ISO6391::Alpha2;
    for (Code code : {Code::JA, Code::KO, Code::TH, Code::ZH})
        if (Locales::Language(code).Matches(locale->Language)) return true;
    return false;
}

std::string SegmentationProcessor::Process(std::string value) const {
    // Both symbols take three bytes in UTF-8, so each replacement keeps the length and shifts
    // nothing; the search resumes just past the new character.
    for (std::size_t at = value.find(kSegmentationSymbolForSpace); at != std::string::npos;
         at = value.find(kSegmentationSymbolForSpace, at + kSegmentationZeroWidthSpace.size()))
        value.replace(at, kSegmentationSymbolForSpace.size(), kSegmentationZeroWidthSpace);
    return value;
}

}  // namespace Processors

}  // namespace Tamsel::Localization
