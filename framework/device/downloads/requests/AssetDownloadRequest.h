// One file of the remote content on its way to the device. A request knows
// the file's relative path, decides whether the local copy is current (a
// shipped copy always is), checks the free space, runs the transfer through
// the streaming handler (which resumes a partial file), watches progress,
// connectivity and time-outs on the frame clock, and reports the outcome:
// OnFailed then OnCompleted, or OnSucceeded then OnCompleted. A request is
// also a wait object: a routine that awaits it goes on once it has ended.
//
// What a request never does: write anything but a whole answer of status
// 200 or 206 into place, replace a good file with a truncated one or one
// whose hash differs from the server manifest's, delete the existing copy
// when a download fails, or leave its folder (a relative path must be a
// normalised path below the content folder; any other fails as
// InvalidRequest).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Routine.h"
#include "framework/core/pausing/WaitIfPaused.h"
#include "framework/device/downloads/DownloadTransport.h"
#include "framework/device/downloads/FailReason.h"

namespace Engine {
class WebRequest;
}

namespace Tamsel::Downloads {
class AssetDownloadHandler;
class AssetDownloader;
}  // namespace Tamsel::Downloads

namespace Tamsel::Downloads::Requests {

class AssetDownloadRequest;

/// A list of handlers that each take the request. A handler that throws
/// ends that notification (the rest are not called); the error is logged.
class RequestEvent {
public:
    using Handler = std::function<void(AssetDownloadRequest&)>;

