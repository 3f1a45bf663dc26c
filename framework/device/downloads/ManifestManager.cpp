/*
 * Runs the manifest manager as a set of static methods over one shared ManagerState.
 * InitializeManifest starts the server check, whose branches, offline, unanswered, unchanged or
 * downloaded, end in LoadManifest, which marks the manager initialised. After that OutdatedFiles
 * compares the local entries with the server's hashes, and DownloadFiles marks the chosen entries,
 * joins them in one bulk request and lets its handlers update and save the local manifest as files
 * finish. The handlers run later than the call that added them, so they look the state up again
 * instead of keeping it.
 */
#include "framework/device/downloads/ManifestManager.h"

#include <algorithm>
#include <map>

#include "engine/Application.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/device/downloads/AssetDownloader.h"
#include "framework/device/downloads/DownloadServices.h"
#include "framework/device/downloads/debug/DebugWindow.h"
#include "framework/device/downloads/fileio/AssetDirectory.h"
#include "framework/device/downloads/manifest/Manifest.h"
#include "framework/device/downloads/requests/BulkRequest.h"
#include "framework/device/downloads/requests/RequestFactory.h"
#include "framework/device/downloads/requests/TypedRequests.h"
#include "framework/device/downloads/settings/AssetDownloaderConfiguration.h"

namespace Tamsel::Downloads::Manifest {

namespace {

using Requests::AssetDownloadRequest;

// The manager's whole state. The two wait objects hold no data of their own: their keepWaiting
// reads the flags and the bulk request here, so one shared instance serves every waiter.
struct ManagerState {
    ManifestManager::YieldForInitialization waitForInitialization;
    ManifestManager::YieldForFileSynchronization waitForFileSynchronization;
    bool isInitialized = false;
    std::shared_ptr<Requests::TextDownloadRequest> manifestRequest;
    Tamsel::Event<> downloadComplete;
    Tamsel::Event<> onInitialized;
    BulkRequestPtr bulkRequest;
    bool isInitializing = false;
    ServerManifestPtr serverManifest;
    LocalManifestPtr localManifest;
};

ManagerState& State() {
    static ManagerState s_State;
    // A static initialiser runs once, so the reset hook is added on the first call to State and
    // not again. The hook drops the events' handlers as well as the flags and manifests, so a
    // handler must be added anew after a reset.
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Downloads.ManifestManager", [] {
            s_State.downloadComplete.Clear();
            s_State.onInitialized.Clear();
            s_State.isInitialized = false;
            s_State.isInitializing = false;
            s_State.manifestRequest.reset();
            s_State.bulkRequest.reset();
            s_State.serverManifest.reset();
            s_State.localManifest.reset();
        });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

}  // namespace

const char* ManifestErrorName(ManifestErrors error) {
    switch (error) {
        case ManifestErrors::InternetNotAvailable:
            return "InternetNotAvailable";
        case ManifestErrors::ServerManifestMissing:
            return "ServerManifestMissing";
        case ManifestErrors::ServerMissingFile:
            return "ServerMissingFile";
        case ManifestErrors::ServerNotAvailable:
            return "ServerNotAvailable";
    }
    // Reached only by a value outside the enum. With no default label in the switch, a compiler
    // can warn when a new error has no name.
    return "Unknown";
}

// Before InitializeManifest has been called this does not wait, as nothing is initialising. Nor
// does it wait during a later refresh, because isInitialized stays true from the first run.
bool ManifestManager::YieldForInitialization::keepWaiting() { return State().isInitializing && !State().isInitialized; }

bool ManifestManager::YieldForFileSynchronization::keepWaiting() {
    // Unlike YieldForInitialization, this goes on waiting when nobody has started the manager.
    // Once initialised with no bulk request, it ends at once.
    if (!State().isInitialized) return true;
    return State().bulkRequest && !State().bulkRequest->IsComplete();
}

ManifestManager::YieldForInitialization& ManifestManager::WaitForInitialization() {
    return State().waitForInitialization;
}
ManifestManager::YieldForFileSynchronization& ManifestManager::WaitForFileSynchronization() {
    return State().waitForFileSynchronization;
}

std::string ManifestManager::PersistentDataPath() { return FileIO::Files::PersistentAssets.Path(); }

bool ManifestManager::IsInitialized() { return State().isInitialized; }

void ManifestManager::SetIsInitialized(bool initialized) {
    if (initialized) State().onInitialized.Invoke();
    State().isInitialized = initialized;
}

bool ManifestManager::IsInitializing() { return State().isInitializing; }

// False during a refresh of a manager that is already initialised, whatever the bulk request is
// doing.
bool ManifestManager::IsUpdating() {
    const auto& state = State();
    return state.isInitializing && !state.isInitialized && state.bulkRequest && state.bulkRequest->Progress() > 0.0f;
}

