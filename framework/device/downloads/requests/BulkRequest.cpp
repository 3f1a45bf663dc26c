/*
 * Fetches a tagged list of paths one after another inside the coroutine Send. For each path it
 * takes the request the downloader already has, or has RequestFactory create one, makes it the
 * active child, subscribes to its progress and failure, and awaits it. m_CompletedRequests
 * measured against the size of m_RequestQueue yields both the progress figure and the answer of
 * IsComplete. ResetState clears that counter and the child pointers when a run starts, and
 * m_IsDownloading is cleared before OnComplete ends it.
 */
#include "framework/device/downloads/requests/BulkRequest.h"

#include <algorithm>
#include <exception>
#include <functional>

#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/device/downloads/AssetDownloader.h"
#include "framework/device/downloads/DownloadServices.h"
#include "framework/device/downloads/requests/RequestFactory.h"

namespace Tamsel::Downloads::Requests {

namespace {

// Keeps the low 32 bits of std::hash. The standard promises equal results only within one run of
// the program, so the value must not be stored or sent elsewhere.
std::uint32_t StringHash(std::string_view text) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(text));
}

}  // namespace

// The base class is initialised before m_Tag, so the hash is taken while tag still holds its text;
// the move comes afterwards.
BulkRequest::BulkRequest(std::string tag, const std::vector<std::string>& bundleRelativePaths)
    : AssetDownloadRequest(std::string(), CalculateAssetHash(tag, bundleRelativePaths)), m_Tag(std::move(tag)) {
    for (const auto& path : bundleRelativePaths)
        if (!path.empty()) m_Paths.push_back(path);
    // Counts duplicates, while Enqueue drops them: the paths a, "", b, a give m_Paths a, b, a and
    // a count of 3, but a queue of a, b.
    m_Count = static_cast<int>(m_Paths.size());
    for (const auto& path : m_Paths) Enqueue(path);
}

std::shared_ptr<BulkRequest> BulkRequest::CreateOrGetRequest(const std::string& tag,
                                                             const std::vector<std::string>& bundleRelativePaths) {
    // The tag alone is not enough: a held request with the same tag but another hash is passed
    // over. A newly made request is only returned, not registered with the downloader here.
    if (AssetDownloader* downloader = AssetDownloader::Instance())
        if (auto held = downloader->GetBulkDownloadRequest(tag);
            held && held->HashCode() == CalculateAssetHash(tag, bundleRelativePaths))
            return held;
    return std::make_shared<BulkRequest>(tag, bundleRelativePaths);
}

int BulkRequest::CalculateAssetHash(std::string_view tag, const std::vector<std::string>& paths) {
    // A plain sum does not depend on the order, so the same paths listed differently give the same
    // hash, while a duplicate is added again. Unsigned arithmetic makes the overflow wrap instead
    // of being undefined.
    std::uint32_t hash = StringHash(tag);
    for (const auto& path : paths)
        if (!path.empty()) hash += StringHash(path);
    return static_cast<int>(hash);
}

void BulkRequest::Enqueue(const std::string& bundleRelativePath) {
    if (bundleRelativePath.empty()) return;
    if (std::find(m_RequestQueue.begin(), m_RequestQueue.end(), bundleRelativePath) != m_RequestQueue.end()) return;
    // An empty queue already satisfies IsComplete with 0 == 0, so without the HasStarted test the
    // constructor's first Enqueue would throw. A path queued before is ignored above, even after
    // the end.
    if (HasStarted() && IsComplete())
        throw InvalidOperationException(
            "You are trying to enqueue a request to a bulk download request that has already finished.");
    m_RequestQueue.push_back(bundleRelativePath);
}

bool BulkRequest::IsComplete() const { return static_cast<int>(m_RequestQueue.size()) == m_CompletedRequests; }

void BulkRequest::SetRelativePath(std::string /*path*/) {
    throw InvalidOperationException(
        "You can't set the relative path of a bulk request. The path is controlled by the download process. To "
        "assign paths use the Constructor");
}

std::shared_ptr<AssetDownloadRequest> BulkRequest::Clone(const std::string& /*relativePath*/) const {
    throw NotSupportedException("You can clone an instance of BulkRequest just a relative path");
}

// Set only by OnChildFailed, so it stays null when the failure was a path for which no request
// could be made.
std::shared_ptr<AssetDownloadRequest> BulkRequest::GetFailingRequest() { return m_FailingRequest; }

std::string BulkRequest::GetRemoteUri() const { return AssetLocator::GetRemoteUri(""); }

std::string BulkRequest::ToString() const {
    return std::string("BulkRequest, IsChild:") + (IsChild() ? "True" : "False") + " Count:" + std::to_string(m_Count) +
           " Current: " + (m_ActiveRequest ? m_ActiveRequest->RelativePath() : std::string("No Active Request"));
}

// The path lists themselves are not compared; the hash stands in for them, so the same paths in
// another order still compare equal.
bool operator==(const BulkRequest& a, const BulkRequest& b) {
    return a.m_Tag == b.m_Tag && a.m_Count == b.m_Count && a.HashCode() == b.HashCode();
}

