// The media cache of the cross-promotion network: pictures and videos
// fetched by URI over HTTP and kept in the cache folder (CachedDownloadRequest.h
// for where), a later request for a URI whose file is there answered from
// disk at once, inside the call, also in later runs; and the textures of the
// cached pictures. Every URI asked for is a record until it ends; each record
// ends with its callback, once, when the file is there, when the transfer
// failed or when the device had no room for it. RequestCompleted runs when a
// completion leaves no record waiting (a failure never runs it).
//
// The provider keeps no index on disk: its map from URI to local file is
// filled during the run. A cached file is written whole (a temporary file,
// then a rename), only inside the cache folder. While the device has
// 1,000,000 bytes free or less nothing more is written for the provider's
// life: such downloads fail with "TamselNetworkHubImageDiskWriteFail".
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"

namespace Engine {
class Texture2D;
}

namespace Tamsel::Downloads::Requests {

class CachedDownloadRequest;

class ContentProvider {
public:
    static constexpr std::string_view LogTag = "ContentProvider";
    /// Free bytes at or below which nothing more is written (a decimal million).
    static constexpr std::int64_t MinimumFreeSpace = 1'000'000;
    static constexpr std::string_view DiskWriteFailEvent = "TamselNetworkHubImageDiskWriteFail";
    static constexpr std::string_view DownloadFailedEvent = "TamselNetworkHubImageDownloadFailed";

    /// One URI asked for and not yet ended: the text as the caller gave it.
    struct RequestInfo {
        std::string Uri;
        std::function<void()> Completed;
    };

    /// A URI a user of the cache still wants, with the network's base URI.
    class CleanupCacheRequestInfo {
    public:
        explicit CleanupCacheRequestInfo(std::string baseUri) : m_BaseUri(std::move(baseUri)) {}
        std::string Uri;
        const std::string& BaseUri() const { return m_BaseUri; }

    private:
        std::string m_BaseUri;
    };

    ContentProvider();
    ~ContentProvider();
    ContentProvider(const ContentProvider&) = delete;
    ContentProvider& operator=(const ContentProvider&) = delete;

    /// The cache folder (CachedDownloadRequest::DefaultCachePath() unless given).
    explicit ContentProvider(std::filesystem::path cachePath);
    const std::filesystem::path& CachePath() const { return m_CachePath; }

    /// Records the URI and fetches it, or answers it from disk before
    /// returning. An empty URI is an argument error naming "uri"; a text
    /// that is no http or https URI is a format error (nothing recorded).
    void Download(std::string_view uri, std::function<void()> callback = {},
                  std::shared_ptr<CleanupCacheRequestInfo> cleanupCacheRequestInfo = nullptr);
    /// Records every URI first, then fetches each in order; the callback
    /// runs once per URI that ends.
    void QueueRequest(const std::vector<std::string>& uris, std::function<void()> callback = {},
                      std::shared_ptr<CleanupCacheRequestInfo> cleanupCacheRequestInfo = nullptr);

    /// The texture of a completed URI, decoded now; none for another URI. An
    /// empty URI is an argument error naming "uri".
    std::shared_ptr<Engine::Texture2D> GetTextureForUri(std::string_view uri) const;
    /// The same, none without an error for an empty URI, and a warning for a
    /// URI that did not complete.
    std::shared_ptr<Engine::Texture2D> GetTextureForRemoteUri(std::string_view assetUri) const;
    /// A new texture of the file: Alpha8 for a path holding "mask" (any
    /// case: the picture's alpha where it has transparency, else its grey),
    /// RGB565 otherwise (a picture with transparency widens to RGBA32), the
    /// size the picture's. A missing, empty or
    /// undecodable file gives a 1 x 1 texture of that format, the smallest
    /// the engine keeps. An empty path is an argument error naming "filePath".
    static std::shared_ptr<Engine::Texture2D> LoadTexture(const std::filesystem::path& filePath);

    /// The local file of a completed URI; empty for another.
    std::string LocalPath(std::string_view assetUri) const;
    /// Whether the completed URI's file is on disk.
    bool IsAssetAvailable(std::string_view assetUri) const;
    /// Distinct URIs completed during the run, written or not.
    int TextureCount() const { return static_cast<int>(_uriRequest.size()); }

    void RequiresCachedAssetCleanup() { ++_cleanupRequestsRequired; }
    /// A null record is an argument error naming "cleanupCacheRequestInfo".
    void QueueCachedAssetsCleanup(const std::shared_ptr<CleanupCacheRequestInfo>& cleanupCacheRequestInfo);

    Tamsel::Event<CachedDownloadRequest&>& DownloadCompleted() { return m_DownloadCompleted; }
    Tamsel::Event<CachedDownloadRequest&>& DownloadFailed() { return m_DownloadFailed; }
    /// Raised when a completion leaves no record waiting.
    Tamsel::Event<> RequestCompleted;

    /// Records still waiting, in the order asked.
    const std::vector<RequestInfo>& ActiveRequests() const { return _activeRequestInfos; }
    /// False once the device was found short of room.
    bool CanSaveToDevice() const { return _canSaveToDevice; }

private:
    void StartDownload(const std::string& uri);
    void OnRequestCompleted(CachedDownloadRequest& request);
    void OnRequestFailed(CachedDownloadRequest& request);
    void Unsubscribe(CachedDownloadRequest& request);
    /// Removes the request's first record and runs its callback.
    void FinishRecord(const CachedDownloadRequest& request);
    bool HasRoomFor(const CachedDownloadRequest& request);
    void WriteToDisk(const CachedDownloadRequest& request) const;
    void Release(const CachedDownloadRequest& request);
    void HandleWaitingCleanups();

    std::filesystem::path m_CachePath;
    Tamsel::Event<CachedDownloadRequest&> m_DownloadCompleted;
    Tamsel::Event<CachedDownloadRequest&> m_DownloadFailed;
    std::vector<RequestInfo> _activeRequestInfos;
    // The data of a clean-up of stale cached files. Nothing ever queues a
    // clean-up, so none runs and no cached file is deleted.
    std::deque<std::shared_ptr<CleanupCacheRequestInfo>> _queuedCleanupRequests;
    std::shared_ptr<CleanupCacheRequestInfo> _currentCleanupCacheRequest;
    std::set<std::string> _cachedAssets;
    int _cleanupRequestsCount = 0;
    int _cleanupRequestsRequired = 0;
    bool _canSaveToDevice = true;
    std::map<std::string, std::string> _uriRequest;
    /// The transfers this provider started, kept until they end.
    std::vector<std::shared_ptr<CachedDownloadRequest>> m_InFlight;
};

}  // namespace Tamsel::Downloads::Requests
