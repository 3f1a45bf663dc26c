// The store of per-user strings whose keys are reported to the platform
// backup, over the platform's provider.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/core/userdata/IUserDataProvider.h"

namespace Tamsel::UserData {

class UserDataManager {
public:
    UserDataManager() = delete;

    static void SaveString(std::string_view key, std::string_view value);
    /// The stored string, "" when absent.
    static std::string LoadString(std::string_view key);
    static void Remove(std::string_view key);

    /// The provider in use (the Android provider unless replaced).
    static std::shared_ptr<Provider::IUserDataProvider> UserDataProvider();
    static void SetUserDataProvider(std::shared_ptr<Provider::IUserDataProvider> provider);
};

}  // namespace Tamsel::UserData
