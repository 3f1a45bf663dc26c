// Self-checks of the legacy id conversions, for debug tools: each writes a
// test id in one legacy form and runs the matching conversion. They replace
// the stored user id; nothing in the app runs them on its own.
#pragma once

#include <string>
#include <string_view>

namespace Tamsel::UserData::DataConverters {

class LegacyDataUnitTest {
public:
    static constexpr std::string_view PrivateSaveKey = "TAMSEL_UNIQUE_USER_ID";
    static constexpr std::string_view TamselNetworkKey = "TamselNetwork";
    static constexpr std::string_view TamselNetworkIdKey = "TamselID";
    static constexpr std::string_view TestID = "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX";

    LegacyDataUnitTest() = delete;

    /// Each is true when its conversion gives the test id back.
    static bool EncryptedConversionTest();
    static bool TamselNetworkSaveManagerConversionTest();
    static bool TamselNetworkSharedPreferencesConversionTest();
    static bool SharedPreferencesConversionTest();

    static void SaveEncryptedFormat();
    static void SaveTamselNetworkSaveManagerFormat();
    static void SaveTamselNetworkSharedPreferencesFormat();
    static void SaveSharedPreferencesFormat();
    /// The Android bridge has no write to the telemetry shared preferences,
    /// so this writes nothing and the two shared-preference checks fail.
    static void SaveTamselTelemetrySharedPreferencesValue(std::string_view key, std::string_view value);
    static void RemovePrivateId();

private:
    static bool RunConversion(std::string_view name);
    static std::string NetworkRecord();
};

}  // namespace Tamsel::UserData::DataConverters
