// The scheduler of the downloads: every request runs as a routine on one
// persistent object. Requests for one path are merged into the running
// one; at most MaxConcurrentRequests run at once (children of a bulk
// request take no slot; any negative limit is unlimited), the others wait
// in a first-in-first-out queue; while yielding, new requests are parked
// until ResumeYieldedRequests; when the app is paused every request is
// aborted as Cancelled. A slot is given back however a request ends, and
// raising the limit (or lifting it) starts the waiting requests at once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"
#include "framework/core/patterns/singleton/SingletonComponent.h"
#include "framework/device/downloads/FailReason.h"

namespace Tamsel::Downloads {

namespace Requests {
class AssetDownloadRequest;
class BulkRequest;
}  // namespace Requests

class AssetDownloader : public Patterns::Singleton::SingletonComponent<AssetDownloader> {
public:
    using RequestPtr = std::shared_ptr<Requests::AssetDownloadRequest>;
    static constexpr std::string_view LogTag = "AssetDownloader";

    /// Starts the request, or merges it into the running request of its path.
    void Download(const RequestPtr& request);
    /// The first request of the path: running, then queued, then yielded.
    RequestPtr GetRequest(std::string_view relativeBundlePath) const;
    /// The first bulk request of the tag, in the same order.
    std::shared_ptr<Requests::BulkRequest> GetBulkDownloadRequest(std::string_view tag) const;
    AssetDownloadState GetRequestState(std::string_view assetPath) const;

    void AbortAllRequests(bool suppressUserNotifications = false);
    void AbortRequest(const RequestPtr& request);
    void YieldNewRequests() { m_IsYieldingRequests = true; }
    void ResumeYieldedRequests();
    /// 0 is refused (ArgumentException); a negative value is unlimited.
    void SetMaxConcurrentRequests(int maxConcurrentRequests);
    void ClearRequestQueue() { m_PendingQueue.clear(); }
    bool RemoveQueuedRequest(const RequestPtr& request);

    /// HEAD of the request's remote file; the callback gets whether it succeeded.
    void ValidateServer(const RequestPtr& request, std::function<void(bool)> callback);
    void ValidateUpToDate(const RequestPtr& request, std::function<void(bool)> callback);
    void RequestServerHash(const RequestPtr& request, std::function<void(const std::string&)> callback);
    Engine::Coroutine RequestServerHashRoutine(const RequestPtr& request,
                                               std::function<void(const std::string&)> callback);

    const std::vector<RequestPtr>& ActiveDownloadRequests() const { return m_Active; }
    const std::vector<RequestPtr>& PendingRequests() const { return m_PendingQueue; }
    const std::vector<RequestPtr>& YieldedRequests() const { return m_Yielded; }
    bool IsYieldingRequests() const { return m_IsYieldingRequests; }
    int MaxConcurrentRequests() const { return m_MaxConcurrentRequests; }
    int AllocatedRequestSlots() const { return static_cast<int>(m_SlotHolders.size()); }
    bool IsDownloading() const { return !m_SlotHolders.empty(); }

    /// "intro" and "fr-FR" give "intro_fr-fr"; "voices.engine3d" and "en-US"
    /// give "voices_en-us.engine3d".
    static std::string GetLocalizedBundleName(std::string_view bundleName, std::string_view locale);
    /// With the localisation's locale; the name unchanged without one.
    static std::string GetLocalizedBundleName(std::string_view bundleName);
    static bool FileExists(std::string_view filePath);
    static void DeleteBundle(std::string_view bundleName);
    static std::string GetDownloadFailureErrorMessage(FailReason failReason);

    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    Engine::Routine Wrapper(RequestPtr request);
    Engine::Routine ValidateServerRoutine(RequestPtr request, std::function<void(bool)> callback);
    bool HasFreeSlot() const;
    void ReleaseSlot(const RequestPtr& request);
    void StartWaitingRequests();
    static void Erase(std::vector<RequestPtr>& list, const RequestPtr& request);
    static bool Holds(const std::vector<RequestPtr>& list, const RequestPtr& request);

    std::vector<RequestPtr> m_SlotHolders;
    std::vector<RequestPtr> m_Yielded;
    std::vector<RequestPtr> m_PendingQueue;
    std::vector<RequestPtr> m_Active;
    bool m_IsYieldingRequests = false;
    int m_MaxConcurrentRequests = -1;
};

}  // namespace Tamsel::Downloads
