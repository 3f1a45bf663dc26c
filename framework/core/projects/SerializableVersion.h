// A version kept as text with a development flag; written "1.4.0" or
// "1.4.0-dev". Parse reads versions out of texts such as "Tool_1.4.0-dev".
// In data assets it is stored as its fields {"_value": "1.4.0", "_isDev":
// true}; a plain text is read too, through Parse.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/FieldCodec.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/platform/Version.h"

namespace Tamsel::Projects {

using Platform::Version;

class SerializableVersion {
public:
    static constexpr std::string_view DevSuffix = "-dev";

    SerializableVersion() = default;
    explicit SerializableVersion(const Version& version) : _value(version.ToString()) {}

    const std::string& Value() const { return _value; }
    bool IsDev() const { return _isDev; }
    void SetIsDev(bool isDev) { _isDev = isDev; }

    /// The text, followed by "-dev" for a development version.
    std::string ToString() const { return _isDev ? _value + std::string(DevSuffix) : _value; }
    explicit operator std::string() const { return ToString(); }
    /// The platform version of the text; nothing for an empty or unreadable text.
    std::optional<Version> ToVersion() const;

    /// A null text (a default-constructed view) raises ArgumentNullException("value").
    static SerializableVersion Parse(std::string_view text);

    /// Engine use: the stored fields as read from a document.
    void SetValue(std::string value) { _value = std::move(value); }

    static void DescribeFields(Engine::FieldTable<SerializableVersion>& f);

private:
    std::string _value;   // the version text
    bool _isDev = false;  // a development version
};

}  // namespace Tamsel::Projects

/// Its fields as a record, or a text read through Parse.
template <>
struct Engine::FieldCodec<Tamsel::Projects::SerializableVersion> {
    using Version = Tamsel::Projects::SerializableVersion;
    static constexpr bool kPlain = true;
    static bool Read(const nlohmann::json& json, Version& out, ReadContext& context);
    static nlohmann::json Write(const Version& value, WriteContext& context);
    static void Copy(const Version& from, Version& to, CopyContext&) { to = from; }
};
