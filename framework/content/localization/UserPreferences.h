// The locale the user chose, kept by the save manager (mirrored to the
// cloud) under "Tamsel.Localization.Configurations.UserPreferences.PreferredLocale"
// as the locale's ID; an empty or unparsable value is no preference.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/content/localization/Locale.h"

namespace Tamsel::Localization::Configurations {

class UserPreferences {
public:
    static constexpr std::string_view ClassName = "Tamsel.Localization.Configurations.UserPreferences";
    struct Keys {
        static constexpr std::string_view PreferredLocale = "PreferredLocale";
        /// The class's full name, a point and the key.
        static std::string Format(std::string_view key) { return std::string(ClassName) + "." + std::string(key); }
    };

    std::optional<Locale> PreferredLocale() const { return Load(Keys::Format(Keys::PreferredLocale), std::nullopt); }
    void SetPreferredLocale(const std::optional<Locale>& locale) { Save(Keys::Format(Keys::PreferredLocale), locale); }

    /// The default without a save manager or stored text; else the parsed locale (none when it does not parse).
    static std::optional<Locale> Load(std::string_view key, std::optional<Locale> defaultValue);
    /// Stores the locale's ID (empty for none) with cloud mirroring; nothing without a save manager.
    static void Save(std::string_view key, const std::optional<Locale>& value);
};

}  // namespace Tamsel::Localization::Configurations
