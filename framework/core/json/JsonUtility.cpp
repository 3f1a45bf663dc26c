/*
 * Parses JSON texts with nlohmann::json to reformat, validate or flatten them. Format, IsValid and
 * FlattenJson each pass WithinBounds before parsing, and turn a parse exception into a logged
 * error and an empty or false result. Flattening walks the parsed tree, building each leaf's path
 * on the way down.
 */
#include "framework/core/json/JsonUtility.h"

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/JsonBounds.h"

namespace Tamsel::Json {

namespace {

bool IsPlainName(const std::string& name) {
    if (name.empty()) return false;
    for (const char c : name) {
        // Bytes from 0x80 up count as plain, so UTF-8 names stay unquoted; the cast matters where
        // char is signed and such bytes are negative.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-' || c == '$' || static_cast<unsigned char>(c) >= 0x80;
        if (!plain) return false;
    }
    return true;
}

// Quoting keeps a name containing a dot apart from real nesting: "b.c" under "a" gives a['b.c'],
// while c under a.b gives a.b.c. Quoted parts join without a dot, and an empty name becomes [''].
std::string MemberPath(const std::string& parent, const std::string& name) {
    if (IsPlainName(name)) return parent.empty() ? name : parent + "." + name;
    std::string quoted = "['";
    for (const char c : name) {
        if (c == '\'' || c == '\\') quoted.push_back('\\');
        quoted.push_back(c);
    }
    quoted += "']";
    return parent + quoted;
}

// Empty containers count as leaves, so they are not lost: {"a":{"b":[1,{}]}} gives a.b[0] = 1 and
// a.b[1] = {}.
void Flatten(const nlohmann::json& token, const std::string& path, std::map<std::string, nlohmann::json>& out) {
    if (token.is_object() && !token.empty()) {
        for (auto it = token.begin(); it != token.end(); ++it) Flatten(it.value(), MemberPath(path, it.key()), out);
    } else if (token.is_array() && !token.empty()) {
        for (std::size_t i = 0; i < token.size(); ++i) Flatten(token[i], path + "[" + std::to_string(i) + "]", out);
    } else {
        out[path] = token;
    }
}

/// False (with a logged error) when the text is beyond the bounds of outside
/// JSON: writing and flattening descend once per level.
bool WithinBounds(std::string_view text, std::string_view what) {
    const auto refusal = Engine::JsonBounds{}.Check(text);
    if (refusal) Engine::Debug::LogError(Tamsel::Format("JSON text cannot be {0}: {1}.", what, *refusal));
    return !refusal;
}

}  // namespace

std::optional<std::string> JsonUtility::Format(std::optional<std::string_view> json, bool prettyPrint) {
    if (!json) return std::nullopt;
    if (!WithinBounds(*json, "formatted")) return std::nullopt;
    try {
        // The ordered type keeps members in the order of the text; plain nlohmann::json would sort
        // them by name.
        const nlohmann::ordered_json token = nlohmann::ordered_json::parse(*json);
        return token.dump(prettyPrint ? 4 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const nlohmann::json::exception& e) {
        Engine::Debug::LogError(std::string("JSON text cannot be formatted: ") + e.what());
        return std::nullopt;
    }
}

bool JsonUtility::IsValid(std::string_view json) {
    // Cut before the bounds check and the parse, so bytes after a NUL affect neither.
    const std::string text = SanitizeDataServerJson(json);
    if (!WithinBounds(text, "read")) return false;
    try {
        const nlohmann::json parsed = nlohmann::json::parse(text);
        return !parsed.is_discarded();
    } catch (const nlohmann::json::exception& e) {
        Engine::Debug::LogError(e.what());
        return false;
    }
}

std::string JsonUtility::SanitizeDataServerJson(std::string_view input) {
    const std::size_t nul = input.find('\0');
    return std::string(nul == std::string_view::npos ? input : input.substr(0, nul));
}

std::map<std::string, nlohmann::json> JsonUtility::FlattenJson(std::string_view json) {
    std::map<std::string, nlohmann::json> out;
    if (!WithinBounds(json, "flattened")) return out;
    try {
        const nlohmann::json parsed = nlohmann::json::parse(json);
        if (!parsed.is_object()) {
            Engine::Debug::LogError("JSON text to flatten is not an object.");
            return out;
        }
        // An empty root object is itself a leaf, so "{}" gives one entry under the empty path, not
        // an empty table.
        Flatten(parsed, "", out);
    } catch (const nlohmann::json::exception& e) {
        Engine::Debug::LogError(std::string("JSON text cannot be flattened: ") + e.what());
    }
    return out;
}

}  // namespace Tamsel::Json
