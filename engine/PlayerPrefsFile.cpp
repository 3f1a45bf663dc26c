/*
 * Converts between the preference file's JSON text and the typed map the store works on. Parse
 * checks the outer shape and fails as a whole when it is wrong, while a bad single entry only
 * becomes an UnknownEntry that carries its own JSON. Write goes the other way and puts the kept
 * pieces back beside the typed values, so a load and save does not lose them.
 */
#include "engine/PlayerPrefsFile.h"

#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/JsonNumbers.h"

namespace Engine::PlayerPrefsFile {

namespace {

using Json = nlohmann::json;

constexpr std::string_view kPrefsVersionKey = "version";
constexpr std::string_view kPrefsValuesKey = "values";

// An indent of -1 gives one line without spaces. The replace handler substitutes invalid UTF-8,
// where the default handler would throw.
std::string PrefsCompactText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

Value UnknownPrefsEntry(const Json& entry, std::string reason) {
    return UnknownEntry{PrefsCompactText(entry), std::move(reason)};
}

// One entry of "values": exactly one member naming its type, holding a value
// that the type can hold without a change.
Value ReadPrefsEntry(const Json& entry) {
    // Both {} and {"int": 1, "float": 2} end here; the begin() below relies on there being exactly
    // one member.
    if (!entry.is_object() || entry.size() != 1) return UnknownPrefsEntry(entry, "it is not one typed value");
    const auto member = entry.begin();
    const std::string& type = member.key();
    const Json& value = member.value();
    if (type == "int") {
        // Tests how the number is written, not its value: 3 passes, while 3.0 is parsed as
        // floating point and is kept as unknown.
        if (!value.is_number_integer()) return UnknownPrefsEntry(entry, "its int is not a whole number");
        const std::optional<int> number = JsonNumbers::ToInt(value);
        if (!number) return UnknownPrefsEntry(entry, "its int is outside the int range");
        return *number;
    }
    if (type == "float") {
        // Whole numbers are accepted too, so {"float": 2} reads as 2.0f and is later written as
        // 2.0.
        if (!value.is_number()) return UnknownPrefsEntry(entry, "its float is not a number");
        const std::optional<float> number = JsonNumbers::ToFloat(value);
        if (!number) return UnknownPrefsEntry(entry, "its float is outside the float range");
        return *number;
    }
    if (type == "string") {
        if (!value.is_string()) return UnknownPrefsEntry(entry, "its string is not a text");
        return value.get<std::string>();
    }
    return UnknownPrefsEntry(entry, "its type \"" + type + "\" is unknown");
}

Json WritePrefsEntry(const Value& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            // A braced pair that starts with a string becomes an object member, so the int 7 gives
            // {"int": 7}. The last branch parses the kept text again, so the entry returns as JSON
            // and not as a quoted string.
            if constexpr (std::is_same_v<T, int>)
                return Json{{"int", v}};
            else if constexpr (std::is_same_v<T, float>)
                return Json{{"float", v}};
            else if constexpr (std::is_same_v<T, std::string>)
                return Json{{"string", v}};
            else
                return Json::parse(v.json, nullptr, false);
        },
        value);
}

}  // namespace

std::optional<Contents> Parse(std::string_view text, std::string* reason) {
    const auto fail = [reason](std::string why) -> std::optional<Contents> {
        if (reason) *reason = std::move(why);
        return std::nullopt;
    };
    // With exceptions turned off, broken text comes back as a discarded value, which the next
    // check turns into a failure.
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) return fail("it is not JSON");
    if (!document.is_object()) return fail("it is not a JSON object");
    const auto values = document.find(kPrefsValuesKey);
    if (values == document.end()) return fail("it has no \"values\"");
    if (!values->is_object()) return fail("its \"values\" is not an object");

    Contents contents;
    for (const auto& [key, entry] : values->items()) contents.values.emplace(key, ReadPrefsEntry(entry));
    // Must follow the loop, which iterates inside this member. From {"version": 1, "values": {},
    // "theme": "x"} the two erases leave {"theme": "x"} for otherMembers.
    document.erase(values);
    document.erase(kPrefsVersionKey);
    if (!document.empty()) contents.otherMembers = PrefsCompactText(document);
    return contents;
}

std::string Write(const Contents& contents) {
    Json values = Json::object();
    for (const auto& [key, value] : contents.values) values[key] = WritePrefsEntry(value);
    Json document = Json::object();
    if (!contents.otherMembers.empty()) {
        Json others = Json::parse(contents.otherMembers, nullptr, false);
        if (others.is_object()) document = std::move(others);
    }
    // Set after the kept members are moved in, since that assignment replaces the whole document.
    document[kPrefsVersionKey] = 1;
    document[kPrefsValuesKey] = std::move(values);
    // Strings set by the program may hold invalid UTF-8; replacing it keeps the dump from
    // throwing.
    return document.dump(1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Engine::PlayerPrefsFile
