/*
 * Compares header names without regard to case and checks names and values before they go into a
 * header line.
 */
#include "engine/net/WebHeaders.h"

#include <algorithm>
#include <cctype>

namespace Engine {

bool HeaderNameLess::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

bool IsValidHeaderName(std::string_view name) {
    if (name.empty()) return false;
    constexpr std::string_view kTokenPunctuation = "!#$%&'*+-.^_`|~";
    return std::all_of(name.begin(), name.end(), [&](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || kTokenPunctuation.find(c) != std::string_view::npos;
    });
}

bool IsValidHeaderValue(std::string_view value) {
    // The explicit length 3 keeps the NUL in the set; a view made from the bare literal would end
    // before it and let NUL through.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

}  // namespace Engine
