// A map from locale to value, keyed by the locale's ID compared without
// regard to case: "zh-hans" and "zh-Hans" name the same entry.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/content/localization/Locale.h"

namespace Tamsel::Localization::Assets {

/// Orders locale IDs without regard to ASCII case.
struct LocaleIdLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        const std::size_t n = a.size() < b.size() ? a.size() : b.size();
        for (std::size_t i = 0; i < n; ++i) {
            const char x = Lower(a[i]), y = Lower(b[i]);
            if (x != y) return x < y;
        }
        return a.size() < b.size();
    }
    static char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
};

template <typename T>
class Localized {
public:
    using Map = std::map<std::string, T, LocaleIdLess>;

    /// The value stored under the locale's ID, or T's default.
    T Get(const Locale& locale) const { return GetValue(Content, locale); }
    /// Stores the value under the locale's ID, replacing an earlier one.
    void Set(const Locale& locale, T value) { SetValue(Content, locale, std::move(value)); }
    const T* Find(std::string_view localeId) const {
        auto found = Content.find(localeId);
        return found == Content.end() ? nullptr : &found->second;
    }

    static T GetValue(const Map& content, const Locale& locale) {
        auto found = content.find(locale.ID);
        return found == content.end() ? T{} : found->second;
    }
    static void SetValue(Map& content, const Locale& locale, T value) { content[locale.ID] = std::move(value); }

    Map Content;
};

}  // namespace Tamsel::Localization::Assets
