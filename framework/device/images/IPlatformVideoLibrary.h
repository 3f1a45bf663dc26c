// A device's media library as the video code sees it: video files added so
// that the phone's gallery shows them, and the write access that needs.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/Event.h"

namespace Tamsel::Device {

class IPlatformVideoLibrary {
public:
    virtual ~IPlatformVideoLibrary() = default;

    /// Raised with the library and the file once a file is in the library,
    /// or with no file when adding it failed.
    virtual Tamsel::Event<IPlatformVideoLibrary*, std::optional<std::filesystem::path>>& VideoFileAdded() = 0;
    /// Raised with the library when write access is given, or refused.
    virtual Tamsel::Event<IPlatformVideoLibrary*>& WriteAccessAllowed() = 0;
    virtual Tamsel::Event<IPlatformVideoLibrary*>& WriteAccessDenied() = 0;
    /// Whether files may be added now.
    virtual bool HasWriteAccess() const = 0;
    /// Adds the file to the library; the outcome comes through VideoFileAdded.
    virtual void AddVideoFile(const std::filesystem::path& file) = 0;
    /// Asks for write access; the answer comes through WriteAccessAllowed or WriteAccessDenied.
    virtual void RequestWriteAccess() = 0;
};

}  // namespace Tamsel::Device
