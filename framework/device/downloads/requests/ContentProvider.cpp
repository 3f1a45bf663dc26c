/*
 * Downloads media by URI, keeps the files in one cache folder and serves them as textures. Each
 * wanted URI gets a record with its callback in _activeRequestInfos and a CachedDownloadRequest in
 * m_InFlight. When a request ends, OnRequestCompleted or OnRequestFailed unsubscribes, finishes
 * the record, raises the matching event and lastly releases the request. Success also fills
 * _uriRequest, the map from absolute URI to local file that the texture, path and availability
 * lookups read. A request can end inside its own Send, so records and subscriptions must exist
 * before it is sent.
 */
#include "framework/device/downloads/requests/ContentProvider.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/FileUtil.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/downloads/requests/CachedDownloadRequest.h"
#include "framework/device/hardware/IHardwareService.h"
#include "framework/device/hardware/IStorage.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Downloads::Requests {

namespace fs = std::filesystem;
using Debugging::Detamsel;

namespace {

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    // The comparison works on single bytes, so only letters of the current C locale match across
    // case; the casts keep std::tolower defined for negative chars.
    return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           }) != text.end();
}

// A missing hardware service or storage device counts as no free space, so HasRoomFor then refuses
// to write.
std::int64_t AvailableFreeSpace() {
    const auto hardware = Core::CoreServices::Get<Hardware::IHardwareService>();
    if (!hardware) return 0;
    const auto storage = hardware->GetDevice<Hardware::IStorage>(0);
    return storage ? storage->AvailableFreeSpace() : 0;
}

/// A mask of the picture: its alpha where it has any transparency, else its grey.
std::shared_ptr<Engine::Texture2D> AsMask(const Engine::Texture2D& picture) {
    std::vector<Engine::Color32> pixels = picture.GetPixels32();
    // One pixel that is not fully opaque is enough to make the alpha channel the mask for the
    // whole picture.
    const bool hasAlpha =
        std::any_of(pixels.begin(), pixels.end(), [](const Engine::Color32& p) { return p.a != 255; });
    for (Engine::Color32& p : pixels) {
        // The weights add up to 1000, so the result stays within 0 to 255: an opaque pixel of 200,
        // 100, 50 gives 124200 / 1000 = 124, and white gives 255.
        const int grey = (p.r * 299 + p.g * 587 + p.b * 114) / 1000;
        p = Engine::Color32(255, 255, 255, hasAlpha ? p.a : static_cast<std::uint8_t>(grey));
    }
    auto mask =
        std::make_shared<Engine::Texture2D>(picture.width(), picture.height(), Engine::TextureFormat::Alpha8, false);
    mask->setWrapMode(Engine::TextureWrapMode::Clamp);
    mask->SetPixels32(pixels);
    mask->Apply(false);
    return mask;
}

bool IsRegularFile(const fs::path& path) {
    std::error_code error;
    // symlink_status looks at the link itself, so a link to a picture is not a regular file here.
    // A missing file gives false, not an exception.
    return !path.empty() && fs::is_regular_file(fs::symlink_status(path, error));
}

}  // namespace

ContentProvider::ContentProvider() : ContentProvider(CachedDownloadRequest::DefaultCachePath()) {}

ContentProvider::ContentProvider(fs::path cachePath) : m_CachePath(std::move(cachePath)) {}

ContentProvider::~ContentProvider() {
    // Handlers go before the request is disposed, as they point to this object and must not be
    // called once it is gone.
    for (const auto& request : m_InFlight) {
        request->Completed().RemoveTarget(this);
        request->Failed().RemoveTarget(this);
        request->Dispose();
    }
}

void ContentProvider::Download(std::string_view uri, std::function<void()> callback,
                               std::shared_ptr<CleanupCacheRequestInfo> cleanupCacheRequestInfo) {
    if (uri.empty()) throw Tamsel::ArgumentNullException("uri");
    if (cleanupCacheRequestInfo) {
        // The caller's own object is changed: whatever URI it held is replaced by the one being
        // downloaded.
        cleanupCacheRequestInfo->Uri = std::string(uri);
        if (!_currentCleanupCacheRequest) HandleWaitingCleanups();
    }
    // The record goes in first. With a cached copy the request completes inside StartDownload, and
    // FinishRecord would otherwise find nothing and the callback would be lost.
    _activeRequestInfos.push_back({std::string(uri), std::move(callback)});
    StartDownload(std::string(uri));
}

