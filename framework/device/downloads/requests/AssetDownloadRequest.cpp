/*
 * Downloads one remote file into the persistent assets folder, or ends early with success when the
 * local copy is already current. StartDownload hands the request to the downloader; the Send
 * coroutine then checks the path, the free space and the local hash before it runs the transfer
 * frame by frame. The download handler calls back into OnDownloadHandlerMoveAsset to put the
 * finished file in place, which also updates the local manifest. The state flags and the fail
 * reason are shared by Send, the abort path and the public queries, so they are set before the
 * handlers run. An ended run goes through OnFail or OnSuccess and then OnComplete, which drops the
 * handlers.
 */
#include "framework/device/downloads/requests/AssetDownloadRequest.h"

#include <charconv>
#include <exception>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/net/WebRequest.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/downloads/AssetDownloadHandler.h"
#include "framework/device/downloads/AssetDownloader.h"
#include "framework/device/downloads/DownloadServices.h"
#include "framework/device/downloads/ManifestManager.h"
#include "framework/device/downloads/fileio/AssetDirectory.h"
#include "framework/device/downloads/manifest/Manifest.h"
#include "framework/device/downloads/settings/AssetDownloaderConfiguration.h"
#include "framework/device/hardware/IHardwareService.h"
#include "framework/device/hardware/IStorage.h"

