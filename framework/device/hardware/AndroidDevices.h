// The devices the app's Android side measures ("com.tamsel.hardware.*",
// through the engine's Java bridge): the speaker's volume and route, the
// storage's free and total space, and the photo library, whose picker
// answers through the proxy "com.tamsel.hardware.AndroidPhotoLibraryJavaProxy"
// with the picked photo as base64 text. Each read of the speaker and the
// storage takes a handle on the class, calls its static method and releases
// the handle; an error of the Android side reaches the reader.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "framework/device/hardware/IPhotoLibrary.h"
#include "framework/device/hardware/ISpeaker.h"
#include "framework/device/hardware/IStorage.h"

namespace Engine {
class JavaClass;
class JavaProxy;
}  // namespace Engine

namespace Tamsel::Hardware {

class AndroidSpeaker : public ISpeaker {
public:
    static constexpr const char* JAVA_CLASS = "com.tamsel.hardware.AndroidSpeaker";

    float Volume() const override;
    float VolumeRatio() const override;
    std::optional<std::string> AudioSource() const override;
};

class AndroidStorage : public IStorage {
public:
    static constexpr const char* JAVA_CLASS = "com.tamsel.hardware.AndroidStorage";

    std::int64_t AvailableFreeSpace() const override;
    std::int64_t TotalSize() const override;
};

/// The Android photo picker. The picked photo's text is kept when the proxy
/// is called and turned into a texture by a per-frame hook of its own on
/// the main thread, which then raises ImageSelected. A text that is not
/// base64, or bytes that are no picture, are logged and change nothing.
class AndroidPhotoLibrary : public IPhotoLibrary {
public:
    static constexpr const char* JAVA_CLASS = "com.tamsel.hardware.AndroidPhotoLibrary";
    static constexpr const char* JAVA_PROXY_INTERFACE = "com.tamsel.hardware.AndroidPhotoLibraryJavaProxy";
    static constexpr const char* HOOK_TAG_PREFIX = "Tamsel.Hardware.AndroidPhotoLibrary#";

    /// Registers the proxy with the Android side (initializeCallbacks).
    AndroidPhotoLibrary();
    ~AndroidPhotoLibrary() override;
    AndroidPhotoLibrary(const AndroidPhotoLibrary&) = delete;
    AndroidPhotoLibrary& operator=(const AndroidPhotoLibrary&) = delete;

    ImageEvent& ImageSelected() override { return m_ImageSelected; }
    void OpenDeviceLibrary() override;
    void SetPhotoGalleryImageMaxQuality(PhotoGalleryImageQuality quality) override;
    /// The last picked photo; null before the first.
    std::shared_ptr<Engine::Texture2D> GetLastSelectedPhotoFromLibrary() override { return m_Texture; }

    /// The proxy's method: keeps the text and schedules its decoding.
    void OnPhotoSelected(std::string data);

private:
    void DecodeSelectedPhoto();

    std::unique_ptr<Engine::JavaClass> m_Class;  // kept for the library's life
    std::shared_ptr<Engine::JavaProxy> m_Proxy;  // what the Android side calls
    std::string m_HookTag;
    std::mutex m_Mutex;  // guards m_Data and m_HookScheduled
    std::string m_Data;  // the last picked photo's base64 text, until decoded
    bool m_HookScheduled = false;
    std::shared_ptr<Engine::Texture2D> m_Texture;  // the last picked photo
    ImageEvent m_ImageSelected;
};

}  // namespace Tamsel::Hardware