    /// Adds a handler; the id removes it.
    int Add(Handler handler);
    void Remove(int id);
    /// Appends every handler of the other list.
    void Append(const RequestEvent& other);
    void Clear() { m_Handlers.clear(); }
    bool HasHandlers() const { return !m_Handlers.empty(); }
    std::size_t Count() const { return m_Handlers.size(); }
    void Invoke(AssetDownloadRequest& request) const;

private:
    std::vector<std::pair<int, Handler>> m_Handlers;
    int m_NextId = 1;
};

/// The scheduler's view of a request.
class IAssetRequest {
public:
    virtual ~IAssetRequest() = default;
    virtual bool IsChild() const = 0;
    virtual void SetIsChild(bool child) = 0;
    virtual bool Failed() const = 0;
    virtual FailReason GetFailReason() const = 0;
    virtual void SetFailReason(FailReason reason) = 0;
    virtual bool IsComplete() const = 0;
    virtual const std::string& RelativePath() const = 0;
    virtual const Engine::Coroutine& Routine() const = 0;
    virtual void SetRoutine(Engine::Coroutine routine) = 0;
    virtual bool AbortRequest(AssetDownloader& owner) = 0;
    virtual Engine::Routine ProcessRequest() = 0;
    virtual std::shared_ptr<AssetDownloadRequest> StartDownload() = 0;
};

class AssetDownloadRequest : public Engine::CustomYieldInstruction,
                             public IAssetRequest,
                             public std::enable_shared_from_this<AssetDownloadRequest> {
public:
    static constexpr std::string_view LogTag = "AssetDownloadRequest";
    static constexpr float DefaultTimeoutDuration = 120.0f;
    /// Below this many kibibytes a second a transfer counts as slow.
    static constexpr float PoorConnectionKibibytesPerSecond = 5.0f;

    struct ResponseCodes {
        static constexpr std::int64_t None = -1;
        static constexpr std::int64_t Cached = 0;
        static constexpr std::int64_t PartialContent = 206;
        static constexpr std::int64_t HttpOk = 200;
    };
    struct DownloadProgress {
        static constexpr float None = -1.0f;
        static constexpr float Max = 1.0f;
    };

    using HeadersCallback = std::function<void(const std::map<std::string, std::string>&)>;

    RequestEvent OnCompleted;
    RequestEvent OnFailed;
    RequestEvent OnProgressUpdated;
    RequestEvent OnSucceeded;

    AssetDownloadRequest(std::string relativeBundlePath, int hashcode);
    explicit AssetDownloadRequest(std::string relativeBundlePath);
    ~AssetDownloadRequest() override;
    AssetDownloadRequest(const AssetDownloadRequest&) = delete;
    AssetDownloadRequest& operator=(const AssetDownloadRequest&) = delete;

    // The wait: while the request has not started (and was not cancelled) or downloads.
    bool keepWaiting() override;

    // IAssetRequest.
    bool IsChild() const override { return m_IsChild; }
    void SetIsChild(bool child) override { m_IsChild = child; }
    bool Failed() const override { return m_FailReason != FailReason::None; }
    FailReason GetFailReason() const override { return m_FailReason; }
    void SetFailReason(FailReason reason) override { m_FailReason = reason; }
    bool IsComplete() const override;
    const std::string& RelativePath() const override { return m_RelativePath; }
    virtual void SetRelativePath(std::string path);
    const Engine::Coroutine& Routine() const override { return m_Routine; }
    void SetRoutine(Engine::Coroutine routine) override { m_Routine = std::move(routine); }
    bool AbortRequest(AssetDownloader& owner) override { return OnRequestAborted(owner); }
    Engine::Routine ProcessRequest() override { return Send(); }
    std::shared_ptr<AssetDownloadRequest> StartDownload() override;

    /// A bulk request is never merged with another (the bulk requests override it).
    virtual bool IsBulk() const { return false; }
    virtual std::shared_ptr<AssetDownloadRequest> Clone(const std::string& relativePath) const = 0;
    std::shared_ptr<AssetDownloadRequest> Clone() const { return Clone(m_RelativePath); }
    virtual std::shared_ptr<AssetDownloadRequest> GetFailingRequest();
    /// The hook of the typed requests that load what they downloaded;
    /// refuses (InvalidOperationException) before the start and while downloading.
    virtual void LoadAll();
    /// Drops every handler of the four events.
    void Dispose() { OnDisposed(); }

    int HashCode() const { return m_HashCode; }
    float Progress() const { return m_Progress; }
    float LastProgressUpdateTime() const { return m_LastProgressUpdateTime; }
    bool IsCancelled() const { return m_IsCancelled; }
    bool IsDownloading() const { return m_IsDownloading; }
    bool HasStarted() const { return m_HasStarted; }
    float TimeoutDuration() const { return m_TimeoutDuration; }
    void SetTimeoutDuration(float seconds) { m_TimeoutDuration = seconds; }
    AssetDownloadRequestHeaders& Headers() { return m_Headers; }
    const AssetDownloadHandler* DownloadHandler() const { return m_DownloadHandler.get(); }
    const std::string& ServerHash() const { return m_ServerHash; }

    virtual std::string GetRemoteUri() const;
    virtual std::string GetPersistentUri() const;
    virtual std::string GetStreamingUri() const;
    std::string RemoteUri() const { return GetRemoteUri(); }
    std::string PersistentUri() const { return GetPersistentUri(); }
    virtual std::string ToString() const;

    // The server queries (routines the caller runs).
    /// HEAD of the remote file with the default headers; the callback gets
    /// the answer's headers on a 200 and is not called otherwise (also when
    /// the server stays silent for TimeoutDuration seconds).
    Engine::Routine RequestHeaders(HeadersCallback callback);
    Engine::Routine RequestHeader(Downloads::RequestHeader header, std::function<void(const std::string&)> callback);
    /// The header's value; the empty text when the query failed or it is missing.
    Engine::Routine RequestHeader(std::string header, std::function<void(const std::string&)> callback);
    /// "Content-Length" as a 32-bit number: (parsed, value), (false, 0) when it is none.
    Engine::Routine RequestContentLength(std::function<void(bool, int)> callback);
    /// "ETag" without its quotes; the empty text when there is none.
    Engine::Routine RequestServerHashAsync(std::function<void(const std::string&)> callback);
    /// True when the file must be downloaded: absent locally, or its MD5
    /// differs from the server's hash.
    Engine::Routine ValidateUpToDateAsync(std::function<void(bool)> callback);

    /// The request of the path's class (RequestFactory::CreateRequest).
    static std::shared_ptr<AssetDownloadRequest> CreateRequest(const std::string& relativePath);
    static void CombineCallbacks(AssetDownloadRequest* combineInto, AssetDownloadRequest* combineFrom);
    static bool CompareHashes(std::string_view localHash, std::string_view serverHash);
    static bool WasDownloadSuccessful(const Engine::WebRequest* request);
    static bool StartsWithSequence(const std::vector<std::uint8_t>* data, const std::vector<std::uint8_t>* sequence);
    /// Free bytes of the first storage device; the largest value without one.
    static std::int64_t GetAvailableFreeSpace();
    /// Moves the manifests' entry of a file now in place (see the manifests).
    static void UpdateManifests(const std::string& absolutePath);

protected:
    virtual Engine::Routine Send();
    virtual void ResetState();
    virtual void OnDisposed();
    virtual void SetProgress(float progress) { m_Progress = progress; }
    /// Puts a finished download in place; an empty answer on success.
    virtual std::string OnDownloadHandlerMoveAsset(const std::string& source, const std::string& destination);
    virtual void OnComplete();
    virtual void OnFail(FailReason reason);
    virtual void OnSuccess();
    virtual bool OnRequestAborted(AssetDownloader& owner);
    /// Fills the server's hash of the file (an ETag for "Manifest.json",
    /// else the server manifest's entry).
    Engine::Routine GetServerHash(std::string path);

    void ClearRequestAndHandler();
    void UpdateDownloadProgress();
    /// The wait while the global pause is on.
    Pausing::WaitIfPaused& WaitIfPausedInstruction() { return m_WaitIfPaused; }

    bool m_IsChild = false;
    bool m_IsCancelled = false;
    bool m_IsDownloading = false;
    bool m_HasStarted = false;

private:
    Engine::Routine CheckForFreeSpace();
    Engine::Routine CompareToServerHash();
    FailReason FailReasonOfEndedTransfer() const;

    int m_HashCode = 0;
    std::shared_ptr<Engine::WebRequest> m_Request;
    float m_Progress = 0.0f;
    float m_LastProgressUpdateTime = 0.0f;
    std::int64_t m_LastBytesReceived = 0;
    Pausing::WaitIfPaused m_WaitIfPaused{true};
    std::string m_RelativePath;
    AssetDownloadRequestHeaders m_Headers;
    float m_TimeElapsedUnderPoorConnection = 0.0f;
    std::shared_ptr<AssetDownloadHandler> m_DownloadHandler;
    std::string m_ServerHash;
    /// The server's hash is a content hash (from the server manifest), so a
    /// finished download must match it.
    bool m_ServerHashIsContentHash = false;
    bool m_HasSufficientFreeSpace = false;
    bool m_HashMatchesServer = false;
    FailReason m_FailReason = FailReason::None;
    Engine::Coroutine m_Routine;
    float m_TimeoutDuration = DefaultTimeoutDuration;
};

/// A request whose contents become a T (the typed requests).
template <typename T>
class AssetDownloadRequestOf : public AssetDownloadRequest {
public:
    using AssetDownloadRequest::AssetDownloadRequest;
    virtual T GetRequestContents() = 0;
};

}  // namespace Tamsel::Downloads::Requests
