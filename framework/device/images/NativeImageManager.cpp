/*
 * Saves a texture to the phone's photo gallery as a time-stamped PNG and reports the outcome
 * through one callback. SaveImageToLibrary writes and imports at once when a media provider exists
 * or the permission is granted; otherwise it keeps the picture and asks for the permission. Import
 * answers arrive later, as provider events or as text messages to this component, and both end in
 * RaiseSaveResult. Initialize sets up these routes and Clear takes the provider down again.
 */
#include "framework/device/images/NativeImageManager.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "engine/animation/MessageTable.h"
#include "engine/render/Texture2D.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/platform/DateTime.h"
#include "framework/device/images/AndroidMediaProvider.h"
#include "framework/device/images/NativeImageWorker.h"

namespace Tamsel::Device {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kNativeImageLogTag = "NativeImageManager";

// A name that stays in the gallery's folder.
bool IsPlainImageName(std::string_view name) {
    // An empty name passes: the stamp alone then makes the file name.
    return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos && name != "." && name != "..";
}

bool OnAndroidImages() { return Engine::Application::platform() == Engine::RuntimePlatform::Android; }

// The worker of this platform.
std::string PhotoGalleryPath() {
    return OnAndroidImages() ? AndroidNativeImageWorker::GetPhotoGalleryPath()
                             : DefaultNativeImageWorker::GetPhotoGalleryPath();
}

// A name in the invariant culture: "<name><yyyy-MM-dd_HH-mm-ss>.png" of the local time.
std::string StampedFileName(std::string_view imageName, const Platform::DateTime& local) {
    char stamp[32];
    // With a four-digit year the stamp takes 19 characters plus the closing zero, and the zero
    // padding makes names with one prefix sort by time.
    std::snprintf(stamp, sizeof(stamp), "%04d-%02d-%02d_%02d-%02d-%02d", local.Year(), local.Month(), local.Day(),
                  local.Hour(), local.Minute(), local.Second());
    return std::string(imageName) + stamp + ".png";
}

// A name that names a value of the enumeration exactly (no numbers, case kept).
template <typename E>
std::optional<E> ParseName(std::string_view text) {
    const auto value = Engine::EnumTryParse<E>(text);
    // Compares the value's own name with the text, so "Granted" gives a value and "granted" none,
    // whatever spellings the engine's parser lets through.
    if (!value || Engine::EnumName(*value) != text) return std::nullopt;
    return value;
}

}  // namespace

NativeImageManager::NativeImageManager() = default;
NativeImageManager::~NativeImageManager() = default;

void NativeImageManager::Initialize() {
    SingletonComponent::Initialize();
    // Both message handlers are registered before the worker is given this object's name, so an
    // answer finds its handler in place.
    Engine::MessageTable::Register(this, AuthorizationMessage,
                                   [this](std::string status) { OnAuthorizationCallback(status); });
    Engine::MessageTable::Register(this, SaveResultMessage, [this](std::string result) { OnSaveResult(result); });
    if (OnAndroidImages())
        AndroidNativeImageWorker::Init(gameObject()->name());
    else
        DefaultNativeImageWorker::Init(gameObject()->name());
    // Left null where the media store is not supported; later tests of _androidMediaProvider
    // choose between the store and the platform worker.
    if (AndroidMediaProvider::IsSupported()) {
        _androidMediaProvider = std::make_unique<AndroidMediaProvider>();
        _androidMediaProvider->AddImageFailed().Add({this, &NativeImageManager::OnAddImageFailed});
        _androidMediaProvider->AddImageSucceeded().Add({this, &NativeImageManager::OnAddImageSucceeded});
    }
}

void NativeImageManager::Clear() {
    SingletonComponent::Clear();
    if (_androidMediaProvider) {
        // The handlers go before the provider, so a late answer no longer reaches this object.
        _androidMediaProvider->AddImageFailed().Clear();
        _androidMediaProvider->AddImageSucceeded().Clear();
        _androidMediaProvider->Dispose();
        _androidMediaProvider.reset();
    }
    ImageToSaveName.clear();
    ImageToSave.reset();
}

void NativeImageManager::OnAddImageFailed() { RaiseSaveResult(ImageSaveResult::Failure); }
void NativeImageManager::OnAddImageSucceeded() { RaiseSaveResult(ImageSaveResult::Success); }

void NativeImageManager::RaiseSaveResult(ImageSaveResult result) const {
    if (ImageSaveResultCallback) ImageSaveResultCallback(result);
}

