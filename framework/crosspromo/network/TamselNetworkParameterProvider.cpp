/*
 * Reads the private user id afresh at each request, so a changed id is picked up.
 */
#include "framework/crosspromo/network/TamselNetworkParameterProvider.h"

#include "framework/core/userdata/TamselUserData.h"

namespace Tamsel::Network {

std::optional<std::string> TamselNetworkParameterProvider::Value() const {
    return UserData::TamselUserData::Instance().PrivateId();
}

}  // namespace Tamsel::Network
