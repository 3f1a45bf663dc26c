/*
 * Plays a server at socket level, so a test decides which bytes a client receives, when they
 * arrive and how the connection ends. One thread accepts on a loopback port and gives each
 * connection a thread of its own, which optionally does a TLS handshake, reads one request, hands
 * it to the record callback, asks the lookup callback for a script and plays that script before
 * closing. Both callbacks run on connection threads, several possibly at once. A shared stop flag
 * is polled in each waiting loop, which lets the destructor join the threads without playing
 * scripts to their end.
 */
#include "tests/support/TestRawPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>

#include "tests/support/TestCertificates.h"

namespace EngineTesting {

namespace {

/// Longest a connection waits for its request, or holds itself open, when nobody stops the peer.
constexpr auto kRawPeerPatience = std::chrono::seconds(10);
/// Longest a single blocking read or write of a connection may take.
constexpr int kRawPeerBlockingSeconds = 2;
// Checked before each read, so the text can pass 4194304 bytes by up to one read buffer before the
// request is given up.
constexpr std::size_t kRawPeerLongestRequest = 4 * 1024 * 1024;

/// A listening socket on 127.0.0.1 and an ephemeral port; its port through `port`.
int ListenOnLoopback(int& port) {
    // The caller owns the returned socket and closes it; on failure it is closed here before the
    // throw.
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) throw std::runtime_error("raw peer: no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The zeroed address leaves the port at 0, which makes bind pick a free one; getsockname then
    // overwrites the address with the port chosen.
    if (::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(socket, 64) != 0 ||
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(socket);
        throw std::runtime_error("raw peer: cannot listen on 127.0.0.1");
    }
    port = ntohs(address.sin_port);
    return socket;
}

/// One accepted connection, plain or TLS.
class RawConnection {
public:
    // Borrows the socket and the TLS session: Serve, which made them, also frees them, after the
    // last use of this object.
    RawConnection(int socket, SSL* ssl, const std::atomic<bool>& stopped)
        : m_Socket(socket), m_Ssl(ssl), m_Stopped(stopped) {}

    /// True when bytes can be read before `limit`; false once the peer stops.
    bool WaitReadable(std::chrono::milliseconds limit) const {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!m_Stopped && std::chrono::steady_clock::now() < end) {
            // Bytes that OpenSSL has already decrypted no longer show on the socket, so poll alone
            // would wait for data that is already here.
            if (m_Ssl && SSL_pending(m_Ssl) > 0) return true;
            pollfd entry{m_Socket, POLLIN, 0};
            // The 20 ms slices bound how late a stop is noticed. A hang-up also counts as
            // readable; the following Read then reports it as 0 or less.
            if (::poll(&entry, 1, 20) > 0) return true;
        }
        return false;
    }
    /// Bytes read; 0 when the client closed, less on an error.
    long Read(char* buffer, std::size_t size) const {
        if (m_Ssl) return SSL_read(m_Ssl, buffer, static_cast<int>(size));
        return ::recv(m_Socket, buffer, size, 0);
    }
    /// False once the client went away.
    bool Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            // A send may take only part of the bytes, hence the loop. MSG_NOSIGNAL covers the
            // plain socket only; for TLS, Serve blocks SIGPIPE in the thread.
            const long written = m_Ssl ? SSL_write(m_Ssl, bytes.data(), static_cast<int>(bytes.size()))
                                       : ::send(m_Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (written <= 0 || m_Stopped) return false;
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }
    /// Waits `pause`, cut short when the peer stops.
    void Pause(std::chrono::milliseconds pause) const {
        const auto end = std::chrono::steady_clock::now() + pause;
        // Sleeps in slices of at most 5 ms: a pause of 12 ms takes about 5, 5 and 2. A pause of
        // zero returns at once.
        while (!m_Stopped && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
                std::chrono::milliseconds(5), end - std::chrono::steady_clock::now()));
    }

private:
    int m_Socket;
    SSL* m_Ssl;
    const std::atomic<bool>& m_Stopped;
};

