/*
 * Reads speaker and storage values through short-lived Java class handles, and carries a picked
 * photo from the Java proxy to the frame loop. OnPhotoSelected() stores the text and adds an
 * Update hook; DecodeSelectedPhoto() removes that hook, takes the text, decodes it and raises the
 * event. The mutex covers the text and the hook flag, which both methods and the destructor share.
 */
#include "framework/device/hardware/AndroidDevices.h"

#include <atomic>

#include "engine/PlayerLoop.h"
#include "engine/platform/JavaBridge.h"
#include "engine/render/Texture2D.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/security/Base64.h"
#include "framework/core/utilities/PlayerLoopHooks.h"

namespace Tamsel::Hardware {

namespace {

constexpr const char* kPhotoLibraryTag = "AndroidPhotoLibrary";

// One read of the Android side: a handle on the class, the static method,
// the handle released (also when the call raises).
template <typename T>
T CallStatic(const char* className, const char* method) {
    Engine::JavaClass javaClass(className);
    // Declared after javaClass and so destroyed before it: the handle is disposed once the result
    // exists or the call has thrown, while the object is still alive.
    struct Release {
        Engine::JavaClass& handle;
        ~Release() { handle.Dispose(); }
    } release{javaClass};
    return javaClass.CallStatic<T>(method);
}

}  // namespace

float AndroidSpeaker::Volume() const { return CallStatic<float>(JAVA_CLASS, "getMusicStreamVolume"); }
float AndroidSpeaker::VolumeRatio() const { return CallStatic<float>(JAVA_CLASS, "getMusicStreamVolumeRatio"); }
std::optional<std::string> AndroidSpeaker::AudioSource() const {
    return CallStatic<std::optional<std::string>>(JAVA_CLASS, "getDeviceAudioSource");
}

std::int64_t AndroidStorage::AvailableFreeSpace() const {
    return CallStatic<std::int64_t>(JAVA_CLASS, "getAvailableFreeSpace");
}
std::int64_t AndroidStorage::TotalSize() const { return CallStatic<std::int64_t>(JAVA_CLASS, "getTotalDeviceSpace"); }

AndroidPhotoLibrary::AndroidPhotoLibrary() : m_Class(std::make_unique<Engine::JavaClass>(JAVA_CLASS)) {
    // The counter is shared by all libraries, so each gets its own tag ("...#1", "...#2") and
    // removing one library's hook leaves another's in place.
    static std::atomic<unsigned> s_Count{0};
    m_HookTag = HOOK_TAG_PREFIX + std::to_string(++s_Count);
    m_Proxy = std::make_shared<Engine::JavaProxy>(JAVA_PROXY_INTERFACE);
    // The proxy may outlive the library on the Android side: it calls back
    // only while the library lives (the destructor unhooks it).
    m_Proxy->Handle("OnPhotoSelected", [this](const Engine::JavaArgs& args) {
        // A call without arguments becomes an empty text, which decodes nothing but still runs the
        // hook.
        OnPhotoSelected(args.empty() ? std::string() : args.front().As<std::string>("OnPhotoSelected"));
    });
    // Comes last, so that the handler is in place before the Android side receives the proxy.
    m_Class->CallStatic("initializeCallbacks", m_Proxy);
}

AndroidPhotoLibrary::~AndroidPhotoLibrary() {
    m_Proxy->Handle("OnPhotoSelected", [](const Engine::JavaArgs&) {});
    // A pending hook holds a bare this, so it has to go before the members do.
    std::lock_guard lock(m_Mutex);
    if (m_HookScheduled) Utilities::PlayerLoopHooks::RemoveSubsystem(Engine::PlayerLoopPhase::Update, m_HookTag);
}

void AndroidPhotoLibrary::OpenDeviceLibrary() { m_Class->CallStatic("openDeviceLibrary"); }

void AndroidPhotoLibrary::SetPhotoGalleryImageMaxQuality(PhotoGalleryImageQuality quality) {
    m_Class->CallStatic("setMaxImageQuality", Engine::EnumName(quality));
}

void AndroidPhotoLibrary::OnPhotoSelected(std::string data) {
    std::lock_guard lock(m_Mutex);
    // A second pick before the hook has run replaces the first text and reuses the scheduled hook,
    // so only the later photo is decoded.
    m_Data = std::move(data);
    if (m_HookScheduled) return;
    m_HookScheduled = true;
    Utilities::PlayerLoopHooks::AddSubsystem(Engine::PlayerLoopPhase::Update, m_HookTag,
                                             [this] { DecodeSelectedPhoto(); });
}

void AndroidPhotoLibrary::DecodeSelectedPhoto() {
    std::string data;
    {
        // Removing the hook, clearing the flag and taking the text happen under one lock, so a
        // pick arriving afterwards schedules a new hook instead of getting lost. Decoding and the
        // event run outside it, because a listener that led back to OnPhotoSelected() would
        // otherwise lock the mutex twice.
        std::lock_guard lock(m_Mutex);
        Utilities::PlayerLoopHooks::RemoveSubsystem(Engine::PlayerLoopPhase::Update, m_HookTag);
        m_HookScheduled = false;
        data = std::move(m_Data);
        // A moved-from string has unspecified content, so it is emptied explicitly.
        m_Data.clear();
    }
    if (!data.empty()) {
        const auto bytes = Security::Base64::Decode(data);
        if (!bytes) {
            Debugging::Detamsel::LogError(kPhotoLibraryTag,
                                          "The picked photo is not base64 text; the last photo stays selected.");
            return;
        }
        // Decoded into a new texture, so a failure leaves m_Texture as it was and holders of the
        // earlier photo keep theirs unchanged.
        auto texture = std::make_shared<Engine::Texture2D>(1, 1);
        if (!texture->LoadImage(std::span<const std::uint8_t>(*bytes))) {
            Debugging::Detamsel::LogError(kPhotoLibraryTag,
                                          "The picked photo is no picture the app can read; the last photo stays "
                                          "selected.");
            return;
        }
        m_Texture = std::move(texture);
    }
    // An empty text arrives here without decoding and announces the earlier photo again; before
    // the first photo nothing is raised.
    if (m_Texture) m_ImageSelected.Invoke(m_Texture);
}

}  // namespace Tamsel::Hardware
