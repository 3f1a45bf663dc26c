/*
 * Holds a request's settings and outcome and moves it from Created through Sent to Done. The
 * factories build on one another, and the setters change a field only while the request is Created
 * and not disposed. SendWebRequest makes the operation and hands the request to WebTransfers,
 * which keeps it in a list and calls Finish when the transfer ends. Abort calls Finish itself,
 * without notifying, and then has WebTransfers release the transfer; Dispose aborts first and then
 * drops the handlers.
 */
#include "engine/net/WebRequest.h"

#include <cmath>

#include "engine/Debug.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/NetworkSettings.h"
#include "engine/net/UploadHandler.h"
#include "engine/net/WebTransfers.h"

namespace Engine {

namespace {

constexpr std::string_view kWebRequestLogTag = "WebRequest: ";

/// True for a limit above 0; anything else is refused with a logged error.
bool CheckWebRequestLimit(double value, std::string_view what) {
    // The finite test turns away infinity, which is above 0 but would amount to no limit.
    if (std::isfinite(value) && value > 0.0) return true;
    Debug::LogError(std::string(kWebRequestLogTag) + "refused " + std::string(what) +
                    " of 0 or less: every transfer has a limit.");
    return false;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Create(std::string method, std::string url) {
    // The constructor is private, so make_shared cannot call it; the request must be owned by a
    // shared_ptr because sending uses shared_from_this.
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(method), std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    auto request = Create(std::string(kHttpVerbGET), std::move(url));
    request->m_Download = std::make_shared<DownloadHandlerBuffer>();
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Head(std::string url) {
    return Create(std::string(kHttpVerbHEAD), std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string_view body, std::string contentType) {
    auto request = Create(std::string(kHttpVerbPOST), std::move(url));
    request->m_Upload = std::make_shared<UploadHandler>(body, std::move(contentType));
    request->m_Download = std::make_shared<DownloadHandlerBuffer>();
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string_view body, std::string contentType) {
    auto request = Post(std::move(url), body, std::move(contentType));
    request->m_Method = kHttpVerbPUT;
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Delete(std::string url) {
    auto request = Get(std::move(url));
    request->m_Method = kHttpVerbDELETE;
    return request;
}

WebRequest::WebRequest(std::string method, std::string url) : m_Method(std::move(method)), m_Url(std::move(url)) {
    // The limits are copied now, so settings changed later leave this request's limits alone; the
    // CA file and user agent are read only when it is sent.
    const auto settings = NetworkSettings::Current();
    m_Timeout = settings->Timeout();
    m_ConnectTimeout = settings->ConnectTimeout();
    m_MaxAnswerBytes = settings->MaxAnswerBytes();
}

// Defined here because destroying m_Transfer needs the complete Transfer type, which the header
// only declares.
WebRequest::~WebRequest() = default;

bool WebRequest::CheckModifiable(std::string_view what) const {
    // A request disposed before it was sent is still Created, since Abort passes over it; hence
    // the second test.
    if (m_State == State::Created && !m_Disposed) return true;
    Debug::LogError(std::string(kWebRequestLogTag) + "cannot change " + std::string(what) +
                    " of a request that was sent or disposed.");
    return false;
}

void WebRequest::setMethod(std::string method) {
    if (!CheckModifiable("the method")) return;
    if (!IsValidHeaderName(method)) {
        Debug::LogError(std::string(kWebRequestLogTag) + "refused a method that is not a token.");
        return;
    }
    m_Method = std::move(method);
}

void WebRequest::setUrl(std::string url) {
    if (CheckModifiable("the URL")) m_Url = std::move(url);
}

bool WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    if (!CheckModifiable("a header")) return false;
    if (!IsValidHeaderName(name)) {
        Debug::LogError(std::string(kWebRequestLogTag) + "refused a request header whose name is not a token.");
        return false;
    }
    if (!IsValidHeaderValue(value)) {
        Debug::LogError(std::string(kWebRequestLogTag) + "refused the request header '" + std::string(name) +
                        "': its value holds a line break or NUL.");
        return false;
    }
    const HeaderNameLess less;
    for (std::string_view reserved : {"Content-Length", "Transfer-Encoding"}) {
        // Two names are equal when neither orders before the other, so "content-length" is refused
        // as well.
        if (!less(name, reserved) && !less(reserved, name)) {
            Debug::LogError(std::string(kWebRequestLogTag) + "refused the request header '" + std::string(name) +
                            "': the engine writes it itself.");
            return false;
        }
    }
    m_RequestHeaders.insert_or_assign(std::string(name), std::string(value));
    return true;
}

std::optional<std::string> WebRequest::GetRequestHeader(std::string_view name) const {
    auto found = m_RequestHeaders.find(name);
    if (found == m_RequestHeaders.end()) return std::nullopt;
    return found->second;
}

void WebRequest::setTimeout(double seconds) {
    if (CheckModifiable("the time-out") && CheckWebRequestLimit(seconds, "a time-out")) m_Timeout = seconds;
}

void WebRequest::setConnectTimeout(double seconds) {
    if (CheckModifiable("the connect time-out") && CheckWebRequestLimit(seconds, "a connect time-out"))
        m_ConnectTimeout = seconds;
}

void WebRequest::setMaxAnswerBytes(std::uint64_t bytes) {
    // An unsigned count is neither negative nor infinite, so 0 is the one value refused here.
    if (CheckModifiable("the answer size limit") &&
        CheckWebRequestLimit(static_cast<double>(bytes), "an answer size limit"))
        m_MaxAnswerBytes = bytes;
}

void WebRequest::setRedirectLimit(int limit) {
    // libcurl takes -1 as unlimited redirects; here a negative limit becomes 0, which follows
    // none.
    if (CheckModifiable("the redirect limit")) m_RedirectLimit = std::max(0, limit);
}

void WebRequest::setUploadHandler(std::shared_ptr<UploadHandler> handler) {
    if (CheckModifiable("the upload handler")) m_Upload = std::move(handler);
}

void WebRequest::setDownloadHandler(std::shared_ptr<DownloadHandler> handler) {
    if (CheckModifiable("the download handler")) m_Download = std::move(handler);
}

void WebRequest::setCertificateHandler(std::shared_ptr<CertificateHandler> handler) {
    if (CheckModifiable("the certificate handler")) m_Certificate = std::move(handler);
}

std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
    if (m_State != State::Created || m_Disposed) {
        Debug::LogError(std::string(kWebRequestLogTag) + "a request can be sent only once.");
        // The caller gets an operation that is already complete, so awaiting it does not hang; the
        // operation of the first sending is untouched.
        auto operation = std::make_shared<WebRequestAsyncOperation>(shared_from_this());
        operation->Complete();
        return operation;
    }
    m_State = State::Sent;
    // Request and operation now hold each other; Finish breaks the cycle by dropping m_Operation.
    m_Operation = std::make_shared<WebRequestAsyncOperation>(shared_from_this());
    auto operation = m_Operation;
    WebTransfers::Start(shared_from_this());
    return operation;
}

void WebRequest::Abort() {
    if (m_State != State::Sent) return;
    // Inside a libcurl callback the transfer cannot be freed yet. The flag makes the callbacks
    // tell libcurl to stop, Release puts its work off, and the Done state set by Finish lets the
    // next part of WebTransfers::Step release it.
    if (m_Transfer) m_Transfer->abortRequested = true;
    Finish(WebRequestResult::ConnectionError, "Request aborted", false);
    WebTransfers::Release(*this);
}

void WebRequest::Dispose() {
    if (m_Disposed) return;
    Abort();
    m_Disposed = true;
    // m_Transfer outlives Abort only while libcurl is running, when one of the handlers may be on
    // the call stack.
    if (WebTransfers::InsideTransfers() && m_Transfer) return;  // the transfers let the handlers go afterwards
    if (m_Download) m_Download->Dispose();
    m_Download.reset();
    m_Upload.reset();
    m_Certificate.reset();
}

void WebRequest::Finish(WebRequestResult result, std::string error, bool notify) {
    m_State = State::Done;
    m_Result = result;
    m_Error = std::move(error);
    // Only a request without any status goes from -1 to 0; a status already received stays.
    if (m_ResponseCode < 0) m_ResponseCode = 0;
    // Taken out of the member first, so a completion callback that calls back into the request
    // finds no operation to complete twice.
    auto operation = std::move(m_Operation);
    m_Operation.reset();
    if (!operation) return;
    operation->SetProgress(1.0f);
    // Has to come before Complete: the listeners are removed, yet the operation still ends for
    // whoever awaits it.
    if (!notify) operation->completed.Clear();
    operation->Complete();
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    auto found = m_ResponseHeaders.find(name);
    if (found == m_ResponseHeaders.end()) return std::nullopt;
    return found->second;
}

float WebRequest::downloadProgress() const {
    if (m_Download) return m_Download->GetProgress();
    if (m_State == State::Done) return 1.0f;
    // A total of 0 means the length is not known. Otherwise 50 of 200 bytes give 0.25.
    if (m_DownloadTotal == 0) return 0.0f;
    return static_cast<float>(static_cast<double>(m_DownloadedBytes) / static_cast<double>(m_DownloadTotal));
}

float WebRequest::uploadProgress() const {
    if (m_State == State::Done) return 1.0f;
    if (m_UploadTotal == 0) return 0.0f;
    return static_cast<float>(static_cast<double>(m_UploadedBytes) / static_cast<double>(m_UploadTotal));
}

std::size_t WebRequest::ActiveCount() { return WebTransfers::ActiveCount(); }

void WebRequest::WaitForActivity(std::chrono::milliseconds limit) {
    // A negative wait becomes 0, for which WebTransfers returns at once.
    WebTransfers::WaitForActivity(static_cast<int>(std::max<std::int64_t>(0, limit.count())));
}

void WebRequest::AbortAll() { WebTransfers::AbortAll(); }

std::string WebRequest::LoggableUrl(std::string_view url) { return WebTransfers::LoggableUrl(url); }

}  // namespace Engine
