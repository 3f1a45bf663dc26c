// Run once after start-up has succeeded: in development builds with the
// preference "AssetDownloaderDebugWindow" set to 1 (a debug tool; nothing
// sets it), starts the manifest manager, which puts the download debug
// window's button on the screen. Release builds never start the manager at
// launch.
#pragma once

#include <string_view>

#include "framework/core/initialization/ScriptableAction.h"

namespace Tamsel::Downloads {

class DownloadsLaunchAction : public Initialization::ScriptableAction {
public:
    static constexpr std::string_view DebugWindowKey = "AssetDownloaderDebugWindow";

    void Invoke() override;
};

}  // namespace Tamsel::Downloads