void ContentProvider::QueueRequest(const std::vector<std::string>& uris, std::function<void()> callback,
                                   std::shared_ptr<CleanupCacheRequestInfo> cleanupCacheRequestInfo) {
    // All records are added before anything starts. If the two loops were one, a first URI already
    // cached would complete at once, find the list empty and raise RequestCompleted while the
    // others had not begun.
    for (const std::string& uri : uris) {
        if (uri.empty()) throw Tamsel::ArgumentNullException("uri");
        if (cleanupCacheRequestInfo) {
            cleanupCacheRequestInfo->Uri = uri;
            QueueCachedAssetsCleanup(cleanupCacheRequestInfo);
        }
        // Every record gets its own copy of the callback, so it runs once for each request that
        // ends, not once for the batch: three valid URIs lead to three calls.
        _activeRequestInfos.push_back({uri, callback});
    }
    for (const std::string& uri : uris) {
        try {
            StartDownload(uri);
        } catch (const Tamsel::FormatException& e) {
            // One text that is no URI does not keep the others from starting.
            Detamsel::LogError(LogTag, e.what());
        }
    }
}

void ContentProvider::StartDownload(const std::string& uri) {
    if (uri.empty()) throw Tamsel::ArgumentNullException("uriInfo");
    std::shared_ptr<CachedDownloadRequest> request;
    try {
        // Must be owned by a shared_ptr, because Send calls shared_from_this.
        request = std::make_shared<CachedDownloadRequest>(uri, m_CachePath);
    } catch (...) {
        // A text that is no URI leaves no record behind to wait for ever.
        const auto found = std::find_if(_activeRequestInfos.begin(), _activeRequestInfos.end(),
                                        [&uri](const RequestInfo& info) { return info.Uri == uri; });
        if (found != _activeRequestInfos.end()) _activeRequestInfos.erase(found);
        // Passed on after the record is gone: Download lets it reach its caller, while
        // QueueRequest logs a format error and goes on. The callback of the dropped record is not
        // run.
        throw;
    }
    request->Completed().Add({this, &ContentProvider::OnRequestCompleted});
    request->Failed().Add({this, &ContentProvider::OnRequestFailed});
    // Keeps the request alive during its transfer, as the transfer itself refers to it only
    // weakly.
    m_InFlight.push_back(request);
    request->Send();
}

void ContentProvider::Unsubscribe(CachedDownloadRequest& request) {
    request.Completed().RemoveTarget(this);
    request.Failed().RemoveTarget(this);
}

void ContentProvider::Release(const CachedDownloadRequest& request) {
    // The request's own call holds it while its events run.
    std::erase_if(m_InFlight, [&request](const auto& held) { return held.get() == &request; });
}

void ContentProvider::FinishRecord(const CachedDownloadRequest& request) {
    // Matched by the text as the caller gave it, not by the absolute form. If one URI was asked
    // for twice, each finished request takes the first record left, so both callbacks run.
    const auto found = std::find_if(_activeRequestInfos.begin(), _activeRequestInfos.end(),
                                    [&request](const RequestInfo& info) { return info.Uri == request.GivenUri(); });
    if (found == _activeRequestInfos.end()) return;
    // The callback is taken out and the record erased before the call, because the callback may
    // start another download and so change the list that found points into.
    const std::function<void()> callback = std::move(found->Completed);
    _activeRequestInfos.erase(found);
    if (callback) callback();
}

