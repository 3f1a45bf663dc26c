#include "engine/JsonBounds.h"

#include <nlohmann/json.hpp>

namespace Engine {

std::optional<std::string> JsonBounds::Check(std::string_view text) const {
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
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest && (deepest = depth) > stopAfter) break;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

std::optional<nlohmann::json> JsonBounds::Parse(std::string_view text, std::string* refusal) const {
    if (auto reason = Check(text)) {
        if (refusal) *refusal = std::move(*reason);
        return std::nullopt;
    }
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        if (refusal) *refusal = "it is not valid JSON";
        return std::nullopt;
    }
    return document;
}

}  // namespace Engine
