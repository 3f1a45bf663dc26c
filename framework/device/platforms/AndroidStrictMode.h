// The Android side's strict mode, which reports slow work on the main thread
// and leaked resources in development builds. Off Android nothing happens.
#pragma once

#include <string_view>

namespace Tamsel::Platform {

class AndroidStrictMode {
public:
    AndroidStrictMode() = delete;

    static constexpr std::string_view JavaClassName = "com.tamsel.platforms.android.AndroidStrictMode";

    static void SetThreadPolicyDetectAll();
    static void SetVmPolicyDetectAll();
};

}  // namespace Tamsel::Platform
