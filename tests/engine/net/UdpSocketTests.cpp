#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/net/Dns.h"
#include "engine/net/NetworkWorker.h"
#include "engine/net/UdpSocket.h"
#include "tests/support/EngineTestFixture.h"

using Engine::IPAddress;
using Engine::IPEndPoint;
using Engine::SocketResult;
using Engine::UdpSocket;

namespace {

constexpr auto kUdpTestPatience = std::chrono::seconds(5);

/// A plain UDP socket on 127.0.0.1 for the far side of a test.
class LoopbackPeer {
public:
    LoopbackPeer() {
        m_Fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_Fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(m_Fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = ntohs(address.sin_port);
        timeval patience{5, 0};
        setsockopt(m_Fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    ~LoopbackPeer() { close(m_Fd); }

    std::uint16_t port() const { return m_Port; }
    IPEndPoint endPoint() const { return IPEndPoint{IPAddress::Loopback(), m_Port}; }

    /// One datagram and where it came from (empty text after 5 s without one).
    std::pair<std::string, std::uint16_t> Receive() {
        char buffer[512];
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const ssize_t got = recvfrom(m_Fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (got < 0) return {};
        return {std::string(buffer, static_cast<std::size_t>(got)), ntohs(from.sin_port)};
    }
    void SendTo(std::uint16_t port, const std::string& text) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        to.sin_port = htons(port);
        sendto(m_Fd, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    }

private:
    int m_Fd = -1;
    std::uint16_t m_Port = 0;
};

struct Completion {
    SocketResult result;
    std::thread::id thread;
};

/// A receive whose result can be waited for.
std::future<Completion> Receive(UdpSocket& socket) {
    auto promise = std::make_shared<std::promise<Completion>>();
    auto future = promise->get_future();
    socket.ReceiveAsync([promise](const SocketResult& result) {
        promise->set_value(Completion{result, std::this_thread::get_id()});
    });
    return future;
}

std::string Text(const SocketResult& result) { return std::string(result.data.begin(), result.data.end()); }

class UdpSocketTest : public EngineTesting::EngineTest {};

}  // namespace

TEST_F(UdpSocketTest, ALateAnswerCompletesThePendingReceiveOnTheWorker) {
    LoopbackPeer responder;
    auto socket = UdpSocket::Open(Engine::AddressFamily::IPv4);
    ASSERT_TRUE(socket);
    ASSERT_TRUE(socket->Connect(responder.endPoint()));
    auto received = Receive(*socket);
    std::promise<SocketResult> sent;
    socket->SendAsync({'p', 'i', 'n', 'g'}, [&](const SocketResult& result) { sent.set_value(result); });
    auto sendResult = sent.get_future();
    ASSERT_EQ(sendResult.wait_for(kUdpTestPatience), std::future_status::ready);
    EXPECT_EQ(sendResult.get().bytesTransferred, 4u);

    const auto [request, from] = responder.Receive();
    EXPECT_EQ(request, "ping");
    EXPECT_EQ(from, socket->localEndPoint()->port);
    EXPECT_EQ(received.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout)
        << "the receive stays pending while nothing came";
    responder.SendTo(from, "pong");
    ASSERT_EQ(received.wait_for(kUdpTestPatience), std::future_status::ready);
    const Completion completion = received.get();
    EXPECT_TRUE(completion.result.ok()) << completion.result.error;
    EXPECT_EQ(Text(completion.result), "pong");
    EXPECT_EQ(completion.thread, Engine::NetworkWorker::Instance().threadId());
    EXPECT_NE(completion.thread, std::this_thread::get_id());
    socket->Close();
}

TEST_F(UdpSocketTest, ADatagramFromAnotherPortIsIgnored) {
    LoopbackPeer server;
    LoopbackPeer stranger;
    auto socket = UdpSocket::Open(Engine::AddressFamily::IPv4);
    ASSERT_TRUE(socket->Connect(server.endPoint()));
    const std::uint16_t port = socket->localEndPoint()->port;
    auto received = Receive(*socket);
    stranger.SendTo(port, "stray");
    server.SendTo(port, "answer");
    ASSERT_EQ(received.wait_for(kUdpTestPatience), std::future_status::ready);
    EXPECT_EQ(Text(received.get().result), "answer");
}

TEST_F(UdpSocketTest, ClosingEndsAPendingReceiveAndLaterCalls) {
    LoopbackPeer server;
    auto socket = UdpSocket::Open(Engine::AddressFamily::IPv4);
    ASSERT_TRUE(socket->Connect(server.endPoint()));
    auto received = Receive(*socket);
    socket->Close();
    ASSERT_EQ(received.wait_for(kUdpTestPatience), std::future_status::ready);
    EXPECT_EQ(received.get().result.errorCode, ECANCELED);
    EXPECT_FALSE(socket->isOpen());
    auto after = Receive(*socket);
    ASSERT_EQ(after.wait_for(kUdpTestPatience), std::future_status::ready);
    EXPECT_EQ(after.get().result.errorCode, ECANCELED);
    EXPECT_FALSE(socket->Connect(server.endPoint()));
}

TEST_F(UdpSocketTest, AnEngineResetClosesSocketsLeftOpen) {
    LoopbackPeer server;
    auto socket = UdpSocket::Open(Engine::AddressFamily::IPv4);
    ASSERT_TRUE(socket->Connect(server.endPoint()));
    auto received = Receive(*socket);
    Engine::Application::Reset();
    ASSERT_EQ(received.wait_for(kUdpTestPatience), std::future_status::ready);
    EXPECT_EQ(received.get().result.errorCode, ECANCELED);
}

TEST_F(UdpSocketTest, NamesAreLookedUpOnTheWorkerAndInvalidOnesFailAtOnce) {
    struct Case {
        std::string name;
        bool resolves;
    };
    for (const Case& c : {Case{"localhost", true}, Case{"127.0.0.1", true}, Case{"::1", true},
                          Case{"pool.ntp.invalid", false}, Case{"INVALID.", false}, Case{"", false}}) {
        SCOPED_TRACE(c.name);
        std::promise<std::pair<Engine::DnsResult, std::thread::id>> done;
        auto future = done.get_future();
        const auto start = std::chrono::steady_clock::now();
        Engine::Dns::GetHostAddressesAsync(c.name, [&](const Engine::DnsResult& result) {
            done.set_value({result, std::this_thread::get_id()});
        });
        ASSERT_EQ(future.wait_for(kUdpTestPatience), std::future_status::ready);
        const auto [result, thread] = future.get();
        EXPECT_EQ(thread, Engine::NetworkWorker::Instance().threadId());
        EXPECT_EQ(result.ok(), c.resolves) << result.error;
        for (const IPAddress& address : result.addresses) EXPECT_TRUE(address.IsLoopback()) << address.ToString();
        if (!c.resolves) {
            EXPECT_FALSE(result.error.empty());
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "no resolver is asked";
        }
    }
}

TEST_F(UdpSocketTest, AnIPv6SocketTalksToTheIPv6Loopback) {
    auto first = UdpSocket::Open(Engine::AddressFamily::IPv6);
    auto second = UdpSocket::Open(Engine::AddressFamily::IPv6);
    if (!first || !second) GTEST_SKIP() << "no IPv6 on this machine";
    const IPEndPoint firstEnd{IPAddress::IPv6Loopback(), first->localEndPoint()->port};
    const IPEndPoint secondEnd{IPAddress::IPv6Loopback(), second->localEndPoint()->port};
    if (!first->Connect(secondEnd) || !second->Connect(firstEnd)) GTEST_SKIP() << "no IPv6 loopback";
    EXPECT_FALSE(first->Connect(IPEndPoint{IPAddress::Loopback(), 123})) << "the families must match";
    auto received = Receive(*second);
    first->SendAsync({'t', 'i', 'm', 'e'}, nullptr);
    ASSERT_EQ(received.wait_for(kUdpTestPatience), std::future_status::ready);
    EXPECT_EQ(Text(received.get().result), "time");
    EXPECT_EQ(secondEnd.ToString().front(), '[');
}

TEST(IPAddressTest, ParsesAndWritesBothFamilies) {
    struct Case {
        std::string text;
        bool valid;
        std::string written;
    };
    for (const Case& c :
         {Case{"127.0.0.1", true, "127.0.0.1"}, Case{"[::1]", true, "::1"}, Case{"2001:db8::1", true, "2001:db8::1"},
          Case{"300.1.1.1", false, ""}, Case{"localhost", false, ""}, Case{"", false, ""}}) {
        SCOPED_TRACE(c.text);
        const auto parsed = IPAddress::Parse(c.text);
        ASSERT_EQ(parsed.has_value(), c.valid);
        if (parsed) {
            EXPECT_EQ(parsed->ToString(), c.written);
        }
    }
    EXPECT_EQ((IPEndPoint{IPAddress::Loopback(), 123}.ToString()), "127.0.0.1:123");
}