float ManifestManager::UpdateProgress() {
    const auto& bulk = State().bulkRequest;
    if (!bulk) return 0.0f;
    // A running request is asked first. One that neither runs nor is complete falls through to 0.
    if (bulk->IsDownloading()) return bulk->Progress();
    if (bulk->IsComplete()) return 1.0f;
    return 0.0f;
}

Tamsel::Event<>& ManifestManager::DownloadComplete() { return State().downloadComplete; }
Tamsel::Event<>& ManifestManager::OnInitialized() { return State().onInitialized; }
const BulkRequestPtr& ManifestManager::BulkRequest() { return State().bulkRequest; }
const ServerManifestPtr& ManifestManager::ServerManifest() { return State().serverManifest; }
void ManifestManager::SetServerManifest(ServerManifestPtr manifest) { State().serverManifest = std::move(manifest); }
const LocalManifestPtr& ManifestManager::LocalManifest() { return State().localManifest; }
void ManifestManager::SetLocalManifest(LocalManifestPtr manifest) { State().localManifest = std::move(manifest); }

bool ManifestManager::IsFileForCurrentPlatform(std::string_view file) {
    // A file that is not a bundle belongs to every platform; only bundles are tested.
    return !AssetLocator::IsBundle(file) || AssetLocator::BundleIsForCurrentPlatform(file);
}

void ManifestManager::LogEvent(ManifestErrors error,
                               const std::vector<std::pair<std::string, std::string>>& parameters) {
    if (parameters.empty()) {
        AssetDownloaderTelemetry::LogEvent(ManifestErrorName(error));
        return;
    }
    std::map<std::string, std::string> map(parameters.begin(), parameters.end());
    AssetDownloaderTelemetry::LogEvent(ManifestErrorName(error), map);
}

void ManifestManager::InitializeManifest() {
    auto& state = State();
    // A second call during a run is ignored. After the run the flag is false again, so calling
    // once more works as a refresh.
    if (state.isInitializing) return;
    // Must be set before the check: offline, LoadManifest runs inside CheckServerManifest and
    // clears the flag, and setting it afterwards would leave it true and block every later call.
    state.isInitializing = true;
    CheckServerManifest();
    state.localManifest = Manifest::CreateOrLoad<Tamsel::Downloads::Manifest::LocalManifest>();
    state.localManifest->Save();
    if (Engine::Application::isDevelopmentBuild() && Debug::DebugWindow::IsInstanceNull())
        Debug::DebugWindow::PrewarmInstance();
}

// Starts a chain of callbacks and may return before the answer is known. A server that answers is
// then asked whether its copy differs, and only a difference leads to a download.
void ManifestManager::CheckServerManifest() {
    auto& state = State();
    if (!Reachability::GetIsInternetReachable()) {
        LogEvent(ManifestErrors::InternetNotAvailable);
        LoadManifest();
        return;
    }
    state.manifestRequest = Requests::RequestFactory::CreateRequest<Requests::TextDownloadRequest>(
        std::string(Tamsel::Downloads::Manifest::ServerManifest::Filename));
    // The callbacks hold their own shared pointer, so the request outlives a reset that clears
    // manifestRequest.
    auto request = state.manifestRequest;
    AssetDownloader::Instance()->ValidateServer(request, [request](bool answered) {
        if (!answered) {
            LogEvent(ManifestErrors::ServerNotAvailable,
                     {{"RemoteHost", Settings::AssetDownloaderConfiguration::Instance()->RemoteHost()},
                      {"RemoteUri", request->GetRemoteUri()}});
            LoadManifest();
            return;
        }
        AssetDownloader::Instance()->ValidateUpToDate(request, [request](bool differs) {
            if (!differs) {
                LoadManifest();
                return;
            }
            // Loaded once the download ends, whatever its outcome.
            request->OnCompleted.Add([](AssetDownloadRequest&) { LoadManifest(); });
            // Started after the handler is added, so a download that ends at once still leads to
            // LoadManifest.
            request->StartDownload();
        });
    });
}

void ManifestManager::LoadManifest() {
    auto& state = State();
    // Assigned before the event is raised, so OnInitialized handlers can already read the server
    // manifest.
    state.serverManifest = Manifest::CreateOrLoad<Tamsel::Downloads::Manifest::ServerManifest>();
    SetIsInitialized(true);
    // Cleared after the event, so a handler that calls InitializeManifest from within it is turned
    // away by the guard there.
    state.isInitializing = false;
    // A missing file is only reported; the manager counts as initialised all the same.
    if (!FileIO::Files::PersistentAssets.Exists(Tamsel::Downloads::Manifest::ServerManifest::Filename))
        LogEvent(ManifestErrors::ServerManifestMissing);
}

