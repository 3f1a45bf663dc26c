// The text steps the vector parsers share: parentheses taken out, then the
// parts between commas.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Extensions {

class VectorText {
public:
    VectorText() = delete;

    /// The text with every "(" and ")" removed.
    static std::string WithoutParentheses(std::string_view text) {
        std::string out;
        out.reserve(text.size());
        for (char c : text)
            if (c != '(' && c != ')') out += c;
        return out;
    }

    /// The parts between commas (one part for a text without commas).
    static std::vector<std::string_view> Split(std::string_view text) {
        std::vector<std::string_view> parts;
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = text.find(',', start);
            if (comma == std::string_view::npos) {
                parts.push_back(text.substr(start));
                return parts;
            }
            parts.push_back(text.substr(start, comma - start));
            start = comma + 1;
        }
    }
};

}  // namespace Tamsel::Extensions