bool BulkRequest::AreEqual(const BulkRequest* a, const BulkRequest* b) {
    // With at least one null, the pointers match only if both are null; this also keeps the
    // dereference below from meeting a null.
    if (a == nullptr || b == nullptr) return a == b;
    return *a == *b;
}

void BulkRequest::ResetState() {
    AssetDownloadRequest::ResetState();
    m_CompletedRequests = 0;
    m_FailingRequest.reset();
    m_ActiveRequest.reset();
}

void BulkRequest::OnDisposed() {
    AssetDownloadRequest::OnDisposed();
    OnChildRequestSucceeded.Clear();
    OnFileStartDownload.Clear();
}

void BulkRequest::SetActiveRequest(std::shared_ptr<AssetDownloadRequest> request) {
    // Setting the same child again must not announce its file twice. A null clears the child
    // without raising the event.
    if (request == m_ActiveRequest) return;
    m_ActiveRequest = std::move(request);
    if (m_ActiveRequest) OnFileStartDownload.Invoke(*m_ActiveRequest);
}

void BulkRequest::OnChildProgress(AssetDownloadRequest& child) {
    // Each queued path owns an equal share: with 4 queued, 2 done and the child at 0.5, progress
    // is 0.25 * 2 + 0.25 * 0.5 = 0.625. The empty case avoids a division by zero.
    const float unit = m_RequestQueue.empty() ? 0.0f : 1.0f / static_cast<float>(m_RequestQueue.size());
    SetProgress(unit * static_cast<float>(m_CompletedRequests) + unit * child.Progress());
    OnProgressUpdated.Invoke(*this);
}

void BulkRequest::OnChildFailed(AssetDownloadRequest& child) {
    if (m_FailingRequest) return;  // only the first failure counts
    m_FailingRequest = child.shared_from_this();
    SetFailReason(child.GetFailReason());
    // Still downloading until its routine ends, so that it is never started twice meanwhile.
    OnFailed.Invoke(*this);
}

Engine::Routine BulkRequest::Send() {
    // Held by the coroutine's frame, so the object outlives each suspension even if its other
    // owners let go.
    auto self = shared_from_this();
    ResetState();
    m_IsDownloading = true;
    m_HasStarted = true;
    const std::vector<std::string> paths(m_RequestQueue.begin(), m_RequestQueue.end());
    for (const auto& path : paths) {
        // Asked before each path, so a pause seen here holds back the next file of the list.
        co_await WaitIfPausedInstruction();
        std::shared_ptr<AssetDownloadRequest> request;
        if (AssetDownloader* downloader = AssetDownloader::Instance()) request = downloader->GetRequest(path);
        if (!request) {
            try {
                request = RequestFactory::CreateRequest(path);
            } catch (const std::exception& e) {
                Detamsel::LogError(LogTag, "The bulk request " + m_Tag + " cannot download " + path + ": " + e.what());
            }
            // Only a request created here is marked as a child; one obtained from the downloader
            // keeps its own flag.
            if (request) request->SetIsChild(true);
        }
        if (!request) {
            // A path no request class takes counts as a failed child of its own.
            if (!m_FailingRequest) {
                SetFailReason(FailReason::InvalidRequest);
                OnFailed.Invoke(*this);
            }
            if (m_AbortOnChildRequestFailed) {
                m_IsDownloading = false;
                OnComplete();
                co_return;
            }
            // Skipped paths count as done too, otherwise the counter could not reach the queue's
            // size and IsComplete would stay false.
            ++m_CompletedRequests;
            continue;
        }
        SetActiveRequest(request);
        if (!request->IsComplete()) {
            // The child may be a request of someone else's that outlives this one.
            const std::weak_ptr<BulkRequest> weak = std::static_pointer_cast<BulkRequest>(self);
            request->OnProgressUpdated.Add([weak](AssetDownloadRequest& child) {
                if (auto bulk = weak.lock()) bulk->OnChildProgress(child);
            });
            request->OnFailed.Add([weak](AssetDownloadRequest& child) {
                if (auto bulk = weak.lock()) bulk->OnChildFailed(child);
            });
            co_await *request->StartDownload();
            // Leaves before the counter is raised, so the child that ended the run is not counted
            // as completed.
            if (request->Failed() && m_AbortOnChildRequestFailed) {
                SetFailReason(request->GetFailReason());
                m_IsDownloading = false;
                if (IsComplete()) OnSuccess();
                OnComplete();
                co_return;
            }
        }
        // A request found complete already counts too, or the list could never end complete.
        ++m_CompletedRequests;
        OnChildRequestSucceeded.Invoke(*request);
    }
    m_IsDownloading = false;
    // With the abort flag clear, the counter can reach the full size although a child failed, so
    // completeness alone does not mean success.
    if (IsComplete() && !Failed()) {
        SetProgress(DownloadProgress::Max);
        OnSuccess();
    }
    OnComplete();
}

bool BulkRequest::OnRequestAborted(AssetDownloader& owner) {
    // The running child is aborted through the downloader before the base class handles this
    // request; a child that has finished is left alone.
    if (m_ActiveRequest && !m_ActiveRequest->IsComplete()) owner.AbortRequest(m_ActiveRequest);
    return AssetDownloadRequest::OnRequestAborted(owner);
}

}  // namespace Tamsel::Downloads::Requests
