// A locale as the localization service reports it: its id ("en-US") and its
// region, whose tag is the ISO 3166-1 alpha-2 code, else the alpha-3 code,
// else the UN M.49 area number. Parse reads a locale text ("zh-Hans",
// "es-419", "pt_BR"): a language of 2 or 3 letters, then optionally a
// script of 4 letters and a region of 2 letters or 3 digits, joined by "-"
// (or "_"); the id is written in the usual casing ("zh-Hans", "pt-BR").
#pragma once

#include <cctype>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldCodec.h"

namespace Tamsel::Localization {

struct Region {
    std::string Alpha2;  // "US"; empty when unknown
    std::string Alpha3;  // "USA"; empty when unknown
    int M49 = 0;         // the UN M.49 area number ("419" for Latin America); 0 when none

    /// The region's tag; nothing when the region names nothing.
    std::optional<std::string> GetTag() const {
        if (!Alpha2.empty()) return Alpha2;
        if (!Alpha3.empty()) return Alpha3;
        if (M49 > 0) return std::to_string(M49);
        return std::nullopt;
    }
};

struct Locale {
    std::string ID;               // the locale id text
    Localization::Region Region;  // the region the locale belongs to

    /// The locale a locale text names, or nothing when the text names none.
    static std::optional<Locale> Parse(std::string_view text) {
        std::vector<std::string> parts;
        std::string part;
        for (char c : text) {
            if (c == '-' || c == '_') {
                parts.push_back(std::move(part));
                part.clear();
            } else if (std::isalnum(static_cast<unsigned char>(c))) {
                part.push_back(c);
            } else {
                return std::nullopt;
            }
        }
        parts.push_back(std::move(part));
        auto allOf = [](const std::string& s, bool digits) {
            if (s.empty()) return false;
            for (char c : s) {
                const auto u = static_cast<unsigned char>(c);
                if (digits ? !std::isdigit(u) : !std::isalpha(u)) return false;
            }
            return true;
        };
        const std::string& language = parts[0];
        if (language.size() < 2 || language.size() > 3 || !allOf(language, false)) return std::nullopt;

        Locale locale;
        for (char c : language) locale.ID.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        std::size_t next = 1;
        if (next < parts.size() && parts[next].size() == 4 && allOf(parts[next], false)) {
            locale.ID.push_back('-');
            for (std::size_t i = 0; i < 4; ++i) {
                const auto c = static_cast<unsigned char>(parts[next][i]);
                locale.ID.push_back(static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c)));
            }
            ++next;
        }
        if (next < parts.size()) {
            const std::string& region = parts[next];
            if (region.size() == 2 && allOf(region, false)) {
                for (char c : region)
                    locale.Region.Alpha2.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
                locale.ID += "-" + locale.Region.Alpha2;
            } else if (region.size() == 3 && allOf(region, true)) {
                locale.Region.M49 = std::stoi(region);
                locale.ID += "-" + region;
            } else {
                return std::nullopt;
            }
            ++next;
        }
        if (next != parts.size()) return std::nullopt;
        return locale;
    }

    /// The language part of the id ("zh" of "zh-Hans-CN").
    std::string Language() const { return ID.substr(0, ID.find('-')); }
    /// The script part of the id ("Hans" of "zh-Hans-CN"); empty when none.
    std::string Script() const {
        const std::size_t dash = ID.find('-');
        if (dash == std::string::npos) return {};
        const std::size_t end = ID.find('-', dash + 1);
        const std::size_t length = (end == std::string::npos ? ID.size() : end) - dash - 1;
        return length == 4 ? ID.substr(dash + 1, 4) : std::string();
    }
    /// The region's tag as the id writes it ("CN", "419"); empty when none.
    std::string RegionTag() const { return Region.GetTag().value_or(std::string()); }
};

}  // namespace Tamsel::Localization

/// Locales in documents: the locale text ("zh-Hans"), read with Locale::Parse.
template <>
struct Engine::TextCodec<Tamsel::Localization::Locale> {
    static std::string ToText(const Tamsel::Localization::Locale& locale) { return locale.ID; }
    static Tamsel::Localization::Locale FromText(std::string_view text) {
        auto locale = Tamsel::Localization::Locale::Parse(text);
        if (!locale) throw std::invalid_argument("no locale " + std::string(text));
        return *locale;
    }
};