std::vector<std::string> ManifestManager::OutdatedFiles() {
    std::vector<std::string> outdated;
    const auto& local = State().localManifest;
    if (!local) return outdated;
    const auto& server = State().serverManifest;
    for (const auto& path : local->GetEnumerator()) {
        if (!IsFileForCurrentPlatform(path)) continue;
        const auto entry = local->Item(path);
        const std::string serverHash = server ? server->GetHash(path) : std::string();
        // Present or on its way is not enough, as the hash must match too. An entry that exists
        // with hash "ab12" is listed when the server says "cd34"; one marked downloading with the
        // server's hash is left out, so it is not requested twice.
        const bool upToDate = entry && (entry->Exists() || entry->Downloading()) && entry->Hash() == serverHash;
        if (!upToDate) outdated.push_back(path);
    }
    return outdated;
}

std::vector<std::string> ManifestManager::GetActiveDownloads() {
    std::vector<std::string> active;
    const auto& local = State().localManifest;
    if (!local) return active;
    for (const auto& path : local->GetEnumerator()) {
        if (!IsFileForCurrentPlatform(path)) continue;
        // An entry marked both downloading and existing is left out.
        if (const auto entry = local->Item(path); entry && entry->Downloading() && !entry->Exists())
            active.push_back(path);
    }
    return active;
}

// Takes the paths as given, without testing whether they are outdated or meant for this platform.
void ManifestManager::UpdateFiles(const std::vector<std::string>& filePaths,
                                  Requests::RequestEvent::Handler onFileStartDownload) {
    DownloadFiles(filePaths, std::move(onFileStartDownload));
}

void ManifestManager::UpdateFile(const std::string& path, Requests::RequestEvent::Handler onFileStartDownload) {
    DownloadFiles({path}, std::move(onFileStartDownload));
}

void ManifestManager::UpdateAllOutdated() {
    DownloadFiles(OutdatedFiles(), nullptr);
    // DownloadFiles marks entries as changed without saving them; this writes those marks without
    // waiting for a file to finish.
    if (const auto& local = State().localManifest) local->Save();
}

void ManifestManager::DownloadAll() {
    if (!Engine::Application::isDevelopmentBuild()) return;
    auto& state = State();
    // Lets the call work before any local manifest was loaded, as the server's entries need one to
    // go into.
    if (!state.localManifest) state.localManifest = Manifest::Create<Tamsel::Downloads::Manifest::LocalManifest>();
    if (state.serverManifest)
        for (const auto& path : state.serverManifest->Keys())
            if (!state.localManifest->Contains(path))
                if (const auto data = state.serverManifest->Item(path)) state.localManifest->Add(path, *data, false);
    DownloadFiles(OutdatedFiles(), nullptr);
}

// Common end of all the update methods. Entries are marked first, then the handlers are attached,
// and the request starts last. Paths without a local entry are downloaded too, but nothing is
// recorded for them.
void ManifestManager::DownloadFiles(const std::vector<std::string>& files,
                                    Requests::RequestEvent::Handler onFileStartDownload) {
    auto& state = State();
    if (state.localManifest)
        for (const auto& file : files)
            if (const auto entry = state.localManifest->Item(file)) {
                entry->SetDownloading(true);
                state.localManifest->MarkChanged();
            }
    // With nothing to fetch there is no request to finish, so completion is raised here for those
    // who wait on it. The previous bulkRequest is left in place.
    if (files.empty()) {
        state.downloadComplete.Invoke();
        return;
    }
    state.bulkRequest = Requests::BulkRequest::CreateOrGetRequest(std::string(BulkRequestTag), files);
    // This copy keeps the request alive to the end of the method, even if a handler replaces
    // state.bulkRequest.
    const auto bulk = state.bulkRequest;
    // One failed file does not stop the rest of the batch.
    bulk->SetAbortOnChildRequestFailed(false);
    bulk->OnChildRequestSucceeded.Add([](AssetDownloadRequest& child) {
        // Read afresh, because a refresh may have put another manifest in place since the download
        // began.
        const auto& local = State().localManifest;
        if (!local) return;
        const auto entry = local->Item(child.RelativePath());
        if (!entry) return;
        // A failed file is no longer downloading, so it is listed as outdated and fetched again.
        entry->SetDownloading(false);
        // A failure leaves the flag as it was, so an older copy still counts as existing.
        if (!child.Failed()) entry->SetExists(true);
        local->MarkChanged();
        // Saved after each file, so the finished ones stay recorded if the app stops before the
        // batch ends.
        local->Save();
    });
    bulk->OnFailed.Add([](AssetDownloadRequest& request) {
        if (const auto failing = request.GetFailingRequest())
            LogEvent(ManifestErrors::ServerMissingFile, {{"RemoteUri", failing->GetRemoteUri()}});
    });
    bulk->OnCompleted.Add([](AssetDownloadRequest&) {
        State().downloadComplete.Invoke();
        if (const auto& local = State().localManifest) local->Save();
    });
    if (onFileStartDownload) bulk->OnFileStartDownload.Add(std::move(onFileStartDownload));
    // Last, so that no event of the request comes before its handlers are in place.
    bulk->StartDownload();
}

}  // namespace Tamsel::Downloads::Manifest
