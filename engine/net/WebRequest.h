// One HTTP or HTTPS request: method, URL, request headers, an optional body
// (UploadHandler), what becomes of the answer's body (DownloadHandler), an
// optional certificate check of its own, a time-out for the connection and
// one for the whole transfer, a limit on the answer's size and a redirect
// limit. Sending hands it to the engine's transfers, which
// one frame step runs (libcurl's multi interface): every handler, check and
// completion is called on the main thread inside that step, never inside
// SendWebRequest, even when the request fails at once.
//
// Safety rules that hold for every request: the server's certificate is
// always verified (against the system's store or the configured authorities
// of NetworkSettings); only http and https URLs are fetched, on redirects
// too; a header whose name or value could start another header line is
// refused; names under ".invalid" fail without a look-up; in offline mode
// nothing leaves the machine; every transfer ends within its time-outs
// (there is no "no limit"); an answer whose body would pass the size limit
// is stopped (as soon as its Content-Length says so); an answer whose head
// did not arrive whole is a connection error. Header values and bodies are
// never logged.
//
// A request may be aborted or disposed at any time, also from inside one of
// its own callbacks; afterwards it calls nothing more: its operation is
// marked done without raising `completed`.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/content/EnumNames.h"
#include "engine/net/WebHeaders.h"

namespace Engine {

class CertificateHandler;
class DownloadHandler;
class UploadHandler;
class WebRequest;

/// How a request ended, numbered as the game stores it.
enum class WebRequestResult {
    InProgress = 0,
    Success = 1,
    ConnectionError = 2,      // no answer: refused, unreachable, time-out, certificate, abort
    ProtocolError = 3,        // an answer with a status of 400 or more
    DataProcessingError = 4,  // the download handler failed, or the answer was too large
};
// clang-format off
#define Engine_WebRequestResult_LIST(X) \
    X(InProgress) X(Success) X(ConnectionError) X(ProtocolError) X(DataProcessingError)
// clang-format on
ENGINE_ENUM_NAMES(WebRequestResult, Engine_WebRequestResult_LIST)

/// The operation SendWebRequest returns: routines await it; `completed` is
/// raised on the main thread when the request ends (not after an abort).
class WebRequestAsyncOperation : public AsyncOperation {
public:
    explicit WebRequestAsyncOperation(std::shared_ptr<WebRequest> request) : m_Request(std::move(request)) {}
    const std::shared_ptr<WebRequest>& webRequest() const { return m_Request; }

private:
    std::shared_ptr<WebRequest> m_Request;
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    static constexpr std::string_view kHttpVerbGET = "GET";
    static constexpr std::string_view kHttpVerbHEAD = "HEAD";
    static constexpr std::string_view kHttpVerbPOST = "POST";
    static constexpr std::string_view kHttpVerbPUT = "PUT";
    static constexpr std::string_view kHttpVerbDELETE = "DELETE";
    /// Redirects followed unless a request says otherwise.
    static constexpr int kDefaultRedirectLimit = 32;

    /// A request without handlers.
    static std::shared_ptr<WebRequest> Create(std::string method, std::string url);
    /// GET into a buffer.
    static std::shared_ptr<WebRequest> Get(std::string url);
    /// HEAD: status and headers only.
    static std::shared_ptr<WebRequest> Head(std::string url);
    /// POST or PUT of a text body with its content type, the answer into a buffer.
    static std::shared_ptr<WebRequest> Post(std::string url, std::string_view body, std::string contentType);
    static std::shared_ptr<WebRequest> Put(std::string url, std::string_view body, std::string contentType);
    /// DELETE, the answer into a buffer.
    static std::shared_ptr<WebRequest> Delete(std::string url);

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Set-up: refused (logged) once the request was sent.
    const std::string& method() const { return m_Method; }
    void setMethod(std::string method);
    const std::string& url() const { return m_Url; }
    void setUrl(std::string url);
    /// Sets (replaces) a header; false, logged by name only, for a name that
    /// is not a token, a value holding CR, LF or NUL, or a header the engine
    /// writes itself ("Content-Length", "Transfer-Encoding").
    bool SetRequestHeader(std::string_view name, std::string_view value);
    std::optional<std::string> GetRequestHeader(std::string_view name) const;
    const WebHeaders& requestHeaders() const { return m_RequestHeaders; }
    /// Seconds the whole transfer may take, on a monotonic clock; by default
    /// the settings' m_DefaultTimeout. A value of 0 or less is refused (logged).
    double timeout() const { return m_Timeout; }
    void setTimeout(double seconds);
    /// Seconds the connection (with its TLS handshake) may take; by default
    /// the settings' m_ConnectTimeout. A value of 0 or less is refused (logged).
    double connectTimeout() const { return m_ConnectTimeout; }
    void setConnectTimeout(double seconds);
    /// Bytes the answer's body may hold; a longer answer ends as a
    /// data-processing error. By default the settings' m_MaxAnswerBytes; 0
    /// is refused (logged).
    std::uint64_t maxAnswerBytes() const { return m_MaxAnswerBytes; }
    void setMaxAnswerBytes(std::uint64_t bytes);
    /// Redirects followed at most (0: a redirect answer is the result).
    int redirectLimit() const { return m_RedirectLimit; }
    void setRedirectLimit(int limit);
    const std::shared_ptr<UploadHandler>& uploadHandler() const { return m_Upload; }
    void setUploadHandler(std::shared_ptr<UploadHandler> handler);
    const std::shared_ptr<DownloadHandler>& downloadHandler() const { return m_Download; }
    void setDownloadHandler(std::shared_ptr<DownloadHandler> handler);
    const std::shared_ptr<CertificateHandler>& certificateHandler() const { return m_Certificate; }
    void setCertificateHandler(std::shared_ptr<CertificateHandler> handler);

