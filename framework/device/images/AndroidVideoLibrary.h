// The media library of Android: every video file goes through a media
// store provider of its own (AndroidMediaProvider.h), which lives until the
// Android side answers for that file. Android needs no write access for it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "framework/device/images/IPlatformVideoLibrary.h"

namespace Tamsel::Device {

class AndroidMediaProvider;

class AndroidVideoLibrary final : public IPlatformVideoLibrary {
public:
    AndroidVideoLibrary();
    ~AndroidVideoLibrary() override;
    AndroidVideoLibrary(const AndroidVideoLibrary&) = delete;
    AndroidVideoLibrary& operator=(const AndroidVideoLibrary&) = delete;

    Tamsel::Event<IPlatformVideoLibrary*, std::optional<std::filesystem::path>>& VideoFileAdded() override {
        return m_VideoFileAdded;
    }
    Tamsel::Event<IPlatformVideoLibrary*>& WriteAccessAllowed() override { return m_WriteAccessAllowed; }
    Tamsel::Event<IPlatformVideoLibrary*>& WriteAccessDenied() override { return m_WriteAccessDenied; }

    /// Always: the media store takes files without a permission.
    bool HasWriteAccess() const override { return true; }
    /// An empty path is an argument error naming "file"; a file that does
    /// not exist is a file-not-found error naming it. The media store's
    /// answer raises VideoFileAdded (with the file, or none when it failed).
    void AddVideoFile(const std::filesystem::path& file) override;
    /// Allowed at once.
    void RequestWriteAccess() override { m_WriteAccessAllowed.Invoke(this); }

    /// Providers waiting for the Android side's answer.
    std::size_t PendingCount() const;

    /// Binds this library as the video library of Android, at load time.
    static void Initialize();
    static void RegisterLoadHook();

private:
    struct Pending;
    void Answer(Pending* pending, bool succeeded);

    std::vector<std::unique_ptr<Pending>> m_Pending;
    /// Answered providers: let go of at the next call, never inside their own answer.
    std::vector<std::unique_ptr<Pending>> m_Answered;
    Tamsel::Event<IPlatformVideoLibrary*, std::optional<std::filesystem::path>> m_VideoFileAdded;
    Tamsel::Event<IPlatformVideoLibrary*> m_WriteAccessAllowed;
    Tamsel::Event<IPlatformVideoLibrary*> m_WriteAccessDenied;
};

}  // namespace Tamsel::Device
