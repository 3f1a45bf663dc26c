// The cloud module's settings: the account server's host (an https address
// without a path), its RSA public key in the runtime's XML key form and the
// largest answer taken from it. Host and key are empty in the shipped
// build, which keeps cloud saving off. The requests' time-outs are the
// network settings'.
#pragma once

#include <cstdint>
#include <string>

#include "engine/content/FieldTableFwd.h"
#include "framework/core/initialization/ModuleSettings.h"

namespace Tamsel::Saving::Cloud {

class CloudSettings : public Tamsel::Initialization::ModuleSettings {
public:
    const std::string& AccountServerHost() const { return _accountServerHost; }
    const std::string& PublicKey() const { return _publicKey; }
    /// Bytes an answer may hold (0 or less: CloudRequest's default).
    std::int64_t MaxAnswerBytes() const { return _maxAnswerBytes; }
    void SetAccountServerHost(std::string value) { _accountServerHost = std::move(value); }
    void SetPublicKey(std::string value) { _publicKey = std::move(value); }
    void SetMaxAnswerBytes(std::int64_t value) { _maxAnswerBytes = value; }
    static void DescribeFields(Engine::FieldTable<CloudSettings>& f);

private:
    std::string _accountServerHost;
    std::string _publicKey;
    std::int64_t _maxAnswerBytes = 1024 * 1024;
};

}  // namespace Tamsel::Saving::Cloud
