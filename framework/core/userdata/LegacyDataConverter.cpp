/*
 * Runs three migrations that look for an old private user id, store it through UserDataManager
 * under PrivateSaveKey and clear the id from its old place. They share nothing but the stored
 * data, and each gives up with "" as soon as its source has no usable id. Once a source is
 * cleared, a later run finds nothing there to move. Log messages take the id through
 * TamselUserData::Fingerprint, not as it is.
 */
#include "framework/core/userdata/LegacyDataConverter.h"

#include "engine/Application.h"
#include "framework/core/json/IDictionaryExtensions.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/core/userdata/AndroidBackupBridge.h"
#include "framework/core/userdata/TamselUserData.h"
#include "framework/core/userdata/UserDataManager.h"

namespace Tamsel::UserData::DataConverters {

namespace {

constexpr std::string_view kLegacyDataConverterLogTag = "UserData";

bool OnAndroid() { return Engine::Application::platform() == Engine::RuntimePlatform::Android; }

// Matches the exact text "{}" only; "{ }" with a space does not count.
bool IsEmptyRecord(std::string_view text) { return text.size() == 2 && text[0] == '{' && text[1] == '}'; }

}  // namespace

void LegacyDataConverter::ConvertOldUserIdToNewFormat() {
    // The order sets the precedence: with id A in the encrypted entry and B in the shared
    // preferences, B is what remains.
    ConvertEncryptedKey();
    ConvertTamselNetworkHashtable();
    ConvertSharedPreferences();
}

std::string LegacyDataConverter::ConvertEncryptedKey() {
    Saving::SaveManager* manager = Saving::SaveManager::Instance();
    if (manager == nullptr || !manager->ContainsEncryptedKey(PrivateSaveKey)) return "";
    manager->AddEncryptedKey(PrivateSaveKey);
    const std::string id = manager->Load(PrivateSaveKey, std::string_view());
    // Source and destination use the same key, so the old entry goes first. With a provider that
    // writes to the save manager, as AndroidUserDataProvider does, removing it after the save
    // would delete the id just stored.
    manager->Remove(PrivateSaveKey);
    if (id.empty()) return "";
    Debugging::Detamsel::Log(kLegacyDataConverterLogTag, "Loaded Private ID from old source (encrypted save file): " +
                                                             TamselUserData::Fingerprint(id));
    UserDataManager::SaveString(PrivateSaveKey, id);
    return id;
}

std::string LegacyDataConverter::ConvertTamselNetworkHashtable() {
    Saving::SaveManager* manager = Saving::SaveManager::Instance();
    if (manager == nullptr) return "";
    std::string text = manager->Load(TamselNetworkKey, std::string_view());
    bool fromSharedPreferences = false;
    // The shared preferences are consulted only if the save manager gives no text; a stored "{}"
    // is enough to skip them.
    if (text.empty() && OnAndroid()) {
        const std::optional<std::string> shared =
            AndroidBackupBridge::LoadTamselTelemetrySharedPreferencesValue(TamselNetworkKey);
        if (shared && !IsEmptyRecord(*shared)) {
            text = *shared;
            fromSharedPreferences = true;
        }
    }
    if (text.empty()) return "";
    const Json::JsonValue decoded = Json::TamselJson::JSONDecode(text);
    Json::JsonObject* record = decoded.TryObject();
    if (record == nullptr || !record->ContainsKey(TamselNetworkIdKey)) return "";
    const std::string id = Extensions::IDictionaryExtensions::GetValue<std::string>(*record, TamselNetworkIdKey, "");
    if (id.empty()) return "";
    Debugging::Detamsel::Log(
        kLegacyDataConverterLogTag,
        "Detected Tamsel Network persistent data hashtable. Moving the private ID to current saved "
        "location as part of an update. The ID is: " +
            TamselUserData::Fingerprint(id));
    UserDataManager::SaveString(PrivateSaveKey, id);
    record->Remove(TamselNetworkIdKey);
    // Writes the record back without the id but with its other fields: {"TamselID":"u1","x":1}
    // becomes {"x":1}. The next run finds this text and stops at the ContainsKey check. If
    // encoding yields no text, "{}" is stored.
    manager->Save(TamselNetworkKey, std::string_view(Json::TamselJson::JSONEncode(*record).value_or("{}")), true);
    // Comes after the id and the remaining fields have been saved elsewhere.
    if (fromSharedPreferences) AndroidBackupBridge::RemoveTamselTelemetrySharedPreferencesKey(TamselNetworkKey);
    return id;
}

std::string LegacyDataConverter::ConvertSharedPreferences() {
    if (!OnAndroid()) return "";
    const std::optional<std::string> id =
        AndroidBackupBridge::LoadTamselTelemetrySharedPreferencesValue(PrivateSaveKey);
    if (!id || id->empty() || IsEmptyRecord(*id)) return "";
    Debugging::Detamsel::Log(kLegacyDataConverterLogTag,
                             "Detected SharedPreferences private ID under the TAMSEL_UNIQUE_USER_ID key. Moving the "
                             "private ID to current saved location as part of an update. The ID is: " +
                                 TamselUserData::Fingerprint(*id));
    UserDataManager::SaveString(PrivateSaveKey, *id);
    // If the bridge fails here, the error is only logged, and the next run finds the id and moves
    // it again.
    AndroidBackupBridge::RemoveTamselTelemetrySharedPreferencesKey(PrivateSaveKey);
    return *id;
}

// Names match exactly, including case. Test the result before calling it, since an empty
// std::function throws std::bad_function_call.
std::function<std::string()> LegacyDataConverter::FindConversion(std::string_view name) {
    if (name == "ConvertEncryptedKey") return &ConvertEncryptedKey;
    if (name == "ConvertTamselNetworkHashtable") return &ConvertTamselNetworkHashtable;
    if (name == "ConvertSharedPreferences") return &ConvertSharedPreferences;
    return {};
}

}  // namespace Tamsel::UserData::DataConverters
