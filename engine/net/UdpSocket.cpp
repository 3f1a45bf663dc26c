/*
 * Hands each send, receive and close to the network worker, whose single thread runs them in the
 * order they were posted. The socket's mutex guards the descriptor, the closing flag and the peer,
 * which other threads use too; the pending receive belongs to the worker and needs no lock. Posted
 * work and watch callbacks hold a shared pointer to the socket, so it lives until they are done.
 * Close marks the socket at once and leaves the descriptor and the pending receive to the worker.
 * A registry of raw pointers lets CloseAll find the sockets still open.
 */
#include "engine/net/UdpSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <unordered_set>

#include "engine/net/NetworkWorker.h"
#include "engine/net/SocketAddress.h"

namespace Engine {

namespace {

struct UdpSocketRegistry {
    std::mutex mutex;
    std::unordered_set<UdpSocket*> open;
};

UdpSocketRegistry& UdpSocketStatics() {
    static UdpSocketRegistry s_Registry;
    return s_Registry;
}

SocketResult UdpSocketError(int errorCode) {
    SocketResult result;
    result.errorCode = errorCode;
    result.error = std::strerror(errorCode);
    return result;
}

}  // namespace

std::shared_ptr<UdpSocket> UdpSocket::Open(AddressFamily family, std::string* error) {
    // Started here at the latest, on the caller's thread, so its reset hook
    // is registered before a socket exists.
    NetworkWorker::Instance();
    const int domain = family == AddressFamily::IPv4 ? AF_INET : AF_INET6;
    const int fd = socket(domain, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        if (error) *error = std::strerror(errno);
        return nullptr;
    }
    IPEndPoint any;
    // Sixteen zero bytes are the IPv6 wildcard; the address to bind has to be of the socket's own
    // family.
    if (family == AddressFamily::IPv6) any.address = IPAddress(std::vector<std::uint8_t>(16, 0));
    const SocketAddress address = SocketAddress::From(any);
    if (bind(fd, address.get(), address.length) != 0) {
        // Reads errno before close, which may change it.
        if (error) *error = std::strerror(errno);
        close(fd);
        return nullptr;
    }
    return std::shared_ptr<UdpSocket>(new UdpSocket(family, fd));
}

UdpSocket::UdpSocket(AddressFamily family, int fd) : m_Family(family), m_Fd(fd) {
    std::lock_guard lock(UdpSocketStatics().mutex);
    UdpSocketStatics().open.insert(this);
}

UdpSocket::~UdpSocket() {
    {
        std::lock_guard lock(UdpSocketStatics().mutex);
        UdpSocketStatics().open.erase(this);
    }
    // The worker holds the socket while it has work for it, so nothing is
    // pending here; only the descriptor is left.
    if (m_Fd >= 0) close(m_Fd);
}

bool UdpSocket::Connect(const IPEndPoint& peer, std::string* error) {
    if (peer.address.family() != m_Family) {
        if (error) *error = "the peer's address family is not the socket's";
        return false;
    }
    std::lock_guard lock(m_Mutex);
    if (m_Fd < 0 || m_Closing) {
        if (error) *error = "the socket is closed";
        return false;
    }
    const SocketAddress address = SocketAddress::From(peer);
    if (connect(m_Fd, address.get(), address.length) != 0) {
        if (error) *error = std::strerror(errno);
        return false;
    }
    // Stored only once the kernel has taken the peer, so a failed Connect leaves m_Peer as it was.
    m_Peer = peer;
    return true;
}

void UdpSocket::SendAsync(std::vector<std::uint8_t> datagram, Completion done) {
    NetworkWorker::Instance().Post([self = shared_from_this(), datagram = std::move(datagram), done = std::move(done)] {
        SocketResult result;
        {
            std::lock_guard lock(self->m_Mutex);
            // Tested when the work runs, not when it was posted: datagrams still queued when Close
            // is called end with ECANCELED.
            if (self->m_Fd < 0 || self->m_Closing) {
                result = UdpSocketError(ECANCELED);
            } else if (!self->m_Peer) {
                result = UdpSocketError(ENOTCONN);
            } else {
                const ssize_t sent = send(self->m_Fd, datagram.data(), datagram.size(), MSG_NOSIGNAL);
                if (sent < 0)
                    result = UdpSocketError(errno);
                else
                    result.bytesTransferred = static_cast<std::size_t>(sent);
            }
        }
        // Called outside the lock, so the callback may use the socket, for example call Close,
        // which locks m_Mutex.
        if (done) done(result);
    });
}

void UdpSocket::ReceiveAsync(Completion done, std::size_t maxBytes) {
    NetworkWorker::Instance().Post([self = shared_from_this(), done = std::move(done), maxBytes]() mutable {
        int fd = -1;
        {
            std::lock_guard lock(self->m_Mutex);
            if (!self->m_Closing) fd = self->m_Fd;
        }
        if (fd < 0) {
            if (done) done(UdpSocketError(ECANCELED));
            return;
        }
        if (self->m_Receive) {
            if (done) done(UdpSocketError(EALREADY));
            return;
        }
        self->m_Receive = std::move(done);
        self->m_ReceiveSize = std::max<std::size_t>(maxBytes, 1);
        // The callback holds the socket, so a pending receive keeps it alive even after its users
        // have let go, until a result or Close ends the wait.
        NetworkWorker::Instance().WatchReadable(fd, [self] { self->CompleteReceive(); });
    });
}

void UdpSocket::CompleteReceive() {
    if (!m_Receive) return;
    SocketResult result;
    {
        std::lock_guard lock(m_Mutex);
        if (m_Fd < 0) return;
        result.data.resize(m_ReceiveSize);
        // MSG_TRUNC makes recv return the datagram's full length even when the buffer is shorter.
        // With a limit of 100, a datagram of 250 bytes gives 250 here and is cut to 100 below; one
        // of 40 bytes shrinks the data to 40.
        const ssize_t received = recv(m_Fd, result.data.data(), result.data.size(), MSG_DONTWAIT | MSG_TRUNC);
        if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            // Woken without a datagram: keep waiting.
            const int fd = m_Fd;
            auto self = shared_from_this();
            NetworkWorker::Instance().WatchReadable(fd, [self] { self->CompleteReceive(); });
            return;
        }
        if (received < 0) {
            result = UdpSocketError(errno);
        } else {
            result.bytesTransferred = std::min<std::size_t>(static_cast<std::size_t>(received), m_ReceiveSize);
            result.data.resize(result.bytesTransferred);
        }
    }
    auto done = std::move(m_Receive);
    // Emptied explicitly, since a moved-from std::function is in an unspecified state and
    // ReceiveAsync refuses a new receive while this one is set.
    m_Receive = nullptr;
    done(result);
}

