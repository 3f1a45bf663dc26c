// The transfer of one remote picture or video into the media cache. The
// cached copy of a URI lies at a path that mirrors the URI's path (decoded,
// without host, port, query or fragment) inside the cache folder, so URIs
// that differ only in host or query share one file. Sending finds that copy
// first and then completes at once, inside Send, without the network; a
// copy never expires. Otherwise the URI is fetched (GET, the body kept in
// memory, the server's certificate checked by the downloads package) and the
// request completes or fails in a later frame, on the main thread.
//
// A URI whose path would leave the cache folder (".." once decoded, or a
// folder along the way that is a link leading out) is refused: it fails at
// Send without any transfer, so no URI can write outside the cache.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "framework/core/platform/Uri.h"
#include "framework/device/downloads/requests/DurationTracker.h"

namespace Engine {
class AsyncOperation;
class WebRequest;
}  // namespace Engine

namespace Tamsel::Downloads::Requests {

class CachedDownloadRequest : public std::enable_shared_from_this<CachedDownloadRequest> {
public:
    static constexpr std::string_view LogTag = "CachedDownloadRequest";
    /// The cache's own folder below the persistent data folder.
    static constexpr std::string_view CacheFolderName = "MediaCache";

    /// The cache folder of the run: CacheFolderName in the persistent data folder.
    static std::filesystem::path DefaultCachePath();

    /// An empty `uri` is an argument error naming "uri"; a text that is no
    /// absolute http or https URI with a host is a format error. No
    /// `cachePath`: DefaultCachePath().
    explicit CachedDownloadRequest(std::string_view uri, std::optional<std::filesystem::path> cachePath = std::nullopt);
    ~CachedDownloadRequest();
    CachedDownloadRequest(const CachedDownloadRequest&) = delete;
    CachedDownloadRequest& operator=(const CachedDownloadRequest&) = delete;

    /// Raised when the file is there: from the cache or from a transfer.
    Tamsel::Event<CachedDownloadRequest&>& Completed() { return m_Completed; }
    /// Raised when the transfer failed (connection, status, a body cut short
    /// or empty) or the URI was refused.
    Tamsel::Event<CachedDownloadRequest&>& Failed() { return m_Failed; }

    /// Once: answers from the cache, or starts the transfer.
    void Send();
    /// Stops a transfer in flight; nothing is raised afterwards.
    void Dispose();

    std::uint64_t KBsDownloaded() const { return m_KBsDownloaded; }
    double DataTransferSpeed() const { return m_DataTransferSpeed; }
    bool LoadedFromCache() const { return m_LoadedFromCache; }
    double ResponseTime() const { return m_ResponseTime; }
    double DownloadTime() const { return m_DownloadTime; }
    /// The answer's "Server" header; "NA" until a transfer carries one.
    const std::string& SeverInfo() const { return m_SeverInfo; }
    /// The failure's text; none until the transfer ends.
    const std::optional<std::string>& Error() const { return m_Error; }
    bool IsIsHttpError() const { return m_IsHttpError; }
    bool IsNetworkError() const { return m_IsNetworkError; }
    /// "file://" and the local path; empty for a refused URI.
    std::string LocalUri() const;
    /// Where the copy lies; empty for a refused URI.
    const std::filesystem::path& LocalPath() const { return m_LocalPath; }
    const std::filesystem::path& CachePath() const { return m_CachePath; }
    const Platform::Uri& RemoteUri() const { return m_RemoteUri; }
    /// The remote URI's absolute form: scheme and host in lower case.
    std::string AbsoluteUri() const;
    /// The URI exactly as the caller gave it.
    const std::string& GivenUri() const { return m_GivenUri; }
    /// The status of the ended transfer; -1 before (and for the cache).
    std::int64_t ResponseCode() const { return m_ResponseCode; }
    /// The body of a successful transfer; none from the cache or on failure.
    const std::optional<std::vector<std::uint8_t>>& DownloadedBytes() const { return m_DownloadedBytes; }

    /// The URI's path decoded as a relative path (leading slashes dropped),
    /// or none when it holds nothing or would leave its folder.
    static std::optional<std::string> LocalRelativePath(const Platform::Uri& remoteUri);

private:
    void StartTransfer();
    void CheckFirstBytes();
    void OnTransferDone(Engine::AsyncOperation& operation);
    void StopFrameCheck();
    void Fail(std::string error);

    Tamsel::Event<CachedDownloadRequest&> m_Completed;
    Tamsel::Event<CachedDownloadRequest&> m_Failed;
    std::shared_ptr<Engine::WebRequest> _currentProcessingRequest;
    DurationTracker _downloadDurationTracker;
    DurationTracker _responseDurationTracker;
    std::uint64_t m_KBsDownloaded = 0;
    double m_DataTransferSpeed = 0.0;
    bool m_LoadedFromCache = false;
    double m_ResponseTime = 0.0;
    double m_DownloadTime = 0.0;
    std::string m_SeverInfo = "NA";
    std::optional<std::string> m_Error;
    bool m_IsHttpError = false;
    bool m_IsNetworkError = false;
    std::string m_GivenUri;
    Platform::Uri m_RemoteUri;
    std::filesystem::path m_CachePath;
    std::filesystem::path m_LocalPath;
    std::int64_t m_ResponseCode = -1;
    std::optional<std::vector<std::uint8_t>> m_DownloadedBytes;
    std::string m_FrameCheckTag;  // the per-frame check's step while it runs
    bool m_Sent = false;
};

}  // namespace Tamsel::Downloads::Requests
