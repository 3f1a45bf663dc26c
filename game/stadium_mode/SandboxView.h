// The screen of a sandbox scene. While it is open its scene is the active
// scene (the former one comes back when it closes), the project's main camera
// is off and the sandbox's "GameplayCamera" on, bloom follows the device
// tier, and every frame it drives the scene's sandbox services, then the
// tweens (manually, and not while the game is paused); every late frame the
// services' late update. Closing cleans the services up and removes them.
#pragma once

#include <string_view>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"
#include "game/framework/states/ParameterDictionary.h"

namespace Tamsel::PostProcessing::Bloom {
class BloomPostProcess;
}

namespace KOVA {
class SandboxServicesHandler;
}

namespace RXN {

class SandboxView : public Tamsel::Flow::View {
public:
    static constexpr std::string_view MAIN_CAMERA_NAME = "MainCamera";
    static constexpr std::string_view GAMEPLAY_CAMERA_NAME = "GameplayCamera";

    void OnViewLoading(const Tamsel::Racing::ParameterDictionary& parameters) override;
    void OnViewClosed() override;

    /// One frame of the screen: the services, then the tweens unless paused.
    virtual void UpdateViewElements(float deltaTime);
    /// The services' late update.
    void LateUpdateViewElements(float deltaTime);
    /// Turns the bloom on or off when the scene has one.
    void EnableBloomPostProcess(bool enable);
    /// Turns the camera manager's camera of that name on or off (nothing when it has none).
    static void SetCameraEnabled(std::string_view cameraName, bool isEnabled);
    /// Remembers the active scene and makes this view's scene the active one.
    void SetCurrentSceneAsActiveScene();
    /// Gives the remembered scene back its active place.
    void ResetActiveScene();

    bool HasInitialized() const { return m_HasInitialized; }
    KOVA::SandboxServicesHandler* ServicesHandler() const { return m_ServicesHandler.get(); }

    static void DescribeFields(Engine::FieldTable<SandboxView>& fields);

protected:
    void Update() override;
    void LateUpdate() override;

    Engine::Ref<KOVA::SandboxServicesHandler> m_ServicesHandler;                      // set in the scene
    Engine::Ref<Tamsel::PostProcessing::Bloom::BloomPostProcess> m_BloomPostProcess;  // set in the scene, may be empty
    Engine::Scene m_LastActiveScene;  // the scene active before this view took over
    bool m_HasInitialized = false;
};

}  // namespace RXN
