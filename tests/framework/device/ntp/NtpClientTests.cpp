/*
 * Runs NtpClient against scripted UDP peers on loopback and checks when a request is answered,
 * retried or given up. Ask() points the current settings at a peer and registers the fixture's
 * handlers; running frames then moves the request along, because both replies and time-outs are
 * handled as frames pass. A peer records two datagrams per attempt and consults its script on the
 * second, so a received count of 4 means two attempts were made. Time-outs run on game time,
 * whereas peers answer in real time.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/net/IPAddress.h"
#include "framework/device/ntp/NtpClient.h"
#include "framework/device/ntp/NtpClientRequest.h"
#include "framework/device/ntp/NtpDatagram.h"
#include "framework/device/ntp/NtpSettings.h"
#include "tests/framework/device/ntp/NtpFixture.h"
#include "tests/framework/device/ntp/NtpTestPeer.h"

namespace {

using NtpTesting::Bytes;
using NtpTesting::NtpTestPeer;
using NtpTesting::Reply;
using Tamsel::Ntp::NtpClient;
using Tamsel::Ntp::NtpClientRequest;
using Tamsel::Ntp::NtpSettings;
using Tamsel::Platform::DateTime;
using Tamsel::Platform::eDateTimeKind;

// A whole second, because GoodReply sends no fraction; answers can therefore be compared for
// equality.
const DateTime kServerTime(2026, 5, 4, 3, 2, 1, 0, eDateTimeKind::Utc);

Bytes GoodReply(const DateTime& time = kServerTime) { return Reply{0, 4, 2, NtpTesting::NtpSeconds(time)}.Make(); }

class NtpClientTest : public NtpTesting::NtpTest {
public:
    /// A client of the peer's port on loopback, with every answer and time-out recorded.
    void Ask(NtpClient& client, const NtpTestPeer& peer, float timeout = 1.0f) {
        // The settings come first: the request takes its host and port from them, and the peer's
        // port is known only once it is bound.
        NtpSettings::SetCurrent(NtpSettings::Make("127.0.0.1", peer.port()));
        client.RequestInternetTime(NtpClient::ResponseHandler(this, &NtpClientTest::OnAnswer),
                                   NtpClient::TimeoutHandler(this, &NtpClientTest::OnTimeout), timeout);
    }
    void OnAnswer(DateTime time) { answers.push_back(time); }
    void OnTimeout() {
        ++timeouts;
        timeoutAt = Engine::Time::timeAsDouble();
    }

    std::vector<DateTime> answers;
    int timeouts = 0;
    double timeoutAt = 0.0;
};

TEST_F(NtpClientTest, AGoodReplyAnswersEveryCallerOnceOnTheMainThread) {
    NtpTestPeer peer([](int) { return GoodReply(); });
    ASSERT_TRUE(peer.ok());
    NtpClient client;
    Ask(client, peer);
    // A second caller joins the running query; a handler given again is held once.
    std::vector<DateTime> second;
    const NtpClient::ResponseHandler secondHandler(&second, [&second](DateTime time) { second.push_back(time); });
    client.RequestInternetTime(secondHandler, nullptr, 1.0f);
    client.RequestInternetTime(secondHandler, nullptr, 1.0f);
    Ask(client, peer);
    ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<DateTime>{kServerTime});
    EXPECT_EQ(second, std::vector<DateTime>{kServerTime});
    EXPECT_EQ(timeouts, 0);
    EXPECT_EQ(client.ActiveRequest(), nullptr);

    // One exchange: the 48-byte client packet, sent twice.
    const std::vector<Bytes> received = peer.Received();
    ASSERT_EQ(received.size(), 2u);
    for (const Bytes& datagram : received) {
        ASSERT_EQ(datagram.size(), 48u);
        // 0x23 is leap 0, version 4 (4 << 3 = 0x20) and mode 3, client; the other 47 bytes are
        // zero.
        EXPECT_EQ(datagram[0], 0x23);
        EXPECT_EQ(std::count(datagram.begin(), datagram.end(), 0), 47);
    }
    // 2.5 s of game time, past the 1 s time-out, in which a query left running would show up
    // again.
    PacedFrames(5, 0.5f);
    EXPECT_EQ(answers.size(), 1u) << "answered once";
}

TEST_F(NtpClientTest, AReplyThatIsNoUsableServerTimeFailsItsAttemptAndTheNextOneAsks) {
    struct Case {
        const char* name;
        Bytes reply;
    };
    const std::uint32_t seconds = NtpTesting::NtpSeconds(kServerTime);
    for (const Case& c :
         {Case{"zero transmit time", Reply{0, 4, 2, 0}.Make()}, Case{"client mode", Reply{0, 3, 2, seconds}.Make()},
          Case{"kiss code (stratum 0)", Reply{0, 4, 0, seconds}.Make()},
          Case{"unsynchronised (leap 3)", Reply{3, 4, 2, seconds}.Make()},
          Case{"47 bytes", Reply{0, 4, 2, seconds, 0, 47}.Make()}}) {
        answers.clear();
        timeouts = 0;
        // Thirty seconds off the bad replies' time, so the answer shows which reply was taken.
        const DateTime later = kServerTime + Tamsel::Platform::TimeSpan(0, 0, 0, 30);
        NtpTestPeer peer([&](int attempt) { return attempt == 0 ? c.reply : GoodReply(later); });
        NtpClient client;
        // With a 1000 s time-out and frames of 0 s, no attempt can time out: the second one starts
        // because the first reply was rejected.
        Ask(client, peer, 1000.0f);
        ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); })) << c.name;
        EXPECT_EQ(answers, std::vector<DateTime>{later}) << c.name;
        EXPECT_EQ(peer.ReceivedCount(), 4u) << c.name << ": a second attempt asked";
    }
}

TEST_F(NtpClientTest, FiveSilentAttemptsEndInOneTimeOutAfterAboutFiveSecondsOfGameTime) {
    NtpTestPeer peer([](int) { return std::nullopt; });
    NtpClient client;

    // At time scale 0 nothing times out.
    Engine::Time::setTimeScale(0.0f);
    Ask(client, peer);
    // 100 frames of 0.1 s would be 10 s at normal speed, yet the attempt index checked below is
    // still 0, the first attempt.
    PacedFrames(100, 0.1f);
    EXPECT_EQ(timeouts, 0);
    ASSERT_NE(client.ActiveRequest(), nullptr);
    EXPECT_EQ(client.ActiveRequest()->AttemptCount(), 0);

    Engine::Time::setTimeScale(1.0f);
    const double start = Engine::Time::timeAsDouble();
    ASSERT_TRUE(FramesUntil([&] { return timeouts > 0; }, 0.05f));
    // Five attempts of 1 s give 5 s. Time moves in 0.05 s steps, so attempts can end late; 5.6
    // leaves twelve frames for that.
    EXPECT_GE(timeoutAt - start, 4.9);
    EXPECT_LE(timeoutAt - start, 5.6);
    EXPECT_EQ(peer.ReceivedCount(), 10u) << "five attempts of two datagrams";
    // Two more seconds, enough for a sixth attempt or a second time-out to show itself.
    PacedFrames(40, 0.05f);
    EXPECT_EQ(timeouts, 1);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(client.ActiveRequest(), nullptr);
}

TEST_F(NtpClientTest, ALateAnswerToAnAttemptThatTimedOutStillCompletesTheRequest) {
    NtpTestPeer peer([](int) { return std::nullopt; });
    NtpClient client;
    Ask(client, peer);
    ASSERT_TRUE(FramesUntil([&] { return peer.ReceivedCount() >= 4; }, 0.1f)) << "the second attempt asked";
    ASSERT_NE(client.ActiveRequest(), nullptr);
    EXPECT_EQ(client.ActiveRequest()->AttemptCount(), 1);
    // Index 0 is the first datagram of attempt 0, so this goes to the address that attempt sent
    // from. The peer's script stays silent, which leaves this as the sole possible answer.
    peer.AnswerLater(0, GoodReply());
    ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<DateTime>{kServerTime});
    EXPECT_EQ(timeouts, 0);
}

TEST_F(NtpClientTest, AttemptNAsksAddressNModuloTheirCount) {
    NtpTestPeer first([](int) { return std::nullopt; }, "127.0.0.1");
    ASSERT_TRUE(first.ok());
    // The script counts by the datagrams this peer got, not by the request's attempts: its attempt
    // 1 is the request's attempt 3. It is bound to the first peer's port since the request has one
    // port for all addresses.
    NtpTestPeer second([](int attempt) { return attempt == 1 ? std::optional<Bytes>(GoodReply()) : std::nullopt; },
                       "127.0.0.2", first.port());
    if (!second.ok()) GTEST_SKIP() << "127.0.0.2 cannot be bound here";
    auto request = std::make_shared<NtpClientRequest>("unused.invalid", first.port());
    request->TimeoutDuration = 0.5f;
    request->SetIpAddresses({*Engine::IPAddress::Parse("127.0.0.1"), *Engine::IPAddress::Parse("127.0.0.2")});
    bool answered = false;
    request->ResponseReceived = [&](NtpClientRequest&) { answered = true; };
    request->Send();
    ASSERT_TRUE(FramesUntil([&] { return answered; }, 0.1f));
    // Attempts 0 and 2 asked the first address, 1 and 3 the second, which answered the fourth.
    EXPECT_EQ(first.ReceivedCount(), 4u);
    EXPECT_EQ(second.ReceivedCount(), 4u);
    EXPECT_EQ(request->AttemptCount(), 3);
    EXPECT_EQ(request->Result(), kServerTime);
}

TEST_F(NtpClientTest, WithoutAHostNothingIsAsked) {
    NtpSettings::SetCurrent(NtpSettings::Make(""));
    NtpClient client;
    client.RequestInternetTime(NtpClient::ResponseHandler(this, &NtpClientTest::OnAnswer), nullptr, 1.0f);
    EXPECT_EQ(client.ActiveRequest(), nullptr);
    struct Case {
        const char* text;
        const char* host;
        int port;
    };
    // Without a port the standard 123 applies. Brackets separate an IPv6 address from its port,
    // and a bare ::1 is all address rather than a port of 1. Port 0, an empty port, 70000 (above
    // 65535) and trailing letters make Parse return null, marked here by a null host.
    for (const Case& c : {Case{"pool.example", "pool.example", 123}, Case{"127.0.0.1:9", "127.0.0.1", 9},
                          Case{"[::1]:4123", "::1", 4123}, Case{"::1", "::1", 123}, Case{"host:0", nullptr, 0},
                          Case{"host:", nullptr, 0}, Case{"host:70000", nullptr, 0}, Case{"host:12x", nullptr, 0}}) {
        const auto settings = NtpSettings::Parse(c.text);
        if (c.host == nullptr) {
            EXPECT_EQ(settings, nullptr) << c.text;
            continue;
        }
        ASSERT_NE(settings, nullptr) << c.text;
        EXPECT_EQ(settings->m_Host, c.host) << c.text;
        EXPECT_EQ(settings->m_Port, c.port) << c.text;
    }
}

}  // namespace
