// The contract of the cross-promotion network service, as the service
// registry holds it.
#pragma once

namespace Tamsel::Network {

class ITamselNetworkService {
public:
    virtual ~ITamselNetworkService() = default;
    virtual void LoadProfile() = 0;
    virtual void SaveUserData() = 0;
    virtual void Initialize() = 0;
};

}  // namespace Tamsel::Network
