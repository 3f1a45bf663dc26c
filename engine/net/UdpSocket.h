// A UDP socket of either address family on an ephemeral port, connected to
// one peer (the kernel then delivers only that peer's datagrams). Sends and
// receives are asynchronous: they run on the engine's network worker and
// their completions are called there, not on the main thread. A receive
// stays pending until a datagram arrives or the socket closes; closing
// completes it with an error. Sockets still open are closed by an engine
// reset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/IPAddress.h"

namespace Engine {

/// The outcome of one send or receive.
struct SocketResult {
    /// 0 on success, else the system's error number (ECANCELED: the socket closed).
    int errorCode = 0;
    std::string error;
    /// Bytes sent, or the datagram received.
    std::size_t bytesTransferred = 0;
    std::vector<std::uint8_t> data;

    bool ok() const { return errorCode == 0; }
};

class UdpSocket : public std::enable_shared_from_this<UdpSocket> {
public:
    using Completion = std::function<void(const SocketResult&)>;

    /// A socket bound to an ephemeral port of the family's wildcard address;
    /// null (with `error` filled) when the system refuses.
    static std::shared_ptr<UdpSocket> Open(AddressFamily family, std::string* error = nullptr);
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    /// Fixes the peer (sends nothing). The peer's family must be the socket's.
    bool Connect(const IPEndPoint& peer, std::string* error = nullptr);
    /// Sends one datagram to the peer; `done` runs on the worker.
    void SendAsync(std::vector<std::uint8_t> datagram, Completion done);
    /// Waits for one datagram of at most `maxBytes` (a longer one is cut);
    /// `done` runs on the worker. One receive at a time.
    void ReceiveAsync(Completion done, std::size_t maxBytes = 65536);
    /// Closes the socket; a pending receive completes with ECANCELED. Safe
    /// from any thread and more than once.
    void Close();

    AddressFamily family() const { return m_Family; }
    bool isOpen() const;
    std::optional<IPEndPoint> localEndPoint() const;
    std::optional<IPEndPoint> remoteEndPoint() const;

    /// Closes every socket still open (the engine's reset does it).
    static void CloseAll();

private:
    UdpSocket(AddressFamily family, int fd);
    void CloseOnWorker();
    void CompleteReceive();

    const AddressFamily m_Family;
    mutable std::mutex m_Mutex;
    /// The descriptor; -1 once closed. Closed on the worker only.
    int m_Fd;
    bool m_Closing = false;
    std::optional<IPEndPoint> m_Peer;
    /// The pending receive (worker thread only).
    Completion m_Receive;
    std::size_t m_ReceiveSize = 0;
};

}  // namespace Engine
