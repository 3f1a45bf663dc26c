/*
 * Enciphers and deciphers byte strings with RC2 in CBC mode, through OpenSSL's legacy provider or
 * through a block cipher written out here. Encrypt and Decrypt check the key, fit the IV to one
 * block and then pick the backend; both backends use the same chaining and padding, so either can
 * read what the other wrote. The built-in path expands the key once into 64 words in Rc2Block and
 * then runs it over the data block by block. The provider is loaded on first use and shared by
 * later calls.
 */
#include "framework/core/security/Rc2Cipher.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/provider.h>

#include "engine/Debug.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Security {

namespace {

// The permutation of the byte values that RC2's key expansion uses,
// derived from the digits of pi.
constexpr std::uint8_t PITABLE[256] = {
    0xd9, 0x78, 0xf9, 0xc4, 0x19, 0xdd, 0xb5, 0xed, 0x28, 0xe9, 0xfd, 0x79, 0x4a, 0xa0, 0xd8, 0x9d, 0xc6, 0x7e, 0x37,
    0x83, 0x2b, 0x76, 0x53, 0x8e, 0x62, 0x4c, 0x64, 0x88, 0x44, 0x8b, 0xfb, 0xa2, 0x17, 0x9a, 0x59, 0xf5, 0x87, 0xb3,
    0x4f, 0x13, 0x61, 0x45, 0x6d, 0x8d, 0x09, 0x81, 0x7d, 0x32, 0xbd, 0x8f, 0x40, 0xeb, 0x86, 0xb7, 0x7b, 0x0b, 0xf0,
    0x95, 0x21, 0x22, 0x5c, 0x6b, 0x4e, 0x82, 0x54, 0xd6, 0x65, 0x93, 0xce, 0x60, 0xb2, 0x1c, 0x73, 0x56, 0xc0, 0x14,
    0xa7, 0x8c, 0xf1, 0xdc, 0x12, 0x75, 0xca, 0x1f, 0x3b, 0xbe, 0xe4, 0xd1, 0x42, 0x3d, 0xd4, 0x30, 0xa3, 0x3c, 0xb6,
    0x26, 0x6f, 0xbf, 0x0e, 0xda, 0x46, 0x69, 0x07, 0x57, 0x27, 0xf2, 0x1d, 0x9b, 0xbc, 0x94, 0x43, 0x03, 0xf8, 0x11,
    0xc7, 0xf6, 0x90, 0xef, 0x3e, 0xe7, 0x06, 0xc3, 0xd5, 0x2f, 0xc8, 0x66, 0x1e, 0xd7, 0x08, 0xe8, 0xea, 0xde, 0x80,
    0x52, 0xee, 0xf7, 0x84, 0xaa, 0x72, 0xac, 0x35, 0x4d, 0x6a, 0x2a, 0x96, 0x1a, 0xd2, 0x71, 0x5a, 0x15, 0x49, 0x74,
    0x4b, 0x9f, 0xd0, 0x5e, 0x04, 0x18, 0xa4, 0xec, 0xc2, 0xe0, 0x41, 0x6e, 0x0f, 0x51, 0xcb, 0xcc, 0x24, 0x91, 0xaf,
    0x50, 0xa1, 0xf4, 0x70, 0x39, 0x99, 0x7c, 0x3a, 0x85, 0x23, 0xb8, 0xb4, 0x7a, 0xfc, 0x02, 0x36, 0x5b, 0x25, 0x55,
    0x97, 0x31, 0x2d, 0x5d, 0xfa, 0x98, 0xe3, 0x8a, 0x92, 0xae, 0x05, 0xdf, 0x29, 0x10, 0x67, 0x6c, 0xba, 0xc9, 0xd3,
    0x00, 0xe6, 0xcf, 0xe1, 0x9e, 0xa8, 0x2c, 0x63, 0x16, 0x01, 0x3f, 0x58, 0xe2, 0x89, 0xa9, 0x0d, 0x38, 0x34, 0x1b,
    0xab, 0x33, 0xff, 0xb0, 0xbb, 0x48, 0x0c, 0x5f, 0xb9, 0xb1, 0xcd, 0x2e, 0xc5, 0xf3, 0xdb, 0x47, 0xe5, 0xa5, 0x9c,
    0x77, 0x0a, 0xa6, 0x20, 0x68, 0xfe, 0x7f, 0xc1, 0xad,
};

// The operands are widened to int, so the cast is what drops the bits pushed above 16: 0x8001
// rotated left by 1 gives 0x0003. The shift count must stay between 1 and 15.
constexpr std::uint16_t RotateLeft(std::uint16_t value, int bits) noexcept {
    return static_cast<std::uint16_t>((value << bits) | (value >> (16 - bits)));
}
constexpr std::uint16_t RotateRight(std::uint16_t value, int bits) noexcept {
    return static_cast<std::uint16_t>((value >> bits) | (value << (16 - bits)));
}

// The rotation for each of the four words of a block, by word index; encryption rotates left by it
// and decryption right by the same amount.
constexpr int ROTATIONS[4] = {1, 2, 3, 5};

// The crypto library's legacy provider, loaded once into a context of our
// own so that the process-wide default context is left as it was.
class ProviderContext {
public:
    // A function-local static is initialised once even when several threads arrive together, so
    // the providers are loaded a single time, on the first call.
    static ProviderContext& Get() {
        static ProviderContext s_Context;
        return s_Context;
    }

