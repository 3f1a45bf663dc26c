// Certificates for tests of HTTPS, made at run time (never committed): a test
// certificate authority and a server certificate it signed for the names
// and addresses a test asks for. Keys are RSA 2048.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

namespace EngineTesting {

class TestCertificates {
public:
    /// A new authority and a server certificate naming `ipAddresses` and `dnsNames`.
    TestCertificates(const std::vector<std::string>& ipAddresses, const std::vector<std::string>& dnsNames);
    /// An authority and a server certificate for 127.0.0.1, made once per
    /// test program (RSA keys take a while) and shared by its suites.
    static const TestCertificates& Loopback();
    ~TestCertificates();
    TestCertificates(const TestCertificates&) = delete;
    TestCertificates& operator=(const TestCertificates&) = delete;

    /// The authority's certificate as PEM, for a client's CA file.
    const std::string& authorityPem() const { return m_AuthorityPem; }
    /// Writes the authority's certificate to a file; its path.
    std::filesystem::path WriteAuthority(const std::filesystem::path& folder) const;
    /// The server certificate's and the authority's subject public keys (DER bytes).
    const std::vector<std::uint8_t>& serverPublicKey() const { return m_ServerPublicKey; }
    const std::vector<std::uint8_t>& authorityPublicKey() const { return m_AuthorityPublicKey; }

    /// For the server: its certificate and key (owned here).
    X509* serverCertificate() const { return m_ServerCertificate; }
    EVP_PKEY* serverKey() const { return m_ServerKey; }

private:
    EVP_PKEY* m_AuthorityKey = nullptr;
    X509* m_Authority = nullptr;
    EVP_PKEY* m_ServerKey = nullptr;
    X509* m_ServerCertificate = nullptr;
    std::string m_AuthorityPem;
    std::vector<std::uint8_t> m_ServerPublicKey;
    std::vector<std::uint8_t> m_AuthorityPublicKey;
};

}  // namespace EngineTesting
