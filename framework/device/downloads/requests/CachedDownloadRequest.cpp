/*
 * Fetches one URI into memory unless a copy already lies in the cache folder. The constructor
 * validates the URI and derives the local path; Send then ends at once, from the copy or with a
 * refusal, or calls StartTransfer. During a transfer a per-frame step, CheckFirstBytes, measures
 * the response time, and OnTransferDone judges the answer and raises Completed or Failed. Nothing
 * here writes the body to disk: whoever handles Completed takes it from DownloadedBytes. Handlers
 * must be added before Send, as either event can fire inside it.
 */
#include "framework/device/downloads/requests/CachedDownloadRequest.h"

#include <atomic>
#include <cctype>
#include <cmath>
#include <system_error>
#include <utility>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/PlayerLoop.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/device/downloads/DownloadTransport.h"

namespace Tamsel::Downloads::Requests {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string text) {
    // The cast matters: std::tolower is undefined for negative values, which a plain char can hold
    // for bytes above 127.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Zero is a valid digit, so failure needs a negative value; callers test for >= 0.
    return -1;
}

/// %XX escapes decoded to their bytes; a '%' that starts no escape stays.
std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a trailing "%4" is copied as it stands. "a%2Fb"
        // becomes "a/b", since 2 * 16 + 15 is 47. The text is decoded once only: "%252e" gives
        // "%2e", not a dot.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                decoded.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        decoded.push_back(text[i]);
    }
    return decoded;
}

std::string NextFrameCheckTag() {
    static std::atomic<unsigned> counter{0};
    // Each call yields a different tag, so removing a step by its tag cannot take away the step of
    // another request.
    return "Tamsel.Downloads.CachedDownloadRequest." + std::to_string(++counter);
}

}  // namespace

fs::path CachedDownloadRequest::DefaultCachePath() {
    return Engine::Application::persistentDataPath() / std::string(CacheFolderName);
}

CachedDownloadRequest::CachedDownloadRequest(std::string_view uri, std::optional<fs::path> cachePath) {
    if (uri.empty()) throw Tamsel::ArgumentNullException("uri");
    m_GivenUri = std::string(uri);
    m_RemoteUri = Platform::Uri(uri);
    const auto& scheme = m_RemoteUri.Scheme();
    const std::string lowerScheme = scheme ? Lower(*scheme) : std::string();
    // Authority is tested before it is dereferenced. AbsoluteUri later dereferences scheme and
    // authority without a test and relies on this check having passed.
    if (!m_RemoteUri.IsAbsoluteUri() || (lowerScheme != "http" && lowerScheme != "https") || !m_RemoteUri.Authority() ||
        m_RemoteUri.Authority()->empty())
        throw Tamsel::FormatException("Invalid URI: \"" + Engine::WebRequest::LoggableUrl(uri) +
                                      "\" is no absolute http or https URI.");
    m_CachePath = cachePath ? std::move(*cachePath) : DefaultCachePath();
    // A path that cannot be placed inside the cache does not throw; m_LocalPath stays empty, and
    // Send turns that into a Failed event the caller can handle.
    if (const auto relative = LocalRelativePath(m_RemoteUri))
        if (const auto joined = Engine::FileUtil::JoinInside(m_CachePath, *relative)) m_LocalPath = *joined;
}

CachedDownloadRequest::~CachedDownloadRequest() { Dispose(); }

std::optional<std::string> CachedDownloadRequest::LocalRelativePath(const Platform::Uri& remoteUri) {
    // Decoding comes before the check, because "%2e%2e" shows itself as ".." only once decoded.
    // "/media/a%20b.png" ends as "media/a b.png", and a lone "/" ends as none.
    std::string path = PercentDecoded(remoteUri.Path());
    std::size_t start = 0;
    while (start < path.size() && path[start] == '/') ++start;
    // Slashes are dropped after decoding, so a leading "%2F" goes too; a remaining one would make
    // the path absolute.
    path.erase(0, start);
    if (path.empty() || !Engine::FileUtil::IsSafeRelativePath(path)) return std::nullopt;
    return path;
}

