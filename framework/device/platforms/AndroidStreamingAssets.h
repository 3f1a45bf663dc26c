// The shipped files on Android, which sit inside the installed package where
// ordinary file tests do not work: the Java side's AndroidStreamingAssets
// answers. Any error is logged and answers false.
#pragma once

#include <string_view>

#include "framework/device/platforms/IStreamingAssets.h"

namespace Tamsel::Platform {

class AndroidStreamingAssets : public IStreamingAssets {
public:
    static constexpr std::string_view JavaClassName = "com.tamsel.platforms.android.AndroidStreamingAssets";

    bool FileExists(std::string_view uri) const override;
};

}  // namespace Tamsel::Platform
