// The native side of the photo library, behind two workers with the same
// static calls: the Android worker calls the app's Android class
// "com.tamsel.images.NativeImageManager" through the engine's Java bridge
// (each call takes a class handle, calls one static method and lets the
// handle go; the Android side's errors reach the caller), and the default
// worker, for every other platform, does nothing and knows no gallery.
#pragma once

#include <string>
#include <string_view>

namespace Tamsel::Device {

class AndroidNativeImageWorker {
public:
    AndroidNativeImageWorker() = delete;

    static constexpr std::string_view JavaClassName = "com.tamsel.images.NativeImageManager";

    /// Tells the Android side which scene object its messages go to.
    static void Init(std::string_view objectName);
    static void Destroy() {}
    /// The gallery folder; empty when the Android side has none.
    static std::string GetPhotoGalleryPath();
    static void ScanImage(std::string_view path);
    static void SaveImageToLibrary(std::string_view path);
};

class DefaultNativeImageWorker {
public:
    DefaultNativeImageWorker() = delete;

    static void Init(std::string_view /*objectName*/) {}
    static void Destroy() {}
    static std::string GetPhotoGalleryPath() { return {}; }
    static void ScanImage(std::string_view /*path*/) {}
    static void SaveImageToLibrary(std::string_view /*path*/) {}
};

}  // namespace Tamsel::Device
