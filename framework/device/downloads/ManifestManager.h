// Keeps the download manifests in step with the content server. It fetches
// "Manifest.json" when the server's copy (its ETag) differs from the MD5 of
// the one on disk, loads it and "Local.json", lists the files the local
// manifest holds whose copy is missing or out of date, and downloads them
// in one bulk request ("ManifestManagerBulkRequest") while marking each in
// the local manifest. Offline, or when the server does not answer, it still
// becomes initialised with what is on disk. A file whose download failed is
// no longer marked as downloading, so it is listed (and fetched) again.
// Nothing in the app starts it by itself: InitializeManifest does.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "framework/device/downloads/requests/AssetDownloadRequest.h"

namespace Tamsel::Downloads::Requests {
class BulkRequest;
class TextDownloadRequest;
}  // namespace Tamsel::Downloads::Requests

namespace Tamsel::Downloads::Manifest {

class LocalManifest;
class ServerManifest;

/// The telemetry events of the manager (the names are the events').
enum class ManifestErrors {
    InternetNotAvailable = 0,
    ServerManifestMissing = 1,
    ServerMissingFile = 2,
    ServerNotAvailable = 3
};
const char* ManifestErrorName(ManifestErrors error);

using ServerManifestPtr = std::shared_ptr<Tamsel::Downloads::Manifest::ServerManifest>;
using LocalManifestPtr = std::shared_ptr<Tamsel::Downloads::Manifest::LocalManifest>;
using BulkRequestPtr = std::shared_ptr<Tamsel::Downloads::Requests::BulkRequest>;

class ManifestManager {
public:
    static constexpr std::string_view BulkRequestTag = "ManifestManagerBulkRequest";
    static constexpr std::string_view LogTag = "ManifestManager";

    /// Waits while the manager is initialising and not yet initialised.
    class YieldForInitialization : public Engine::CustomYieldInstruction {
    public:
        bool keepWaiting() override;
    };
    /// Waits until the manager is initialised, then while a bulk request runs.
    class YieldForFileSynchronization : public Engine::CustomYieldInstruction {
    public:
        bool keepWaiting() override;
    };

    ManifestManager() = delete;

    static YieldForInitialization& WaitForInitialization();
    static YieldForFileSynchronization& WaitForFileSynchronization();

    /// The persistent content folder, the root of every manifest path.
    static std::string PersistentDataPath();
    static bool IsInitialized();
    /// Setting it raises OnInitialized first, so handlers still read the old value.
    static void SetIsInitialized(bool initialized);
    static bool IsInitializing();
    /// Initialising, not initialised, and a bulk request under way.
    static bool IsUpdating();
    /// 0 to 1: the bulk request's progress, 1 once it is complete.
    static float UpdateProgress();
    /// The local manifest's files of this platform that are missing or out of date, sorted.
    static std::vector<std::string> OutdatedFiles();

    /// Checks the server's manifest, fetches it when it changed, and loads both manifests.
    static void InitializeManifest();
    static void UpdateFiles(const std::vector<std::string>& filePaths,
                            Requests::RequestEvent::Handler onFileStartDownload);
    static void UpdateFile(const std::string& path, Requests::RequestEvent::Handler onFileStartDownload);
    /// Downloads OutdatedFiles, then saves the local manifest.
    static void UpdateAllOutdated();
    /// Development builds only: enters every server file of this platform in
    /// the local manifest, then downloads what is outdated.
    static void DownloadAll();
    static bool IsFileForCurrentPlatform(std::string_view file);
    /// This platform's local files marked downloading and not present, sorted.
    static std::vector<std::string> GetActiveDownloads();

    static Tamsel::Event<>& DownloadComplete();
    static Tamsel::Event<>& OnInitialized();

    static const BulkRequestPtr& BulkRequest();
    static const ServerManifestPtr& ServerManifest();
    static void SetServerManifest(ServerManifestPtr manifest);
    static const LocalManifestPtr& LocalManifest();
    static void SetLocalManifest(LocalManifestPtr manifest);

private:
    static void CheckServerManifest();
    static void LoadManifest();
    static void DownloadFiles(const std::vector<std::string>& files,
                              Requests::RequestEvent::Handler onFileStartDownload);
    static void LogEvent(ManifestErrors error, const std::vector<std::pair<std::string, std::string>>& parameters = {});
};

}  // namespace Tamsel::Downloads::Manifest

namespace Tamsel::Downloads {
using Manifest::ManifestManager;
}
