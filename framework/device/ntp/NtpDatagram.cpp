/*
 * Packs and reads the fields of a 48-byte packet and turns its timestamps into UTC times. A
 * received packet is checked for length and copied, then read through ReadUInt32 and ToTimestamp,
 * which share one big-endian reader. ToTimestamp gives milliseconds since 1900, which ToDateTime
 * takes as its input.
 */
#include "framework/device/ntp/NtpDatagram.h"

#include <algorithm>

#include "framework/core/Exceptions.h"

namespace Tamsel::Ntp {

namespace {

constexpr std::uint64_t kMillisecondsPerEra = (std::uint64_t{1} << 32) * 1000u;
// 1900-01-01 00:00:00 in ticks of 100 ns.
const Platform::DateTime kNtpEpoch(1900, 1, 1, 0, 0, 0, 0, Platform::eDateTimeKind::Utc);

// The offset is not checked here: the caller makes sure that four bytes follow it.
std::uint32_t BigEndian32(std::span<const std::uint8_t> data, std::size_t offset) {
    return (std::uint32_t{data[offset]} << 24) | (std::uint32_t{data[offset + 1]} << 16) |
           (std::uint32_t{data[offset + 2]} << 8) | std::uint32_t{data[offset + 3]};
}

}  // namespace

NtpDatagram::NtpDatagram(std::span<const std::uint8_t> bytes) {
    if (bytes.data() == nullptr || bytes.empty()) throw ArgumentNullException("bytes");
    if (bytes.size() != Size) throw ArgumentException("An NTP datagram has 48 bytes. (Parameter 'bytes')");
    std::copy(bytes.begin(), bytes.end(), _bytes.begin());
}

NtpDatagram::NtpDatagram(NtpMode mode, NtpVersion version, LeapSecondIndicator leapIndicator) {
    // The order of the three setters is free, as each rewrites its own bits of byte 0: NoWarning,
    // Client and V4 give 0x23.
    SetLeapIndicator(leapIndicator);
    SetCurrentMode(mode);
    SetCurrentVersion(version);
}

std::uint32_t NtpDatagram::ReadUInt32(std::size_t offset) const { return BigEndian32(_bytes, offset); }

bool NtpDatagram::IsUsableServerReply() const {
    return CurrentMode() == NtpMode::Server && Stratum() >= 1 && Stratum() <= 15 &&
           LeapIndicator() != LeapSecondIndicator::Reserved && TransmitTimestamp() != 0;
}

std::uint64_t NtpDatagram::ToTimestamp(std::span<const std::uint8_t> data, int offset) {
    if (data.data() == nullptr || data.empty()) throw ArgumentNullException("data");
    // The offset is compared with the size before the subtraction, which would otherwise wrap
    // around.
    if (offset < 0 || static_cast<std::size_t>(offset) >= data.size() ||
        data.size() - static_cast<std::size_t>(offset) < 8)
        throw ArgumentOutOfRangeException("offset");
    const auto at = static_cast<std::size_t>(offset);
    const std::uint64_t seconds = BigEndian32(data, at);
    const std::uint64_t fraction = BigEndian32(data, at + 4);
    // A fraction of 0x80000000 gives 2^31 * 1000 / 2^32 = 500 ms; the product fits 64 bits.
    return seconds * 1000u + ((fraction * 1000u) >> 32);
}

Platform::DateTime NtpDatagram::ToDateTime(std::uint64_t timestampMilliseconds) {
    std::uint64_t milliseconds = timestampMilliseconds;
    if (milliseconds < (std::uint64_t{1} << 31) * 1000u) milliseconds += kMillisecondsPerEra;
    return kNtpEpoch.Add(Platform::TimeSpan(static_cast<std::int64_t>(milliseconds) * 10'000));
}

}  // namespace Tamsel::Ntp
