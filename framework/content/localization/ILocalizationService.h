// The localization service the localization module registers in
// CoreServices: the current locale, the device's own locale, and the texts
// of the current locale by key. Callers keep their key or default when no
// service is registered.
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
};

/// A service over a fixed table of texts, until the localization package lands.
class TableLocalizationService : public ILocalizationService {
public:
    std::optional<Localization::Locale> CurrentLocale;
    std::optional<Localization::Locale> DeviceLocale;
    std::map<std::string, std::string, std::less<>> Texts;

    std::optional<Localization::Locale> Locale() const override { return CurrentLocale; }
    std::optional<Localization::Locale> SystemLocale() const override { return DeviceLocale; }
    std::string GetText(std::string_view key, std::string_view defaultValue) const override {
        auto found = Texts.find(key);
        return found == Texts.end() ? std::string(defaultValue) : found->second;
    }
};

}  // namespace Tamsel::Localization