bool ContentProvider::HasRoomFor(const CachedDownloadRequest& request) {
    // Once space has run out the answer stays no without asking the device again, so the telemetry
    // event is sent a single time however many bodies follow.
    if (!_canSaveToDevice) return false;
    // Strictly more than the minimum is needed; free space equal to it counts as full.
    if (AvailableFreeSpace() > MinimumFreeSpace) return true;
    _canSaveToDevice = false;
    Analytics::TamselTelemetry::LogDebug(
        DiskWriteFailEvent,
        Analytics::TamselTelemetry::Parameters{{"Error", "DiskFull"}, {"Filename", request.AbsoluteUri()}});
    return false;
}

void ContentProvider::WriteToDisk(const CachedDownloadRequest& request) const {
    const auto& bytes = request.DownloadedBytes();
    // A request answered from the cache carries no bytes and returns here, leaving its file
    // untouched.
    if (!bytes || bytes->empty() || !request.LocalPath().has_parent_path()) return;
    const std::string loggable = Engine::WebRequest::LoggableUrl(request.GivenUri());
    const fs::path& path = request.LocalPath();
    std::string why;
    // Send made the same check before the transfer, but the folders may have changed while the
    // body was on its way.
    if (!Engine::FileUtil::IsReallyInside(path.parent_path(), m_CachePath)) {
        why = "the path leads out of the cache folder";
    } else if (Engine::FileUtil::IsReplaceableTarget(path, &why)) {
        // A view over the request's own bytes, without a copy; it is valid as long as the request
        // keeps its body.
        const std::string_view body(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        if (Engine::FileUtil::WriteAllAtomic(path, body, &why)) {
            Detamsel::LogFormat(LogTag, "Saved {0}", loggable);
            return;
        }
    }
    Detamsel::LogFormat(LogTag, "Error writing to file '{0}': {1}", loggable, why);
}

void ContentProvider::OnRequestCompleted(CachedDownloadRequest& request) {
    Unsubscribe(request);
    // Stored under the absolute form, with scheme and host in lower case and "/" for an empty
    // path. Lookups must pass that form, which is not always the text given to Download.
    _uriRequest[request.AbsoluteUri()] = request.LocalPath().string();
    // A copy from the cache needs no room; a body is written only while the
    // device has room, else the record ends as a failure.
    const bool hasBody = request.DownloadedBytes() && !request.DownloadedBytes()->empty();
    // hasBody is tested first, so cached copies still complete after the device has filled up.
    if (hasBody && !HasRoomFor(request)) {
        Detamsel::LogWarningFormat(LogTag, "No room to keep {0}", Engine::WebRequest::LoggableUrl(request.GivenUri()));
        FinishRecord(request);
        m_DownloadFailed.Invoke(request);
        Release(request);
        return;
    }
    // Written before the callback and the event, so that their handlers can load the file straight
    // away.
    WriteToDisk(request);
    FinishRecord(request);
    m_DownloadCompleted.Invoke(request);
    // Checked after the callback and the event handlers: if one of them asked for another URI that
    // is still loading, the list is not empty and the event waits.
    if (_activeRequestInfos.empty()) RequestCompleted.Invoke();
    Release(request);
}

void ContentProvider::OnRequestFailed(CachedDownloadRequest& request) {
    Unsubscribe(request);
    // The callback takes no argument and runs after a failure too, so it tells only that the
    // request has ended; a caller can use IsAssetAvailable to see whether a file is there.
    FinishRecord(request);
    Detamsel::LogWarning(LogTag, Engine::WebRequest::LoggableUrl(request.GivenUri()));
    // For a URI refused before any transfer the code reported is -1, the initial value of the
    // request's response code.
    Analytics::TamselTelemetry::LogDebug(DownloadFailedEvent, Analytics::TamselTelemetry::Parameters{
                                                                  {"Error", request.Error().value_or("")},
                                                                  {"ErrorCode", std::to_string(request.ResponseCode())},
                                                                  {"Filename", request.AbsoluteUri()}});
    m_DownloadFailed.Invoke(request);
    Release(request);
}

std::shared_ptr<Engine::Texture2D> ContentProvider::GetTextureForUri(std::string_view uri) const {
    if (uri.empty()) throw Tamsel::ArgumentNullException("uri");
    const auto found = _uriRequest.find(std::string(uri));
    // An unknown URI gives null, whereas a known one whose file has gone gives the 1 by 1 texture
    // from LoadTexture.
    return found == _uriRequest.end() ? nullptr : LoadTexture(found->second);
}

std::shared_ptr<Engine::Texture2D> ContentProvider::GetTextureForRemoteUri(std::string_view assetUri) const {
    // Unlike GetTextureForUri, an empty URI is answered with null instead of an exception, and an
    // unknown one is logged.
    if (assetUri.empty()) return nullptr;
    const auto found = _uriRequest.find(std::string(assetUri));
    if (found != _uriRequest.end()) return LoadTexture(found->second);
    Detamsel::LogWarning(LogTag, Engine::WebRequest::LoggableUrl(assetUri));
    return nullptr;
}

std::shared_ptr<Engine::Texture2D> ContentProvider::LoadTexture(const fs::path& filePath) {
    if (filePath.empty()) throw Tamsel::ArgumentNullException("filePath");
    // The whole path is searched, not just the file name, so a folder called "Masks" makes every
    // picture below it a mask.
    const Engine::TextureFormat format =
        ContainsIgnoringCase(filePath.string(), "mask") ? Engine::TextureFormat::Alpha8 : Engine::TextureFormat::RGB565;
    // Starts as a 1 by 1 texture, which is also what the caller gets when the file is missing,
    // empty, unreadable or no picture; the result is not null.
    auto texture = std::make_shared<Engine::Texture2D>(1, 1, format, false);
    texture->setWrapMode(Engine::TextureWrapMode::Clamp);
    if (!IsRegularFile(filePath)) return texture;
    const auto bytes = Engine::FileUtil::ReadAll(filePath);
    if (!bytes) {
        Detamsel::LogErrorFormat(LogTag, "Could not read {0}", filePath.string());
        return texture;
    }
    if (bytes->empty()) return texture;
    if (!texture->LoadImage(*bytes)) {
        Detamsel::LogErrorFormat(LogTag, "{0} holds no picture.", filePath.string());
        return texture;
    }
    // Loading can replace the requested format. Only when a mask did not stay Alpha8 are its
    // pixels converted by AsMask.
    if (format == Engine::TextureFormat::Alpha8 && texture->format() != format) return AsMask(*texture);
    return texture;
}

std::string ContentProvider::LocalPath(std::string_view assetUri) const {
    const auto found = _uriRequest.find(std::string(assetUri));
    return found == _uriRequest.end() ? std::string() : found->second;
}

bool ContentProvider::IsAssetAvailable(std::string_view assetUri) const {
    const auto found = _uriRequest.find(std::string(assetUri));
    // The disk is asked on each call, so a file deleted after its download is reported as gone
    // although its map entry remains.
    return found != _uriRequest.end() && IsRegularFile(found->second);
}

void ContentProvider::QueueCachedAssetsCleanup(
    const std::shared_ptr<CleanupCacheRequestInfo>& cleanupCacheRequestInfo) {
    if (!cleanupCacheRequestInfo) throw Tamsel::ArgumentNullException("cleanupCacheRequestInfo");
    if (!_currentCleanupCacheRequest) HandleWaitingCleanups();
}

void ContentProvider::HandleWaitingCleanups() {
    // Each waiting request names a URI still wanted. Nothing queues one, and
    // the cache deletes no file: a stale copy costs only its disk space.
    while (!_queuedCleanupRequests.empty()) {
        _currentCleanupCacheRequest = std::move(_queuedCleanupRequests.front());
        _queuedCleanupRequests.pop_front();
        try {
            // The temporary request is built only to derive the local path; it is not sent, so
            // nothing is fetched. A malformed URI throws in its constructor and is logged, and the
            // loop goes on.
            _cachedAssets.insert(
                CachedDownloadRequest(_currentCleanupCacheRequest->Uri, m_CachePath).LocalPath().string());
        } catch (const std::exception& e) {
            Detamsel::LogWarning(LogTag, e.what());
        }
        ++_cleanupRequestsCount;
        _currentCleanupCacheRequest.reset();
    }
}

}  // namespace Tamsel::Downloads::Requests
