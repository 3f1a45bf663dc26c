#include "framework/device/downloads/AssetDownloader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/net/WebRequest.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/Exceptions.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/downloads/DownloadServices.h"
#include "framework/device/downloads/DownloadTransport.h"
#include "framework/device/downloads/fileio/AssetDirectory.h"
#include "framework/device/downloads/requests/AssetDownloadRequest.h"
#include "framework/device/downloads/requests/BulkRequest.h"

namespace Tamsel::Downloads {

using Requests::AssetDownloadRequest;

bool AssetDownloader::Holds(const std::vector<RequestPtr>& list, const RequestPtr& request) {
    return std::find(list.begin(), list.end(), request) != list.end();
}

void AssetDownloader::Erase(std::vector<RequestPtr>& list, const RequestPtr& request) {
    list.erase(std::remove(list.begin(), list.end(), request), list.end());
}

void AssetDownloader::Download(const RequestPtr& request) {
    if (!request) throw ArgumentNullException("request");
    if (!request->IsBulk()) {
        if (request->RelativePath().empty())
            throw ArgumentException("request: You can't start a request without defining it's FilePath.");
        // A request that has ended (its wrapper lets go of it at the next
        // frame) takes no more handlers: they would never be called.
        RequestPtr found = GetRequest(request->RelativePath());
        if (found && found != request && (found->IsDownloading() || !found->HasStarted())) {
            AssetDownloadRequest::CombineCallbacks(found.get(), request.get());
            request->Dispose();
            return;
        }
        if (Holds(m_Active, request) || Holds(m_PendingQueue, request) || Holds(m_Yielded, request)) return;
    }
    StartCoroutine(Wrapper(request));
}

bool AssetDownloader::HasFreeSlot() const {
    return m_MaxConcurrentRequests <= 0 || static_cast<int>(m_SlotHolders.size()) < m_MaxConcurrentRequests;
}

Engine::Routine AssetDownloader::Wrapper(RequestPtr request) {
    if (m_IsYieldingRequests) {
        if (!Holds(m_Yielded, request)) m_Yielded.push_back(request);
        co_return;
    }
    if (!request->IsChild() && !HasFreeSlot()) {
        if (!Holds(m_PendingQueue, request)) m_PendingQueue.push_back(request);
        co_return;
    }
    if (!request->IsChild()) m_SlotHolders.push_back(request);
    m_Active.push_back(request);
    request->SetRoutine(StartCoroutine(request->ProcessRequest()));
    // Polled, not awaited: a routine stopped by an abort ends this wait too.
    const Engine::Coroutine routine = request->Routine();
    auto running = [routine] { return routine.IsRunning(); };
    if (!request->IsComplete() && routine.IsRunning()) co_await Engine::WaitWhile{running};
    Erase(m_Active, request);
    ReleaseSlot(request);
}

void AssetDownloader::ReleaseSlot(const RequestPtr& request) {
    if (!Holds(m_SlotHolders, request)) return;
    Erase(m_SlotHolders, request);
    StartWaitingRequests();
}

void AssetDownloader::StartWaitingRequests() {
    while (!m_PendingQueue.empty() && HasFreeSlot() && !m_IsYieldingRequests) {
        RequestPtr next = m_PendingQueue.front();
        m_PendingQueue.erase(m_PendingQueue.begin());
        StartCoroutine(Wrapper(next));
    }
}

AssetDownloader::RequestPtr AssetDownloader::GetRequest(std::string_view relativeBundlePath) const {
    for (const auto* list : {&m_Active, &m_PendingQueue, &m_Yielded})
        for (const RequestPtr& request : *list)
            if (request->RelativePath() == relativeBundlePath) return request;
    return nullptr;
}

std::shared_ptr<Requests::BulkRequest> AssetDownloader::GetBulkDownloadRequest(std::string_view tag) const {
    for (const auto* list : {&m_Active, &m_PendingQueue, &m_Yielded})
        for (const RequestPtr& request : *list)
            if (auto bulk = std::dynamic_pointer_cast<Requests::BulkRequest>(request); bulk && bulk->Tag() == tag)
                return bulk;
    return nullptr;
}

AssetDownloadState AssetDownloader::GetRequestState(std::string_view assetPath) const {
    const RequestPtr request = GetRequest(assetPath);
    if (!request) return AssetDownloadState::NotStarted;
    if (Holds(m_Yielded, request) && !Holds(m_Active, request)) return AssetDownloadState::Yielded;
    return AssetDownloadState::Downloading;
}

void AssetDownloader::AbortAllRequests(bool /*suppressUserNotifications*/) {
    for (auto* list : {&m_Active, &m_PendingQueue, &m_Yielded}) {
        const std::vector<RequestPtr> requests = *list;
        for (const RequestPtr& request : requests) {
            request->AbortRequest(*this);
            if (list == &m_Active)
                m_SlotHolders.erase(std::remove(m_SlotHolders.begin(), m_SlotHolders.end(), request),
                                    m_SlotHolders.end());
        }
        list->clear();
    }
    m_SlotHolders.clear();
}

void AssetDownloader::AbortRequest(const RequestPtr& request) {
    if (!request) return;
    request->AbortRequest(*this);
    Erase(m_Active, request);
    Erase(m_PendingQueue, request);
    Erase(m_Yielded, request);
    ReleaseSlot(request);
}

void AssetDownloader::ResumeYieldedRequests() {
    m_IsYieldingRequests = false;
    const std::vector<RequestPtr> yielded = std::move(m_Yielded);
    m_Yielded.clear();
    for (const RequestPtr& request : yielded) StartCoroutine(Wrapper(request));
    StartWaitingRequests();
}

void AssetDownloader::SetMaxConcurrentRequests(int maxConcurrentRequests) {
    if (maxConcurrentRequests == 0)
        throw ArgumentException(
            "maxConcurrentRequests: The value for maxConcurrentRequests MUST be bigger then 0 or -1 for unlimited "
            "requests.");
    m_MaxConcurrentRequests = maxConcurrentRequests;
    StartWaitingRequests();
}

bool AssetDownloader::RemoveQueuedRequest(const RequestPtr& request) {
    if (!Holds(m_PendingQueue, request)) return false;
    Erase(m_PendingQueue, request);
    return true;
}

Engine::Routine AssetDownloader::ValidateServerRoutine(RequestPtr request, std::function<void(bool)> callback) {
    auto head = Engine::WebRequest::Head(request->GetRemoteUri());
    for (const auto& [name, value] : AssetDownloadRequestHeaders().GetHeaders()) head->SetRequestHeader(name, value);
    head->setCertificateHandler(std::make_shared<TamselCertificateHandler>());
    co_await head->SendWebRequest();
    if (callback) callback(head->result() == Engine::WebRequestResult::Success);
}

void AssetDownloader::ValidateServer(const RequestPtr& request, std::function<void(bool)> callback) {
    StartCoroutine(ValidateServerRoutine(request, std::move(callback)));
}

void AssetDownloader::ValidateUpToDate(const RequestPtr& request, std::function<void(bool)> callback) {
    StartCoroutine(request->ValidateUpToDateAsync(std::move(callback)));
}

void AssetDownloader::RequestServerHash(const RequestPtr& request, std::function<void(const std::string&)> callback) {
    RequestServerHashRoutine(request, std::move(callback));
}

Engine::Coroutine AssetDownloader::RequestServerHashRoutine(const RequestPtr& request,
                                                            std::function<void(const std::string&)> callback) {
    return StartCoroutine(request->RequestServerHashAsync(std::move(callback)));
}

std::string AssetDownloader::GetLocalizedBundleName(std::string_view bundleName, std::string_view locale) {
    std::string lowered(locale);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string extension = std::filesystem::path(std::string(bundleName)).extension().string();
    if (extension.empty()) return std::string(bundleName) + "_" + lowered;
    std::string name(bundleName);
    const std::string replacement = "_" + lowered;
    for (std::size_t at = name.find(extension); at != std::string::npos;
         at = name.find(extension, at + replacement.size()))
        name.replace(at, extension.size(), replacement);
    return name + extension;
}

std::string AssetDownloader::GetLocalizedBundleName(std::string_view bundleName) {
    const auto localization = Core::CoreServices::Get<Localization::ILocalizationService>();
    if (localization) {
        if (const auto locale = localization->Locale(); locale && !locale->ID.empty())
            return GetLocalizedBundleName(bundleName, locale->ID);
    }
    return std::string(bundleName);
}

bool AssetDownloader::FileExists(std::string_view filePath) {
    return FileIO::Files::PersistentAssets.Exists(filePath) || FileIO::Files::StreamingAssets.Exists(filePath);
}

void AssetDownloader::DeleteBundle(std::string_view bundleName) {
    FileIO::Files::PersistentAssets.Delete(AssetLocator::GetBundlePath(bundleName));
}

std::string AssetDownloader::GetDownloadFailureErrorMessage(FailReason failReason) {
    return ErrorMessages::GetDownloadFailureErrorMessage(failReason);
}

void AssetDownloader::OnApplicationPause(bool paused) {
    if (paused) AbortAllRequests(false);
}

void AssetDownloader::OnDestroy() {
    for (auto* list : {&m_Active, &m_PendingQueue, &m_Yielded}) {
        for (const RequestPtr& request : *list) request->Dispose();
        list->clear();
    }
    m_SlotHolders.clear();
    SingletonComponent::OnDestroy();
}

}  // namespace Tamsel::Downloads
