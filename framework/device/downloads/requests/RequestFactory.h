// Builds the request of a relative path from its file name's extension
// (from the last dot on, with the dot, case-sensitive): a clone of the
// prototype of the first request class that lists the extension. The
// classes, in order: audio (".mp3"), bundle (".engine3d"), manifest
// (".manifest"), text (".txt", ".xml", ".yaml", ".json"), texture (".png",
// ".tga", ".gif", ".jpeg", ".jpg") and video (".mp4").
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Exceptions.h"
#include "framework/device/downloads/requests/AssetDownloadRequest.h"

namespace Tamsel::Downloads::Requests {

class RequestFactory {
public:
    /// The relative path every prototype is built with.
    static constexpr std::string_view CopyInstancePath = "[COPY INSTANCE]";

    struct RequestHandler {
        std::vector<std::string> Extensions;
        std::shared_ptr<AssetDownloadRequest> Instance;
    };

    RequestFactory() = delete;

    /// A new request of the path's class. No extension: InvalidOperationException;
    /// an extension no class lists: NotSupportedException.
    static std::shared_ptr<AssetDownloadRequest> CreateRequest(const std::string& relativePath);
    /// The same, as a T; a request of another class is an InvalidCastException.
    template <typename T>
    static std::shared_ptr<T> CreateRequest(const std::string& relativePath) {
        auto request = std::dynamic_pointer_cast<T>(CreateRequest(relativePath));
        if (!request) throw InvalidCastException("The request for " + relativePath + " is of another type");
        return request;
    }
    /// The table, built on first use.
    static const std::vector<RequestHandler>& Handlers();
    /// The extension of the path's file name from its last dot on; "" without one.
    static std::string ExtensionOf(std::string_view relativePath);
};

}  // namespace Tamsel::Downloads::Requests
