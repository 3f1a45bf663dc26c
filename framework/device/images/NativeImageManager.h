// The phone's photo library: a picture saved into the gallery's "Sharing"
// folder and registered with the media store, asking the storage permission
// first where the system needs it. On Android the gallery and the scan are
// the app's Android side (NativeImageWorker.h), and from Android 10 on the
// media store (AndroidMediaProvider.h), which needs no permission; every
// other platform has no gallery, so nothing is written there and the save
// reports Failure. The Android side answers with the messages
// "OnAuthorizationCallback" (a permission status name) and "SaveResult" (a
// result name) to this object. The media library's video files are
// PlatformVideoLibrary.h's.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/EnumNames.h"
#include "framework/core/patterns/singleton/SingletonComponent.h"
#include "framework/device/permissions/Permissions.h"

namespace Engine {
class Texture2D;
}

namespace Tamsel::Device {

class AndroidMediaProvider;

#define TAMSEL_IMAGE_SAVE_RESULT(X) X(Success, 0) X(Failure, 1)
ENGINE_ENUM(ImageSaveResult, int, TAMSEL_IMAGE_SAVE_RESULT)

class NativeImageManager : public Patterns::Singleton::SingletonComponent<NativeImageManager> {
public:
    static constexpr std::string_view AuthorizationMessage = "OnAuthorizationCallback";
    static constexpr std::string_view SaveResultMessage = "SaveResult";
    static constexpr std::string_view SharingFolder = "Sharing";

    NativeImageManager();
    ~NativeImageManager() override;

    void Initialize() override;
    void Clear() override;

    /// Saves the picture into the gallery as "<imageName><yyyy-MM-dd_HH-mm-ss>.png"
    /// (local time) and registers it; without the permission the picture
    /// waits and the permission is asked for instead. No gallery, a name
    /// that would leave the folder or a file that cannot be written: the
    /// callback hears Failure (logged).
    void SaveImageToLibrary(std::shared_ptr<Engine::Texture2D> image, std::string_view imageName);
    static Platform::PermissionMediaType GetMediaType() { return Platform::PermissionMediaType::Storage; }
    /// Writes the picture's PNG encoding at the path, its folder made when
    /// missing, whole or not at all and only over a regular file (a link
    /// there is replaced, never written through). An empty path or no
    /// picture is an argument error; false (logged) when nothing was written.
    static bool SaveImage(const std::filesystem::path& filePath, const Engine::Texture2D* image);
    /// Registers the file with the media store, or has the gallery scan it.
    void ImportImage(const std::filesystem::path& filePath);

    /// The Android side's answers (by message).
    void OnAuthorizationCallback(std::string_view status);
    void OnSaveResult(std::string_view result);

    /// Raised with the permission's answer; the owner saves again itself.
    std::function<void(Platform::PermissionStatusType)> OnPhotosAuthorization;
    /// Raised with the outcome of a save.
    std::function<void(ImageSaveResult)> ImageSaveResultCallback;
    /// The picture waiting for the permission's answer.
    std::string ImageToSaveName;
    std::shared_ptr<Engine::Texture2D> ImageToSave;

    /// The media store; none before Android 10 and off Android.
    const AndroidMediaProvider* MediaProvider() const { return _androidMediaProvider.get(); }

private:
    void RaiseSaveResult(ImageSaveResult result) const;
    void OnAddImageFailed();
    void OnAddImageSucceeded();

    std::unique_ptr<AndroidMediaProvider> _androidMediaProvider;
};

}  // namespace Tamsel::Device
