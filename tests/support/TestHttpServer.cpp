#include "tests/support/TestHttpServer.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "tests/support/TestCertificates.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TestRawPeer.h"

namespace EngineTesting {

namespace {

// Header names compare without regard to case. The length test comes first because std::equal
// reads as many characters of b as a has.
bool SameHeaderName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

/// Longest a silent or slow answer keeps its connection when nobody stops the server.
constexpr auto kTestServerPatience = std::chrono::seconds(10);
constexpr std::size_t kTestServerThreads = 64;
constexpr int kTestServerBacklog = 256;

}  // namespace

// One record serves all kinds of answer, and `kind` decides which of the fields are read. Routes
// are held by shared pointer, so an answer under way keeps its route when a test replaces the
// path.
struct TestHttpServer::Route {
    enum class Kind { Body, IgnoringRange, Status, Redirect, Slowly, CutOff, Silence, Echo, Handler, Raw };
    Kind kind = Kind::Body;
    int status = 200;
    std::string body;
    std::string contentType = "application/octet-stream";
    std::multimap<std::string, std::string> headers;
    std::string location;
    std::size_t chunkSize = 0;
    std::chrono::milliseconds delay{0};
    std::size_t bytesSent = 0;
    std::function<Reply(const SeenRequest&)> handler;
    TestRawPeer::Script script;  // of a raw route
};

// Gives the first match, or an empty string when there is none; HasHeader tells a missing header
// from an empty one.
std::string TestHttpServer::SeenRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (SameHeaderName(key, name)) return value;
    return {};
}

bool TestHttpServer::SeenRequest::HasHeader(std::string_view name) const {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& entry) { return SameHeaderName(entry.first, name); });
}

TestHttpServer::TestHttpServer(const TestCertificates* certificates)
    : m_Certificates(certificates), m_Https(certificates != nullptr) {
    if (certificates)
        m_Server = std::make_unique<httplib::SSLServer>(certificates->serverCertificate(), certificates->serverKey());
    else
        m_Server = std::make_unique<httplib::Server>();
    if (!m_Server->is_valid()) throw std::runtime_error("test server: cannot set up");
    // Enough threads that every connection of a busy client is served at once
    // (a kept-alive connection holds its thread).
    m_Server->new_task_queue = [] { return new httplib::ThreadPool(kTestServerThreads); };
    m_Server->set_tcp_nodelay(true);
    m_Server->set_keep_alive_max_count(1000);
    // In seconds: an idle kept-alive connection gives its thread back after one.
    m_Server->set_keep_alive_timeout(1);
    m_Server->set_mount_point("/fixtures", (SourceDir() / "tests" / "support" / "http").string());
    // Fixture files are answered before any handler runs: they are recorded here.
    m_Server->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
        // Unhandled lets the request go on to the mounted files and the handlers below; other
        // paths are recorded in Answer.
        if (request.path.starts_with("/fixtures/")) Record(request);
        return httplib::Server::HandlerResponse::Unhandled;
    });
    auto answer = [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); };
    m_Server->Get(".*", answer);
    m_Server->Post(".*", answer);
    m_Server->Put(".*", answer);
    m_Server->Delete(".*", answer);
    m_Server->Patch(".*", answer);
    int listening = -1;
    // Called while bind_to_any_port creates the socket, which is how the constructor gets the
    // descriptor for its own listen call below.
    m_Server->set_socket_options([&listening](int socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listening = socket;
    });
    m_Port = m_Server->bind_to_any_port("127.0.0.1");
    if (m_Port <= 0) throw std::runtime_error("test server: cannot bind 127.0.0.1");
    // The library listens with a backlog of 5: a burst of parallel connections
    // would overflow it and wait a second for the retried handshake.
    if (listening >= 0) ::listen(listening, kTestServerBacklog);
    // Started only after the port is bound, so m_Port is already known and clients can connect as
    // soon as the constructor returns.
    m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
    // Stopping a server that has not begun to listen would leave its thread in accept.
    const auto start = std::chrono::steady_clock::now();
    // The wait is bounded, so a server that never reports running does not hang the test here.
    while (!m_Server->is_running() && std::chrono::steady_clock::now() - start < kTestServerPatience)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestHttpServer::~TestHttpServer() {
    {
        // Set under the mutex, so a waiting answer cannot check the flag, miss the notification
        // and then sleep out its full time.
        std::lock_guard lock(m_Mutex);
        m_Stopped = true;
    }
    // Woken before the join: a silent or slow answer holds a library thread, and the shutdown
    // would otherwise wait for it.
    m_Stopping.notify_all();
    m_Server->stop();
    if (m_Thread.joinable()) m_Thread.join();
    // Released here, while the mutex, the routes and the request list still exist, because the
    // peer's callbacks use them.
    m_RawPeer.reset();
}

