// What the race's cameras ask of the racing mode above them: fading the
// race view's overlay in, and the race HUD's screen-space mask that the
// intro's transition draws through. The racing mode's context answers it;
// the scene's context is found through the game framework.
#pragma once

#include "engine/math/Color.h"

namespace Engine {
class Renderer;
}

namespace Tamsel::Racing {

class IRaceCameraHost {
public:
    virtual ~IRaceCameraHost() = default;
    /// Fades every race camera's overlay in to the colour (at once with snap).
    virtual void FadeCameras(bool snap, Engine::Color colour) = 0;
    /// The HUD's screen-space effect renderer, or none without the HUD.
    virtual Engine::Renderer* IntroScaleMask() const = 0;
};

/// The scene's race, or none outside a race.
IRaceCameraHost* SceneRaceCameraHost();

}  // namespace Tamsel::Racing
