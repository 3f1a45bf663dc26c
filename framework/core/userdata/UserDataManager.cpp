/*
 * Forwards each string operation to a replaceable provider held in one static slot. The slot's
 * mutex covers only reading or swapping the pointer; the operation itself runs on a shared copy
 * after the lock is released.
 */
#include "framework/core/userdata/UserDataManager.h"

#include <mutex>

#include "engine/Application.h"
#include "framework/core/userdata/AndroidUserDataProvider.h"

namespace Tamsel::UserData {

namespace {

struct ProviderSlot {
    std::mutex mutex;
    std::shared_ptr<Provider::IUserDataProvider> provider =
        std::make_shared<Provider::Android::AndroidUserDataProvider>();
};

ProviderSlot& UserDataProviderSlot() {
    // Both statics are set up on the first call, so the reset hook is added once. On a reset it
    // puts a fresh Android provider back.
    static ProviderSlot s_Slot;
    static const bool s_HookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.UserData.UserDataManager", [] {
            std::lock_guard lock(s_Slot.mutex);
            s_Slot.provider = std::make_shared<Provider::Android::AndroidUserDataProvider>();
        });
        return true;
    }();
    (void)s_HookAdded;
    return s_Slot;
}

}  // namespace

// The returned copy keeps a provider alive through a call even if another thread replaces it
// meanwhile.
std::shared_ptr<Provider::IUserDataProvider> UserDataManager::UserDataProvider() {
    std::lock_guard lock(UserDataProviderSlot().mutex);
    return UserDataProviderSlot().provider;
}

void UserDataManager::SetUserDataProvider(std::shared_ptr<Provider::IUserDataProvider> provider) {
    std::lock_guard lock(UserDataProviderSlot().mutex);
    // A null argument restores the Android provider, so the slot is never left empty.
    UserDataProviderSlot().provider =
        provider ? std::move(provider) : std::make_shared<Provider::Android::AndroidUserDataProvider>();
}

void UserDataManager::SaveString(std::string_view key, std::string_view value) {
    UserDataProvider()->SaveString(key, value);
}

std::string UserDataManager::LoadString(std::string_view key) { return UserDataProvider()->LoadString(key); }

void UserDataManager::Remove(std::string_view key) { UserDataProvider()->Remove(key); }

}  // namespace Tamsel::UserData
