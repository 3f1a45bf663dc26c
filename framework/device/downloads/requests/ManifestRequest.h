// The request of a per-asset manifest (".manifest"): it fetches the manifest
// beside the current one (P + "__NEW"), then the asset it names. When the
// version changed and the asset's own manifest does not match it, the old
// and new asset files are deleted and the asset manifest rewritten; the new
// manifest replaces the old one; then the asset's request, which takes over
// this request's handlers, runs. Offline, a manifest whose asset is in
// place succeeds quietly; without one it fails as
// ManifestOfflineRequiresDownload. The current manifest stays on disk when
// a fetch fails.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "framework/device/downloads/requests/AssetDownloadRequest.h"

namespace Tamsel::Downloads::Manifest {
class ManifestEntry;
}

namespace Tamsel::Downloads::Requests {

class ManifestRequest : public AssetDownloadRequest {
public:
    static constexpr std::array<std::string_view, 1> SupportedExtensions = {".manifest"};
    static constexpr std::string_view NewManifestPersistentPostfix = "__NEW";
    static constexpr std::string_view NotStarted = "[Not Started]";
    static constexpr std::string_view ManifestError = "[Manifest Error]";

    explicit ManifestRequest(std::string relativePath);
    std::shared_ptr<AssetDownloadRequest> Clone(const std::string& relativePath) const override;

    /// The fetched manifest (after a success).
    std::shared_ptr<Manifest::ManifestEntry> NewManifest;
    const std::string& ChildRelativePath() const { return _childRelativePath; }
    const std::shared_ptr<AssetDownloadRequest>& ChildRequest() const { return _childRequest; }

protected:
    std::string OnDownloadHandlerMoveAsset(const std::string& source, const std::string& destination) override;
    void OnComplete() override;
    void OnFail(FailReason reason) override;
    void OnSuccess() override;

private:
    std::shared_ptr<AssetDownloadRequest> _childRequest;
    std::string _childRelativePath = std::string(NotStarted);
    std::shared_ptr<Manifest::ManifestEntry> _currentManifest;
    bool _handedToChild = false;
};

}  // namespace Tamsel::Downloads::Requests
