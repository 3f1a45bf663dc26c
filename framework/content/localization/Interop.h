// The platform's side of localization: the device's locale and currency
// formatting. One interop is chosen when the service is built: the Android
// one asks the app's Android side ("com.tamsel.localization.Localization")
// through the engine's Java bridge; iOS reports no locale; the Linux
// desktop reads the locale from the environment (LC_ALL, then LC_MESSAGES,
// then LANG) and formats no currency; other platforms have none.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/content/localization/Locale.h"

namespace Tamsel::Localization::Interop {

class IInterop {
public:
    virtual ~IInterop() = default;
    /// The device's locale now, when it is known.
    virtual std::optional<Locale> CurrentLocale() const = 0;
    /// The amount as currency of the locale; none when the locale's ID is
    /// empty. A missing locale raises ArgumentNullException ("locale").
    virtual std::optional<std::string> FormatCurrency(const std::optional<Locale>& locale, double amount) const = 0;
};

class AndroidInterop : public IInterop {
public:
    static constexpr std::string_view LocalizationClass = "com.tamsel.localization.Localization";
    static constexpr std::string_view GetLocaleIDMethod = "getLocaleID";
    static constexpr std::string_view FormatCurrencyMethod = "formatCurrency";
    /// Language prefixes older Android versions still report, in the order they are tried.
    static constexpr std::pair<std::string_view, std::string_view> LegacyPrefixes[] = {
        {"in-", "id-"}, {"iw-", "he-"}, {"ji-", "yi-"}};

    /// The device's tag (the class's static getLocaleID()) with a legacy
    /// prefix renamed, parsed; none when empty or unparsable, and none off
    /// Android. A Java exception reaches the caller.
    static std::optional<Locale> GetCurrentLocale();
    std::optional<Locale> CurrentLocale() const override { return GetCurrentLocale(); }
    /// The class's static formatCurrency(localeID, amount); none off Android.
    std::optional<std::string> FormatCurrency(const std::optional<Locale>& locale, double amount) const override;
};

/// The development host: always "en"; currency as a plain two-decimal number.
class EditorInterop : public IInterop {
public:
    std::optional<Locale> CurrentLocale() const override;
    std::optional<std::string> FormatCurrency(const std::optional<Locale>& locale, double amount) const override;
};

class iOSInterop : public IInterop {
public:
    static constexpr std::string_view InternalDllName = "__Internal";

    static std::optional<std::string> GetCurrentLocaleID() { return std::nullopt; }
    std::optional<Locale> CurrentLocale() const override { return std::nullopt; }
    std::optional<std::string> FormatCurrency(const std::optional<Locale>& locale, double amount) const override;
    /// The amount as a plain number text.
    static std::optional<std::string> FormatCurrency(std::string_view localeID, double value);
};

/// The Linux desktop: the locale of the environment's message category.
class LinuxInterop : public IInterop {
public:
    /// "fr_CA.UTF-8" gives fr-CA; "C", "POSIX", empty or unparsable give none.
    static std::optional<Locale> LocaleFromEnvironmentValue(std::string_view value);
    /// The first non-empty of LC_ALL, LC_MESSAGES and LANG, read.
    static std::optional<Locale> GetCurrentLocale();
    std::optional<Locale> CurrentLocale() const override { return GetCurrentLocale(); }
    /// None: the desktop has no currency formatting of its own.
    std::optional<std::string> FormatCurrency(const std::optional<Locale>& locale, double amount) const override;
};

/// The interop of the running platform; none where the platform has none.
std::unique_ptr<IInterop> CreatePlatformInterop();

}  // namespace Tamsel::Localization::Interop