namespace Tamsel::Downloads::Requests {

namespace fs = std::filesystem;
using FileIO::Files;

namespace {

constexpr std::string_view kDownloaderTag = "AssetDownloader";
constexpr std::string_view kDetailTag = "AssetDownloadRequestDetail";

// Also accepts the codes seen before a normal answer is known: -1 (None) and 0 (Cached) must pass,
// or Send would fail a transfer that is still waiting for its first headers. A 404, for example,
// does not pass and ends the transfer.
bool IsPassingCode(std::int64_t code) { return code == -1 || code == 0 || code == 200 || code == 206; }

// Removes leading separators only, so "//a/b/" becomes "a/b/". The result is used as a manifest
// key, and a separator left in front would make the lookup miss the entry.
std::string TrimSlashes(std::string path) {
    while (!path.empty() && (path.front() == '/' || path.front() == '\\')) path.erase(0, 1);
    return path;
}

/// A request of the default headers (the configured cookies) for the URI.
std::shared_ptr<Engine::WebRequest> MakeRequest(std::shared_ptr<Engine::WebRequest> request,
                                                const AssetDownloadRequestHeaders& headers) {
    for (const auto& [name, value] : headers.GetHeaders()) request->SetRequestHeader(name, value);
    // The signed cookies go to the configured host alone: no redirect takes them elsewhere.
    if (!Settings::AssetDownloaderConfiguration::Instance()->SignedCookiePairs().empty()) request->setRedirectLimit(0);
    request->setCertificateHandler(std::make_shared<TamselCertificateHandler>());
    return request;
}

}  // namespace

// An empty handler is not stored but still uses up an id, so the caller always gets a number that
// Remove accepts. Ids start at 1 and are not reused.
int RequestEvent::Add(Handler handler) {
    const int id = m_NextId++;
    if (handler) m_Handlers.emplace_back(id, std::move(handler));
    return id;
}

// An unknown id is ignored. The return right after the erase matters, because the erase
// invalidates the iterator the loop would go on with.
void RequestEvent::Remove(int id) {
    for (auto it = m_Handlers.begin(); it != m_Handlers.end(); ++it)
        if (it->first == id) {
            m_Handlers.erase(it);
            return;
        }
}

// The copied handlers get new ids from this list. An id handed out by the other list must not be
// used here: it could belong to a different handler.
void RequestEvent::Append(const RequestEvent& other) {
    for (const auto& [id, handler] : other.m_Handlers) Add(handler);
}

void RequestEvent::Invoke(AssetDownloadRequest& request) const {
    if (m_Handlers.empty()) return;
    // A copy: a handler may add or remove handlers, or drop them all.
    const auto handlers = m_Handlers;
    // The try block surrounds the whole loop, which is why one throwing handler ends the round.
    // Only exceptions derived from std::exception are caught; others travel on to the caller.
    try {
        for (const auto& [id, handler] : handlers) handler(request);
    } catch (const std::exception& e) {
        Detamsel::LogError(AssetDownloadRequest::LogTag, e.what());
    }
}

AssetDownloadRequest::AssetDownloadRequest(std::string relativeBundlePath, int hashcode)
    : m_HashCode(hashcode), m_RelativePath(std::move(relativeBundlePath)) {}

// The mask clears the top bit of the low 32 bits, so the hash code is never negative. The path is
// deliberately copied and not moved, since both arguments read it and their evaluation order is
// unspecified.
AssetDownloadRequest::AssetDownloadRequest(std::string relativeBundlePath)
    : AssetDownloadRequest(relativeBundlePath,
                           static_cast<int>(std::hash<std::string>{}(relativeBundlePath)&0x7fffffff)) {}

AssetDownloadRequest::~AssetDownloadRequest() {
    if (m_Request) m_Request->Dispose();
}

// A cancelled request has m_HasStarted false again, so without the m_IsCancelled test a routine
// awaiting it would never go on.
bool AssetDownloadRequest::keepWaiting() { return (!m_HasStarted && !m_IsCancelled) || m_IsDownloading; }

// True only after a run that ended without a fail reason; a failed or cancelled request has ended
// too but is not complete in this sense.
bool AssetDownloadRequest::IsComplete() const {
    return !m_IsDownloading && m_HasStarted && m_FailReason == FailReason::None;
}

void AssetDownloadRequest::SetRelativePath(std::string path) {
    if (path != m_RelativePath) m_RelativePath = std::move(path);
}

std::shared_ptr<AssetDownloadRequest> AssetDownloadRequest::StartDownload() {
    auto self = shared_from_this();
    // A first start and a retry after a failure pass; a running request or one that has succeeded
    // is returned untouched. Without a downloader instance nothing starts, yet the caller still
    // gets the request.
    if ((!m_HasStarted || Failed()) && !m_IsDownloading) {
        if (AssetDownloader* downloader = AssetDownloader::Instance()) downloader->Download(self);
    }
    return self;
}

std::shared_ptr<AssetDownloadRequest> AssetDownloadRequest::GetFailingRequest() {
    return Failed() ? shared_from_this() : nullptr;
}

// Checks the state only and loads nothing here. A request that ended in failure passes both
// checks, so an override has to look at Failed() itself.
void AssetDownloadRequest::LoadAll() {
    if (!m_HasStarted)
        throw InvalidOperationException("The bundle requests have not started so there is no bundles to load");
    if (m_IsDownloading)
        throw InvalidOperationException(
            "The bundle requests have not completed downloading so we are unable to load all");
}

// Appends to the target and leaves the source's handlers in place, so a source that also runs will
// notify them as well. Both pointers are checked before the first list changes.
void AssetDownloadRequest::CombineCallbacks(AssetDownloadRequest* combineInto, AssetDownloadRequest* combineFrom) {
    if (combineInto == nullptr)
        throw ArgumentException("You can't combine Asset Download Request delegates if combineInto target is null");
    if (combineFrom == nullptr)
        throw ArgumentException("You can't combine Asset Download Request delegates if combineFrom target is null");
    combineInto->OnFailed.Append(combineFrom->OnFailed);
    combineInto->OnSucceeded.Append(combineFrom->OnSucceeded);
    combineInto->OnCompleted.Append(combineFrom->OnCompleted);
    combineInto->OnProgressUpdated.Append(combineFrom->OnProgressUpdated);
}

std::string AssetDownloadRequest::GetRemoteUri() const { return AssetLocator::GetRemoteUri(m_RelativePath); }

std::string AssetDownloadRequest::GetPersistentUri() const {
    return Files::PersistentAssets.RelativeToAbsolutePath(m_RelativePath);
}

std::string AssetDownloadRequest::GetStreamingUri() const {
    return Files::StreamingAssets.RelativeToAbsolutePath(m_RelativePath);
}

std::string AssetDownloadRequest::ToString() const {
    return std::string("AssetDownloadRequest, IsChild:") + (m_IsChild ? "True" : "False") +
           " Current: " + m_RelativePath;
}

void AssetDownloadRequest::OnDisposed() {
    OnCompleted.Clear();
    OnFailed.Clear();
    OnProgressUpdated.Clear();
    OnSucceeded.Clear();
}

// Compares byte for byte, so upper and lower case hex digits differ. Two empty hashes count as
// equal.
bool AssetDownloadRequest::CompareHashes(std::string_view localHash, std::string_view serverHash) {
    if (localHash.empty() != serverHash.empty()) return false;
    return localHash == serverHash;
}

bool AssetDownloadRequest::WasDownloadSuccessful(const Engine::WebRequest* request) {
    if (request == nullptr) return false;
    const float progress = request->downloadProgress();
    // The tolerance absorbs float rounding in a progress that should be exactly 1. Response code 0
    // is accepted here, while -1, which means no answer yet, is not.
    return std::abs(progress - 1.0f) < 1e-6f && request->result() != Engine::WebRequestResult::ConnectionError &&
           (request->responseCode() == 0 || request->responseCode() == 200 || request->responseCode() == 206);
}

bool AssetDownloadRequest::StartsWithSequence(const std::vector<std::uint8_t>* data,
                                              const std::vector<std::uint8_t>* sequence) {
    // The size test must come first: std::equal reads as many bytes from data as the sequence
    // holds. An empty sequence matches all non-null data.
    if (data == nullptr || sequence == nullptr || data->size() < sequence->size()) return false;
    return std::equal(sequence->begin(), sequence->end(), data->begin());
}

std::int64_t AssetDownloadRequest::GetAvailableFreeSpace() {
    const auto hardware = Core::CoreServices::Get<Hardware::IHardwareService>();
    // With no hardware service or storage device the free space is unknown; the largest value lets
    // the space check pass instead of failing each download as DiskFull.
    if (!hardware) return std::numeric_limits<std::int64_t>::max();
    const auto storage = hardware->GetDevice<Hardware::IStorage>(0);
    if (!storage) return std::numeric_limits<std::int64_t>::max();
    return storage->AvailableFreeSpace();
}

// ---- The server queries.

Engine::Routine AssetDownloadRequest::RequestHeaders(HeadersCallback callback) {
    auto self = shared_from_this();
    auto head = MakeRequest(Engine::WebRequest::Head(GetRemoteUri()), AssetDownloadRequestHeaders());
    head->SendWebRequest();
    const float start = Engine::Time::time();
    // Polls once per frame. The condition keeps looping while the code is -1, but the first test
    // inside leaves as soon as the query is done, so a finished query without an answer cannot
    // spin until the time-out.
    while (!head->isDone() || head->responseCode() == -1) {
        if (head->isDone() || Engine::Time::time() - start > m_TimeoutDuration) break;
        co_await Engine::NextFrame{};
    }
    if (!head->isDone()) head->Abort();
    if (head->isDone() && head->responseCode() == 200 && callback) {
        std::map<std::string, std::string> headers(head->GetResponseHeaders().begin(),
                                                   head->GetResponseHeaders().end());
        callback(headers);
    }
    head->Dispose();
}

Engine::Routine AssetDownloadRequest::RequestHeader(Downloads::RequestHeader header,
                                                    std::function<void(const std::string&)> callback) {
    co_await RequestHeader(RequestHeaderHelper::EnumToString(header), std::move(callback));
}

Engine::Routine AssetDownloadRequest::RequestHeader(std::string header,
                                                    std::function<void(const std::string&)> callback) {
    auto self = shared_from_this();
    std::string value;
    // The lambda refers to locals of this coroutine. They live in its frame, which stays alive
    // across the co_await, so the references hold when the callback runs.
    auto take = [&value, &header](const std::map<std::string, std::string>& headers) {
        // Two names are equivalent when neither sorts before the other, so both HeaderNameLess
        // calls give false. The plain map sorts its keys by exact text, hence the scan instead of
        // a find.
        for (const auto& [name, text] : headers)
            if (Engine::HeaderNameLess{}(name, header) == Engine::HeaderNameLess{}(header, name)) value = text;
    };
    co_await RequestHeaders(take);
    if (callback) callback(value);
}

Engine::Routine AssetDownloadRequest::RequestContentLength(std::function<void(bool, int)> callback) {
    auto self = shared_from_this();
    std::string text;
    auto take = [&text](const std::string& value) { text = value; };
    co_await RequestHeader(std::string(RequestHeaderHelper::Keys::ContentLength), take);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits an int. "1024" gives (true, 1024); "12ab" stops
    // early at 'a', and "3000000000" is out of range, so both give (false, 0).
    const bool parsed = !text.empty() && error == std::errc() && end == text.data() + text.size();
    if (callback) callback(parsed, parsed ? value : 0);
}

Engine::Routine AssetDownloadRequest::RequestServerHashAsync(std::function<void(const std::string&)> callback) {
    auto self = shared_from_this();
    std::string etag;
    auto take = [&etag](const std::string& value) { etag = value; };
    // The header value arrives quoted, as in "abc" with its quotation marks; they are stripped so
    // that the text can be compared with a bare MD5.
    co_await RequestHeader(std::string(RequestHeaderHelper::Keys::Etag), take);
    while (!etag.empty() && etag.front() == '"') etag.erase(0, 1);
    while (!etag.empty() && etag.back() == '"') etag.pop_back();
    if (callback) callback(etag);
}

// An absent file is answered without asking the server. If the query fails the server hash stays
// empty, so a non-empty local MD5 differs from it and the answer is true.
Engine::Routine AssetDownloadRequest::ValidateUpToDateAsync(std::function<void(bool)> callback) {
    auto self = shared_from_this();
    if (!Files::Exists(m_RelativePath)) {
        if (callback) callback(true);
        co_return;
    }
    const std::string localHash = CryptographyHelper::Md5(Files::GetLocalPath(m_RelativePath));
    std::string serverHash;
    auto take = [&serverHash](const std::string& value) { serverHash = value; };
    co_await RequestServerHashAsync(take);
    if (callback) callback(localHash != serverHash);
}

// Stores its result in m_ServerHash and sets m_ServerHashIsContentHash, which decides whether the
// finished file is compared with it. The ETag of "Manifest.json" is marked as no content hash, so
// that file is moved into place without the comparison.
Engine::Routine AssetDownloadRequest::GetServerHash(std::string path) {
    if (fs::path(path).filename() == "Manifest.json") {
        auto take = [this](const std::string& value) { m_ServerHash = value; };
        co_await RequestServerHashAsync(take);
        m_ServerHashIsContentHash = false;
        co_return;
    }
    const std::string relative = TrimSlashes(Files::PersistentAssets.AbsoluteToRelativePath(path));
    // The server manifest must be loaded before it is read. If there is still no manifest after
    // the wait, the hash stays empty and no content check follows.
    co_await ManifestManager::WaitForInitialization();
    const auto& server = ManifestManager::ServerManifest();
    m_ServerHash = server ? server->GetHash(relative) : std::string();
    m_ServerHashIsContentHash = !m_ServerHash.empty();
}

// ---- The transfer.

void AssetDownloadRequest::ResetState() {
    // Clearing the fail reason matters for a retry: IsComplete requires FailReason::None, so an
    // old reason would hide a later success. The handlers are left alone.
    m_HasStarted = false;
    m_IsCancelled = false;
    m_IsDownloading = false;
    m_HasSufficientFreeSpace = false;
    m_HashMatchesServer = false;
    m_FailReason = FailReason::None;
}

Engine::Routine AssetDownloadRequest::CheckForFreeSpace() {
    // The size to make room for: the announced length, else the room every
    // download needs besides its file.
    std::int64_t fileSize = Hardware::IStorage::RequiredDiskSpace;
    std::string text;
    auto take = [&text](const std::string& value) { text = value; };
    co_await RequestHeader(std::string(RequestHeaderHelper::Keys::ContentLength), take);
    std::int64_t announced = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), announced);
    // The length is parsed as 64 bits, so files above 2 GiB are handled. A missing, malformed or
    // negative value leaves the default size in force.
    if (!text.empty() && error == std::errc() && end == text.data() + text.size() && announced >= 0)
        fileSize = announced;
    // The comparison is strict: a file of 1000 bytes with exactly 1000 bytes free does not fit.
    m_HasSufficientFreeSpace = fileSize < GetAvailableFreeSpace();
}