    /// Starts the transfer (at most once); the outcome arrives in a later frame step.
    std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();
    /// Stops the transfer: done, a connection error "Request aborted", no
    /// more callbacks. Nothing for a request that has ended.
    void Abort();
    /// Aborts, and lets the handlers go (a partial file is removed).
    void Dispose();

    // Outcome.
    bool isModifiable() const { return m_State == State::Created; }
    bool isDone() const { return m_State == State::Done; }
    WebRequestResult result() const { return m_Result; }
    /// Why the request failed; empty on success.
    const std::string& error() const { return m_Error; }
    /// The answer's status: -1 until an answer arrives, 0 for a request
    /// that ended without one.
    std::int64_t responseCode() const { return m_ResponseCode; }
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    const WebHeaders& GetResponseHeaders() const { return m_ResponseHeaders; }
    /// From 0 to 1: the download handler's progress; without one, the share
    /// of the announced length received (1 once done).
    float downloadProgress() const;
    float uploadProgress() const;
    std::uint64_t downloadedBytes() const { return m_DownloadedBytes; }
    std::uint64_t uploadedBytes() const { return m_UploadedBytes; }

    /// Requests sent and not yet ended.
    static std::size_t ActiveCount();
    /// Waits up to `limit` until a transfer has news (bytes arrived, a
    /// connection opened), so a loop that ticks frames while it waits for an
    /// answer does not spin; returns at once when nothing is in flight.
    static void WaitForActivity(std::chrono::milliseconds limit);
    /// Aborts every request in flight and closes the connections kept for
    /// reuse (the engine's reset does it).
    static void AbortAll();
    /// The URL as log lines show it: scheme, host, port and path, without
    /// the user part, the query and the fragment (which carry ids and keys);
    /// "<malformed URL>" when it does not parse.
    static std::string LoggableUrl(std::string_view url);

private:
    friend class WebTransfers;
    friend class WebTransferCallbacks;
    struct Transfer;
    enum class State { Created, Sent, Done };

    WebRequest(std::string method, std::string url);
    bool CheckModifiable(std::string_view what) const;
    /// Ends the request: result, error and callbacks (unless aborted).
    void Finish(WebRequestResult result, std::string error, bool notify);

    std::string m_Method;
    std::string m_Url;
    WebHeaders m_RequestHeaders;
    double m_Timeout = 0.0;
    double m_ConnectTimeout = 0.0;
    std::uint64_t m_MaxAnswerBytes = 0;
    int m_RedirectLimit = kDefaultRedirectLimit;
    std::shared_ptr<UploadHandler> m_Upload;
    std::shared_ptr<DownloadHandler> m_Download;
    std::shared_ptr<CertificateHandler> m_Certificate;

    State m_State = State::Created;
    bool m_Disposed = false;
    /// The operation while the request is in flight; dropped when it ends.
    std::shared_ptr<WebRequestAsyncOperation> m_Operation;
    /// The libcurl side while in flight.
    std::unique_ptr<Transfer> m_Transfer;

    WebRequestResult m_Result = WebRequestResult::InProgress;
    std::string m_Error;
    std::int64_t m_ResponseCode = -1;
    WebHeaders m_ResponseHeaders;
    std::uint64_t m_DownloadedBytes = 0;
    std::uint64_t m_UploadedBytes = 0;
    std::uint64_t m_DownloadTotal = 0;
    std::uint64_t m_UploadTotal = 0;
};

}  // namespace Engine
