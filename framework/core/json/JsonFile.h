// A JSON document held as a table: the content of every remote
// configuration, read from the built-in resources (paths under "Configs/")
// or from a file, or parsed from a text. Character references ("&#233;",
// "&#xe9;") are decoded inside string values once the text is parsed, so
// text from outside can never change the document's structure. It is a data
// asset: its key and path are its stored fields; the values are made by
// Initialize or ParseFromString, never read from a document.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/json/JsonValue.h"

namespace Tamsel::Json {

class JsonFile : public Engine::DataAsset {
public:
    /// The key of the content hash inside a configuration document.
    static constexpr std::string_view HashKey = ":hash";
    /// The folder of the default configuration documents among the built-in resources.
    static constexpr std::string_view ResourcesFilePath = "Configs/";

    /// The text given to the last parse.
    std::string LastJsonDataBeforeParse;
    /// The parsed content of the last parse, as compact JSON after decoding.
    std::string LastJsonDataAfterParse;
    /// The document's key: its file name without folder and extension, cut
    /// before its first "_".
    std::string FileKey;

    JsonFile() = default;

    /// The built-in resource path of a configuration's default document:
    /// "Configs/<key>_GooglePlay[_<project id>]" when asked for and present,
    /// else "Configs/<key>" when present, else nothing.
    static std::optional<std::string> DefaultPathWithKey(std::string_view key, bool appendPlatform);
    /// True when a built-in resource exists at the path.
    static bool CheckResourcesFileExists(std::string_view path);

    /// Reads the document at the path: a built-in resource when the path
    /// begins with "Configs/", else a file. An empty path does nothing; a
    /// missing document is logged and leaves the values as they were.
    void Initialize(std::string_view filePath);
    /// Parses a non-empty text into the values; an empty text changes nothing.
    void ParseFromString(std::string_view json);

    /// The table; an empty one is made when there is none.
    const JsonObjectPtr& Values();
    void SetValues(JsonObjectPtr values) { _values = std::move(values); }
    const std::string& DataFilePath() const { return _dataFilePath; }

    /// The typed getters read the values without making them. A present
    /// value of another kind raises InvalidCastException; a missing key
    /// gives the default.
    std::optional<std::string> GetStringValue(std::string_view key,
                                              std::optional<std::string> defaultValue = std::nullopt) const;
    /// A number truncated toward zero; one outside the int range (or not
    /// finite) gives the default with a logged warning.
    int GetIntValue(std::string_view key, int defaultValue = 0) const;
    float GetFloatValue(std::string_view key, float defaultValue = 0.0f) const;
    double GetDoubleValue(std::string_view key, double defaultValue = 0.0) const;
    bool GetBoolValue(std::string_view key, bool defaultValue = false) const;
    JsonValue GetObjectValue(std::string_view key, JsonValue defaultValue = JsonValue()) const;
    std::vector<std::string> GetAllKeys() const;
    bool ContainsKey(std::string_view key) const;
    /// The values as compact JSON; "" when there are none.
    std::string ToJson(bool sortKeysAlphabetically = false) const;
    /// The string under ":hash", or "".
    std::string GetHash() const;

    /// Both reference passes, decimal then hexadecimal, over a text.
    static std::string DecodeChars(std::string_view source);
    /// One pass: every "&#<digits>;" (or "&#x<hex digits>;") becomes its
    /// character in UTF-8 (a value that is no character becomes U+FFFD); a
    /// marker without a valid number is dropped and the rest kept. The
    /// decimal pass leaves "&#x" for the hexadecimal pass.
    static std::string DecodeHtmlChars(std::string_view source, bool hexadecimal);

    /// Changes an existing value addressed by a dotted key path ("a.b",
    /// "list[0]", "items.x" for every table in the list "items"); never adds
    /// one. The value is converted to the kind of the value it replaces; a
    /// value that does not convert is logged and nothing changes. A text
    /// given for a list is split at "," into a new list of texts.
    static void SetNestedValue(std::string_view keyPath, JsonObject& table, const JsonValue& value);

    static void DescribeFields(Engine::FieldTable<JsonFile>& f);

protected:
    /// Drops the values when the asset is destroyed.
    void DestroyNow() override;

private:
    void Parse(std::string_view json);

    std::string _dataFilePath;
    JsonObjectPtr _values;
};

}  // namespace Tamsel::Json