Engine::Routine AssetDownloadRequest::CompareToServerHash() {
    const std::string localPath = Files::GetLocalPath(m_RelativePath);
    co_await GetServerHash(localPath);
    const std::string localHash = CryptographyHelper::Md5(localPath);
    // Any one of three cases keeps the local copy: the file was shipped, the server hash is
    // unknown, or the hashes match. The second lets a device that cannot get a hash go on with the
    // file it has.
    m_HashMatchesServer =
        Files::StreamingAssets.Exists(m_RelativePath) || m_ServerHash.empty() || CompareHashes(localHash, m_ServerHash);
}

Engine::Routine AssetDownloadRequest::Send() {
    // Holds the request alive until the coroutine ends, even if all other owners let go during a
    // wait.
    auto self = shared_from_this();
    ResetState();
    // Has to follow ResetState, which clears this flag. It is set before the path check so that a
    // refused request also counts as started and its waiters are released.
    m_HasStarted = true;
    if (!FileIO::IsSafeRelativePath(m_RelativePath) || GetRemoteUri().empty()) {
        // An empty path skips this message but still fails as InvalidRequest.
        if (!m_RelativePath.empty())
            Detamsel::LogError(LogTag, "Refusing the path \"" + m_RelativePath +
                                           "\": a download names a relative path below the content folder.");
        OnFail(FailReason::InvalidRequest);
        OnComplete();
        co_return;
    }
    m_IsDownloading = true;
    m_LastProgressUpdateTime = Engine::Time::time();
    m_TimeElapsedUnderPoorConnection = 0.0f;
    m_LastBytesReceived = 0;
    const std::string remoteUri = GetRemoteUri();
    const bool existsLocally = Files::Exists(m_RelativePath);

    co_await CheckForFreeSpace();
    if (existsLocally && !Files::GetLocalPath(m_RelativePath).empty()) co_await CompareToServerHash();
    // Comes before the free space test, so a full disk does not fail a file that needs no
    // download.
    if (existsLocally && m_HashMatchesServer) {
        SetProgress(DownloadProgress::Max);
        OnSuccess();
        m_IsDownloading = false;
        OnComplete();
        co_return;
    }
    if (!m_HasSufficientFreeSpace) {
        OnFail(FailReason::DiskFull);
        m_IsDownloading = false;
        OnComplete();
        co_return;
    }

    const auto configuration = Settings::AssetDownloaderConfiguration::Instance();
    // The lambda captures a bare this. The request owns the handler and self keeps the request
    // alive while the coroutine exists; capturing a shared pointer instead would form a cycle.
    m_DownloadHandler =
        std::make_shared<AssetDownloadHandler>(Files::PersistentAssets.Path(), m_RelativePath,
                                               [this](const std::string& source, const std::string& destination) {
                                                   return OnDownloadHandlerMoveAsset(source, destination);
                                               });
    m_Request = MakeRequest(Engine::WebRequest::Get(remoteUri), m_Headers);
    m_Request->setDownloadHandler(m_DownloadHandler);
    // A limit of zero or below in the configuration leaves the request without that setting; the
    // same holds for the size limit.
    if (configuration->_transferTimeoutSeconds > 0.0f) m_Request->setTimeout(configuration->_transferTimeoutSeconds);
    if (configuration->_maxFileBytes > 0)
        m_Request->setMaxAnswerBytes(static_cast<std::uint64_t>(configuration->_maxFileBytes));
    // Must run before SendWebRequest, as it works on the request that is about to be sent.
    if (m_DownloadHandler->PopulateRequestHeader(*m_Request))
        Detamsel::Log(kDownloaderTag, "Resuming Request: " + m_RelativePath);
    m_Request->SendWebRequest();

    bool error = false;
    while (!m_Request->isDone()) {
        // Checked before each wait, so a lost connection ends the transfer without waiting for the
        // time-out.
        if (!Reachability::GetIsInternetReachable()) {
            OnFail(FailReason::CannotConnectToInternet);
            error = true;
            break;
        }
        co_await Engine::NextFrame{};
        if (!IsPassingCode(m_Request->responseCode())) {
            // Leaves at once: the body of such an answer is never written.
            OnFail(FailReason::InvalidResponse);
            error = true;
            break;
        }
        const float now = Engine::Time::time();
        if (m_DownloadHandler && m_DownloadHandler->StartTime()) {
            // The rate is an average since the transfer's start, not the current speed. With 40960
            // bytes after 10 seconds it is 40960 / (10 * 1024) = 4 KiB/s, below the limit of 5, so
            // this frame's time is added to the slow total. That total does not shrink when the
            // rate recovers.
            const float elapsed = now - *m_DownloadHandler->StartTime();
            if (elapsed > 0.0f &&
                static_cast<double>(m_DownloadHandler->BytesReceived()) / (static_cast<double>(elapsed) * 1024.0) <
                    PoorConnectionKibibytesPerSecond)
                m_TimeElapsedUnderPoorConnection += Engine::Time::deltaTime();
        }
        // Two separate limits of the same length: no progress for that long, or that much time in
        // total spent below the slow rate. At the default 120 seconds a transfer that trickles
        // steadily is ended by the second even though the first keeps being renewed.
        if (now - m_LastProgressUpdateTime > m_TimeoutDuration ||
            m_TimeElapsedUnderPoorConnection > m_TimeoutDuration) {
            OnFail(FailReason::TimeOut);
            error = true;
            break;
        }
        co_await m_WaitIfPaused;
        UpdateDownloadProgress();
    }
    if (!error) {
        // The loop can end with bytes that no pass has counted yet, so progress is read once more.
        UpdateDownloadProgress();
        // Success is judged by the handler's outcome and not by the response code: the file has to
        // be in its final place.
        if (m_Request->isDone() && m_DownloadHandler &&
            m_DownloadHandler->outcome() == AssetDownloadHandler::Outcome::Moved) {
            const float since =
                Engine::Time::time() - m_DownloadHandler->StartTime().value_or(m_LastProgressUpdateTime);
            Detamsel::LogFormat(kDetailTag, "Completed {0} in {1} seconds", m_RelativePath, since);
            SetProgress(DownloadProgress::Max);
            OnSuccess();
        } else {
            OnFail(FailReasonOfEndedTransfer());
            error = true;
        }
    }
    // Done after OnFail, which still reads the request's URL for its log line.
    if (error) ClearRequestAndHandler();
    m_IsDownloading = false;
    OnComplete();
}

