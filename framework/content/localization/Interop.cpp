/*
 * Answers what the device's locale is and how an amount reads as currency, with one class per
 * platform behind a common interface. CreatePlatformInterop picks the class; its caller must
 * expect null on platforms without one. On Android and Linux the locale starts as text from Java
 * or the environment, is normalised and ends in Locale::Parse. Each FormatCurrency that takes an
 * optional locale checks it first, so a missing one raises even where no formatting is available.
 */
#include "framework/content/localization/Interop.h"

#include <cstdio>
#include <cstdlib>

#include "engine/Application.h"
#include "engine/platform/JavaBridge.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Localization::Interop {

namespace {

/// Checks the locale every FormatCurrency takes: missing raises, an empty ID answers none.
bool InteropHasLocaleId(const std::optional<Locale>& locale) {
    if (!locale) throw ArgumentNullException("locale");
    return !locale->ID.empty();
}

std::string InteropPlainAmount(double amount) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", amount);
    return text;
}

}  // namespace

std::optional<Locale> AndroidInterop::GetCurrentLocale() {
    if (Engine::Application::platform() != Engine::RuntimePlatform::Android) return std::nullopt;
    std::optional<std::string> answer =
        Engine::JavaClass(LocalizationClass).CallStatic<std::optional<std::string>>(GetLocaleIDMethod);
    if (!answer || answer->empty()) return std::nullopt;
    for (const auto& [legacy, proper] : LegacyPrefixes) {
        if (answer->compare(0, legacy.size(), legacy) != 0) continue;
        // For "iw-IL" the second pair matches and the tag becomes "he-IL". The search resumes
        // after the inserted text, so a replacement is not scanned again, and the break keeps a
        // later pair from being applied to the result.
        for (std::size_t at = answer->find(legacy); at != std::string::npos;
             at = answer->find(legacy, at + proper.size()))
            answer->replace(at, legacy.size(), proper);
        break;
    }
    return Locale::Parse(std::string_view(*answer));
}

std::optional<std::string> AndroidInterop::FormatCurrency(const std::optional<Locale>& locale, double amount) const {
    if (!InteropHasLocaleId(locale)) return std::nullopt;
    if (Engine::Application::platform() != Engine::RuntimePlatform::Android) return std::nullopt;
    return Engine::JavaClass(LocalizationClass)
        .CallStatic<std::optional<std::string>>(FormatCurrencyMethod, std::string_view(locale->ID), amount);
}

std::optional<Locale> EditorInterop::CurrentLocale() const {
    // Parsed on the first call and reused by later ones.
    static const std::optional<Locale> english = Locale::Parse(std::string_view("en"));
    return english;
}

std::optional<std::string> EditorInterop::FormatCurrency(const std::optional<Locale>& locale, double amount) const {
    if (!InteropHasLocaleId(locale)) return std::nullopt;
    return InteropPlainAmount(amount);
}

std::optional<std::string> iOSInterop::FormatCurrency(const std::optional<Locale>& locale, double amount) const {
    if (!InteropHasLocaleId(locale)) return std::nullopt;
    return FormatCurrency(locale->ID, amount);
}

std::optional<std::string> iOSInterop::FormatCurrency(std::string_view localeID, double value) {
    if (localeID.empty()) return std::nullopt;
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::optional<Locale> LinuxInterop::LocaleFromEnvironmentValue(std::string_view value) {
    // language[_territory][.codeset][@modifier]
    value = value.substr(0, value.find_first_of(".@"));
    // Compared after the cut, so "C.UTF-8" counts as "C". A modifier is dropped as well:
    // "sr_RS@latin" goes on as "sr_RS" and is parsed as "sr-RS".
    if (value.empty() || value == "C" || value == "POSIX") return std::nullopt;
    std::string tag(value);
    for (char& c : tag)
        if (c == '_') c = '-';
    return Locale::Parse(std::string_view(tag));
}

std::optional<Locale> LinuxInterop::GetCurrentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable with content decides, even if it yields no locale: with LC_ALL=C and
        // LANG=fr_FR the answer is none, because LANG is not consulted.
        if (value != nullptr && *value != '\0') return LocaleFromEnvironmentValue(value);
    }
    return std::nullopt;
}

std::optional<std::string> LinuxInterop::FormatCurrency(const std::optional<Locale>& locale, double) const {
    // Called only for its exception on a missing locale; the answer is none either way.
    InteropHasLocaleId(locale);
    return std::nullopt;
}

std::unique_ptr<IInterop> CreatePlatformInterop() {
    // Asked before the platform, so the editor gets its fixed locale whatever platform is
    // reported.
    if (Engine::Application::isEditor()) return std::make_unique<EditorInterop>();
    switch (Engine::Application::platform()) {
        case Engine::RuntimePlatform::Android:
            return std::make_unique<AndroidInterop>();
        case Engine::RuntimePlatform::IPhonePlayer:
            return std::make_unique<iOSInterop>();
        case Engine::RuntimePlatform::LinuxPlayer:
            return std::make_unique<LinuxInterop>();
        default:
            return nullptr;
    }
}

}  // namespace Tamsel::Localization::Interop
