// The marker of a playable scene: while it exists the menu's main camera is
// switched off, so only the scene's own cameras draw. It switches the camera
// off when it is created and on again when it is destroyed, if the camera
// manager is still there.
#pragma once

#include "engine/Behaviour.h"

namespace Tamsel::Racing {

class GameScene : public Engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    static void SetMainCameraEnabled(bool enabled);
};

}  // namespace Tamsel::Racing
