// The digests are computed by the library's own SHA routines rather than
// through its algorithm providers: the first provider call reads the
// library's configuration and builds its method tables, several times the
// cost of a save file's whole signature, on every start of the game. The
// direct routines are older in the library's interface, so that part of it
// is asked for here.
#define OPENSSL_API_COMPAT 0x10101000L

#include "framework/core/security/Digest.h"

#include <stdexcept>

#include <openssl/md5.h>
#include <openssl/sha.h>

namespace Tamsel::Security {

namespace {

// Runs one of the library's Init/Update/Final triples over the bytes.
template <typename Context, std::size_t N>
std::array<std::uint8_t, N> Compute(int (*init)(Context*), int (*update)(Context*, const void*, std::size_t),
                                    int (*final)(unsigned char*, Context*), std::string_view bytes) {
    std::array<std::uint8_t, N> digest{};
    Context context;
    if (init(&context) != 1 || update(&context, bytes.data(), bytes.size()) != 1 ||
        final(digest.data(), &context) != 1) {
        throw std::runtime_error("The message digest could not be computed.");
    }
    return digest;
}

}  // namespace

Digest::Sha1Bytes Digest::Sha1(std::string_view bytes) {
    return Compute<SHA_CTX, 20>(SHA1_Init, SHA1_Update, SHA1_Final, bytes);
}

Digest::Sha256Bytes Digest::Sha256(std::string_view bytes) {
    return Compute<SHA256_CTX, 32>(SHA256_Init, SHA256_Update, SHA256_Final, bytes);
}

Digest::Md5Bytes Digest::Md5(std::string_view bytes) {
    return Compute<MD5_CTX, 16>(MD5_Init, MD5_Update, MD5_Final, bytes);
}

Digest::Sha512Bytes Digest::Sha512(std::string_view bytes) {
    return Compute<SHA512_CTX, 64>(SHA512_Init, SHA512_Update, SHA512_Final, bytes);
}

struct Digest::Hasher::State {
    Algorithm algorithm;
    union {
        MD5_CTX md5;
        SHA_CTX sha1;
        SHA256_CTX sha256;
        SHA512_CTX sha512;
    };
};

Digest::Hasher::Hasher(Algorithm algorithm) : m_State(std::make_unique<State>()) {
    m_State->algorithm = algorithm;
    int ok = 0;
    switch (algorithm) {
        case Algorithm::Md5:
            ok = MD5_Init(&m_State->md5);
            break;
        case Algorithm::Sha1:
            ok = SHA1_Init(&m_State->sha1);
            break;
        case Algorithm::Sha256:
            ok = SHA256_Init(&m_State->sha256);
            break;
        case Algorithm::Sha512:
            ok = SHA512_Init(&m_State->sha512);
            break;
    }
    if (ok != 1) throw std::runtime_error("The message digest could not be started.");
}

Digest::Hasher::~Hasher() = default;

void Digest::Hasher::Update(const void* bytes, std::size_t count) {
    int ok = 0;
    switch (m_State->algorithm) {
        case Algorithm::Md5:
            ok = MD5_Update(&m_State->md5, bytes, count);
            break;
        case Algorithm::Sha1:
            ok = SHA1_Update(&m_State->sha1, bytes, count);
            break;
        case Algorithm::Sha256:
            ok = SHA256_Update(&m_State->sha256, bytes, count);
            break;
        case Algorithm::Sha512:
            ok = SHA512_Update(&m_State->sha512, bytes, count);
            break;
    }
    if (ok != 1) throw std::runtime_error("The message digest could not be computed.");
}

std::vector<std::uint8_t> Digest::Hasher::Final() {
    std::vector<std::uint8_t> digest;
    int ok = 0;
    switch (m_State->algorithm) {
        case Algorithm::Md5:
            digest.resize(MD5_DIGEST_LENGTH);
            ok = MD5_Final(digest.data(), &m_State->md5);
            break;
        case Algorithm::Sha1:
            digest.resize(SHA_DIGEST_LENGTH);
            ok = SHA1_Final(digest.data(), &m_State->sha1);
            break;
        case Algorithm::Sha256:
            digest.resize(SHA256_DIGEST_LENGTH);
            ok = SHA256_Final(digest.data(), &m_State->sha256);
            break;
        case Algorithm::Sha512:
            digest.resize(SHA512_DIGEST_LENGTH);
            ok = SHA512_Final(digest.data(), &m_State->sha512);
            break;
    }
    if (ok != 1) throw std::runtime_error("The message digest could not be computed.");
    return digest;
}

std::string Digest::ToHexUpper(const std::uint8_t* bytes, std::size_t count) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        text.push_back(HEX[bytes[i] >> 4]);
        text.push_back(HEX[bytes[i] & 15]);
    }
    return text;
}

std::string Digest::ToHexLower(const std::uint8_t* bytes, std::size_t count) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        text.push_back(HEX[bytes[i] >> 4]);
        text.push_back(HEX[bytes[i] & 15]);
    }
    return text;
}

}  // namespace Tamsel::Security
