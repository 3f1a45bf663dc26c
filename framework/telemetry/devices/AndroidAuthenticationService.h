// The signed-file variant of Android's internal-device service (the start-up
// does not choose it): a device holds a signature file in the persistent
// data folder, an XML document <RSAKeyValue>...<Signature>base64</Signature>
// </RSAKeyValue> whose signature (RSA, PKCS #1 v1.5 over SHA-1) signs the
// payload. Only the trusted public key of the settings checks it; a key
// carried in the file is never trusted. When the file verifies, the Java
// authenticator is asked, and its answer (through the proxy, on the main
// thread) raises Updated when it changes the value. Signature files are made
// outside the app (scripts/sign-internal-device-file); the app holds no
// private key.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/JavaBridge.h"
#include "framework/telemetry/devices/IAuthenticationService.h"

namespace Tamsel::Security {
class RsaSignatureVerifier;
}

namespace Tamsel::Authentication::Android {

class AndroidAuthenticationService : public Services::IAuthenticationService {
public:
    /// The Java authenticator, the interface it calls back through, and their methods.
    static constexpr const char* kAuthenticatorClass = "com.tamsel.authentication.AndroidDeviceAuthenticator";
    static constexpr const char* kProxyInterface = "com.tamsel.authentication.AndroidDeviceAuthenticatorProxy";
    static constexpr const char* kSetProxyMethod = "setProxy";
    static constexpr const char* kRefreshStatusMethod = "refreshStatus";
    static constexpr const char* kStatusRefreshedMethod = "OnStatusRefreshed";

    /// `trustedPublicKey` in the XML key form; an unusable key verifies nothing (logged).
    AndroidAuthenticationService(std::filesystem::path signatureFile, std::string payload,
                                 std::string_view trustedPublicKey);
    ~AndroidAuthenticationService() override;
    AndroidAuthenticationService(const AndroidAuthenticationService&) = delete;
    AndroidAuthenticationService& operator=(const AndroidAuthenticationService&) = delete;

    bool IsAuthenticated() const override { return m_IsAuthenticated; }
    /// Asks the Java authenticator when the signature file verifies; a file
    /// that does not parse is logged and verifies nothing.
    void Refresh() override;

    /// Whether the file's signature signs `payload` under the trusted key.
    /// An empty path or payload raises ArgumentNullException naming it; a
    /// missing file, or one without signature text, is false; a file that is
    /// not well-formed XML, or a signature that is not base64, raises
    /// FormatException.
    bool VerifyFile(const std::filesystem::path& filePath, std::string_view payload) const;

    /// Lets the Java side go; its later answers change nothing.
    void Dispose();

private:
    void OnStatusRefreshed(bool isAuthenticated);

    std::filesystem::path m_SignatureFile;
    std::string m_Payload;
    std::shared_ptr<Security::RsaSignatureVerifier> m_TrustedKey;  // null: nothing verifies
    Engine::JavaObject m_Authenticator;                            // null off Android or once disposed
    std::shared_ptr<Engine::JavaProxy> m_Proxy;                    // our side of the Java interface
    bool m_IsAuthenticated = false;
};

}  // namespace Tamsel::Authentication::Android
