// The app store's locale: the store's country code and the currency code of
// its prices, and a notification when either changes. A desktop build has no
// store: the pair is read once from the setting "Platform/AppStoreLocale"
// (default "US" and "USD"), the environment variable RALLUX_STORE_LOCALE
// ("COUNTRY:CURRENCY") winning, and is known from start-up.
#pragma once

#include <string>
#include <string_view>

#include "engine/Event.h"

namespace Tamsel::ABTesting {

struct StoreLocale {
    std::string CountryCode;
    std::string CurrencyCode;
};

class AppStoreLocale {
public:
    static constexpr std::string_view LogTag = "AppStoreLocale";
    static constexpr std::string_view SettingPath = "Platform/AppStoreLocale";
    static constexpr std::string_view EnvironmentVariable = "RALLUX_STORE_LOCALE";
    static constexpr std::string_view DefaultCountryCode = "US";
    static constexpr std::string_view DefaultCurrencyCode = "USD";

    AppStoreLocale() = delete;

    /// The current pair (read on first use).
    static const StoreLocale& Current();
    /// Whether the platform has reported the pair (from start-up here).
    static bool IsKnown();
    /// Replaces the pair and raises Changed with it (the store's own report).
    static void Set(StoreLocale locale);
    /// Raised with the new pair; never with null from here.
    static Tamsel::Event<const StoreLocale*>& Changed();
};

}  // namespace Tamsel::ABTesting
