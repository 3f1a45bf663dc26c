/*
 * Checks the 48-byte NTP packet in memory, with no engine or socket: packing and unpacking the
 * flag byte, reading big-endian fields, and turning a timestamp first into milliseconds and then
 * into a date. The last test settles which server replies count as usable. Helpers shared with the
 * scripted peer write the input bytes.
 */
#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/Exceptions.h"
#include "framework/device/ntp/NtpDatagram.h"
#include "tests/framework/device/ntp/NtpTestPeer.h"

namespace {

using Tamsel::Ntp::LeapSecondIndicator;
using Tamsel::Ntp::NtpDatagram;
using Tamsel::Ntp::NtpMode;
using Tamsel::Ntp::NtpVersion;
using Tamsel::Platform::DateTime;
using Tamsel::Platform::eDateTimeKind;

TEST(NtpDatagramTest, TheClientPacketIsOneFlagByteAndZerosAndEachFieldKeepsToItsBits) {
    NtpDatagram packet(NtpMode::Client, NtpVersion::V4, LeapSecondIndicator::NoWarning);
    std::array<std::uint8_t, 48> expected{};
    expected[0] = 0x23;
    EXPECT_EQ(packet.Bytes(), expected);
    EXPECT_EQ(packet.CurrentMode(), NtpMode::Client);
    EXPECT_EQ(packet.CurrentVersion(), NtpVersion::V4);
    EXPECT_EQ(packet.LeapIndicator(), LeapSecondIndicator::NoWarning);

    packet.SetLeapIndicator(LeapSecondIndicator::Reserved);
    // 0xE3 is 11 100 011 in bits: leap 3 fills the top two while version 4 and mode 3 stay.
    EXPECT_EQ(packet.Bytes()[0], 0xE3);
    packet.SetCurrentMode(NtpMode::Server);
    packet.SetCurrentVersion(NtpVersion::V3);
    // 0xDC is 11 011 100: leap 3, version 3, mode 4.
    EXPECT_EQ(packet.Bytes()[0], 0xDC);
    EXPECT_EQ(packet.LeapIndicator(), LeapSecondIndicator::Reserved);
    EXPECT_EQ(packet.CurrentMode(), NtpMode::Server);
    EXPECT_EQ(packet.CurrentVersion(), NtpVersion::V3);

    std::vector<std::uint8_t> bytes(48, 0);
    NtpTesting::PutUInt32(bytes, 4, 0x01020304);
    NtpTesting::PutUInt32(bytes, 12, 0x4C4F434C);  // "LOCL"
    NtpTesting::PutUInt32(bytes, 40, 1);
    NtpTesting::PutUInt32(bytes, 44, 0x80000000);
    const NtpDatagram received(bytes);
    EXPECT_EQ(received.RootDelay(), 0x01020304u);
    EXPECT_EQ(received.ReferenceID(), 0x4C4F434Cu);
    EXPECT_EQ(received.TransmitTimestamp(), 1500u);
    EXPECT_EQ(received.ReceiveTimestamp(), 0u);
}

TEST(NtpDatagramTest, TimestampsAreWholeMillisecondsAndBadArgumentsAreRefused) {
    struct Case {
        std::uint32_t seconds, fraction;
        std::uint64_t milliseconds;
    };
    // The fraction counts 1/2^32 s and is cut, not rounded: 0xFFFFFFFF gives 999 ms. 0x00418938
    // (4294968) is the smallest fraction worth a full millisecond, and the largest seconds value
    // needs 64 bits once multiplied by 1000.
    for (const Case& c : {Case{1, 0x80000000u, 1500}, Case{1, 0xFFFFFFFFu, 1999}, Case{0, 0, 0},
                          Case{0xFFFFFFFFu, 0, 4'294'967'295'000ull}, Case{2, 0x00418938u, 2001}}) {
        std::vector<std::uint8_t> data(48, 0);
        NtpTesting::PutUInt32(data, 24, c.seconds);
        NtpTesting::PutUInt32(data, 28, c.fraction);
        EXPECT_EQ(NtpDatagram::ToTimestamp(data, 24), c.milliseconds) << c.seconds << " " << c.fraction;
    }

    const std::vector<std::uint8_t> data(48, 0);
    EXPECT_THROW((void)NtpDatagram::ToTimestamp({}, 0), Tamsel::ArgumentNullException);
    // A timestamp takes eight bytes, so one at 41 would need 49 of the 48; 40 is the last offset
    // that fits.
    for (const int offset : {-1, 48, 41})
        EXPECT_THROW((void)NtpDatagram::ToTimestamp(data, offset), Tamsel::ArgumentOutOfRangeException) << offset;
    EXPECT_THROW(NtpDatagram(std::span<const std::uint8_t>()), Tamsel::ArgumentNullException);
    for (const std::size_t size : {std::size_t{47}, std::size_t{49}}) {
        const std::vector<std::uint8_t> wrong(size, 0);
        // The braces matter: NtpDatagram(wrong); as a statement would declare a new variable named
        // wrong instead of building a packet from the bytes.
        EXPECT_THROW(NtpDatagram{wrong}, Tamsel::ArgumentException) << size;
    }
}

TEST(NtpDatagramTest, TimesAfterTheRolloverOf2036ReadInTheNextEra) {
    const DateTime before(2026, 12, 31, 23, 59, 59, 0, eDateTimeKind::Utc);
    // Widened before the multiplication, which would overflow 32 bits.
    EXPECT_EQ(NtpDatagram::ToDateTime(std::uint64_t{NtpTesting::NtpSeconds(before)} * 1000), before);
    // The seconds field wraps on 2036-02-07 06:28:16 UTC.
    const DateTime rollover(2036, 2, 7, 6, 28, 16, 0, eDateTimeKind::Utc);
    EXPECT_EQ(NtpDatagram::ToDateTime(0), rollover);
    EXPECT_EQ(NtpDatagram::ToDateTime(1000ull * 86'400 + 250),
              DateTime(2036, 2, 8, 6, 28, 16, 250, eDateTimeKind::Utc));
    // The largest seconds value is the last second before the wrap, still in the first era and one
    // second before what 0 reads as.
    EXPECT_EQ(NtpDatagram::ToDateTime(0xFFFFFFFFull * 1000), rollover - Tamsel::Platform::TimeSpan(0, 0, 0, 1));
}

TEST(NtpDatagramTest, OnlyASynchronisedServersReplyWithATimeIsUsable) {
    struct Case {
        const char* name;
        NtpTesting::Reply reply;
        bool usable;
    };
    const std::uint32_t now = NtpTesting::NtpSeconds(DateTime(2026, 6, 1, 0, 0, 0, 0, eDateTimeKind::Utc));
    // Strata 1, 2 and 15 pass while 0 and 16 fall outside. Leap 1 merely announces a leap second,
    // whereas 3 means the clock is not synchronised.
    for (const Case& c : {Case{"good", {0, 4, 2, now}, true}, Case{"stratum 15", {0, 4, 15, now}, true},
                          Case{"leap warning", {1, 4, 1, now}, true}, Case{"no time", {0, 4, 2, 0}, false},
                          Case{"client mode", {0, 3, 2, now}, false}, Case{"broadcast", {0, 5, 2, now}, false},
                          Case{"kiss code", {0, 4, 0, now}, false}, Case{"stratum 16", {0, 4, 16, now}, false},
                          Case{"unsynchronised", {3, 4, 2, now}, false}}) {
        EXPECT_EQ(NtpDatagram(c.reply.Make()).IsUsableServerReply(), c.usable) << c.name;
    }
}

}  // namespace
