// The configurations package's settings: the brand and app names every
// server query carries ("b" and "a"), the offline switch (no request leaves
// and every configuration takes its built-in document), and the server's
// base URLs, the public key that verifies its payloads and the largest
// answer taken from it. The query's connection time-out is the network
// settings'; the client's own clock ends a query after 10 seconds.
#pragma once

#include <cstdint>
#include <string>

#include "engine/content/FieldTableFwd.h"
#include "framework/core/initialization/ModuleSettings.h"

namespace Tamsel::Configurations::Initialization {

class ConfigurationsSettings : public Tamsel::Initialization::ModuleSettings {
public:
    const std::string& BrandName() const { return _brandName; }
    const std::string& AppName() const { return _appName; }
    bool IsOffline() const { return _isOffline; }
    /// True when neither name is empty.
    bool HasAppKeys() const { return !_brandName.empty() && !_appName.empty(); }
    const std::string& ProductionURL() const { return _productionUrl; }
    const std::string& DevelopmentURL() const { return _developmentUrl; }
    /// The RSA public key in the runtime's XML key form.
    const std::string& VerificationKey() const { return _verificationKey; }
    /// Bytes an answer may hold (0 or less: DataServerClient's default).
    std::int64_t MaxAnswerBytes() const { return _maxAnswerBytes; }

    void SetBrandName(std::string value) { _brandName = std::move(value); }
    void SetAppName(std::string value) { _appName = std::move(value); }
    void SetIsOffline(bool value) { _isOffline = value; }
    void SetProductionURL(std::string value) { _productionUrl = std::move(value); }
    void SetDevelopmentURL(std::string value) { _developmentUrl = std::move(value); }
    void SetVerificationKey(std::string value) { _verificationKey = std::move(value); }
    void SetMaxAnswerBytes(std::int64_t value) { _maxAnswerBytes = value; }

    static void DescribeFields(Engine::FieldTable<ConfigurationsSettings>& f);

private:
    std::string _brandName;                          // the query's "b"
    std::string _appName;                            // the query's "a"
    bool _isOffline = false;                         // nothing is requested; built-in documents only
    std::string _productionUrl;                      // the server's base URL, ending with "/"
    std::string _developmentUrl;                     // the same for development builds
    std::string _verificationKey;                    // <RSAKeyValue> of the server's signing key
    std::int64_t _maxAnswerBytes = 8 * 1024 * 1024;  // up to 200 documents in one answer
};

}  // namespace Tamsel::Configurations::Initialization