FailReason AssetDownloadRequest::FailReasonOfEndedTransfer() const {
    using Outcome = AssetDownloadHandler::Outcome;
    // A write error is tested first because it names the cause on the device; a connection lost in
    // the meantime must not hide it. Whatever neither test explains is reported as
    // InvalidResponse.
    if (m_DownloadHandler && m_DownloadHandler->outcome() == Outcome::WriteFailed) return FailReason::DiskFull;
    if (!Reachability::GetIsInternetReachable()) return FailReason::CannotConnectToInternet;
    return FailReason::InvalidResponse;
}

void AssetDownloadRequest::UpdateDownloadProgress() {
    if (!m_DownloadHandler) return;
    const std::int64_t bytes = m_DownloadHandler->BytesReceived();
    // Renewing the time here keeps the stall limit in Send from ending a transfer that still
    // receives data.
    if (bytes > m_LastBytesReceived) {
        // Bytes arriving are progress, also for a body of no announced length.
        m_LastBytesReceived = bytes;
        m_LastProgressUpdateTime = Engine::Time::time();
    }
    if (!m_DownloadHandler->ReceivedContentLength()) return;
    const float progress = m_DownloadHandler->Progress();
    // Progress only rises, and the handlers are not called for a value that has not grown.
    if (progress <= m_Progress) return;
    m_LastProgressUpdateTime = Engine::Time::time();
    if (OnProgressUpdated.HasHandlers() && m_Progress <= DownloadProgress::Max) OnProgressUpdated.Invoke(*this);
    SetProgress(progress);
}

