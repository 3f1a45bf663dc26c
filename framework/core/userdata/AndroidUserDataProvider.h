// The user-data provider of this platform: strings kept as plain save
// manager values, with the two key lists and the edit time the Android
// platform backup reads, and a notice to the backup service at each change.
#pragma once

#include <string_view>

#include "framework/core/userdata/IUserDataProvider.h"

namespace Tamsel::UserData::Provider::Android {

class AndroidUserDataProvider final : public IUserDataProvider {
public:
    /// The keys saved through the provider, joined by ",".
    static constexpr std::string_view BackupKeysSaveKey = "PersistentDataAndroidBackupKeys";
    /// The keys removed through the provider, joined by ",".
    static constexpr std::string_view BackupRemoveKeysSaveKey = "PersistentDataAndroidBackupRemovedKeys";
    /// The Unix time in seconds of the last change of either list.
    static constexpr std::string_view BackupLastEditTime = "PersistentDataAndroidBackupLastEditTime";

    /// Saves the value unless the same string is stored already; then
    /// updates the key lists and tells the backup service.
    void SaveString(std::string_view key, std::string_view value) override;
    std::string LoadString(std::string_view key) override;
    /// Removes the key (an empty key does nothing) and updates the key lists.
    void Remove(std::string_view key) override;

    /// Appends the key to the list under `saveManagerKey` unless it is
    /// already an element of it; updates the edit time in every case.
    static void AddGoogleBackupKey(std::string_view keyToAdd, std::string_view saveManagerKey);
    /// Drops the first element equal to the key; nothing changes (not even
    /// the edit time) when there is none.
    static void RemoveGoogleBackupKey(std::string_view keyToRemove, std::string_view saveManagerKey);
    static void UpdateLastEditTime();
};

}  // namespace Tamsel::UserData::Provider::Android
