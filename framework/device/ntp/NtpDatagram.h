// One NTP packet of 48 bytes (version 4 layout, multi-byte fields in network
// byte order): the first byte's leap indicator, version and mode, the
// stratum, poll and precision, the root delay and dispersion, the reference
// id and four timestamps. Timestamps read as whole milliseconds since
// 1900-01-01 00:00:00.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "framework/core/platform/DateTime.h"

namespace Tamsel::Ntp {

enum class LeapSecondIndicator : std::int32_t { NoWarning = 0, PlusOneSecond = 1, MinusOneSecond = 2, Reserved = 3 };
enum class NtpVersion : std::int32_t { Unspecified = 0, V1 = 1, V2 = 2, V3 = 3, V4 = 4 };
enum class NtpMode : std::int32_t {
    Reserved = 0,
    SymmetricActive = 1,
    SymmetricPassive = 2,
    Client = 3,
    Server = 4,
    Broadcast = 5,
    NtpControlMessage = 6,
    ReservedForPrivateUse = 7,
};

class NtpDatagram {
public:
    static constexpr std::size_t Size = 48;
    using Buffer = std::array<std::uint8_t, Size>;

    /// Wraps a received packet: an empty span (no array) throws
    /// ArgumentNullException("bytes"), any length but 48 ArgumentException.
    explicit NtpDatagram(std::span<const std::uint8_t> bytes);
    /// A zeroed packet with the leap indicator, the mode and the version set.
    NtpDatagram(NtpMode mode, NtpVersion version, LeapSecondIndicator leapIndicator);

    LeapSecondIndicator LeapIndicator() const { return static_cast<LeapSecondIndicator>(_bytes[0] >> 6); }
    void SetLeapIndicator(LeapSecondIndicator value) { SetBits(6, 0x3, static_cast<std::uint8_t>(value)); }
    NtpVersion CurrentVersion() const { return static_cast<NtpVersion>((_bytes[0] >> 3) & 0x7); }
    void SetCurrentVersion(NtpVersion value) { SetBits(3, 0x7, static_cast<std::uint8_t>(value)); }
    NtpMode CurrentMode() const { return static_cast<NtpMode>(_bytes[0] & 0x7); }
    void SetCurrentMode(NtpMode value) { SetBits(0, 0x7, static_cast<std::uint8_t>(value)); }

    std::uint8_t Stratum() const { return _bytes[1]; }
    void SetStratum(std::uint8_t value) { _bytes[1] = value; }
    std::uint8_t Poll() const { return _bytes[2]; }
    void SetPoll(std::uint8_t value) { _bytes[2] = value; }
    std::uint8_t Precision() const { return _bytes[3]; }
    void SetPrecision(std::uint8_t value) { _bytes[3] = value; }

    std::uint32_t RootDelay() const { return ReadUInt32(4); }
    std::uint32_t RootDispersion() const { return ReadUInt32(8); }
    std::uint32_t ReferenceID() const { return ReadUInt32(12); }
    std::uint64_t ReferenceTimestamp() const { return ToTimestamp(_bytes, 16); }
    std::uint64_t OriginTimestamp() const { return ToTimestamp(_bytes, 24); }
    std::uint64_t ReceiveTimestamp() const { return ToTimestamp(_bytes, 32); }
    std::uint64_t TransmitTimestamp() const { return ToTimestamp(_bytes, 40); }

    const Buffer& Bytes() const { return _bytes; }
    Buffer& Bytes() { return _bytes; }

    /// True for an answer a clock may be set by: a server's reply (mode
    /// Server) from a synchronised source (stratum 1 to 15, a leap indicator
    /// other than Reserved) with a transmit timestamp. Stratum 0 is a kiss
    /// code, a refusal.
    bool IsUsableServerReply() const;

    /// The seconds at `offset` × 1000 plus the fraction at `offset + 4` in
    /// whole milliseconds (truncated), both big-endian. An empty span throws
    /// ArgumentNullException("data"); an offset outside the data or too close
    /// to its end for 8 bytes throws ArgumentOutOfRangeException("offset").
    static std::uint64_t ToTimestamp(std::span<const std::uint8_t> data, int offset);
    /// The UTC time of a timestamp. The 32-bit seconds roll over in February
    /// 2036: seconds below 2^31 belong to the next era (2036 to 2104), so an
    /// answer after the rollover does not read as 1900.
    static Platform::DateTime ToDateTime(std::uint64_t timestampMilliseconds);

private:
    void SetBits(int shift, std::uint8_t mask, std::uint8_t value) {
        _bytes[0] = static_cast<std::uint8_t>((_bytes[0] & ~(mask << shift)) | ((value & mask) << shift));
    }
    std::uint32_t ReadUInt32(std::size_t offset) const;

    Buffer _bytes{};
};

}  // namespace Tamsel::Ntp
