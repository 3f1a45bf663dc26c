// The localization service the localization module registers in
// CoreServices: the current locale, the device's own locale, the locale the
// user prefers, and the texts of the current locale by key. Callers keep
// their key or default when no service is registered.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/content/localization/Locale.h"

namespace Tamsel::Localization {

class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;

    /// The current locale, when one is set.
    virtual std::optional<Localization::Locale> Locale() const = 0;
    /// The device's locale, when it is known.
    virtual std::optional<Localization::Locale> SystemLocale() const = 0;
    /// The key's text in the current locale; `defaultValue` when it has none.
    virtual std::string GetText(std::string_view key, std::string_view defaultValue) const = 0;

    /// Makes the locale current. A service whose locale is fixed keeps its own.
    virtual void SetLocale(const Localization::Locale& /*locale*/) {}
    /// The locale the user chose, when one was chosen.
    virtual std::optional<Localization::Locale> PreferredLocale() const { return std::nullopt; }
    /// Records the user's choice. A service whose locale is fixed ignores it.
    virtual void SetPreferredLocale(const Localization::Locale& /*locale*/) {}
};

/// A service over a fixed table of texts, until the localization package lands.
class TableLocalizationService : public ILocalizationService {
public:
    std::optional<Localization::Locale> CurrentLocale;
    std::optional<Localization::Locale> DeviceLocale;
    std::optional<Localization::Locale> UserLocale;
    std::map<std::string, std::string, std::less<>> Texts;

    std::optional<Localization::Locale> Locale() const override { return CurrentLocale; }
    std::optional<Localization::Locale> SystemLocale() const override { return DeviceLocale; }
    std::string GetText(std::string_view key, std::string_view defaultValue) const override {
        auto found = Texts.find(key);
        return found == Texts.end() ? std::string(defaultValue) : found->second;
    }
    void SetLocale(const Localization::Locale& locale) override { CurrentLocale = locale; }
    std::optional<Localization::Locale> PreferredLocale() const override { return UserLocale; }
    void SetPreferredLocale(const Localization::Locale& locale) override { UserLocale = locale; }
};

}  // namespace Tamsel::Localization