std::string AssetDownloadRequest::OnDownloadHandlerMoveAsset(const std::string& source,
                                                             const std::string& destination) {
    std::error_code error;
    // The hash is checked on the partial file before the destination is touched, so a mismatch
    // leaves the existing copy as it was. An empty hash or an ETag skips this check.
    if (m_ServerHashIsContentHash && !m_ServerHash.empty()) {
        const std::string hash = CryptographyHelper::Md5(source);
        if (!CompareHashes(hash, m_ServerHash)) {
            fs::remove(source, error);  // a whole file of the wrong content: a resume cannot mend it
            Detamsel::LogError(LogTag, "The download of " + m_RelativePath +
                                           " does not match the server's hash; the local copy is kept.");
            return "The downloaded file does not match the server's hash.";
        }
    }
    // The folders must exist before the rename, which does not create them. A destination that is
    // something other than a regular file is refused.
    if (!MakeFoldersBelow(Files::PersistentAssets.Path(), destination) || !IsFreeOrRegularFile(destination)) {
        Detamsel::LogError(LogTag, "Refusing to write " + m_RelativePath + ": its place is not a regular file.");
        return "The destination is not a regular file.";
    }
    // Replaces an existing file at the destination. The error_code overload reports a failure
    // through the returned text instead of throwing into the download handler.
    fs::rename(source, destination, error);
    if (error) {
        Detamsel::LogError(LogTag,
                           "Could not move the download of " + m_RelativePath + " into place: " + error.message());
        return "The download could not be moved into place.";
    }
    // Follows the successful rename, so the local manifest does not list content that never
    // reached its place.
    UpdateManifests(destination);
    return {};
}