/// The value of a header of the head, the name compared ignoring case; empty when absent.
std::string RawHeader(std::string_view head, std::string_view name) {
    // Starting at the first line break skips the request line. Each turn begins at the break that
    // ended the line before, and the first header that matches wins.
    std::size_t at = head.find("\r\n");
    while (at != std::string_view::npos && at + 2 < head.size()) {
        const std::size_t start = at + 2;
        const std::size_t end = head.find("\r\n", start);
        const std::string_view line = head.substr(start, end - start);
        const std::size_t colon = line.find(':');
        // The length is compared first, so std::equal never runs past the line.
        if (colon == name.size() && std::equal(name.begin(), name.end(), line.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            })) {
            std::string_view value = line.substr(colon + 1);
            while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
            return std::string(value);
        }
        at = end;
    }
    return {};
}

/// Reads a request's head and its body (by its Content-Length); none when the client sent none.
std::optional<TestRawPeer::Request> ReadRawRequest(const RawConnection& connection) {
    std::string text;
    char buffer[16384];
    std::size_t headEnd = std::string::npos;
    std::size_t bodyLength = 0;
    while (true) {
        // With the blank line found at 36 and a Content-Length of 5, the request is complete at 36
        // + 4 + 5 = 45 bytes. Testing this before waiting matters: a client that has sent
        // everything sends no more, and the wait would run out.
        if (headEnd != std::string::npos && text.size() >= headEnd + 4 + bodyLength) break;
        // The patience starts afresh for each read, so it limits the silence between pieces, not
        // the whole request.
        if (text.size() > kRawPeerLongestRequest || !connection.WaitReadable(kRawPeerPatience)) return std::nullopt;
        const long read = connection.Read(buffer, sizeof buffer);
        if (read <= 0) return std::nullopt;
        text.append(buffer, static_cast<std::size_t>(read));
        // The search covers all the text so far, because the blank line may be split over two
        // reads. Once it is found the length is parsed a single time; without a Content-Length the
        // body is taken as empty.
        if (headEnd == std::string::npos && (headEnd = text.find("\r\n\r\n")) != std::string::npos) {
            const std::string length = RawHeader(std::string_view(text).substr(0, headEnd + 2), "Content-Length");
            bodyLength = length.empty() ? 0 : std::stoul(length);
        }
    }
    TestRawPeer::Request request;
    request.headText = text.substr(0, headEnd + 4);
    // Bytes that came in after the announced length are dropped, as a connection serves one
    // request.
    request.body = text.substr(headEnd + 4, bodyLength);
    const std::size_t space = request.headText.find(' ');
    const std::size_t second = request.headText.find(' ', space + 1);
    request.method = request.headText.substr(0, space);
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the target is the 2 characters from 4:
    // "/a".
    request.target = request.headText.substr(space + 1, second - space - 1);
    return request;
}

}  // namespace

TestRawPeer::TestRawPeer(const TestCertificates* certificates, Lookup lookup,
                         std::function<void(const Request&)> record)
    : m_Lookup(std::move(lookup)), m_Record(std::move(record)) {
    if (certificates) {
        m_Context = SSL_CTX_new(TLS_server_method());
        // OpenSSL takes its own references to the certificate and key, and refuses a key that does
        // not match the certificate already set.
        if (!m_Context || SSL_CTX_use_certificate(m_Context, certificates->serverCertificate()) != 1 ||
            SSL_CTX_use_PrivateKey(m_Context, certificates->serverKey()) != 1)
            throw std::runtime_error("raw peer: cannot set up TLS");
    }
    m_Listener = ListenOnLoopback(m_Port);
    // Started last, since the thread uses the listener, the TLS context and the callbacks at once.
    m_Acceptor = std::thread([this] { AcceptLoop(); });
}

