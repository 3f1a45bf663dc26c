// The network's calls into the app's Android side: opening a store page and
// the device's architecture. Elsewhere a store page goes to the platform's
// URI handler.
#pragma once

#include <string>
#include <string_view>

namespace Tamsel::Network {

class TamselNetworkNativeUtilities {
public:
    TamselNetworkNativeUtilities() = delete;
    static constexpr std::string_view JavaClassName = "com.tamsel.TamselNetwork.TamselNetworkNativeUtilities";
    static constexpr std::string_view OpenGoogleStoreMethod = "OpenGoogleStoreWithURL";
    static constexpr std::string_view DeviceArchitectureMethod = "GetDeviceArchitecture";

    /// On Android the Java side opens the address; elsewhere the platform's
    /// URI handler does. An empty address opens nothing.
    static void OpenGoogleStore(std::string_view url);
    /// The Android device's architecture; "" elsewhere.
    static std::string GetAndroidDeviceArchitecture();
    static void CloseStore() {}
};

}  // namespace Tamsel::Network