void AssetDownloadRequest::UpdateManifests(const std::string& absolutePath) {
    const std::string path = TrimSlashes(Files::PersistentAssets.AbsoluteToRelativePath(absolutePath));
    // Leaves quietly when there is nothing to record: no usable path, manifests not ready, or,
    // below, no server entry for the file or no local manifest. The file itself stays in place in
    // each case.
    if (path.empty() || !ManifestManager::IsInitialized()) return;
    const auto& server = ManifestManager::ServerManifest();
    const auto& local = ManifestManager::LocalManifest();
    const auto serverEntry = server ? server->Item(path) : nullptr;
    if (!serverEntry || !local) return;
    auto entry = local->Item(path);
    // An existing entry is updated in place from the server's data; a file the local manifest does
    // not know yet gets a new entry built from it.
    if (entry)
        entry->Update(*serverEntry);
    else
        entry = std::make_shared<Manifest::LocalManifestData>(*serverEntry);
    local->Update(path, entry, true);
}

void AssetDownloadRequest::OnFail(FailReason reason) {
    if (m_Request)
        Detamsel::LogWarningFormat(LogTag, "Download failed ({0}): {1}",
                                   Engine::WebRequest::LoggableUrl(m_Request->url()), FailReasonName(reason));
    else
        Detamsel::LogWarningFormat(LogTag, "Download failed: {0}", FailReasonName(reason));
    // Set before the handlers run, so that a handler sees Failed() true and IsDownloading() false.
    m_FailReason = reason;
    m_IsDownloading = false;
    // The local copy stays: a failed download never costs the player a good file.
    OnFailed.Invoke(*this);
}

