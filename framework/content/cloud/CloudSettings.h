// The cloud module's settings: the account server's host (an https address
// without a path) and its RSA public key in the runtime's XML key form.
// Both are empty in the shipped build, which keeps cloud saving off.
#pragma once

#include <string>

#include "engine/content/FieldTableFwd.h"
#include "framework/core/initialization/ModuleSettings.h"

namespace Tamsel::Saving::Cloud {

class CloudSettings : public Tamsel::Initialization::ModuleSettings {
public:
    const std::string& AccountServerHost() const { return _accountServerHost; }
    const std::string& PublicKey() const { return _publicKey; }
    void SetAccountServerHost(std::string value) { _accountServerHost = std::move(value); }
    void SetPublicKey(std::string value) { _publicKey = std::move(value); }
    static void DescribeFields(Engine::FieldTable<CloudSettings>& f);

private:
    std::string _accountServerHost;
    std::string _publicKey;
};

}  // namespace Tamsel::Saving::Cloud
