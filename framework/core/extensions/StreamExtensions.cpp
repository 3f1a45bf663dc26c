/*
 * Finds a byte pattern in one forward pass over a stream, never seeking back, so it also works
 * where the stream cannot report its position.
 */
#include "framework/core/extensions/StreamExtensions.h"

#include <string>
#include <vector>

#include "framework/core/Exceptions.h"

namespace Tamsel::Extensions {

std::int64_t StreamExtensions::IndexOf(std::istream& self, std::span<const std::uint8_t> value) {
    std::streambuf* buffer = self.rdbuf();
    if (buffer == nullptr || self.bad()) {
        throw NotSupportedException("The self does not support reading.");
    }
    if (value.empty()) {
        throw ArgumentException("The pattern must not be empty.");
    }
    const std::size_t n = value.size();
    // Knuth-Morris-Pratt: failure[i] is the length of the longest proper
    // prefix of value[0..i] that is also its suffix.
    std::vector<std::size_t> failure(n, 0);
    // For "AAB" the table becomes {0, 1, 0}. In "AAAB" the third A then falls back from 2 matched
    // bytes to 1 and extends to 2 again, so the match at offset 1 is found.
    for (std::size_t i = 1, k = 0; i < n; ++i) {
        while (k > 0 && value[i] != value[k]) k = failure[k - 1];
        if (value[i] == value[k]) ++k;
        failure[i] = k;
    }

    const std::streampos start = self.tellg();
    // Without a known position, counting starts at 0 and the result is relative to where reading
    // began.
    std::int64_t position = start == std::streampos(-1) ? 0 : static_cast<std::int64_t>(start);
    std::size_t matched = 0;
    while (true) {
        const std::streambuf::int_type next = buffer->sbumpc();
        if (std::streambuf::traits_type::eq_int_type(next, std::streambuf::traits_type::eof())) {
            // Reading straight from the buffer leaves the stream's state untouched, so the end is
            // recorded by hand.
            self.setstate(std::ios::eofbit);
            return -1;
        }
        ++position;
        const auto byte = static_cast<std::uint8_t>(std::streambuf::traits_type::to_char_type(next));
        while (matched > 0 && byte != value[matched]) matched = failure[matched - 1];
        // `matched` is below n here, since a full match returns at once.
        if (byte == value[matched]) ++matched;
        if (matched == n) {
            return position - static_cast<std::int64_t>(n);
        }
    }
}

}  // namespace Tamsel::Extensions
