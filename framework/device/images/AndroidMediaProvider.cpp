/*
 * Asks the Android media store to import a picture or video and turns its answers into events. The
 * constructor wires the proxy's four callbacks to the events, then gives the proxy to the Java
 * provider, so the answer to an import comes back through them later. The constructor checks
 * neither platform nor SDK level; that is left to IsSupported.
 */
#include "framework/device/images/AndroidMediaProvider.h"

#include <exception>
#include <string>

#include "engine/Application.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Device {

namespace {
constexpr int kFirstMediaStoreSdkLevel = 29;  // Android 10

// Gives 0 off Android and when the Java lookup throws; both lie below 29, so IsSupported answers
// false instead of passing the exception on.
int AndroidSdkLevel() {
    if (Engine::Application::platform() != Engine::RuntimePlatform::Android) return 0;
    try {
        Engine::JavaClass version(AndroidMediaProvider::SdkVersionClassName);
        const int level = version.GetStatic<int>("SDK_INT");
        version.Dispose();
        return level;
    } catch (const std::exception&) {
        return 0;
    }
}
}  // namespace

bool AndroidMediaProvider::IsSupported() {
    if (Engine::Application::isEditor()) return false;
    return AndroidSdkLevel() >= kFirstMediaStoreSdkLevel;
}

AndroidMediaProvider::AndroidMediaProvider()
    : m_Proxy(std::make_shared<Engine::JavaProxy>(std::string(ProxyInterfaceName))) {
    // The handlers hold a bare this and are all in place before setProxy hands the proxy over, so
    // no answer can come too early for them.
    m_Proxy->Handle("OnAddImageFailed", [this](const Engine::JavaArgs&) { m_AddImageFailed.Invoke(); });
    m_Proxy->Handle("OnAddImageSucceeded", [this](const Engine::JavaArgs&) { m_AddImageSucceeded.Invoke(); });
    m_Proxy->Handle("OnAddVideoFailed", [this](const Engine::JavaArgs&) { m_AddVideoFailed.Invoke(); });
    m_Proxy->Handle("OnAddVideoSucceeded", [this](const Engine::JavaArgs&) { m_AddVideoSucceeded.Invoke(); });
    m_Provider = Engine::JavaObject(ProviderClassName);
    m_Provider.Call("setProxy", m_Proxy);
}

AndroidMediaProvider::~AndroidMediaProvider() {
    Dispose();
    // A call still queued for the proxy finds it gone and is skipped.
    m_Proxy.reset();
}

void AndroidMediaProvider::AddImageToMediaStore(std::string_view filePath) {
    if (filePath.empty()) throw Tamsel::ArgumentNullException("filePath");
    m_Provider.Call("addImageToMediaStore", filePath);
}

void AndroidMediaProvider::AddVideoToMediaStore(std::string_view filePath) {
    if (filePath.empty()) throw Tamsel::ArgumentNullException("filePath");
    m_Provider.Call("addVideoToMediaStore", filePath);
}

void AndroidMediaProvider::Dispose() {
    // Tested because Dispose may run twice: once by an owner and again from the destructor.
    if (m_Provider) m_Provider.Dispose();
}

}  // namespace Tamsel::Device
