// The scene's light presets along the race path.
// Stand-in: fading the light presets along the race path.
// It holds only what the rest of the game relies on so far: the reset of the
// global shader values the presets drive, run when a playable scene closes.
#pragma once

#include <string_view>

namespace Tamsel::Racing {

class StageLightManager {
public:
    static constexpr std::string_view SPECULAR_LIGHT_2_INTENSITY = "_SpecularLight2Intensity";
    static constexpr std::string_view SPECULAR_LIGHT_3_INTENSITY = "_SpecularLight3Intensity";

    StageLightManager() = delete;

    /// Sets "_SpecularLight2Intensity" and "_SpecularLight3Intensity" to 0.
    static void ResetGlobalValues();
};

}  // namespace Tamsel::Racing
