/*
 * Switches the main camera off on Awake and on again on OnDestroy through one shared helper. The
 * helper skips a missing camera but not a missing manager, so OnDestroy asks for the manager
 * first.
 */
#include "game/framework/stage/GameScene.h"

#include "framework/flow_ui/cameras/CameraManager.h"

namespace Tamsel::Racing {

void GameScene::SetMainCameraEnabled(bool enabled) {
    Cameras::CameraManager* cameras = Cameras::CameraManager::Instance();
    if (Engine::Camera* camera = (*cameras)[Cameras::CameraManager::MainCameraName]) camera->setEnabled(enabled);
}

void GameScene::Awake() { SetMainCameraEnabled(false); }

void GameScene::OnDestroy() {
    if (Cameras::CameraManager::IsInstanceNull()) return;
    SetMainCameraEnabled(true);
}

}  // namespace Tamsel::Racing