std::string CachedDownloadRequest::LocalUri() const {
    return m_LocalPath.empty() ? std::string() : "file://" + m_LocalPath.string();
}

std::string CachedDownloadRequest::AbsoluteUri() const {
    std::string authority = *m_RemoteUri.Authority();
    // User information before the last '@' is case-sensitive and keeps its letters; "User@HOST:80"
    // becomes "User@host:80". Without an '@' the host starts at 0.
    const std::size_t at = authority.rfind('@');
    const std::size_t hostStart = at == std::string::npos ? 0 : at + 1;
    authority = authority.substr(0, hostStart) + Lower(authority.substr(hostStart));
    std::string text = Lower(*m_RemoteUri.Scheme()) + "://" + authority;
    // An empty path is written as "/", so a URI with and without that slash gives the same text.
    // ContentProvider uses this text as its lookup key.
    text += m_RemoteUri.Path().empty() ? std::string("/") : m_RemoteUri.Path();
    if (m_RemoteUri.Query()) text += "?" + *m_RemoteUri.Query();
    if (m_RemoteUri.Fragment()) text += "#" + *m_RemoteUri.Fragment();
    return text;
}

void CachedDownloadRequest::Send() {
    if (m_Sent) return;
    // Set before any outcome, so a handler that calls Send again gets no second run.
    m_Sent = true;
    auto self = shared_from_this();  // kept while the events run
    if (m_LocalPath.empty()) {
        Fail("The URI's path leaves the cache folder; it is not fetched.");
        return;
    }
    // The folders along the way must stay inside; a link at the file's own
    // name is no copy and is replaced when the file is written.
    if (!Engine::FileUtil::IsReallyInside(m_LocalPath.parent_path(), m_CachePath)) {
        Fail("The URI's path leads out of the cache folder through a link; it is not fetched.");
        return;
    }
    // Only a regular file is a copy: a link planted there is never read.
    std::error_code error;
    // With the error_code overload a missing file gives a status that is not regular rather than
    // an exception, and the transfer starts.
    if (fs::is_regular_file(fs::symlink_status(m_LocalPath, error))) {
        m_LoadedFromCache = true;
        m_Completed.Invoke(*this);
        return;
    }
    StartTransfer();
}

void CachedDownloadRequest::StartTransfer() {
    _currentProcessingRequest = Engine::WebRequest::Get(m_RemoteUri.ToString());
    Engine::Debug::Log(Engine::WebRequest::LoggableUrl(m_GivenUri));
    // Every platform gets the package's certificate check, not only Android.
    _currentProcessingRequest->setCertificateHandler(std::make_shared<TamselCertificateHandler>());
    // Both trackers start just before sending, so response time and download time are measured
    // from the same moment.
    _downloadDurationTracker.BeginInMilliseconds();
    _responseDurationTracker.BeginInMilliseconds();
    const auto operation = _currentProcessingRequest->SendWebRequest();
    // The operation and the frame step hold only weak references; strong ones would keep the
    // request alive after its owner dropped it.
    std::weak_ptr<CachedDownloadRequest> weak = weak_from_this();
    operation->completed.Add([weak](Engine::AsyncOperation& done) {
        if (const auto self = weak.lock()) self->OnTransferDone(done);
    });
    m_FrameCheckTag = NextFrameCheckTag();
    Engine::PlayerLoop::AppendStep(Engine::PlayerLoopPhase::Update, {m_FrameCheckTag, [weak] {
                                                                         if (const auto self = weak.lock())
                                                                             self->CheckFirstBytes();
                                                                     }});
}

void CachedDownloadRequest::CheckFirstBytes() {
    // Runs once per frame and does nothing until bytes have arrived, so the response time is only
    // as fine as the frame length. If the transfer ends before a frame sees any bytes, the time
    // stays 0.
    if (!_currentProcessingRequest || _currentProcessingRequest->downloadedBytes() == 0) return;
    m_ResponseTime = std::trunc(_responseDurationTracker.EndInMilliseconds());
    StopFrameCheck();
}

