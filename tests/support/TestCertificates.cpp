/*
 * Builds a two-level certificate chain in memory with OpenSSL. The constructor makes both key
 * pairs, signs the authority with its own key, then signs the server certificate with the
 * authority's key, and last copies out the PEM text and public key bytes that the getters hand
 * out. The order matters, because the server certificate takes its issuer name and key identifier
 * from the finished authority. The checked steps throw std::runtime_error through Require.
 */
#include "tests/support/TestCertificates.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <fstream>
#include <random>
#include <stdexcept>

namespace EngineTesting {

namespace {

void Require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificates: ") + what);
}

// The issuer goes into the context because some values are computed from it: "keyid:always" reads
// the issuer's subject key identifier. The certificate takes its own copy of the extension, so the
// local one is freed.
void AddExtension(X509* certificate, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    Require(extension != nullptr, "an extension");
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

X509* NewCertificate(EVP_PKEY* key, const std::string& commonName) {
    X509* certificate = X509_new();
    // The field counts from zero, so 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(certificate, 2);
    std::random_device device;
    // The mask keeps 31 bits, so the serial number is never negative, even where long has 32 bits.
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), static_cast<long>(device() & 0x7fffffff));
    // Valid from an hour ago until a day ahead, so a small clock difference does not make it "not
    // yet valid".
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                               -1, 0);
    return certificate;
}

std::vector<std::uint8_t> SubjectPublicKey(X509* certificate) {
    const ASN1_BIT_STRING* bits = X509_get0_pubkey_bitstr(certificate);
    const unsigned char* bytes = ASN1_STRING_get0_data(bits);
    return std::vector<std::uint8_t>(bytes, bytes + ASN1_STRING_length(bits));
}

}  // namespace

TestCertificates::TestCertificates(const std::vector<std::string>& ipAddresses,
                                   const std::vector<std::string>& dnsNames) {
    m_AuthorityKey = EVP_RSA_gen(2048);
    m_ServerKey = EVP_RSA_gen(2048);
    Require(m_AuthorityKey && m_ServerKey, "RSA keys");

    m_Authority = NewCertificate(m_AuthorityKey, "Rallux Test Authority");
    X509_set_issuer_name(m_Authority, X509_get_subject_name(m_Authority));
    AddExtension(m_Authority, m_Authority, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(m_Authority, m_Authority, NID_key_usage, "critical,keyCertSign,cRLSign");
    // Needed before the server certificate is built: its authority key identifier is copied from
    // this one.
    AddExtension(m_Authority, m_Authority, NID_subject_key_identifier, "hash");
    Require(X509_sign(m_Authority, m_AuthorityKey, EVP_sha256()) > 0, "signing the authority");

    m_ServerCertificate = NewCertificate(m_ServerKey, "Rallux Test Server");
    X509_set_issuer_name(m_ServerCertificate, X509_get_subject_name(m_Authority));
    std::string names;
    auto addName = [&names](const char* kind, const std::string& value) {
        if (!names.empty()) names += ',';
        names += kind;
        names += value;
    };
    for (const auto& ip : ipAddresses) addName("IP:", ip);
    for (const auto& dns : dnsNames) addName("DNS:", dns);
    if (!names.empty()) AddExtension(m_ServerCertificate, m_Authority, NID_subject_alt_name, names);
    AddExtension(m_ServerCertificate, m_Authority, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(m_ServerCertificate, m_Authority, NID_key_usage, "critical,digitalSignature,keyEncipherment");
    AddExtension(m_ServerCertificate, m_Authority, NID_ext_key_usage, "serverAuth");
    AddExtension(m_ServerCertificate, m_Authority, NID_authority_key_identifier, "keyid:always");
    // Signing comes last because the signature covers the names and extensions set above.
    Require(X509_sign(m_ServerCertificate, m_AuthorityKey, EVP_sha256()) > 0, "signing the server certificate");

    BIO* pem = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(pem, m_Authority);
    char* data = nullptr;
    // The pointer leads into the BIO's own buffer, so the text is copied before BIO_free.
    const long length = BIO_get_mem_data(pem, &data);
    m_AuthorityPem.assign(data, static_cast<std::size_t>(length));
    BIO_free(pem);

    m_ServerPublicKey = SubjectPublicKey(m_ServerCertificate);
    m_AuthorityPublicKey = SubjectPublicKey(m_Authority);
}

TestCertificates::~TestCertificates() {
    X509_free(m_ServerCertificate);
    X509_free(m_Authority);
    EVP_PKEY_free(m_ServerKey);
    EVP_PKEY_free(m_AuthorityKey);
}

std::filesystem::path TestCertificates::WriteAuthority(const std::filesystem::path& folder) const {
    const auto path = folder / "test-authority.pem";
    std::ofstream(path, std::ios::binary) << m_AuthorityPem;
    return path;
}

const TestCertificates& TestCertificates::Loopback() {
    static const TestCertificates s_Loopback({"127.0.0.1"}, {});
    return s_Loopback;
}

}  // namespace EngineTesting
