// The preference store's file format, apart from the store so that it can be
// read and written (and checked) without touching the disk:
//   {"version": 1, "values": {"<key>": {"int": n} | {"float": x} | {"string": "s"}}}
// An entry of any other shape (an int outside the int range, a float under
// "int", a member this build does not know) is kept as the JSON it was and
// written back unchanged; top-level members other than "version" and "values"
// are kept the same way.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine::PlayerPrefsFile {

/// An entry this build cannot read, kept as it stood in the file.
struct UnknownEntry {
    /// The entry's JSON text, compact.
    std::string json;
    /// Why it could not be read, for the log.
    std::string reason;
};

using Value = std::variant<int, float, std::string, UnknownEntry>;

struct Contents {
    std::map<std::string, Value, std::less<>> values;
    /// The other top-level members as a compact JSON object text ("" when none).
    std::string otherMembers;
};

/// The contents of a file's text, or nothing (with `reason` filled) when the
/// text is not JSON or not of the store's shape: not an object, or its
/// "values" missing or not an object.
std::optional<Contents> Parse(std::string_view text, std::string* reason = nullptr);

/// The file's text for the contents.
std::string Write(const Contents& contents);

}  // namespace Engine::PlayerPrefsFile