void NativeImageManager::SaveImageToLibrary(std::shared_ptr<Engine::Texture2D> image, std::string_view imageName) {
    const std::string gallery = PhotoGalleryPath();
    if (gallery.empty()) {
        // The caller waits for an outcome: this platform keeps no gallery.
        Debugging::Detamsel::LogWarning(kNativeImageLogTag,
                                        "This device has no photo gallery; the picture is not saved.");
        RaiseSaveResult(ImageSaveResult::Failure);
        return;
    }
    if (!IsPlainImageName(imageName)) {
        Debugging::Detamsel::LogErrorFormat(kNativeImageLogTag, "\"{0}\" is no picture name; nothing is saved.",
                                            imageName);
        RaiseSaveResult(ImageSaveResult::Failure);
        return;
    }
    // The time is taken at each call, so a save repeated after the permission's answer gets its
    // own stamp, not that of the first request.
    const fs::path filePath = fs::path(gallery) / SharingFolder / StampedFileName(imageName, Platform::DateTime::Now());
    // With the media store in use the permission is not looked up at all: the test stops at the
    // provider.
    if (_androidMediaProvider ||
        Platform::Permissions::GetDeviceStatus(GetMediaType()) == Platform::PermissionStatusType::Granted) {
        if (!SaveImage(filePath, image.get())) {
            RaiseSaveResult(ImageSaveResult::Failure);
            return;
        }
        // Success is not raised here, since the file is written but not yet imported; it comes
        // from OnAddImageSucceeded or OnSaveResult.
        ImportImage(filePath);
        return;
    }
    // Nothing is written until the permission's answer; the owner saves again then.
    ImageToSaveName = std::string(imageName);
    // Room for one waiting picture: another request before the answer replaces it.
    ImageToSave = std::move(image);
    Platform::Permissions::RequestPermission(GetMediaType(), gameObject()->name(), AuthorizationMessage);
}

// An empty path or a missing image throws, and SaveImageToLibrary lets that through to its caller;
// trouble with the file itself is logged and returns false.
bool NativeImageManager::SaveImage(const fs::path& filePath, const Engine::Texture2D* image) {
    if (filePath.empty()) throw Tamsel::ArgumentNullException("filePath");
    if (image == nullptr) throw Tamsel::ArgumentNullException("image");
    std::string why;
    if (!Engine::FileUtil::IsReplaceableTarget(filePath, &why)) {
        Debugging::Detamsel::LogErrorFormat(kNativeImageLogTag, "{0} is not a regular file; it is left as it is ({1}).",
                                            filePath.string(), why);
        return false;
    }
    const std::vector<std::uint8_t> png = image->EncodeToPNG();
    std::string error;
    // An empty encoding skips the write and leaves error blank, which is why the log chooses its
    // own words for that case.
    if (png.empty() || !Engine::FileUtil::WriteAllAtomic(
                           filePath, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), &error)) {
        Debugging::Detamsel::LogErrorFormat(kNativeImageLogTag, "Could not write to file : {0} ({1})",
                                            filePath.string(), png.empty() ? "no picture to encode" : error);
        return false;
    }
    return true;
}

void NativeImageManager::ImportImage(const fs::path& filePath) {
    // One route per picture: with the provider in place the worker's scan is skipped.
    if (_androidMediaProvider) {
        _androidMediaProvider->AddImageToMediaStore(filePath.string());
        return;
    }
    if (OnAndroidImages())
        AndroidNativeImageWorker::ScanImage(filePath.string());
    else
        DefaultNativeImageWorker::ScanImage(filePath.string());
}

void NativeImageManager::OnAuthorizationCallback(std::string_view status) {
    // Text that names no status exactly becomes Unknown, so an owner who set the callback still
    // hears an answer.
    const Platform::PermissionStatusType parsed =
        ParseName<Platform::PermissionStatusType>(status).value_or(Platform::PermissionStatusType::Unknown);
    if (OnPhotosAuthorization) OnPhotosAuthorization(parsed);
}

void NativeImageManager::OnSaveResult(std::string_view result) {
    const auto parsed = ParseName<ImageSaveResult>(result);
    if (!parsed)
        Debugging::Detamsel::LogWarningFormat(kNativeImageLogTag,
                                              "The result: {0} for saving an image on the device isn't valid", result);
    // An unknown result counts as a failure, so a caller waiting for an outcome still gets one.
    RaiseSaveResult(parsed.value_or(ImageSaveResult::Failure));
}

}  // namespace Tamsel::Device