void UdpSocket::Close() {
    {
        std::lock_guard lock(m_Mutex);
        if (m_Fd < 0 || m_Closing) return;
        // From here on isOpen is false and a second Close returns early, so CloseOnWorker is
        // posted only once.
        m_Closing = true;
    }
    NetworkWorker::Instance().Post([self = shared_from_this()] { self->CloseOnWorker(); });
}

void UdpSocket::CloseOnWorker() {
    int fd = -1;
    {
        std::lock_guard lock(m_Mutex);
        fd = m_Fd;
        // Cleared under the lock before the close, so no other thread can use a number that the
        // system may already have given to another file.
        m_Fd = -1;
    }
    if (fd >= 0) {
        // Comes before close, because removing a descriptor from epoll needs it open.
        NetworkWorker::Instance().Unwatch(fd);
        close(fd);
    }
    {
        std::lock_guard lock(UdpSocketStatics().mutex);
        UdpSocketStatics().open.erase(this);
    }
    if (m_Receive) {
        auto done = std::move(m_Receive);
        m_Receive = nullptr;
        done(UdpSocketError(ECANCELED));
    }
}

bool UdpSocket::isOpen() const {
    std::lock_guard lock(m_Mutex);
    return m_Fd >= 0 && !m_Closing;
}

std::optional<IPEndPoint> UdpSocket::localEndPoint() const {
    std::lock_guard lock(m_Mutex);
    if (m_Fd < 0) return std::nullopt;
    SocketAddress address;
    // getsockname reads the room available from here and writes back the size it used.
    address.length = sizeof address.storage;
    if (getsockname(m_Fd, address.get(), &address.length) != 0) return std::nullopt;
    return address.ToEndPoint();
}

std::optional<IPEndPoint> UdpSocket::remoteEndPoint() const {
    std::lock_guard lock(m_Mutex);
    return m_Peer;
}

void UdpSocket::CloseAll() {
    // Declared outside the lock: dropping a last reference runs the destructor, which locks the
    // same mutex.
    std::vector<std::shared_ptr<UdpSocket>> open;
    {
        std::lock_guard lock(UdpSocketStatics().mutex);
        // A listed socket may have lost its last owner, with its destructor waiting for this
        // mutex; lock() then gives null and it is passed over.
        for (UdpSocket* socket : UdpSocketStatics().open)
            if (auto alive = socket->weak_from_this().lock()) open.push_back(std::move(alive));
    }
    for (auto& socket : open) socket->Close();
}

}  // namespace Engine