    const EVP_CIPHER* Cipher() const noexcept { return m_Cipher; }

    // The order matters: the cipher belongs to a provider and the providers live in the context,
    // so the context goes last. After a failed start some of these pointers are still null.
    ~ProviderContext() {
        EVP_CIPHER_free(m_Cipher);
        if (m_Legacy) OSSL_PROVIDER_unload(m_Legacy);
        if (m_Default) OSSL_PROVIDER_unload(m_Default);
        OSSL_LIB_CTX_free(m_Context);
    }

private:
    // Failure here is not an error: m_Cipher stays null, and that null is what ProviderAvailable
    // reports. Loading a provider explicitly turns off OpenSSL's automatic loading of the default
    // one, so both are named.
    ProviderContext() {
        m_Context = OSSL_LIB_CTX_new();
        if (!m_Context) return;
        m_Legacy = OSSL_PROVIDER_load(m_Context, "legacy");
        m_Default = OSSL_PROVIDER_load(m_Context, "default");
        if (m_Legacy && m_Default) m_Cipher = EVP_CIPHER_fetch(m_Context, "RC2-CBC", nullptr);
        if (!m_Cipher) {
            Engine::Debug::Log(
                "RC2: the crypto library's legacy provider is not available; the built-in cipher is used.");
        }
    }

    OSSL_LIB_CTX* m_Context = nullptr;
    OSSL_PROVIDER* m_Legacy = nullptr;
    OSSL_PROVIDER* m_Default = nullptr;
    EVP_CIPHER* m_Cipher = nullptr;
};

// Fits an IV of any length to one block: extra bytes are ignored and a short one is filled with
// zeros, so 5 bytes leave the last three at zero. Both directions use it, which keeps their first
// block in step.
std::array<std::uint8_t, 8> BlockIv(std::string_view iv) {
    std::array<std::uint8_t, 8> block{};
    std::memcpy(block.data(), iv.data(), std::min<std::size_t>(iv.size(), block.size()));
    return block;
}

// Runs the provider's cipher; nothing when it fails (wrong padding included).
std::optional<std::vector<std::uint8_t>> RunProvider(bool encrypt, const std::uint8_t* input, std::size_t length,
                                                     std::string_view key, int effectiveBits,
                                                     const std::array<std::uint8_t, 8>& iv) {
    const EVP_CIPHER* cipher = ProviderContext::Get().Cipher();
    if (!cipher) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) return std::nullopt;
    const int mode = encrypt ? 1 : 0;
    size_t keyLength = key.size();
    // The params array holds pointers to keyLength and keyBits, so both locals must live until the
    // parameters have been set.
    unsigned int keyBits = static_cast<unsigned int>(effectiveBits);
    OSSL_PARAM params[] = {
        OSSL_PARAM_construct_size_t(OSSL_CIPHER_PARAM_KEYLEN, &keyLength),
        OSSL_PARAM_construct_uint(OSSL_CIPHER_PARAM_RC2_KEYBITS, &keyBits),
        OSSL_PARAM_construct_end(),
    };
    // Initialisation takes two steps because the key length and effective bits must be known
    // before the key is expanded. The first call selects the cipher alone, then the parameters are
    // set, and the second call keeps that cipher and supplies key and IV.
    if (EVP_CipherInit_ex2(context.get(), cipher, nullptr, nullptr, mode, nullptr) != 1 ||
        EVP_CIPHER_CTX_set_params(context.get(), params) != 1 ||
        EVP_CipherInit_ex2(context.get(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), iv.data(), mode,
                           nullptr) != 1) {
        return std::nullopt;
    }
    // Leaves room for the padding, which adds up to one whole block: 16 bytes of input encipher to
    // 24.
    std::vector<std::uint8_t> output(length + Rc2Block::BLOCK_SIZE);
    int written = 0;
    int last = 0;
    // Update may hold back the last block. Final then writes the padding when enciphering, or
    // checks and strips it when deciphering, so the true length is written + last.
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input, static_cast<int>(length)) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

