// Moves a private user id kept by earlier versions into its current key
// before the id is read: from the signed save file, from the network
// record ("TamselNetwork", a JSON object whose "TamselID" is the id) and,
// on Android, from the telemetry shared preferences. A later conversion
// that finds an id overwrites what an earlier one moved. A legacy place is
// cleared only after its id has been moved.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Tamsel::UserData::DataConverters {

class LegacyDataConverter {
public:
    static constexpr std::string_view PrivateSaveKey = "TAMSEL_UNIQUE_USER_ID";
    static constexpr std::string_view TamselNetworkKey = "TamselNetwork";
    static constexpr std::string_view TamselNetworkIdKey = "TamselID";

    LegacyDataConverter() = delete;

    /// Runs the three conversions in order.
    static void ConvertOldUserIdToNewFormat();
    /// Each returns the id it moved, or "".
    static std::string ConvertEncryptedKey();
    static std::string ConvertTamselNetworkHashtable();
    static std::string ConvertSharedPreferences();

    /// A conversion by its name ("ConvertEncryptedKey", ...); an empty
    /// function for another name.
    static std::function<std::string()> FindConversion(std::string_view name);
};

}  // namespace Tamsel::UserData::DataConverters
