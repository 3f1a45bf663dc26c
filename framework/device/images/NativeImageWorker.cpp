/*
 * Forwards each Android worker call to a static Java method through one template, which opens the
 * class anew every time, so no handle is kept between calls.
 */
#include "framework/device/images/NativeImageWorker.h"

#include <utility>

#include "engine/platform/JavaBridge.h"

namespace Tamsel::Device {

namespace {
// One static call of the Android class; the handle goes whatever the call does.
template <typename T, typename... A>
T CallStatic(std::string_view method, A&&... args) {
    Engine::JavaClass javaClass(AndroidNativeImageWorker::JavaClassName);
    // Declared after the handle, so it is destroyed first and disposes a handle that still exists;
    // as a destructor it also runs when the Java call throws.
    struct Release {
        Engine::JavaClass& handle;
        ~Release() { handle.Dispose(); }
    } release{javaClass};
    return javaClass.CallStatic<T>(method, std::forward<A>(args)...);
}
}  // namespace

void AndroidNativeImageWorker::Init(std::string_view objectName) { CallStatic<void>("InitCallback", objectName); }

std::string AndroidNativeImageWorker::GetPhotoGalleryPath() { return CallStatic<std::string>("GetPhotoGalleryPath"); }

void AndroidNativeImageWorker::ScanImage(std::string_view path) { CallStatic<void>("ScanImage", path); }

void AndroidNativeImageWorker::SaveImageToLibrary(std::string_view path) {
    CallStatic<void>("SavePhotoToLibrary", path);
}

}  // namespace Tamsel::Device