// The port depends on the route's kind at the time of the call, so a raw path must be added before
// its address is asked for; an unknown path gets the ordinary server's port.
std::string TestHttpServer::Url(std::string_view path, std::string_view host) const {
    int port = m_Port;
    {
        std::lock_guard lock(m_Mutex);
        const auto found = m_Routes.find(std::string(path));
        if (found != m_Routes.end() && found->second->kind == Route::Kind::Raw && m_RawPeer) port = m_RawPeer->port();
    }
    return std::string(m_Https ? "https://" : "http://") + std::string(host) + ":" + std::to_string(port) +
           std::string(path);
}

std::string TestHttpServer::PeerUrl(std::string_view path) {
    // An empty path only makes sure that the raw listener exists; no route is added.
    AddRaw({}, {});
    return std::string(m_Https ? "https://" : "http://") + "127.0.0.1:" + std::to_string(m_RawPeer->port()) +
           std::string(path);
}

std::string TestHttpServer::MuteUrl(std::string_view path) {
    AddRaw({}, {});
    return std::string(m_Https ? "https://" : "http://") + "127.0.0.1:" + std::to_string(m_RawPeer->mutePort()) +
           std::string(path);
}

void TestHttpServer::Add(std::string path, Route route) {
    std::lock_guard lock(m_Mutex);
    // Adding a path again replaces its route for later requests.
    m_Routes[std::move(path)] = std::make_shared<Route>(std::move(route));
}

void TestHttpServer::AddRaw(std::string path, Route route) {
    if (!m_RawPeer) {
        // Runs for a request on the raw listener. The query is cut off before the lookup, so
        // "/a?x=1" finds the route "/a", and an unknown path yields no script.
        auto lookup = [this](const TestRawPeer::Request& request) -> std::optional<TestRawPeer::Script> {
            const std::string path = request.target.substr(0, request.target.find('?'));
            std::shared_ptr<Route> route;
            {
                std::lock_guard lock(m_Mutex);
                const auto found = m_Routes.find(path);
                if (found != m_Routes.end()) route = found->second;
            }
            // The lock is already released here, because ScriptOf may run a test's handler, and
            // that handler may call methods of this server that take the same mutex.
            return route ? ScriptOf(*route, SeenOf(request)) : std::nullopt;
        };
        auto record = [this](const TestRawPeer::Request& request) {
            SeenRequest seen = SeenOf(request);
            std::lock_guard lock(m_Mutex);
            m_Seen.push_back(std::move(seen));
        };
        m_RawPeer = std::make_unique<TestRawPeer>(m_Certificates, lookup, record);
    }
    if (path.empty()) return;
    // Set here for all raw routes, so the Serve methods that build scripts leave the kind alone.
    route.kind = Route::Kind::Raw;
    Add(std::move(path), std::move(route));
}

// Builds the same record for the raw listener that SeenRequestOf builds for the library's
// requests. The query is kept as it was sent: "/a?b=1" gives the path "/a" and the query "b=1".
TestHttpServer::SeenRequest TestHttpServer::SeenOf(const TestRawPeer::Request& request) {
    SeenRequest seen;
    seen.method = request.method;
    seen.target = request.target;
    const std::size_t question = request.target.find('?');
    seen.path = request.target.substr(0, question);
    if (question != std::string::npos) seen.query = request.target.substr(question + 1);
    // `at` stands on the line break that ends the previous line. It starts at the end of the
    // request line, which is therefore skipped, and each header is the text between two breaks.
    // Lines without a colon are passed over.
    for (std::size_t at = request.headText.find("\r\n"); at != std::string::npos;) {
        const std::size_t end = request.headText.find("\r\n", at + 2);
        if (end == std::string::npos) break;
        const std::string line = request.headText.substr(at + 2, end - at - 2);
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos)
            seen.headers.emplace(line.substr(0, colon), line.substr(line.find_first_not_of(' ', colon + 1)));
        at = end;
    }
    seen.body = request.body;
    return seen;
}