void CachedDownloadRequest::StopFrameCheck() {
    if (m_FrameCheckTag.empty()) return;
    Engine::PlayerLoop::RemoveStep(Engine::PlayerLoopPhase::Update, m_FrameCheckTag);
    // The empty tag marks that no step is registered, so the later calls from OnTransferDone or
    // Dispose return at once.
    m_FrameCheckTag.clear();
}

void CachedDownloadRequest::OnTransferDone(Engine::AsyncOperation& operation) {
    StopFrameCheck();
    const auto* webOperation = dynamic_cast<Engine::WebRequestAsyncOperation*>(&operation);
    if (webOperation == nullptr || !webOperation->webRequest()) return;
    // A handler may drop the last outside reference, as ContentProvider::Release does; this one
    // keeps the object valid until the function returns.
    auto self = shared_from_this();
    const Engine::WebRequest& request = *webOperation->webRequest();
    m_Error = request.error();
    m_IsHttpError = request.result() == Engine::WebRequestResult::ProtocolError;
    m_IsNetworkError = request.result() == Engine::WebRequestResult::ConnectionError;
    m_ResponseCode = request.responseCode();
    // Both flagged kinds raise Failed directly, with the error already stored; the other failures
    // go through Fail, which logs as well.
    if (m_IsHttpError || m_IsNetworkError) {
        m_Failed.Invoke(*this);
        return;
    }
    // A body that could not be kept whole, one shorter than announced, or
    // none at all is no file to cache: the request fails rather than
    // leaving its caller waiting or keeping a broken copy.
    if (request.result() != Engine::WebRequestResult::Success) {
        Fail(request.error().empty() ? "The answer's body could not be kept." : request.error());
        return;
    }
    const auto& handler = request.downloadHandler();
    std::vector<std::uint8_t> body = handler ? handler->data() : std::vector<std::uint8_t>{};
    // A missing handler also ends here, as its body is empty, so the handler can be dereferenced
    // below.
    if (body.empty()) {
        Fail("The answer had no body.");
        return;
    }
    // An announced length of 0 skips the comparison.
    if (handler->announcedContentLength() != 0 && handler->receivedBytes() < handler->announcedContentLength()) {
        Fail("The answer's body was cut short.");
        return;
    }
    // Whole units of 1024 bytes: a body of 2,500,000 bytes counts 2441, and at 1250 ms the speed
    // is 2441 / 1.25, truncated to 1952 per second. A body below 1024 bytes counts 0, and so does
    // its speed.
    m_KBsDownloaded = static_cast<std::uint64_t>(body.size()) >> 10;
    m_DownloadTime = std::trunc(_downloadDurationTracker.EndInMilliseconds());
    // At least 1 ms, so a transfer quicker than the clock shows does not divide by zero.
    if (m_DownloadTime <= 0.0) m_DownloadTime = 1.0;
    m_DataTransferSpeed = std::trunc(static_cast<double>(m_KBsDownloaded) / (m_DownloadTime / 1000.0));
    if (const auto server = request.GetResponseHeader("Server")) m_SeverInfo = *server;
    // Stored before the event, because handlers read the body from the request.
    m_DownloadedBytes = std::move(body);
    m_Completed.Invoke(*this);
}

void CachedDownloadRequest::Fail(std::string error) {
    // Logged first, since the next statement moves the text away.
    Debugging::Detamsel::LogWarningFormat(LogTag, "{0}: {1}", Engine::WebRequest::LoggableUrl(m_GivenUri), error);
    m_Error = std::move(error);
    m_Failed.Invoke(*this);
}

void CachedDownloadRequest::Dispose() {
    StopFrameCheck();
    // A finished transfer is left as it is; only one still running is stopped.
    if (_currentProcessingRequest && !_currentProcessingRequest->isDone()) _currentProcessingRequest->Dispose();
}

}  // namespace Tamsel::Downloads::Requests
