// Searching a byte stream for a byte pattern.
#pragma once

#include <cstdint>
#include <istream>
#include <span>

namespace Tamsel::Extensions {

class StreamExtensions {
public:
    StreamExtensions() = delete;

    /// Reads forward from the current position and returns the position at
    /// which the pattern starts, leaving the stream just after the match; -1
    /// when the stream ends first. Every occurrence is found, also one that
    /// overlaps a partial match ("AAB" in "AAAB"). An empty pattern throws
    /// ArgumentException; a stream without a buffer to read throws
    /// NotSupportedException.
    static std::int64_t IndexOf(std::istream& self, std::span<const std::uint8_t> value);
};

}  // namespace Tamsel::Extensions
