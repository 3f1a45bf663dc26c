#include "framework/core/security/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>

#include "engine/Random.h"

namespace Tamsel::Security {

std::vector<std::uint8_t> SecureRandom::Bytes(std::size_t count) {
    // The kernel's generator: as strong as a library's, without seeding one
    // at start-up for the few identifiers made there.
    std::vector<std::uint8_t> bytes(count);
    std::size_t filled = 0;
    while (filled < count) {
        const ssize_t got = getrandom(bytes.data() + filled, count - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("The random generator failed.");
        }
        filled += static_cast<std::size_t>(got);
    }
    return bytes;
}

std::string SecureRandom::Token(std::size_t length, std::string_view alphabet) {
    if (alphabet.empty() || alphabet.size() > 256) throw std::invalid_argument("The alphabet has 1 to 256 characters.");
    // Bytes at or above the largest multiple of the alphabet size are
    // skipped, so every character is equally likely.
    const std::size_t limit = 256 - 256 % alphabet.size();
    std::string token;
    token.reserve(length);
    while (token.size() < length) {
        for (const std::uint8_t byte : Bytes(length - token.size() + 8)) {
            if (byte >= limit) continue;
            token.push_back(alphabet[byte % alphabet.size()]);
            if (token.size() == length) break;
        }
    }
    return token;
}

std::string SecureRandom::NewGuid() {
    const std::vector<std::uint8_t> bytes = Bytes(16);
    return Engine::Random::IdText(bytes.data());
}

}  // namespace Tamsel::Security
