// The hub's screen classes: the orientation, the aspect class that names the
// folders of the hub's screen and view templates, and the named aspect ratio
// the network telemetry reports.
#pragma once

#include <string>
#include <string_view>

namespace Tamsel::CrossPromo {

class TamselNetworkHardwareSettings {
public:
    /// The folder names of the templates, leading underscore included.
    enum class ePlayerAspect { None = 0, _4x3 = 1, _2x1 = 2, _16x9 = 3, _3x4 = 4, _1x2 = 5, _9x16 = 6 };

    /// The display's content aspect is below 1, or without a display the screen is taller than wide.
    static bool IsPortrait();
    /// Classifies the screen anew on every read and keeps the answer as LastPlayerAspect.
    static ePlayerAspect PlayerAspect();
    static ePlayerAspect LastPlayerAspect() { return s_LastAspect; }
    /// The class of a width-over-height aspect; a square counts as landscape.
    static ePlayerAspect ClassifyAspect(float aspect);
    /// The default class of the orientation: _3x4 in portrait, _4x3 in landscape.
    static ePlayerAspect DefaultAspect(bool portrait);
    static std::string_view AspectName(ePlayerAspect aspect);

    /// The named ratio of the screen's long side over its short side ("16:9", "19:9" ... or "Others").
    static std::string GetAspectRatio();
    /// The same for a screen of the given pixels.
    static std::string AspectRatioName(int width, int height, bool portrait);

private:
    static inline ePlayerAspect s_LastAspect = ePlayerAspect::None;
};

}  // namespace Tamsel::CrossPromo
