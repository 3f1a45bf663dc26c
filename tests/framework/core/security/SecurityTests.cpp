// Digests, base64, the RC2 cipher and the random helpers against published
// vectors and against each other.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "framework/core/Exceptions.h"
#include "framework/core/security/Base64.h"
#include "framework/core/security/Digest.h"
#include "framework/core/security/Rc2Cipher.h"
#include "framework/core/security/SecureRandom.h"

using namespace Tamsel::Security;

namespace {

std::string FromHex(std::string_view hex) {
    std::string bytes;
    // Takes two digits at a time, so "88bc" becomes the bytes 0x88 and 0xBC. The test i + 1 < size
    // skips an odd last digit and, unlike size - 1, cannot wrap around for an empty text.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

std::string ToHex(const std::uint8_t* bytes, std::size_t count) {
    std::string text = Digest::ToHexUpper(bytes, count);
    // The RC2 vectors are in lower case while ToHexUpper is not. The cast to unsigned char is
    // needed because tolower is undefined for negative values other than EOF.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

TEST(DigestTest, MatchesPublishedVectors) {
    EXPECT_EQ(Digest::ToHexUpper(Digest::Sha1("abc")), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_EQ(Digest::ToHexUpper(Digest::Sha256("abc")),
              "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    // An empty message still has a digest, since the padding alone fills one block.
    EXPECT_EQ(Digest::ToHexUpper(Digest::Sha256("")),
              "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
}

TEST(DigestTest, Md5MatchesTheRfc1321Vectors) {
    // The last two texts need a second 64-byte block. The one with 62 characters has no room left
    // for the end marker and the 8-byte length (62 + 1 + 8 = 71), and the one with 80 is longer
    // than a block by itself.
    const std::pair<const char*, const char*> vectors[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const auto& [text, digest] : vectors) EXPECT_EQ(Digest::ToHexUpper(Digest::Md5(text)), digest) << text;
}

TEST(Base64Test, EncodesAndDecodesTheRfcVectors) {
    // The lengths 0 to 6 go twice through the possible remainders by three: one byte left over
    // gives "==", two give "=", none gives no padding.
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        const auto decoded = Base64::Decode(encoded);
        // Ends the test before an empty result is dereferenced.
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), plain);
    }
}

TEST(Base64Test, RejectsTextsThatAreNotExactEncodings) {
    // Covers missing or misplaced padding, foreign characters, joined encodings and leading
    // spaces. "Zh==" and "Zm9=" look well formed, but their last letter has bits set that belong
    // to no byte; "Zg==" and "Zm8=" are the exact forms. Refusing the others leaves one text for
    // each byte sequence.
    for (const std::string_view text : {"Zg=", "Zg", "Z===", "Zm9v!", "Zm=v", "Zg==Zg==", "Zh==", "Zm9=", "  Zg=="}) {
        EXPECT_FALSE(Base64::Decode(text)) << text;
    }
}

// RFC 2268, section 5.
TEST(Rc2BlockTest, MatchesTheRfcVectors) {
    struct Vector {
        std::string_view key;
        // Independent of the key's length: it limits the strength of the expanded key. The same
        // 16-byte key appears below with 64 and with 128 bits and gives different cipher texts.
        int effectiveBits;
        std::string_view plain;
        std::string_view cipher;
    };
    const Vector vectors[] = {
        {"0000000000000000", 63, "0000000000000000", "ebb773f993278eff"},
        {"ffffffffffffffff", 64, "ffffffffffffffff", "278b27e42e2f0d49"},
        {"3000000000000000", 64, "1000000000000001", "30649edf9be7d2c2"},
        {"88", 64, "0000000000000000", "61a8a244adacccf0"},
        {"88bca90e90875a", 64, "0000000000000000", "6ccf4308974c267f"},
        {"88bca90e90875a7f0f79c384627bafb2", 64, "0000000000000000", "1a807d272bbe5db1"},
        {"88bca90e90875a7f0f79c384627bafb2", 128, "0000000000000000", "2269552ab0f85ca6"},
        {"88bca90e90875a7f0f79c384627bafb216f80a6f85920584c42fceb0be255daf1e", 129, "0000000000000000",
         "5b78d3a43dfff1f1"},
    };
    for (const Vector& v : vectors) {
        const Rc2Block block(FromHex(v.key), v.effectiveBits);
        const std::string plain = FromHex(v.plain);
        std::uint8_t out[8];
        block.EncryptBlock(reinterpret_cast<const std::uint8_t*>(plain.data()), out);
        EXPECT_EQ(ToHex(out, 8), v.cipher) << v.key;
        std::uint8_t back[8];
        // Starts from the block just produced, so a wrong encryption can fail this check as well.
        block.DecryptBlock(out, back);
        EXPECT_EQ(ToHex(back, 8), v.plain) << v.key;
    }
}

TEST(Rc2BlockTest, RefusesKeysOutsideTheCipherLimits) {
    EXPECT_THROW(Rc2Block("", 64), Tamsel::ArgumentException);
    // One byte above the 128 that RC2 allows for a key.
    EXPECT_THROW(Rc2Block(std::string(129, 'k'), 64), Tamsel::ArgumentException);
    EXPECT_THROW(Rc2Block("key", 0), Tamsel::ArgumentException);
}

TEST(Rc2CipherTest, BuiltInCbcRoundTripsWithPaddingOfEveryLength) {
    // Lengths 0 to 17 reach each position within a block at least twice and go past the second
    // block boundary, so the chaining between blocks is exercised too.
    for (std::size_t length = 0; length <= 17; ++length) {
        const std::string plain(length, static_cast<char>('a' + length));
        const auto cipher = Rc2Cipher::Encrypt(plain, "0123456789", 80, "abcdefghij", Rc2Cipher::eBackend::BuiltIn);
        // Padding is added even when the text fills its blocks, because decryption must find some
        // to remove: 7 characters give 8 bytes, 8 give 16 and 17 give 24.
        EXPECT_EQ(cipher.size(), (length / 8 + 1) * 8);
        EXPECT_EQ(Rc2Cipher::Decrypt(cipher, "0123456789", 80, "abcdefghij", Rc2Cipher::eBackend::BuiltIn), plain);
    }
}

TEST(Rc2CipherTest, BuiltInAgreesWithTheProvider) {
    // RC2 lives in a separately loaded legacy part of the crypto library, so its absence skips the
    // comparison and does not fail it.
    if (!Rc2Cipher::ProviderAvailable()) GTEST_SKIP() << "the crypto library's legacy provider is not installed";
    const std::string key = "3f2a9c01de";
    const std::string iv = "77aa01bc3e";
    for (const std::string& plain :
         std::vector<std::string>{"", "3", "312a1b2c3d4e5f60718293a4b5c6d7e8f", std::string(1000, 'z')}) {
        const auto provider = Rc2Cipher::Encrypt(plain, key, 80, iv, Rc2Cipher::eBackend::Provider);
        const auto builtIn = Rc2Cipher::Encrypt(plain, key, 80, iv, Rc2Cipher::eBackend::BuiltIn);
        EXPECT_EQ(provider, builtIn);
        // Equal bytes are not enough; the provider must also accept the padding written by the
        // built-in code.
        EXPECT_EQ(Rc2Cipher::Decrypt(builtIn, key, 80, iv, Rc2Cipher::eBackend::Provider), plain);
    }
}

TEST(Rc2CipherTest, DecryptGivesNothingForBrokenCipherTexts) {
    auto cipher = Rc2Cipher::Encrypt("hello world", "0123456789", 80, "abcdefgh", Rc2Cipher::eBackend::BuiltIn);
    for (const auto backend : {Rc2Cipher::eBackend::BuiltIn, Rc2Cipher::eBackend::Automatic}) {
        // Neither zero nor three bytes can be a cipher text, as padding makes it at least one
        // block and a multiple of eight.
        EXPECT_FALSE(Rc2Cipher::Decrypt({}, "0123456789", 80, "abcdefgh", backend));
        EXPECT_FALSE(Rc2Cipher::Decrypt({1, 2, 3}, "0123456789", 80, "abcdefgh", backend));
        // Another key turns the padding into garbage (255 keys of 256 reject it).
        EXPECT_NE(Rc2Cipher::Decrypt(cipher, "9876543210", 80, "abcdefgh", backend), "hello world");
    }
}

TEST(SecureRandomTest, GuidsAreVersionFourTextsThatDoNotRepeat) {
    // The fixed 4 is the version digit. The digit 8, 9, a or b that opens the fourth group holds
    // the variant, whose top two bits are 10.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string guid = SecureRandom::NewGuid();
        EXPECT_TRUE(std::regex_match(guid, form)) << guid;
        seen.insert(guid);
    }
    // The set drops duplicates, so a size of 100 means that no text came twice.
    EXPECT_EQ(seen.size(), 100u);
    const std::string token = SecureRandom::Token(16, "ab");
    EXPECT_EQ(token.size(), 16u);
    // Finding no character outside "ab" shows that the token was drawn from the given alphabet.
    EXPECT_EQ(token.find_first_not_of("ab"), std::string::npos);
}