// An explicit Provider choice gives true even when the provider failed to load, leaving the caller
// to raise the exception; Automatic asks whether it loaded.
bool UseProvider(Rc2Cipher::eBackend backend) {
    switch (backend) {
        case Rc2Cipher::eBackend::Provider:
            return true;
        case Rc2Cipher::eBackend::BuiltIn:
            return false;
        case Rc2Cipher::eBackend::Automatic:
            break;
    }
    return Rc2Cipher::ProviderAvailable();
}

// Encrypt and Decrypt call this before choosing a backend, so both backends refuse the same keys
// with the same exception. The Rc2Block constructor repeats it for direct users, and its array
// accesses depend on these ranges.
void CheckKey(std::string_view key, int effectiveBits) {
    if (key.empty() || key.size() > 128) throw ArgumentException("An RC2 key has 1 to 128 bytes.");
    if (effectiveBits < 1 || effectiveBits > 1024)
        throw ArgumentException("An RC2 effective key length is 1 to 1024 bits.");
}

}  // namespace

// Expands the key in three passes: forwards to fill 128 bytes, backwards to limit its strength to
// effectiveBits, then into 64 words.
Rc2Block::Rc2Block(std::string_view key, int effectiveBits) {
    CheckKey(key, effectiveBits);
    std::uint8_t expanded[128];
    const std::size_t length = key.size();
    std::memcpy(expanded, key.data(), length);
    for (std::size_t i = length; i < 128; ++i) {
        // The cast wraps the sum to 0..255, which keeps the index inside the table. A 128-byte key
        // skips this loop.
        expanded[i] = PITABLE[static_cast<std::uint8_t>(expanded[i - 1] + expanded[i - length])];
    }
    // Rounds the bits up to bytes and masks off the excess: 63 bits give 8 bytes and the mask
    // 0x7F, applied at index 120; 128 bits give 16 bytes and 0xFF, at index 112.
    const int effectiveBytes = (effectiveBits + 7) / 8;
    const std::uint8_t mask = static_cast<std::uint8_t>(0xFF >> (8 * effectiveBytes - effectiveBits));
    expanded[128 - effectiveBytes] = PITABLE[expanded[128 - effectiveBytes] & mask];
    // Rewrites the lower bytes from those above, so the whole table depends on just the effective
    // bytes at the top. It must run downwards, since each step reads the byte just written. With
    // 1024 bits there is nothing left to rewrite.
    for (int i = 127 - effectiveBytes; i >= 0; --i) {
        expanded[i] = PITABLE[expanded[i + 1] ^ expanded[i + effectiveBytes]];
    }
    for (std::size_t i = 0; i < 64; ++i) {
        // Low byte first, whatever the machine's byte order: 0x34, 0x12 becomes 0x1234.
        m_Keys[i] = static_cast<std::uint16_t>(expanded[2 * i] | (expanded[2 * i + 1] << 8));
    }
}