// Lets ordinary routes be fetched from the raw listener too, as PeerUrl allows. The kinds that
// have no script here give nullopt.
std::optional<TestRawPeer::Script> TestHttpServer::ScriptOf(const Route& route, const SeenRequest& request) {
    auto answer = [](int status, const std::string& body, const std::string& contentType) {
        TestRawPeer::Script script;
        // The length is computed from the body and the connection is announced as closing, so the
        // client knows where the answer ends and does not reuse the connection.
        script.steps = {{std::chrono::milliseconds(0), "HTTP/1.1 " + std::to_string(status) +
                                                           " Status\r\nContent-Type: " + contentType +
                                                           "\r\nContent-Length: " + std::to_string(body.size()) +
                                                           "\r\nConnection: close\r\n\r\n" + body}};
        return script;
    };
    switch (route.kind) {
        case Route::Kind::Raw:
            return route.script;
        case Route::Kind::Body:
        case Route::Kind::IgnoringRange:
            return answer(200, route.body, route.contentType);
        case Route::Kind::Status:
            return answer(route.status, route.body, route.contentType);
        case Route::Kind::Handler: {
            const Reply reply = route.handler(request);
            return answer(reply.status, reply.body, reply.contentType);
        }
        case Route::Kind::Silence: {
            TestRawPeer::Script script;
            // No steps at all: the script only holds the connection open.
            script.holdOpen = true;
            return script;
        }
        default:
            return std::nullopt;
    }
}

void TestHttpServer::ServeCutHead(std::string path, std::size_t headBytes) {
    const std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 5\r\n\r\nhello";
    Route route;
    // Counts the blank line that ends the head. The cut is at most one byte short of that, so the
    // head is never complete: it has 64 bytes here, and asking for 1000 sends 63.
    const std::size_t headLength = answer.find("\r\n\r\n") + 4;
    route.script.steps = {{std::chrono::milliseconds(0), answer.substr(0, std::min(headBytes, headLength - 1))}};
    AddRaw(std::move(path), std::move(route));
}

void TestHttpServer::ServeDrip(std::string path, std::string body, std::chrono::milliseconds interval) {
    const std::string answer =
        "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
        body;
    Route route;
    // One step for each byte, head included, so the whole answer takes about its length times the
    // interval: 100 bytes at 10 ms take around a second.
    for (char c : answer) route.script.steps.push_back({interval, std::string(1, c)});
    AddRaw(std::move(path), std::move(route));
}

