// The collaborators of the localization service: the readers of the
// built-in string files (XML, then JSON), the processors every handed-out
// text passes through, and the platform's device locale and currency
// formatting.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/content/localization/Locale.h"

namespace Tamsel::Localization {

/// Key to text; keys compared exactly.
using StringTable = std::map<std::string, std::string, std::less<>>;

namespace IO {

class IContentProvider {
public:
    virtual ~IContentProvider() = default;
    /// The texts of the locale: every string file of its folder (no file
    /// name) or that one file, later files replacing earlier keys. A missing
    /// locale raises ArgumentNullException ("locale").
    virtual std::optional<StringTable> GetStrings(const std::optional<Locale>& locale,
                                                  std::optional<std::string_view> fileName) const = 0;
};

/// "Configs/Localization/<ID>/": JSON objects of key to text, HTML-decoded.
class JsonContentProvider : public IContentProvider {
public:
    static constexpr std::string_view Folder = "Configs/Localization/";

    std::optional<StringTable> GetStrings(const std::optional<Locale>& locale,
                                          std::optional<std::string_view> fileName) const override;
    /// One file's texts; none when the text is no JSON object (logged with `name`).
    static std::optional<StringTable> Read(std::string_view content, std::string_view name = "JSON text");
};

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