// The input is read completely before any output is written, so in and out may be the same block;
// Encrypt relies on this.
void Rc2Block::EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const noexcept {
    std::uint16_t r[4];
    for (int i = 0; i < 4; ++i) r[i] = static_cast<std::uint16_t>(in[2 * i] | (in[2 * i + 1] << 8));
    // Counts through the key words across all mixing rounds: 5 + 6 + 5 rounds of four words use
    // the 64 keys once each. Mashing picks its keys by data and leaves j alone.
    int j = 0;
    auto mix = [&] {
        for (int i = 0; i < 4; ++i) {
            const std::uint16_t a = r[(i + 3) & 3], b = r[(i + 2) & 3], c = r[(i + 1) & 3];
            // Where a bit of a is set the bit of b is taken, otherwise that of c. Sums wrap at 16
            // bits, which the subtraction in DecryptBlock undoes.
            r[i] = static_cast<std::uint16_t>(r[i] + m_Keys[j++] + (a & b) + (static_cast<std::uint16_t>(~a) & c));
            r[i] = RotateLeft(r[i], ROTATIONS[i]);
        }
    };
    auto mash = [&] {
        // The low six bits of the preceding word choose one of the 64 keys. Words change in place,
        // so word 1 already sees the new word 0.
        for (int i = 0; i < 4; ++i) r[i] = static_cast<std::uint16_t>(r[i] + m_Keys[r[(i + 3) & 3] & 63]);
    };
    for (int round = 0; round < 5; ++round) mix();
    mash();
    for (int round = 0; round < 6; ++round) mix();
    mash();
    for (int round = 0; round < 5; ++round) mix();
    for (int i = 0; i < 4; ++i) {
        out[2 * i] = static_cast<std::uint8_t>(r[i] & 0xFF);
        out[2 * i + 1] = static_cast<std::uint8_t>(r[i] >> 8);
    }
}

void Rc2Block::DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const noexcept {
    std::uint16_t r[4];
    for (int i = 0; i < 4; ++i) r[i] = static_cast<std::uint16_t>(in[2 * i] | (in[2 * i + 1] << 8));
    // Starts at the last key and walks down to the first, because decryption undoes the encryption
    // steps in reverse.
    int j = 63;
    auto reverseMix = [&] {
        // Goes from word 3 down to 0 and rotates before subtracting, the exact reverse of mix. The
        // neighbours then hold the same values they had when the word was enciphered.
        for (int i = 3; i >= 0; --i) {
            r[i] = RotateRight(r[i], ROTATIONS[i]);
            const std::uint16_t a = r[(i + 3) & 3], b = r[(i + 2) & 3], c = r[(i + 1) & 3];
            r[i] = static_cast<std::uint16_t>(r[i] - m_Keys[j--] - (a & b) - (static_cast<std::uint16_t>(~a) & c));
        }
    };
    auto reverseMash = [&] {
        for (int i = 3; i >= 0; --i) r[i] = static_cast<std::uint16_t>(r[i] - m_Keys[r[(i + 3) & 3] & 63]);
    };
    for (int round = 0; round < 5; ++round) reverseMix();
    reverseMash();
    for (int round = 0; round < 6; ++round) reverseMix();
    reverseMash();
    for (int round = 0; round < 5; ++round) reverseMix();
    for (int i = 0; i < 4; ++i) {
        out[2 * i] = static_cast<std::uint8_t>(r[i] & 0xFF);
        out[2 * i + 1] = static_cast<std::uint8_t>(r[i] >> 8);
    }
}