void AssetDownloadRequest::OnSuccess() {
    m_IsDownloading = false;
    OnSucceeded.Invoke(*this);
}

void AssetDownloadRequest::OnComplete() {
    m_IsDownloading = false;
    OnCompleted.Invoke(*this);
    // The handlers serve one run only: whoever retries a failed request must add them again.
    // Dispose comes last so that the OnCompleted handlers still get their call.
    Dispose();
}

bool AssetDownloadRequest::OnRequestAborted(AssetDownloader& owner) {
    // Read before the flags change, as it is the return value: whether the abort interrupted a
    // running download.
    const bool wasDownloading = m_IsDownloading;
    auto keep = shared_from_this();  // stopping the routine drops the routine's own hold
    if (m_Routine) owner.StopCoroutine(m_Routine);
    // With m_HasStarted false the request can be started again, while m_IsCancelled releases the
    // routines that wait for it. Both are set before OnFail calls the handlers.
    m_HasStarted = false;
    m_IsCancelled = true;
    m_IsDownloading = false;
    OnFail(FailReason::Cancelled);
    ClearRequestAndHandler();
    OnComplete();
    return wasDownloading;
}

void AssetDownloadRequest::ClearRequestAndHandler() {
    m_IsDownloading = false;
    // Both pointers are reset after use, so a second call does nothing more. The transfer is
    // aborted before its handler is disposed.
    if (m_Request) {
        m_Request->Abort();
        m_Request.reset();
    }
    if (m_DownloadHandler) {
        m_DownloadHandler->Abort();
        m_DownloadHandler->Dispose();
        m_DownloadHandler.reset();
    }
}

}  // namespace Tamsel::Downloads::Requests
