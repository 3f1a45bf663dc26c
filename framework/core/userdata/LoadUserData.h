// The base of user-data singletons: building the instance loads its data.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/patterns/singleton/Singleton.h"
#include "framework/core/userdata/UserDataManager.h"

namespace Tamsel::UserData {

template <typename T>
class LoadUserData : public Patterns::Singleton::Singleton<T> {
public:
    /// Runs once right after the instance is built.
    void Initialize() override { LoadData(); }
    virtual void LoadData() = 0;

    static std::string LoadString(std::string_view key) { return UserDataManager::LoadString(key); }
};

}  // namespace Tamsel::UserData
