// The authentication package's settings: what tells one of the maker's test
// devices apart on each platform (the authenticator app's package id and URL
// scheme on Android, the enterprise marker word of the iOS bundle
// identifier), the signed-file variant's payload, file and trusted public key,
// and the legacy check's office host and pinned key. None of them is a
// secret: the keys are public keys, and the shipped values are empty.
#pragma once

#include <string>

#include "engine/content/FieldTableFwd.h"
#include "framework/core/initialization/ModuleSettings.h"

namespace Tamsel::Authentication {

class AuthenticationSettings : public Tamsel::Initialization::ModuleSettings {
public:
    const std::string& AuthenticatorPackageId() const { return _authenticatorPackageId; }
    void SetAuthenticatorPackageId(std::string value) { _authenticatorPackageId = std::move(value); }
    const std::string& AuthenticatorUrlScheme() const { return _authenticatorUrlScheme; }
    const std::string& BundleIdentifier() const { return _bundleIdentifier; }
    void SetBundleIdentifier(std::string value) { _bundleIdentifier = std::move(value); }
    const std::string& EnterpriseMarker() const { return _enterpriseMarker; }
    void SetEnterpriseMarker(std::string value) { _enterpriseMarker = std::move(value); }
    const std::string& SignedPayload() const { return _signedPayload; }
    const std::string& SignatureFileName() const { return _signatureFileName; }
    const std::string& TrustedPublicKey() const { return _trustedPublicKey; }
    const std::string& OfficeHost() const { return _officeHost; }
    void SetOfficeHost(std::string value) { _officeHost = std::move(value); }
    const std::string& PinnedPublicKey() const { return _pinnedPublicKey; }
    void SetPinnedPublicKey(std::string value) { _pinnedPublicKey = std::move(value); }

    static void DescribeFields(Engine::FieldTable<AuthenticationSettings>& f);

private:
    std::string _authenticatorPackageId;            // Android: installed, it marks the device as internal
    std::string _authenticatorUrlScheme;            // the authenticator app's scheme; no link is ever opened to it
    std::string _bundleIdentifier;                  // iOS: the build's bundle identifier
    std::string _enterpriseMarker;                  // iOS: the word an enterprise build's bundle identifier holds
    std::string _signedPayload;                     // the signed-file variant's payload (UTF-8)
    std::string _signatureFileName = "tamsel.xml";  // in the persistent data folder
    std::string _trustedPublicKey;                  // the signer's RSA public key, XML key form
    std::string _officeHost;                        // legacy: host (and port) serving the marker file
    std::string _pinnedPublicKey;                   // legacy: upper-case hex DER RSAPublicKey of that host
};

}  // namespace Tamsel::Authentication
