/*
 * Reads JSON text into a document while holding it to a size and nesting limit. Parse and
 * ReadWithin send the text through StrictJsonScanner, whose events JsonDocumentBuilder turns into
 * a document. Where the scanner stops, Parse uses Check to tell an out-of-bounds text from one the
 * library should try. ParseDocument falls back to the library too, but applies none of an
 * instance's bounds.
 */
#include "engine/JsonBounds.h"

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

std::optional<std::string> JsonBounds::Check(std::string_view text) const {
    // Size goes first, so the depth scan never walks a text larger than maxBytes.
    if (auto refusal = CheckSize(text.size())) return refusal;
    if (NestingDepth(text, maxDepth) > maxDepth) return "it nests deeper than " + std::to_string(maxDepth) + " levels";
    return std::nullopt;
}

std::optional<std::string> JsonBounds::CheckSize(std::uintmax_t size) const {
    if (size <= maxBytes) return std::nullopt;
    return "it is " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed";
}

int JsonBounds::NestingDepth(std::string_view text, int stopAfter) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skipping the character after a backslash keeps an escaped quote from ending the
            // string; brackets inside strings must not count.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The limit is tested only on a new deepest level. With stopAfter 2, "[[[[" breaks at
            // the third bracket and returns 3, enough for Check to refuse it.
            if (++depth > deepest && (deepest = depth) > stopAfter) break;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closing bracket leaves depth at 0, so "]][" still counts one level.
            --depth;
        }
    }
    return deepest;
}

std::optional<nlohmann::json> JsonBounds::Parse(std::string_view text, std::string* refusal) const {
    if (auto quick = ReadWithin(text)) return quick;
    // The quick read gives no reason for stopping, so the bounds are checked here before the
    // library gets the text.
    if (auto reason = Check(text)) {
        if (refusal) *refusal = std::move(*reason);
        return std::nullopt;
    }
    // With exceptions off, a malformed text comes back as a discarded value instead of a throw.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        if (refusal) *refusal = "it is not valid JSON";
        return std::nullopt;
    }
    return document;
}

namespace {

// Builds the document from the scanner's events as the library's own
// builder does: a repeated member keeps its place and takes the later value.
class JsonDocumentBuilder {
public:
    nlohmann::json document;

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(long long value) { return Put(static_cast<nlohmann::json::number_integer_t>(value)); }
    bool number_unsigned(unsigned long long value) {
        return Put(static_cast<nlohmann::json::number_unsigned_t>(value));
    }
    bool number_float(double value) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool key(std::string& name) {
        _key = std::move(name);
        return true;
    }
    bool start_object(std::size_t) { return Open(nlohmann::json::value_t::object); }
    bool start_array(std::size_t) { return Open(nlohmann::json::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

private:
    template <typename T>
    nlohmann::json& Place(T&& value) {
        if (_open.empty()) {
            document = std::forward<T>(value);
            return document;
        }
        nlohmann::json& container = *_open.back();
        if (container.is_array()) {
            // Appending may move earlier siblings, but those are already closed, so no pointer in
            // _open refers to them.
            auto& elements = container.get_ref<nlohmann::json::array_t&>();
            elements.emplace_back(std::forward<T>(value));
            return elements.back();
        }
        // For {"a":1,"a":2} the second lookup finds the existing member, and the assignment below
        // leaves 2.
        nlohmann::json& member = container.get_ref<nlohmann::json::object_t&>()[std::move(_key)];
        member = std::forward<T>(value);
        return member;
    }
    template <typename T>
    bool Put(T&& value) {
        Place(std::forward<T>(value));
        return true;
    }
    bool Open(nlohmann::json::value_t kind) {
        // The new container is placed in its parent before it is pushed, because Place takes the
        // back of _open as the parent.
        _open.push_back(&Place(nlohmann::json(kind)));
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    // Path from the root to the innermost open container, pointing into document; empty means the
    // next value is the root.
    std::vector<nlohmann::json*> _open;
    std::string _key;
};

}  // namespace

std::optional<nlohmann::json> JsonBounds::ReadQuickly(std::string_view text) {
    JsonDocumentBuilder builder;
    if (!StrictJsonScanner<JsonDocumentBuilder>(text, builder).Run()) return std::nullopt;
    // A member is not moved implicitly on return; without the move the whole document would be
    // copied.
    return std::move(builder.document);
}

std::optional<nlohmann::json> JsonBounds::ReadWithin(std::string_view text) const {
    JsonDocumentBuilder builder;
    if (!ScanWithin(text, builder)) return std::nullopt;
    return std::move(builder.document);
}

nlohmann::json JsonBounds::ParseDocument(std::string_view text) {
    if (auto quick = ReadQuickly(text)) return std::move(*quick);
    return nlohmann::json::parse(text);
}

}  // namespace Engine
