/*
 * Replaces HTML character references in a text with the characters they stand for, in a single
 * pass. Decode copies plain characters and, at an ampersand with a semicolon close behind, tries a
 * numeric reference first and then the entity table, which is loaded on first need. That table
 * comes through the bounded loaders of ContentProviders.cpp, whose string reader in turn calls
 * Decode, so the two files depend on each other.
 */
#include "framework/content/localization/HtmlText.h"

#include <cstdint>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "framework/content/localization/ContentProviders.h"
#include "framework/core/extensions/Utf8.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Localization {

namespace {

/// Entity name to its text, read from the built-in table once per resource root.
const std::map<std::string, std::string, std::less<>>& HtmlTextEntities() {
    static std::map<std::string, std::string, std::less<>> table;
    static std::optional<std::string> triedRoot;
    const std::string root = Engine::Resources::Root().string();
    if (!table.empty() || triedRoot == root) return table;
    // Set before the load, so a failed read is logged once and not repeated for each reference;
    // another try needs a different root. Once filled, the table is kept whatever the root.
    triedRoot = root;
    const auto text = IO::LoadBoundedText(HtmlText::EntitiesPath, "Localization");
    const auto document =
        text ? IO::ReadBoundedJson(*text, HtmlText::EntitiesPath, "Localization") : std::optional<nlohmann::json>();
    if (!document || !document->is_object()) {
        Detamsel::LogErrorFormat("Localization", "The entity table \"{0}\" is missing or unreadable.",
                                 HtmlText::EntitiesPath);
        return table;
    }
    for (const auto& [name, value] : document->items())
        if (value.is_string()) table.emplace(name, value.get<std::string>());
    return table;
}

/// The character of a numeric reference body ("233", "x00E9"); none when it is no character.
bool HtmlTextNumber(std::string_view body, std::uint32_t& code) {
    const bool hex = !body.empty() && (body[0] == 'x' || body[0] == 'X');
    if (hex) body.remove_prefix(1);
    // At most eight digits keep the value within 32 bits (FFFFFFFF in hex, 99999999 in decimal),
    // so the loop below cannot wrap.
    if (body.empty() || body.size() > 8) return false;
    std::uint32_t value = 0;
    for (char c : body) {
        std::uint32_t digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<std::uint32_t>(c - '0');
        else if (hex && c >= 'a' && c <= 'f')
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        else if (hex && c >= 'A' && c <= 'F')
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        else
            return false;
        value = value * (hex ? 16 : 10) + digit;
    }
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
    code = value;
    return true;
}

}  // namespace

std::string HtmlText::Decode(std::string_view text) {
    if (text.find('&') == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    // Decoded output is not scanned again: "&amp;lt;" gives "&" for its first five characters,
    // then "lt;" is copied, ending as "&lt;".
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t semicolon = text[i] == '&' ? text.find(';', i + 1) : std::string_view::npos;
        // References are short; a far semicolon belongs to other text.
        if (semicolon != std::string_view::npos && semicolon - i <= 10 && semicolon > i + 1) {
            const std::string_view body = text.substr(i + 1, semicolon - i - 1);
            std::uint32_t code = 0;
            // For "&#233;" the semicolon is at offset 5, the body is "#233", the code 233, and
            // reading goes on at 6. A failed number falls through to the table and, unmatched
            // there, is copied as written.
            if (body[0] == '#' && HtmlTextNumber(body.substr(1), code)) {
                Extensions::Utf8::Append(out, code, Extensions::Utf8::eInvalid::ReplaceSequence);
                i = semicolon + 1;
                continue;
            }
            const auto& entities = HtmlTextEntities();
            if (auto found = entities.find(body); found != entities.end()) {
                out += found->second;
                i = semicolon + 1;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

}  // namespace Tamsel::Localization
