// The digests are computed by the library's own SHA routines rather than
// through its algorithm providers: the first provider call reads the
// library's configuration and builds its method tables, several times the
// cost of a save file's whole signature, on every start of the game. The
// direct routines are older in the library's interface, so that part of it
// is asked for here.
#define OPENSSL_API_COMPAT 0x10101000L

#include "framework/core/security/Digest.h"

#include <stdexcept>
#include <variant>

#include <openssl/md5.h>
#include <openssl/sha.h>

namespace Tamsel::Security {

namespace {

// One of the library's digests: its context and its Init/Update/Final triple.
template <typename Context, auto Init, auto Update, auto Final, std::size_t Size>
struct Routine {
    static constexpr std::size_t size = Size;
    Context context;

    void Start() {
        if (Init(&context) != 1) throw std::runtime_error("The message digest could not be started.");
    }
    void Feed(const void* bytes, std::size_t count) {
        if (Update(&context, bytes, count) != 1) Fail();
    }
    void Finish(std::uint8_t* digest) {
        if (Final(digest, &context) != 1) Fail();
    }
    [[noreturn]] static void Fail() { throw std::runtime_error("The message digest could not be computed."); }
};

using Md5Routine = Routine<MD5_CTX, &MD5_Init, &MD5_Update, &MD5_Final, MD5_DIGEST_LENGTH>;
using Sha1Routine = Routine<SHA_CTX, &SHA1_Init, &SHA1_Update, &SHA1_Final, SHA_DIGEST_LENGTH>;
using Sha256Routine = Routine<SHA256_CTX, &SHA256_Init, &SHA256_Update, &SHA256_Final, SHA256_DIGEST_LENGTH>;
using Sha512Routine = Routine<SHA512_CTX, &SHA512_Init, &SHA512_Update, &SHA512_Final, SHA512_DIGEST_LENGTH>;

// The whole digest of the bytes in one call.
template <typename R>
std::array<std::uint8_t, R::size> Compute(std::string_view bytes) {
    std::array<std::uint8_t, R::size> digest{};
    R routine;
    routine.Start();
    routine.Feed(bytes.data(), bytes.size());
    routine.Finish(digest.data());
    return digest;
}

std::string ToHex(const std::uint8_t* bytes, std::size_t count, const char (&digits)[17]) {
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 15]);
    }
    return text;
}

}  // namespace

Digest::Sha1Bytes Digest::Sha1(std::string_view bytes) { return Compute<Sha1Routine>(bytes); }

Digest::Sha256Bytes Digest::Sha256(std::string_view bytes) { return Compute<Sha256Routine>(bytes); }

Digest::Md5Bytes Digest::Md5(std::string_view bytes) { return Compute<Md5Routine>(bytes); }

Digest::Sha512Bytes Digest::Sha512(std::string_view bytes) { return Compute<Sha512Routine>(bytes); }

struct Digest::Hasher::State {
    std::variant<Md5Routine, Sha1Routine, Sha256Routine, Sha512Routine> routine;
};

Digest::Hasher::Hasher(Algorithm algorithm) : m_State(std::make_unique<State>()) {
    switch (algorithm) {
        case Algorithm::Md5:
            m_State->routine.emplace<Md5Routine>();
            break;
        case Algorithm::Sha1:
            m_State->routine.emplace<Sha1Routine>();
            break;
        case Algorithm::Sha256:
            m_State->routine.emplace<Sha256Routine>();
            break;
        case Algorithm::Sha512:
            m_State->routine.emplace<Sha512Routine>();
            break;
    }
    std::visit([](auto& routine) { routine.Start(); }, m_State->routine);
}

Digest::Hasher::~Hasher() = default;

void Digest::Hasher::Update(const void* bytes, std::size_t count) {
    std::visit([&](auto& routine) { routine.Feed(bytes, count); }, m_State->routine);
}

std::vector<std::uint8_t> Digest::Hasher::Final() {
    return std::visit(
        [](auto& routine) {
            std::vector<std::uint8_t> digest(std::decay_t<decltype(routine)>::size);
            routine.Finish(digest.data());
            return digest;
        },
        m_State->routine);
}

std::string Digest::ToHexUpper(const std::uint8_t* bytes, std::size_t count) {
    return ToHex(bytes, count, "0123456789ABCDEF");
}

std::string Digest::ToHexLower(const std::uint8_t* bytes, std::size_t count) {
    return ToHex(bytes, count, "0123456789abcdef");
}

}  // namespace Tamsel::Security
