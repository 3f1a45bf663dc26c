#include "framework/telemetry/abtest/AppStoreLocale.h"

#include <cstdlib>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::ABTesting {

namespace {

struct StoreLocaleState {
    std::optional<StoreLocale> current;
    Tamsel::Event<const StoreLocale*> changed;
};

StoreLocaleState& StoreLocaleStatics() {
    static StoreLocaleState s_State;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.ABTesting.AppStoreLocale", [] {
            s_State.current.reset();
            s_State.changed.Clear();
        });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

/// A two-part code of letters only ("US", "USD"); anything else is refused.
bool IsCode(std::string_view code) {
    if (code.empty() || code.size() > 3) return false;
    for (char c : code)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

StoreLocale ReadSetting() {
    StoreLocale locale{std::string(AppStoreLocale::DefaultCountryCode),
                       std::string(AppStoreLocale::DefaultCurrencyCode)};
    if (const auto setting = Engine::Resources::LoadJson(AppStoreLocale::SettingPath);
        setting && setting->is_object()) {
        const auto country = setting->find("CountryCode");
        const auto currency = setting->find("CurrencyCode");
        if (country != setting->end() && currency != setting->end() && country->is_string() && currency->is_string() &&
            IsCode(country->get<std::string>()) && IsCode(currency->get<std::string>())) {
            locale = {country->get<std::string>(), currency->get<std::string>()};
        } else {
            Debugging::Detamsel::LogWarning(AppStoreLocale::LogTag,
                                            "The store-locale setting has no valid country and currency; "
                                            "the defaults stand.");
        }
    }
    if (const char* value = std::getenv(std::string(AppStoreLocale::EnvironmentVariable).c_str())) {
        const std::string_view text(value);
        const auto colon = text.find(':');
        if (colon != std::string_view::npos && IsCode(text.substr(0, colon)) && IsCode(text.substr(colon + 1))) {
            locale = {std::string(text.substr(0, colon)), std::string(text.substr(colon + 1))};
        } else {
            Debugging::Detamsel::LogWarningFormat(AppStoreLocale::LogTag,
                                                  "{0} is not \"COUNTRY:CURRENCY\"; it is ignored.",
                                                  AppStoreLocale::EnvironmentVariable);
        }
    }
    return locale;
}

}  // namespace

const StoreLocale& AppStoreLocale::Current() {
    StoreLocaleState& state = StoreLocaleStatics();
    if (!state.current) state.current = ReadSetting();
    return *state.current;
}

bool AppStoreLocale::IsKnown() { return true; }

void AppStoreLocale::Set(StoreLocale locale) {
    StoreLocaleState& state = StoreLocaleStatics();
    state.current = std::move(locale);
    state.changed.Invoke(&*state.current);
}

Tamsel::Event<const StoreLocale*>& AppStoreLocale::Changed() { return StoreLocaleStatics().changed; }

}  // namespace Tamsel::ABTesting