// With an announced size, the head states it and that many bytes are scripted, and `streamedBytes`
// is not used. Without one, the body is sent chunked and `streamedBytes` sets its amount.
void TestHttpServer::ServeOversized(std::string path, std::optional<std::uint64_t> announcedBytes,
                                    std::uint64_t streamedBytes) {
    constexpr std::size_t kChunk = 65536;
    Route route;
    if (announcedBytes) {
        route.script.steps = {{std::chrono::milliseconds(0),
                               "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                                   std::to_string(*announcedBytes) + "\r\n\r\n"}};
        route.script.streamChunk = std::string(kChunk, 'x');
        route.script.streamBytes = *announcedBytes;
    } else {
        route.script.steps = {{std::chrono::milliseconds(0),
                               "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                               "Transfer-Encoding: chunked\r\n\r\n"}};
        // The chunk header is hexadecimal: 10000 is 65536, so it must change together with kChunk.
        route.script.streamChunk = "10000\r\n" + std::string(kChunk, 'x') + "\r\n";
        // Rounded up to whole chunks, then counted with their framing, as the peer sends raw
        // bytes. 100000 bytes need 2 chunks of 65545 (7 for the header line, 65536 of data, 2 for
        // the line break), so 131090.
        route.script.streamBytes = (streamedBytes + kChunk - 1) / kChunk * route.script.streamChunk.size();
        // No closing zero-length chunk is scripted, so the client is never told that the body has
        // ended.
        route.script.holdOpen = true;
    }
    AddRaw(std::move(path), std::move(route));
}

void TestHttpServer::ServeRawBytes(std::string path, std::string bytes) {
    Route route;
    route.script.steps = {{std::chrono::milliseconds(0), std::move(bytes)}};
    AddRaw(std::move(path), std::move(route));
}

void TestHttpServer::ServeBody(std::string path, std::string body, std::string contentType,
                               std::multimap<std::string, std::string> headers) {
    Route route;
    route.body = std::move(body);
    route.contentType = std::move(contentType);
    route.headers = std::move(headers);
    Add(std::move(path), std::move(route));
}

void TestHttpServer::ServeIgnoringRange(std::string path, std::string body) {
    Route route;
    route.kind = Route::Kind::IgnoringRange;
    route.body = std::move(body);
    Add(std::move(path), std::move(route));
}

void TestHttpServer::ServeStatus(std::string path, int status, std::string body) {
    Route route;
    route.kind = Route::Kind::Status;
    route.status = status;
    route.body = std::move(body);
    route.contentType = "text/plain";
    Add(std::move(path), std::move(route));
}

void TestHttpServer::ServeRedirect(std::string path, std::string location, int status) {
    Route route;
    route.kind = Route::Kind::Redirect;
    route.status = status;
    route.location = std::move(location);
    Add(std::move(path), std::move(route));
}

void TestHttpServer::ServeSlowly(std::string path, std::string body, std::size_t chunkSize,
                                 std::chrono::milliseconds delay) {
    Route route;
    route.kind = Route::Kind::Slowly;
    route.body = std::move(body);
    // At least one byte, since a chunk of zero would never move the transfer forward.
    route.chunkSize = std::max<std::size_t>(chunkSize, 1);
    route.delay = delay;
    Add(std::move(path), std::move(route));
}

void TestHttpServer::ServeCutOff(std::string path, std::string body, std::size_t bytesSent) {
    Route route;
    route.kind = Route::Kind::CutOff;
    route.body = std::move(body);
    // Capped at the body's size, so the provider in Answer never reads past its end.
    route.bytesSent = std::min(bytesSent, route.body.size());
    Add(std::move(path), std::move(route));
}

void TestHttpServer::ServeSilence(std::string path) {
    Route route;
    route.kind = Route::Kind::Silence;
    Add(std::move(path), std::move(route));
}

void TestHttpServer::ServeEcho(std::string path) {
    Route route;
    route.kind = Route::Kind::Echo;
    Add(std::move(path), std::move(route));
}

void TestHttpServer::ServeHandler(std::string path, std::function<Reply(const SeenRequest&)> handler) {
    Route route;
    route.kind = Route::Kind::Handler;
    route.handler = std::move(handler);
    Add(std::move(path), std::move(route));
}

namespace {

TestHttpServer::SeenRequest SeenRequestOf(const httplib::Request& request) {
    TestHttpServer::SeenRequest seen;
    seen.method = request.method;
    seen.path = request.path;
    seen.target = request.target;
    // Put together again from the parsed parameters, so it can differ from the text that was sent;
    // `target` keeps the original form.
    for (const auto& [key, value] : request.params) seen.query += (seen.query.empty() ? "" : "&") + key + "=" + value;
    seen.headers.insert(request.headers.begin(), request.headers.end());
    seen.body = request.body;
    return seen;
}

}  // namespace

void TestHttpServer::Record(const httplib::Request& request) {
    // The copy is made before locking, which keeps the time under the mutex short.
    SeenRequest seen = SeenRequestOf(request);
    std::lock_guard lock(m_Mutex);
    m_Seen.push_back(std::move(seen));
}

// Recording comes first, so requests for unknown paths, answered with 404, show up in Requests
// too.
void TestHttpServer::Answer(const httplib::Request& request, httplib::Response& response) {
    Record(request);
    std::shared_ptr<Route> route;
    {
        std::lock_guard lock(m_Mutex);
        auto found = m_Routes.find(request.path);
        // The shared pointer keeps the route alive after the lock is released, and a test's
        // handler below can then call this server without a deadlock.
        if (found != m_Routes.end()) route = found->second;
    }
    if (!route) {
        response.status = 404;
        response.set_content("not found", "text/plain");
        return;
    }
    for (const auto& [name, value] : route->headers) response.set_header(name, value);
    switch (route->kind) {
        case Route::Kind::Body:
            // The status is not set here, which leaves the library free to answer a Range request
            // with 206 and the part asked for.
            response.set_content(route->body, route->contentType);
            return;
        case Route::Kind::IgnoringRange:
            // The server answers as if it had no range support at all.
            const_cast<httplib::Request&>(request).ranges.clear();
            response.status = 200;
            response.set_content(route->body, route->contentType);
            return;
        case Route::Kind::Status:
            response.status = route->status;
            response.set_content(route->body, route->contentType);
            return;
        case Route::Kind::Redirect:
            response.set_redirect(route->location, route->status);
            return;
        case Route::Kind::Handler: {
            const Reply reply = route->handler(SeenRequestOf(request));
            response.status = reply.status;
            response.set_content(reply.body, reply.contentType);
            return;
        }
        case Route::Kind::Echo:
            response.set_content(request.body, request.get_header_value("Content-Type"));
            return;
        case Route::Kind::Raw:
            response.status = 404;  // a hostile peer answers on the raw listener's port only
            return;
        case Route::Kind::Silence: {
            std::unique_lock lock(m_Mutex);
            // Waiting releases the mutex, so other requests are still served. It ends when the
            // server stops or the patience runs out, and only then does the client get the 503.
            m_Stopping.wait_for(lock, kTestServerPatience, [this] { return m_Stopped; });
            response.status = 503;
            return;
        }
        case Route::Kind::Slowly:
            // The library calls the provider, after Answer has returned, until the whole body is
            // sent; hence the route is captured by value. A body of 10 bytes with chunks of 4 goes
            // out as 4, 4 and 2.
            response.set_content_provider(
                route->body.size(), route->contentType,
                [this, route](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    const std::size_t length = std::min(route->chunkSize, route->body.size() - offset);
                    sink.write(route->body.data() + offset, length);
                    std::unique_lock lock(m_Mutex);
                    // wait_for returns the flag: false after a full delay, so the transfer goes
                    // on, and true once the server stops, which ends it early.
                    return !m_Stopping.wait_for(lock, route->delay, [this] { return m_Stopped; });
                });
            return;
        case Route::Kind::CutOff:
            // The full body size is announced but only `bytesSent` bytes follow: with a body of
            // 100 and 40 sent, the first call writes 40 and the next returns false, leaving the
            // client 60 short. When both are equal the answer is complete.
            response.set_content_provider(route->body.size(), route->contentType,
                                          [route](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              if (offset >= route->bytesSent) return false;  // closes the connection
                                              sink.write(route->body.data() + offset, route->bytesSent - offset);
                                              return true;
                                          });
            return;
    }
}

// Returns a copy, so the caller can look through it while further requests come in.
std::vector<TestHttpServer::SeenRequest> TestHttpServer::Requests() const {
    std::lock_guard lock(m_Mutex);
    return m_Seen;
}

void TestHttpServer::ClearRequests() {
    std::lock_guard lock(m_Mutex);
    m_Seen.clear();
}

std::optional<TestHttpServer::SeenRequest> TestHttpServer::LastRequest(std::string_view path) const {
    std::lock_guard lock(m_Mutex);
    // Searched from the newest backwards, and returned as a copy that outlives ClearRequests.
    for (auto it = m_Seen.rbegin(); it != m_Seen.rend(); ++it)
        if (it->path == path) return *it;
    return std::nullopt;
}

// Counts by path without the query, so "/a?x=1" and "/a?x=2" both count for "/a".
std::size_t TestHttpServer::RequestCount(std::string_view path) const {
    std::lock_guard lock(m_Mutex);
    return static_cast<std::size_t>(
        std::count_if(m_Seen.begin(), m_Seen.end(), [&](const auto& seen) { return seen.path == path; }));
}

}  // namespace EngineTesting
