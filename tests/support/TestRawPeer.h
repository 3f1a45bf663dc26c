// The hostile side of the test server: a listener on 127.0.0.1 of its own
// (HTTP, or HTTPS with the server's certificates) that reads a request's
// head and body and then writes exactly the bytes a script says, with
// pauses between them, so a test can cut an answer inside its head, drip it
// a byte at a time or stream more than any client should take. Beside it,
// a mute port whose connections are taken by the system and never read, so
// that a TLS handshake never completes. Internal to TestHttpServer.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

typedef struct ssl_ctx_st SSL_CTX;

namespace EngineTesting {

class TestCertificates;

class TestRawPeer {
public:
    /// What one connection is answered, once its request arrived.
    struct Script {
        struct Step {
            std::chrono::milliseconds pause{0};  // before the bytes go out
            std::string bytes;
        };
        std::vector<Step> steps;
        /// Then: bytes of `streamChunk` written for as long as the client reads
        /// them, at most `streamBytes` in all (0: none).
        std::uint64_t streamBytes = 0;
        std::string streamChunk;
        /// Afterwards the connection stays open, silent, until the client
        /// closes it (or the peer stops), instead of closing at once.
        bool holdOpen = false;
    };
    /// The request as it came: method, target (path and query) and the whole raw text.
    struct Request {
        std::string method;
        std::string target;
        std::string headText;
        std::string body;
    };
    /// Finds the script of a request (called on the connection's thread) after it is recorded.
    using Lookup = std::function<std::optional<Script>(const Request&)>;

    TestRawPeer(const TestCertificates* certificates, Lookup lookup, std::function<void(const Request&)> record);
    ~TestRawPeer();
    TestRawPeer(const TestRawPeer&) = delete;
    TestRawPeer& operator=(const TestRawPeer&) = delete;

    int port() const { return m_Port; }
    /// The mute port, opened on first use.
    int mutePort();

private:
    void AcceptLoop();
    void Serve(int socket);

    SSL_CTX* m_Context = nullptr;
    Lookup m_Lookup;
    std::function<void(const Request&)> m_Record;
    int m_Listener = -1;
    int m_Port = 0;
    int m_Mute = -1;
    int m_MutePort = 0;
    std::atomic<bool> m_Stopped{false};
    std::thread m_Acceptor;
    std::mutex m_Mutex;
    std::vector<std::thread> m_Connections;
};

}  // namespace EngineTesting
