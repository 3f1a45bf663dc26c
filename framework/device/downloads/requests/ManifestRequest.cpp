/*
 * Turns a finished manifest transfer into a transfer of the asset the manifest names. The fetched
 * text lands beside the current manifest, OnSuccess compares the two, and the callbacks move to a
 * child request before anything on disk is replaced. From then on the child reports the outcome,
 * and OnComplete here stays quiet. Failures are judged by what is already on disk, not by the
 * transfer alone.
 */
#include "framework/device/downloads/requests/ManifestRequest.h"

#include <exception>

#include "engine/FileUtil.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/device/downloads/fileio/AssetDirectory.h"
#include "framework/device/downloads/manifest/ManifestEntry.h"
#include "framework/device/downloads/requests/RequestFactory.h"

namespace Tamsel::Downloads::Requests {

using FileIO::Files;
using Manifest::ManifestEntry;

ManifestRequest::ManifestRequest(std::string relativePath) : AssetDownloadRequest(std::move(relativePath)) {}

std::shared_ptr<AssetDownloadRequest> ManifestRequest::Clone(const std::string& relativePath) const {
    return std::make_shared<ManifestRequest>(relativePath);
}

// Redirects the finished transfer, so "a.manifest" arrives as "a.manifest__NEW" and OnSuccess can
// still read the old manifest under the plain name.
std::string ManifestRequest::OnDownloadHandlerMoveAsset(const std::string& source, const std::string& destination) {
    return AssetDownloadRequest::OnDownloadHandlerMoveAsset(source,
                                                            destination + std::string(NewManifestPersistentPostfix));
}

void ManifestRequest::OnSuccess() {
    const std::string path = RelativePath();
    const std::string newPath = path + std::string(NewManifestPersistentPostfix);
    _currentManifest = ManifestEntry::LoadFromDisk(path);
    // A manifest on disk that is current is not fetched: it is the new one.
    const bool fetched = Files::PersistentAssets.Exists(newPath);
    // Without a fetched file both pointers share one object. Null therefore means an unreadable
    // fetched manifest, or no readable manifest at all.
    NewManifest = fetched ? ManifestEntry::LoadFromDisk(newPath) : _currentManifest;
    if (!NewManifest) {
        _childRelativePath = std::string(ManifestError);
        if (fetched) Files::PersistentAssets.Delete(newPath);
        OnFail(FailReason::ManifestOfflineRequiresDownload);
        return;
    }
    _childRelativePath = NewManifest->RelativePath;
    try {
        // CreateRequest throws for a path with no extension or an unsupported one. Nothing on disk
        // has changed yet, so the current manifest survives this exit.
        _childRequest = RequestFactory::CreateRequest(_childRelativePath);
    } catch (const std::exception& e) {
        // A manifest that names no downloadable file fails like an unreadable one.
        Detamsel::LogError(LogTag, "The manifest " + path + " names no file to download: " + e.what());
        _childRelativePath = std::string(ManifestError);
        if (fetched) Files::PersistentAssets.Delete(newPath);
        OnFail(FailReason::InvalidRequest);
        return;
    }
    _childRequest->SetIsChild(true);
    CombineCallbacks(_childRequest.get(), this);
    // Set before Dispose and before the child starts, since OnComplete reads it to tell whether
    // the base completion still belongs to this request.
    _handedToChild = true;
    Dispose();

    if (!_currentManifest || !(*_currentManifest == *NewManifest)) {
        if (NewManifest->RequiresContentDownload()) {
            // The old and new manifests may name different files, so both paths are cleared. If
            // "a.png" gave way to "b.png", deleting the new name alone would leave "a.png" behind.
            if (_currentManifest) Files::PersistentAssets.Delete(_currentManifest->RelativePath);
            Files::PersistentAssets.Delete(NewManifest->RelativePath);
            NewManifest->OverwriteAssetManifest();
        }
        const auto bytes = Files::PersistentAssets.ReadAllText(newPath);
        std::string why;
        if (!bytes ||
            !Engine::FileUtil::WriteAllAtomic(Files::PersistentAssets.RelativeToAbsolutePath(path), *bytes, &why))
            Detamsel::LogError(LogTag, "Could not put the manifest " + path + " in place: " + why);
    }
    // Must come after the copy above, which reads its bytes from this file.
    if (fetched) Files::PersistentAssets.Delete(newPath);
    m_IsDownloading = false;
    _childRequest->StartDownload();
}

// Reloads the manifest under the plain path. If it is readable and its content needs no download,
// the failure ends here without reaching the base class; otherwise the base reports it, with a
// missing connection renamed to the manifest's own offline reason.
void ManifestRequest::OnFail(FailReason reason) {
    const auto onDisk = ManifestEntry::LoadFromDisk(RelativePath());
    if (!onDisk || onDisk->RequiresContentDownload()) {
        AssetDownloadRequest::OnFail(
            reason == FailReason::CannotConnectToInternet ? FailReason::ManifestOfflineRequiresDownload : reason);
        return;
    }
    // The manifest on disk and its asset are in place: nothing to report.
    m_IsDownloading = false;
}

void ManifestRequest::OnComplete() {
    // Once the handlers went to the asset's request, that request completes for this one.
    if (_handedToChild) {
        m_IsDownloading = false;
        return;
    }
    AssetDownloadRequest::OnComplete();
}

}  // namespace Tamsel::Downloads::Requests
