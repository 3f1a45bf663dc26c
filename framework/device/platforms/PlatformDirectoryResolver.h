// The folder names of the platforms, as the asset bundles of voice-overs and
// videos and the downloader's locator lay out their folders: Android,
// iOS, OSX and Windows by the map; a platform outside the map (Linux among
// them) by its enumeration name ("LinuxPlayer").
#pragma once

#include <string>
#include <string_view>

#include "engine/Application.h"

namespace Tamsel::Platform {

class PlatformDirectoryResolver {
public:
    PlatformDirectoryResolver() = delete;

    struct PlatformNames {
        static constexpr std::string_view Android = "Android";
        static constexpr std::string_view iOS = "iOS";
        static constexpr std::string_view Linux = "Linux";
        static constexpr std::string_view Osx = "OSX";
        static constexpr std::string_view Windows = "Windows";
    };

    static std::string GetPlatformName(Engine::RuntimePlatform platform);
};

}  // namespace Tamsel::Platform