std::vector<std::uint8_t> Rc2Cipher::Encrypt(std::string_view plain, std::string_view key, int effectiveBits,
                                             std::string_view iv, eBackend backend) {
    CheckKey(key, effectiveBits);
    const auto chain = BlockIv(iv);
    const auto* input = reinterpret_cast<const std::uint8_t*>(plain.data());
    if (UseProvider(backend)) {
        // Under Automatic a failed provider run falls through to the built-in cipher; when the
        // provider was asked for by name it raises instead.
        if (auto result = RunProvider(true, input, plain.size(), key, effectiveBits, chain)) return *result;
        if (backend == eBackend::Provider) throw InvalidOperationException("The RC2 provider failed to encipher.");
    }
    const Rc2Block block(key, effectiveBits);
    // Between 1 and 8 bytes are added, each holding the count: 13 bytes get three of 0x03, and 16
    // bytes get a full block of 0x08. Empty input therefore still gives one block.
    const std::size_t padding = Rc2Block::BLOCK_SIZE - plain.size() % Rc2Block::BLOCK_SIZE;
    std::vector<std::uint8_t> output(input, input + plain.size());
    output.insert(output.end(), padding, static_cast<std::uint8_t>(padding));
    std::array<std::uint8_t, 8> previous = chain;
    for (std::size_t at = 0; at < output.size(); at += Rc2Block::BLOCK_SIZE) {
        // CBC chaining: each block is mixed with the previous cipher block, or the IV for the
        // first, before it is enciphered in place.
        for (std::size_t i = 0; i < Rc2Block::BLOCK_SIZE; ++i) output[at + i] ^= previous[i];
        block.EncryptBlock(output.data() + at, output.data() + at);
        std::memcpy(previous.data(), output.data() + at, Rc2Block::BLOCK_SIZE);
    }
    return output;
}

std::optional<std::string> Rc2Cipher::Decrypt(const std::vector<std::uint8_t>& cipher, std::string_view key,
                                              int effectiveBits, std::string_view iv, eBackend backend) {
    CheckKey(key, effectiveBits);
    // Padding makes the shortest valid cipher text one block, so an empty or uneven length cannot
    // be one. The padding check below also needs at least one byte.
    if (cipher.empty() || cipher.size() % Rc2Block::BLOCK_SIZE != 0) return std::nullopt;
    const auto chain = BlockIv(iv);
    if (UseProvider(backend)) {
        // Tells a missing provider from a failed run. Once the provider has run, its failure is
        // final and gives nothing, with no second try by the built-in cipher, since bad padding is
        // reported the same way.
        if (ProviderAvailable()) {
            auto result = RunProvider(false, cipher.data(), cipher.size(), key, effectiveBits, chain);
            if (!result) return std::nullopt;
            return std::string(result->begin(), result->end());
        }
        if (backend == eBackend::Provider) throw InvalidOperationException("The RC2 provider is not available.");
    }
    const Rc2Block block(key, effectiveBits);
    std::string plain(cipher.size(), '\0');
    auto* output = reinterpret_cast<std::uint8_t*>(plain.data());
    std::array<std::uint8_t, 8> previous = chain;
    for (std::size_t at = 0; at < cipher.size(); at += Rc2Block::BLOCK_SIZE) {
        block.DecryptBlock(cipher.data() + at, output + at);
        for (std::size_t i = 0; i < Rc2Block::BLOCK_SIZE; ++i) output[at + i] ^= previous[i];
        // The chain continues from the cipher block, not the plain one; the input stays intact
        // because the output has its own buffer.
        std::memcpy(previous.data(), cipher.data() + at, Rc2Block::BLOCK_SIZE);
    }
    // The last byte tells how many to strip. It must be 1 to 8 and that many final bytes must all
    // repeat it: an ending of 02 03 03 is refused, as 03 asks for three. The range check also
    // keeps the subtraction below from going under zero.
    const std::uint8_t padding = output[plain.size() - 1];
    if (padding == 0 || padding > Rc2Block::BLOCK_SIZE) return std::nullopt;
    for (std::size_t i = plain.size() - padding; i < plain.size(); ++i) {
        if (output[i] != padding) return std::nullopt;
    }
    return std::string(plain.data(), plain.size() - padding);
}

// The first call may be slow, since it loads the providers; later ones read the stored pointer.
bool Rc2Cipher::ProviderAvailable() { return ProviderContext::Get().Cipher() != nullptr; }

}  // namespace Tamsel::Security
