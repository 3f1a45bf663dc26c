#include "framework/telemetry/devices/AndroidAuthenticationService.h"

#include <pugixml.hpp>

#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/Application.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/security/Base64.h"
#include "framework/core/security/RsaSignatureVerifier.h"

namespace Tamsel::Authentication::Android {

namespace {

constexpr std::string_view kSignedFileLogTag = "AndroidAuthenticationService";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

AndroidAuthenticationService::AndroidAuthenticationService(std::filesystem::path signatureFile, std::string payload,
                                                           std::string_view trustedPublicKey)
    : m_SignatureFile(std::move(signatureFile)),
      m_Payload(std::move(payload)),
      m_TrustedKey(trustedPublicKey.empty()
                       ? nullptr
                       : Security::RsaSignatureVerifier::FromXmlKey(trustedPublicKey, kSignedFileLogTag,
                                                                    Security::RsaSignatureVerifier::eHash::SHA1)),
      m_Proxy(std::make_shared<Engine::JavaProxy>(kProxyInterface)) {
    if (trustedPublicKey.empty())
        Debugging::Detamsel::LogWarning(kSignedFileLogTag, "No trusted key: no signature file verifies.");
    m_Proxy->Handle(kStatusRefreshedMethod, [this](const Engine::JavaArgs& args) {
        OnStatusRefreshed(!args.empty() && args.front().As<bool>(kStatusRefreshedMethod));
    });
    if (Engine::Application::platform() != Engine::RuntimePlatform::Android) return;
    try {
        m_Authenticator = Engine::JavaObject(kAuthenticatorClass);
        m_Authenticator.Call(kSetProxyMethod, m_Proxy);
    } catch (const std::exception& e) {
        Debugging::Detamsel::LogErrorFormat(kSignedFileLogTag, "The Java authenticator failed: {0}", e.what());
        m_Authenticator = Engine::JavaObject();
    }
}

AndroidAuthenticationService::~AndroidAuthenticationService() { Dispose(); }

void AndroidAuthenticationService::Dispose() {
    // The Java side may still hold the proxy: it does nothing from now on.
    m_Proxy->Handle(kStatusRefreshedMethod, [](const Engine::JavaArgs&) {});
    if (m_Authenticator) m_Authenticator.Dispose();
}

bool AndroidAuthenticationService::VerifyFile(const std::filesystem::path& filePath, std::string_view payload) const {
    if (filePath.empty()) throw ArgumentNullException("filePath");
    if (payload.empty()) throw ArgumentNullException("payload");
    std::error_code error;
    if (!std::filesystem::is_regular_file(filePath, error)) return false;
    std::ifstream file(filePath, std::ios::binary);
    if (!file) return false;
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());

    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed)
        throw FormatException(std::string("The signature file is not well-formed XML: ") + parsed.description());
    const std::string_view signatureText = Trimmed(document.select_node("//RSAKeyValue/Signature").node().text().get());
    if (signatureText.empty()) return false;
    const auto signature = Security::Base64::Decode(signatureText);
    if (!signature) throw FormatException("The signature of the signature file is not base64.");
    return m_TrustedKey && m_TrustedKey->Verify(payload, *signature);
}

void AndroidAuthenticationService::Refresh() {
    bool verified = false;
    try {
        verified = VerifyFile(m_SignatureFile, m_Payload);
    } catch (const std::exception& e) {
        Debugging::Detamsel::LogErrorFormat(kSignedFileLogTag, "The signature file {0} cannot be read: {1}",
                                            m_SignatureFile.filename().string(), e.what());
    }
    if (!verified || !m_Authenticator) return;
    try {
        m_Authenticator.Call(kRefreshStatusMethod);
    } catch (const std::exception& e) {
        Debugging::Detamsel::LogErrorFormat(kSignedFileLogTag, "The Java authenticator failed: {0}", e.what());
    }
}

void AndroidAuthenticationService::OnStatusRefreshed(bool isAuthenticated) {
    if (isAuthenticated == m_IsAuthenticated) return;
    m_IsAuthenticated = isAuthenticated;
    Updated.Invoke(this);
}

}  // namespace Tamsel::Authentication::Android
