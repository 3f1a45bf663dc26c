// A scripted NTP peer on loopback for the network time's tests: a UDP
// socket bound on 127.0.0.x that records every datagram it receives (with
// its sender) and answers each attempt's second datagram as the script
// says: the bytes of a reply, or nothing. A test can also answer a recorded
// sender later, after the client's attempt has timed out.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/platform/DateTime.h"

namespace NtpTesting {

using Bytes = std::vector<std::uint8_t>;

/// The seconds since 1900 of a UTC time, as an NTP timestamp's seconds field (era 0 for times before 2036).
inline std::uint32_t NtpSeconds(const Tamsel::Platform::DateTime& utc) {
    const Tamsel::Platform::DateTime epoch(1900, 1, 1, 0, 0, 0, 0, Tamsel::Platform::eDateTimeKind::Utc);
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>((utc - epoch).Ticks() / 10'000'000));
}

inline void PutUInt32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    bytes[at] = static_cast<std::uint8_t>(value >> 24);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 16);
    bytes[at + 2] = static_cast<std::uint8_t>(value >> 8);
    bytes[at + 3] = static_cast<std::uint8_t>(value);
}

/// A server's reply: leap, version 4, mode, stratum, and the transmit time.
struct Reply {
    int leap = 0;
    int mode = 4;
    int stratum = 2;
    std::uint32_t transmitSeconds = 0;
    std::uint32_t transmitFraction = 0;
    std::size_t size = 48;

    Bytes Make() const {
        Bytes bytes(48, 0);
        bytes[0] = static_cast<std::uint8_t>((leap << 6) | (4 << 3) | mode);
        bytes[1] = static_cast<std::uint8_t>(stratum);
        PutUInt32(bytes, 40, transmitSeconds);
        PutUInt32(bytes, 44, transmitFraction);
        bytes.resize(size);
        return bytes;
    }
};

class NtpTestPeer {
public:
    /// What the peer answers attempt n (counted from 0); nothing: silence.
    using Script = std::function<std::optional<Bytes>(int attempt)>;

    explicit NtpTestPeer(Script script, const char* address = "127.0.0.1", std::uint16_t port = 0)
        : m_Script(std::move(script)) {
        m_Fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_port = htons(port);
        inet_pton(AF_INET, address, &local.sin_addr);
        if (bind(m_Fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
            close(m_Fd);
            m_Fd = -1;
            return;
        }
        socklen_t length = sizeof local;
        getsockname(m_Fd, reinterpret_cast<sockaddr*>(&local), &length);
        m_Port = ntohs(local.sin_port);
        m_Thread = std::thread([this] { Run(); });
    }
    ~NtpTestPeer() {
        m_Stop = true;
        if (m_Thread.joinable()) m_Thread.join();
        if (m_Fd >= 0) close(m_Fd);
    }
    NtpTestPeer(const NtpTestPeer&) = delete;
    NtpTestPeer& operator=(const NtpTestPeer&) = delete;

    bool ok() const { return m_Fd >= 0; }
    std::uint16_t port() const { return m_Port; }

    /// The datagrams received so far.
    std::vector<Bytes> Received() const {
        std::lock_guard lock(m_Mutex);
        return m_Received;
    }
    std::size_t ReceivedCount() const {
        std::lock_guard lock(m_Mutex);
        return m_Received.size();
    }
    /// Sends bytes to the sender of the `index`-th datagram received.
    void AnswerLater(std::size_t index, const Bytes& bytes) {
        sockaddr_in to{};
        {
            std::lock_guard lock(m_Mutex);
            to = m_Senders.at(index);
        }
        sendto(m_Fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    }

private:
    void Run() {
        while (!m_Stop) {
            pollfd waiting{m_Fd, POLLIN, 0};
            if (poll(&waiting, 1, 10) <= 0) continue;
            std::uint8_t buffer[512];
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const ssize_t got = recvfrom(m_Fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
            if (got < 0) continue;
            std::size_t index = 0;
            {
                std::lock_guard lock(m_Mutex);
                m_Received.emplace_back(buffer, buffer + got);
                m_Senders.push_back(from);
                index = m_Received.size() - 1;
            }
            // Each attempt sends twice: the second datagram is answered.
            if (index % 2 == 0) continue;
            if (const std::optional<Bytes> reply = m_Script(static_cast<int>(index / 2)))
                sendto(m_Fd, reply->data(), reply->size(), 0, reinterpret_cast<sockaddr*>(&from), length);
        }
    }

    Script m_Script;
    int m_Fd = -1;
    std::uint16_t m_Port = 0;
    std::atomic<bool> m_Stop{false};
    mutable std::mutex m_Mutex;
    std::vector<Bytes> m_Received;
    std::vector<sockaddr_in> m_Senders;
    std::thread m_Thread;
};

}  // namespace NtpTesting
