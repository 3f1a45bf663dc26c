// The media store of Android 10 and later: our proxy
// ("com.tamsel.images.MediaProviderProxy") over the Android side's
// "com.tamsel.images.MediaProvider", which imports pictures and videos and
// answers each import through the proxy (on the main thread, in the next
// frame step) with one of the four events.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Event.h"
#include "engine/platform/JavaBridge.h"

namespace Tamsel::Device {

class AndroidMediaProvider {
public:
    static constexpr std::string_view ProviderClassName = "com.tamsel.images.MediaProvider";
    static constexpr std::string_view ProxyInterfaceName = "com.tamsel.images.MediaProviderProxy";
    static constexpr std::string_view SdkVersionClassName = "android.os.Build$VERSION";

    /// On Android above SDK level 28 (the level read from the system, 0 when
    /// it cannot be read); never in the editor.
    static bool IsSupported();

    /// Makes the Android side's provider and hands it this proxy.
    AndroidMediaProvider();
    ~AndroidMediaProvider();
    AndroidMediaProvider(const AndroidMediaProvider&) = delete;
    AndroidMediaProvider& operator=(const AndroidMediaProvider&) = delete;

    /// An empty path is an argument error naming "filePath".
    void AddImageToMediaStore(std::string_view filePath);
    void AddVideoToMediaStore(std::string_view filePath);
    /// Lets go of the Android objects; the events stay.
    void Dispose();

    Tamsel::Event<>& AddImageFailed() { return m_AddImageFailed; }
    Tamsel::Event<>& AddImageSucceeded() { return m_AddImageSucceeded; }
    Tamsel::Event<>& AddVideoFailed() { return m_AddVideoFailed; }
    Tamsel::Event<>& AddVideoSucceeded() { return m_AddVideoSucceeded; }

private:
    std::shared_ptr<Engine::JavaProxy> m_Proxy;  // answers the Android side's four calls
    Engine::JavaObject m_Provider;               // the Android side's provider; null once disposed
    Tamsel::Event<> m_AddImageFailed;
    Tamsel::Event<> m_AddImageSucceeded;
    Tamsel::Event<> m_AddVideoFailed;
    Tamsel::Event<> m_AddVideoSucceeded;
};

}  // namespace Tamsel::Device
