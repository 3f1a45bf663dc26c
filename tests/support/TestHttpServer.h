// A real HTTP/1.1 server on 127.0.0.1 (an ephemeral port) for the tests of
// everything that talks to servers: it serves bodies with byte ranges, error
// statuses, redirects, a slow body, an answer cut off mid-body, a server
// that never answers, and the fixture files under tests/support/http/ (at
// "/fixtures/..."); and hostile peers written byte for byte: an answer cut
// inside its head, one dripped a byte at a time, one larger than it should
// be, and a port whose connections are never read. With certificates it
// speaks HTTPS. It records every request it saw. Started by the
// constructor, stopped by the destructor.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/support/TestRawPeer.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace EngineTesting {

class TestCertificates;

class TestHttpServer {
public:
    /// A request as the server saw it (header names as sent).
    struct SeenRequest {
        std::string method;
        std::string path;
        std::string query;
        /// The request line's target as it was sent: path and query, not decoded.
        std::string target;
        std::multimap<std::string, std::string> headers;
        std::string body;

        /// The header's value, the name compared ignoring case; empty when absent.
        std::string Header(std::string_view name) const;
        bool HasHeader(std::string_view name) const;
    };

    /// HTTP, or HTTPS with the given certificates (kept by the caller).
    explicit TestHttpServer(const TestCertificates* certificates = nullptr);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    int port() const { return m_Port; }
    /// "http://127.0.0.1:PORT" + path ("https://" with certificates); `host`
    /// replaces the address (to dial the server by another name).
    std::string Url(std::string_view path, std::string_view host = "127.0.0.1") const;

    /// GET and HEAD of the body, honouring "Range"; extra headers go out with it.
    void ServeBody(std::string path, std::string body, std::string contentType = "application/octet-stream",
                   std::multimap<std::string, std::string> headers = {});
    /// The whole body with status 200, even to a request with "Range".
    void ServeIgnoringRange(std::string path, std::string body);
    /// Any method: this status and body.
    void ServeStatus(std::string path, int status, std::string body = {});
    /// Any method: a redirect to `location`.
    void ServeRedirect(std::string path, std::string location, int status = 302);
    /// The body in chunks of `chunkSize` bytes, `delay` apart.
    void ServeSlowly(std::string path, std::string body, std::size_t chunkSize, std::chrono::milliseconds delay);
    /// Announces the whole body's length, sends its first `bytesSent` bytes
    /// and closes the connection.
    void ServeCutOff(std::string path, std::string body, std::size_t bytesSent);
    /// Accepts the request and never answers (until the server stops).
    void ServeSilence(std::string path);
    /// Any method: status 200 and the request's body back, with its content type.
    void ServeEcho(std::string path);
    /// An answer the test computes for each request (any method): a status,
    /// a body and its content type. Called on the server's thread.
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
    };
    void ServeHandler(std::string path, std::function<Reply(const SeenRequest&)> handler);

    // Hostile peers. These answers are written byte for byte by a raw
    // listener of the server (a port of its own, which Url gives for their
    // paths; HTTPS with the server's certificates), once it read the
    // request's head and body.
    /// Status 200 with a body, its head cut after `headBytes` bytes, then the close.
    void ServeCutHead(std::string path, std::size_t headBytes);
    /// The whole answer (status 200, its head and `body`), one byte every `interval`.
    void ServeDrip(std::string path, std::string body, std::chrono::milliseconds interval);
    /// Status 200 announcing `announcedBytes` and sending them for as long as
    /// the client reads; without an announcement, a chunked body that sends
    /// `streamedBytes` and never ends.
    void ServeOversized(std::string path, std::optional<std::uint64_t> announcedBytes, std::uint64_t streamedBytes = 0);
    /// Exactly these bytes as the whole answer, then the close.
    void ServeRawBytes(std::string path, std::string bytes);
    /// "http(s)://127.0.0.1:PORT" + path of the raw listener, which also
    /// answers the plain routes in its simple way (a body, a status, a
    /// handler's reply or silence; no ranges, one request a connection), so
    /// that a client with one fixed address meets both kinds.
    std::string PeerUrl(std::string_view path);
    /// "http(s)://127.0.0.1:PORT" + path of a port whose connections are
    /// taken and never read: a TLS handshake never ends, a plain request is
    /// never answered.
    std::string MuteUrl(std::string_view path);

    /// Every request seen so far, in order.
    std::vector<SeenRequest> Requests() const;
    /// Forgets the requests seen so far (a long-running user keeps memory flat).
    void ClearRequests();
    /// The last request for the path, if any.
    std::optional<SeenRequest> LastRequest(std::string_view path) const;
    std::size_t RequestCount(std::string_view path) const;

private:
    struct Route;
    void Add(std::string path, Route route);
    void AddRaw(std::string path, Route route);
    static SeenRequest SeenOf(const TestRawPeer::Request& request);
    static std::optional<TestRawPeer::Script> ScriptOf(const Route& route, const SeenRequest& request);
    void Record(const httplib::Request& request);
    void Answer(const httplib::Request& request, httplib::Response& response);

    std::unique_ptr<httplib::Server> m_Server;
    const TestCertificates* m_Certificates = nullptr;
    std::unique_ptr<TestRawPeer> m_RawPeer;  // started by the first hostile peer
    bool m_Https = false;
    int m_Port = 0;
    std::thread m_Thread;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Stopping;
    bool m_Stopped = false;
    std::map<std::string, std::shared_ptr<Route>> m_Routes;
    std::vector<SeenRequest> m_Seen;
};

}  // namespace EngineTesting
