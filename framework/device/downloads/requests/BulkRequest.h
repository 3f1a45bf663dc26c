// A list of files downloaded one after the other as one request with one
// progress figure: whole children done plus the share of the current one.
// A path the downloader already runs (or holds) is waited for rather than
// fetched twice. A child that fails ends the bulk request with its reason
// while AbortOnChildRequestFailed is set; with the flag clear the others are
// still fetched and the bulk request ends as failed (OnFailed once), never
// also as succeeded. Children hold no slot of the downloader.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/device/downloads/requests/AssetDownloadRequest.h"

namespace Tamsel::Downloads::Requests {

class BulkRequest : public AssetDownloadRequest {
public:
    BulkRequest(std::string tag, const std::vector<std::string>& bundleRelativePaths);

    /// The downloader's bulk request of this tag when it holds the same
    /// paths (by hash); otherwise a new one.
    static std::shared_ptr<BulkRequest> CreateOrGetRequest(const std::string& tag,
                                                           const std::vector<std::string>& bundleRelativePaths);
    /// The tag's string hash plus every non-empty path's, wrapping at 32 bits.
    static int CalculateAssetHash(std::string_view tag, const std::vector<std::string>& paths);

    const std::string& Tag() const { return m_Tag; }
    /// The non-empty paths given, in order (duplicates kept).
    const std::vector<std::string>& GetRelativeBundlePaths() const { return m_Paths; }
    int ChildRequestCount() const { return static_cast<int>(m_Paths.size()); }
    int Count() const { return m_Count; }
    /// The paths to download, each once, in order.
    const std::list<std::string>& RequestQueue() const { return m_RequestQueue; }
    int CompletedRequests() const { return m_CompletedRequests; }
    const std::shared_ptr<AssetDownloadRequest>& ActiveRequest() const { return m_ActiveRequest; }
    bool AbortOnChildRequestFailed() const { return m_AbortOnChildRequestFailed; }
    void SetAbortOnChildRequestFailed(bool abort) { m_AbortOnChildRequestFailed = abort; }

    /// Raised with the new active request whenever it changes.
    RequestEvent OnFileStartDownload;
    /// Called after each path with its request.
    RequestEvent OnChildRequestSucceeded;

    /// Appends a path not queued yet; refuses once the request has finished.
    void Enqueue(const std::string& bundleRelativePath);

    bool IsBulk() const override { return true; }
    /// Every queued path counted done.
    bool IsComplete() const override;
    /// Refused (InvalidOperationException): the paths are the constructor's.
    void SetRelativePath(std::string path) override;
    std::shared_ptr<AssetDownloadRequest> Clone(const std::string& relativePath) const override;
    std::shared_ptr<AssetDownloadRequest> GetFailingRequest() override;
    std::string GetRemoteUri() const override;
    std::string ToString() const override;
    /// One empty entry per path: the bulk request loads nothing itself.
    std::vector<std::nullptr_t> GetBundleLoadEnumerator() const { return std::vector<std::nullptr_t>(m_Paths.size()); }

    /// Equal tags, counts and hashes.
    friend bool operator==(const BulkRequest& a, const BulkRequest& b);
    /// Two nulls are equal; a null and a request are not.
    static bool AreEqual(const BulkRequest* a, const BulkRequest* b);

protected:
    Engine::Routine Send() override;
    void ResetState() override;
    void OnDisposed() override;
    bool OnRequestAborted(AssetDownloader& owner) override;

private:
    void SetActiveRequest(std::shared_ptr<AssetDownloadRequest> request);
    void OnChildProgress(AssetDownloadRequest& child);
    void OnChildFailed(AssetDownloadRequest& child);

    std::string m_Tag;
    std::vector<std::string> m_Paths;
    int m_Count = 0;
    std::list<std::string> m_RequestQueue;
    int m_CompletedRequests = 0;
    std::shared_ptr<AssetDownloadRequest> m_ActiveRequest;
    std::shared_ptr<AssetDownloadRequest> m_FailingRequest;
    bool m_AbortOnChildRequestFailed = true;
};

}  // namespace Tamsel::Downloads::Requests
