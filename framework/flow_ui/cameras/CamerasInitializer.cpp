/*
 * Creates the manager before the overlays, so components on the copied templates can already find
 * it and its cameras.
 */
#include "framework/flow_ui/cameras/CamerasInitializer.h"

#include "engine/content/Instantiate.h"
#include "framework/flow_ui/cameras/CameraManager.h"

namespace Tamsel::Cameras {

void CamerasInitializer::InitializeModule() {
    CameraManager::Init();
    // Init does nothing while the application is not playing, which leaves the instance null and
    // leads here.
    if (!IsModuleInitialized()) Fail("The camera manager cannot be created.");
    if (Settings() && Settings()->IsOverlayEnabled()) {
        for (const auto& overlay : Settings()->OverlayTemplates()) {
            if (!overlay) continue;
            Engine::GameObject* copy = Engine::Instantiate(overlay.get());
            Engine::Object::DontDestroyOnLoad(copy);
        }
    }
    OnSuccess();
}

bool CamerasInitializer::IsModuleInitialized() const { return !CameraManager::IsInstanceNull(); }

}  // namespace Tamsel::Cameras
