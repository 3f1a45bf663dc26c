/*
 * Maps a file extension to a prototype request and clones that prototype for the real path. The
 * table is built once and then searched in order, so a new request class needs its
 * SupportedExtensions, a Clone override and an entry in Handlers.
 */
#include "framework/device/downloads/requests/RequestFactory.h"

#include "framework/device/downloads/requests/ManifestRequest.h"
#include "framework/device/downloads/requests/TypedRequests.h"

namespace Tamsel::Downloads::Requests {

namespace {

// T must offer SupportedExtensions and a constructor taking one string. The prototype carries a
// placeholder path and serves for cloning.
template <typename T>
RequestFactory::RequestHandler HandlerOf() {
    RequestFactory::RequestHandler handler;
    for (std::string_view extension : T::SupportedExtensions) handler.Extensions.emplace_back(extension);
    handler.Instance = std::make_shared<T>(std::string(RequestFactory::CopyInstancePath));
    return handler;
}

}  // namespace

const std::vector<RequestFactory::RequestHandler>& RequestFactory::Handlers() {
    static const std::vector<RequestHandler> s_Handlers = {
        HandlerOf<AudioDownloadRequest>(), HandlerOf<BundleDownloadRequest>(),  HandlerOf<ManifestRequest>(),
        HandlerOf<TextDownloadRequest>(),  HandlerOf<TextureDownloadRequest>(), HandlerOf<VideoDownloadRequest>(),
    };
    return s_Handlers;
}

// Cutting at the last slash of either kind first keeps a dot in a folder name from counting:
// "v1.2/readme" gives "", while "img/a.png.manifest" gives ".manifest".
std::string RequestFactory::ExtensionOf(std::string_view relativePath) {
    const auto slash = relativePath.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? relativePath : relativePath.substr(slash + 1);
    const auto dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot));
}

std::shared_ptr<AssetDownloadRequest> AssetDownloadRequest::CreateRequest(const std::string& relativePath) {
    return RequestFactory::CreateRequest(relativePath);
}

std::shared_ptr<AssetDownloadRequest> RequestFactory::CreateRequest(const std::string& relativePath) {
    const std::string extension = ExtensionOf(relativePath);
    if (extension.empty())
        throw InvalidOperationException("There is no extension on the relative path " + relativePath);
    // The comparison is exact, so "photo.JPG" matches nothing and ends in NotSupportedException.
    // Clone is virtual, which yields the right class without a switch here.
    for (const auto& handler : Handlers())
        for (const auto& candidate : handler.Extensions)
            if (candidate == extension) return handler.Instance->Clone(relativePath);
    throw NotSupportedException("Unsupported extension '" + extension + "'. Can't create request for type");
}

}  // namespace Tamsel::Downloads::Requests