// The order matters: the acceptor is joined first so that no connection thread can be added
// afterwards, then the connections, and only then are the listener and the TLS context they used
// released.
TestRawPeer::~TestRawPeer() {
    m_Stopped = true;
    if (m_Acceptor.joinable()) m_Acceptor.join();
    std::vector<std::thread> connections;
    {
        std::lock_guard lock(m_Mutex);
        connections.swap(m_Connections);
    }
    for (std::thread& connection : connections) connection.join();
    ::close(m_Listener);
    if (m_Mute >= 0) ::close(m_Mute);
    if (m_Context) SSL_CTX_free(m_Context);
}

int TestRawPeer::mutePort() {
    std::lock_guard lock(m_Mutex);
    // Opened on first use and then kept, so later calls give the same port. Nothing accepts on it:
    // the kernel completes the TCP connection from the backlog, and what the client sends stays
    // unread.
    if (m_Mute < 0) m_Mute = ListenOnLoopback(m_MutePort);
    return m_MutePort;
}

void TestRawPeer::AcceptLoop() {
    while (!m_Stopped) {
        pollfd entry{m_Listener, POLLIN, 0};
        // The short timeout brings the loop back to the stop flag even when no client connects.
        if (::poll(&entry, 1, 20) <= 0) continue;
        const int socket = ::accept4(m_Listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) continue;
        std::lock_guard lock(m_Mutex);
        // Finished threads stay in the list until the destructor joins them.
        m_Connections.emplace_back([this, socket] { Serve(socket); });
    }
}

void TestRawPeer::Serve(int socket) {
    // A client that went away makes a write fail here rather than stop the test program.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    // Readable does not mean a whole TLS record has arrived, so a read can still block, as can the
    // handshake or a send to a client that stopped reading. The timeout ends each such call, so
    // the thread can finish.
    const timeval blocking{kRawPeerBlockingSeconds, 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &blocking, sizeof blocking);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &blocking, sizeof blocking);
    int yes = 1;
    // Without this, small writes could be gathered into one segment, and a script that sends
    // single bytes would lose its pacing.
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    SSL* ssl = nullptr;
    if (m_Context) {
        ssl = SSL_new(m_Context);
        SSL_set_fd(ssl, socket);
        if (SSL_accept(ssl) != 1) {
            SSL_free(ssl);
            ::close(socket);
            return;
        }
    }
    const RawConnection connection(socket, ssl, m_Stopped);
    if (const std::optional<Request> request = ReadRawRequest(connection)) {
        // Recorded before the lookup, so a request without a script is seen too; its connection
        // then closes without an answer.
        m_Record(*request);
        if (const std::optional<Script> script = m_Lookup(*request)) {
            bool open = true;
            for (const Script::Step& step : script->steps) {
                connection.Pause(step.pause);
                if (!(open = connection.Write(step.bytes))) break;
            }
            // Repeats the chunk up to the total, cutting the last one: a chunk of 4096 and a total
            // of 10000 send 4096, 4096 and 1808. An empty chunk is ruled out because it would
            // never advance the count.
            for (std::uint64_t sent = 0; open && !script->streamChunk.empty() && sent < script->streamBytes;) {
                const std::size_t length = static_cast<std::size_t>(
                    std::min<std::uint64_t>(script->streamChunk.size(), script->streamBytes - sent));
                open = connection.Write(std::string_view(script->streamChunk).substr(0, length));
                sent += length;
            }
            if (open && script->holdOpen) {
                char buffer[4096];
                // Whatever the client still sends is read and discarded; the hold ends when it
                // closes, stays quiet for the whole patience, or the peer stops.
                while (connection.WaitReadable(kRawPeerPatience) && connection.Read(buffer, sizeof buffer) > 0) {}
            }
        }
    }
    // A TLS connection ends with its close notice, so the client sees a clean end of the stream.
    if (ssl) {
        SSL_shutdown(ssl);
        SSL_free(ssl);
    }
    ::close(socket);
}

}  // namespace EngineTesting
