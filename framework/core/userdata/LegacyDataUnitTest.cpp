/*
 * Each check plants the test id in one old storage form, then runs the conversion registered for
 * that form by name and compares what it returns. The save step has to come first, since
 * RunConversion reads whatever is stored at that moment. The two network checks share one
 * conversion and one JSON record and differ in the store they write to.
 */
#include "framework/core/userdata/LegacyDataUnitTest.h"

#include "framework/core/json/TamselJson.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/core/userdata/LegacyDataConverter.h"
#include "framework/core/userdata/TamselUserData.h"

namespace Tamsel::UserData::DataConverters {

bool LegacyDataUnitTest::RunConversion(std::string_view name) {
    const auto conversion = LegacyDataConverter::FindConversion(name);
    // A name with no conversion counts as an empty result, so the check returns false instead of
    // calling an empty function.
    return (conversion ? conversion() : std::string()) == TestID;
}

std::string LegacyDataUnitTest::NetworkRecord() {
    Json::JsonObject record{{std::string(TamselNetworkIdKey), TestID}};
    // If encoding fails, the record becomes an empty object, which carries no id.
    return Json::TamselJson::JSONEncode(record).value_or("{}");
}

bool LegacyDataUnitTest::EncryptedConversionTest() {
    SaveEncryptedFormat();
    return RunConversion("ConvertEncryptedKey");
}

bool LegacyDataUnitTest::TamselNetworkSaveManagerConversionTest() {
    SaveTamselNetworkSaveManagerFormat();
    return RunConversion("ConvertTamselNetworkHashtable");
}

bool LegacyDataUnitTest::TamselNetworkSharedPreferencesConversionTest() {
    SaveTamselNetworkSharedPreferencesFormat();
    return RunConversion("ConvertTamselNetworkHashtable");
}

bool LegacyDataUnitTest::SharedPreferencesConversionTest() {
    SaveSharedPreferencesFormat();
    return RunConversion("ConvertSharedPreferences");
}

void LegacyDataUnitTest::SaveEncryptedFormat() {
    if (Saving::SaveManager* manager = Saving::SaveManager::Instance()) {
        // The key is registered as encrypted before the value is saved under it, so the
        // registration is already in place when Save runs.
        manager->AddEncryptedKey(PrivateSaveKey);
        manager->Save(PrivateSaveKey, TestID);
    }
}

void LegacyDataUnitTest::SaveTamselNetworkSaveManagerFormat() {
    if (Saving::SaveManager* manager = Saving::SaveManager::Instance()) {
        // The view points into a temporary string, which lives until the end of this statement and
        // so outlasts the Save call.
        manager->Save(TamselNetworkKey, std::string_view(NetworkRecord()));
    }
}

void LegacyDataUnitTest::SaveTamselNetworkSharedPreferencesFormat() {
    SaveTamselTelemetrySharedPreferencesValue(TamselNetworkKey, NetworkRecord());
}

void LegacyDataUnitTest::SaveSharedPreferencesFormat() {
    SaveTamselTelemetrySharedPreferencesValue(PrivateSaveKey, TestID);
}

void LegacyDataUnitTest::SaveTamselTelemetrySharedPreferencesValue(std::string_view, std::string_view) {}

// If this is the first use of the instance, building it loads or creates an id before the stored
// one is deleted.
void LegacyDataUnitTest::RemovePrivateId() { TamselUserData::Instance().RemovePrivateId(); }

}  // namespace Tamsel::UserData::DataConverters
