// Where user strings are kept: the platform provider behind UserDataManager.
#pragma once

#include <string>
#include <string_view>

namespace Tamsel::UserData::Provider {

class IUserDataProvider {
public:
    virtual ~IUserDataProvider() = default;

    virtual void SaveString(std::string_view key, std::string_view value) = 0;
    /// The stored string, "" when absent.
    virtual std::string LoadString(std::string_view key) = 0;
    virtual void Remove(std::string_view key) = 0;
};

}  // namespace Tamsel::UserData::Provider
