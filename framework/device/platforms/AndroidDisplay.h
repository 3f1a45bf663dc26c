// The display's rotation as the Android side reads it
// (com.tamsel.platforms.android.AndroidDisplay.getDisplaySurfaceRotation):
// 0 portrait, 1 landscape left, 2 portrait upside down, 3 landscape right,
// any other value no orientation. Off Android there is no orientation.
#pragma once

#include <string_view>

#include "engine/render/RenderEnums.h"

namespace Tamsel::Platform {

class AndroidDisplay {
public:
    AndroidDisplay() = delete;

    static constexpr std::string_view JavaClassName = "com.tamsel.platforms.android.AndroidDisplay";

    static Engine::ScreenOrientation GetScreenOrientation();
    /// The orientation of a surface rotation value.
    static Engine::ScreenOrientation OrientationOfRotation(int rotation);
};

}  // namespace Tamsel::Platform
