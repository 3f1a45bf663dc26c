/*
 * Stores user strings in the save manager and keeps the bookkeeping for the platform backup beside
 * them. SaveString and Remove follow the same path: change the value, take the key off one list,
 * put it on the other, then send the notice. The lists are comma-joined strings that Split and
 * Join convert to and from vectors. Without a save manager, writes do nothing and loads give an
 * empty string.
 */
#include "framework/core/userdata/AndroidUserDataProvider.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/core/userdata/AndroidBackupBridge.h"

namespace Tamsel::UserData::Provider::Android {

namespace {

constexpr std::string_view kUserDataProviderLogTag = "UserData";

Saving::SaveManager* Manager() {
    Saving::SaveManager* manager = Saving::SaveManager::Instance();
    if (manager == nullptr)
        Debugging::Detamsel::LogError(kUserDataProviderLogTag,
                                      "The save manager is not available; user data is not kept.");
    return manager;
}

// Yields at least one part: "a,b" gives "a" and "b", and an empty text gives one empty part, which
// callers have to allow for.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += ',';
        text += parts[i];
    }
    return text;
}

}  // namespace

void AndroidUserDataProvider::SaveString(std::string_view key, std::string_view value) {
    Saving::SaveManager* manager = Manager();
    if (manager == nullptr) return;
    // A missing key loads as empty, so saving an empty value under it stops here, with no list
    // change and no notice.
    if (manager->Load(key, std::string_view()) == value) return;
    manager->Save(key, value, true);
    // A key belongs on one list at a time, so it leaves the removed list before joining the saved
    // one.
    RemoveGoogleBackupKey(key, BackupRemoveKeysSaveKey);
    AddGoogleBackupKey(key, BackupKeysSaveKey);
    // Sent last, once the value, the lists and the edit time have been handed to the save manager.
    AndroidBackupBridge::BackupDataChanged();
}

std::string AndroidUserDataProvider::LoadString(std::string_view key) {
    Saving::SaveManager* manager = Manager();
    return manager ? manager->Load(key, std::string_view()) : std::string();
}

void AndroidUserDataProvider::Remove(std::string_view key) {
    if (key.empty()) return;
    Saving::SaveManager* manager = Manager();
    if (manager == nullptr) return;
    manager->Remove(key);
    RemoveGoogleBackupKey(key, BackupKeysSaveKey);
    AddGoogleBackupKey(key, BackupRemoveKeysSaveKey);
    AndroidBackupBridge::BackupDataChanged();
}

void AndroidUserDataProvider::AddGoogleBackupKey(std::string_view keyToAdd, std::string_view saveManagerKey) {
    Saving::SaveManager* manager = Manager();
    if (manager == nullptr) return;
    const std::string list = manager->Load(saveManagerKey, std::string_view());
    // Split would turn an empty list into one empty part, and adding "k" would then store ",k".
    std::vector<std::string> parts = list.empty() ? std::vector<std::string>{} : Split(list);
    bool present = false;
    for (const std::string& part : parts) present = present || part == keyToAdd;
    if (!present) {
        parts.emplace_back(keyToAdd);
        const std::string text = Join(parts);
        Debugging::Detamsel::Log(kUserDataProviderLogTag,
                                 "Added \"" + std::string(keyToAdd) + "\" to SaveManager key: \"" +
                                     std::string(saveManagerKey) + "\". Final result is: \"" + text + "\"");
        manager->Save(saveManagerKey, std::string_view(text), true);
    }
    // Also runs for a key already listed, because SaveString gets here when only the value
    // changed.
    UpdateLastEditTime();
}

void AndroidUserDataProvider::RemoveGoogleBackupKey(std::string_view keyToRemove, std::string_view saveManagerKey) {
    Saving::SaveManager* manager = Manager();
    if (manager == nullptr) return;
    // An empty list becomes one empty part here, which a non-empty key does not match, so the
    // method returns without writing.
    std::vector<std::string> parts = Split(manager->Load(saveManagerKey, std::string_view()));
    const auto found = std::find(parts.begin(), parts.end(), keyToRemove);
    if (found == parts.end()) return;
    // Erasing one element is enough because AddGoogleBackupKey adds no duplicates. Removing the
    // last key saves an empty string, which the next add reads as an empty list.
    parts.erase(found);
    const std::string text = Join(parts);
    Debugging::Detamsel::Log(kUserDataProviderLogTag, "Removed \"" + std::string(keyToRemove) +
                                                          "\" from SaveManager key: \"" + std::string(saveManagerKey) +
                                                          "\". Final result is: \"" + text + "\"");
    manager->Save(saveManagerKey, std::string_view(text), true);
    UpdateLastEditTime();
}

void AndroidUserDataProvider::UpdateLastEditTime() {
    Saving::SaveManager* manager = Manager();
    if (manager == nullptr) return;
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The temporary string lives until the end of the full expression, so the view stays valid
    // during Save.
    manager->Save(BackupLastEditTime, std::string_view(std::to_string(seconds)), true);
}

}  // namespace Tamsel::UserData::Provider::Android
