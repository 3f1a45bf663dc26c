// The base of the sandbox's camera services: it owns the main camera and the
// rig's brain, turns virtual cameras on and off by priority (narrowing each
// one's field of view once on phones), caches a handler per virtual camera
// the brain activates, forwards camera shakes to the impulse source, sets
// the audio listener's priority and freezes the rig during the pause.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/ImpulseSource.h"
#include "engine/rig/VirtualCameraBase.h"
#include "framework/core/pausing/IPausable.h"
#include "game/audio/AudioListenerHandler.h"
#include "game/stadium/sandbox/services/SerializedService.h"

namespace Tamsel::Pausing {
class PausableComponent;
}

namespace KOVA {

namespace Zones {
class CameraZone;
}

class VirtualCameraHandler;

class BaseCameraService : public Services::SerializedService, public Tamsel::Pausing::IPausable {
public:
    static constexpr int NO_PRIORITY = 0;
    static constexpr int CURRENT_CAM_PRIORITY = 10;
    static constexpr int ACTIVE_AUDIO_LISTENER_HANDER_PRIORITY = 4;
    static constexpr int DEFAULT_AUDIO_LISTENER_HANDER_PRIORITY = 1;

    BaseCameraService();
    ~BaseCameraService() override;

    Services::eServiceInitializationPriority InitializationPriority() const override {
        return Services::eServiceInitializationPriority::Camera;
    }
    Services::eServiceUpdatePriority UpdatePriority() const override {
        return Services::eServiceUpdatePriority::Camera;
    }
    Services::eServiceCleanUpPriority CleanUpPriority() const override {
        return Services::eServiceCleanUpPriority::Camera;
    }

    void Awake() override;
    void Initialize() override;
    void CleanUp() override;
    /// The rig stands still in the pause and goes on after it.
    void OnPause() override;
    void OnResume() override;

    void TurnOnMainCamera();
    void TurnOffMainCamera();
    void ActivateAudioListener(bool activate);
    void TriggerCameraShake();
    /// Shakes with the given definition, then puts the source's own back.
    void TriggerCameraShake(const Engine::Rig::ImpulseDefinition& definition);
    virtual void SetVirtualCameraActive(Zones::CameraZone* zone, bool active);
    virtual void SetVirtualCameraActive(Engine::Rig::VirtualCameraBase* camera, bool active, int priority = -1,
                                        bool hasCustomFOV = false);
    /// Divides the camera's field of view (and its group composer's limits) once, on phones only.
    void SetIPhoneZoom(Engine::Rig::VirtualCameraBase* camera);
    VirtualCameraHandler* GetCameraHandler(Engine::Rig::VirtualCameraBase* camera) const;
    /// The handlers of the blend's two cameras while blending, else of the live camera.
    std::span<VirtualCameraHandler* const> GetCurrentCameraHandlers();

    Engine::Camera* MainCamera() const;
    void SetMainCamera(Engine::Camera* camera) { m_MainCamera = camera; }
    /// The rig brain of the sandbox's cameras, or null.
    Engine::Rig::CameraBrain* FramerigBrain() const { return m_FramerigBrain.get(); }
    void SetFramerigBrain(Engine::Rig::CameraBrain* brain) { m_FramerigBrain = brain; }
    Engine::Rig::VirtualCameraBase* DefaultVirtualCamera() const { return m_DefaultVirtualCamera.get(); }
    void SetDefaultVirtualCamera(Engine::Rig::VirtualCameraBase* camera) { m_DefaultVirtualCamera = camera; }
    Engine::Rig::VirtualCameraBase* CurrentDefaultVirtualCamera() const { return m_CurrentDefaultVirtualCamera.get(); }
    void SetAudioListenerHandler(Tamsel::Racing::AudioListenerHandler* handler) { m_AudioListenerHandler = handler; }
    void SetCameraShake(Engine::Rig::ImpulseSource* source) { m_CameraShake = source; }
    bool IsIPhone() const { return m_IsIPhone; }
    float IPhoneZoom() const { return m_IPhoneZoom; }

    static void DescribeFields(Engine::FieldTable<BaseCameraService>& fields);

protected:
    void OnCameraActivated(Engine::Rig::VirtualCameraBase* incoming, Engine::Rig::VirtualCameraBase* outgoing);
    void CacheCameraHandler(Engine::Rig::VirtualCameraBase* camera);

    Engine::Ref<Engine::Camera> m_MainCamera;
    Engine::Ref<Engine::Rig::CameraBrain> m_FramerigBrain;
    Engine::Ref<Engine::Rig::VirtualCameraBase> m_DefaultVirtualCamera;  // as configured
    float m_IPhoneZoom = 1.15f;                                          // the field of view's divisor on phones
    Engine::Ref<Tamsel::Racing::AudioListenerHandler> m_AudioListenerHandler;
    Engine::Ref<Engine::Rig::ImpulseSource> m_CameraShake;

    Engine::Ref<Engine::Rig::VirtualCameraBase> m_CurrentDefaultVirtualCamera;           // the default in use
    std::unordered_map<int, Engine::Ref<VirtualCameraHandler>> m_VirtualCameraHandlers;  // by camera instance id
    bool m_IsIPhone = false;
    std::unordered_set<const Engine::Rig::VirtualCameraBase*> m_ZoomedVirtualCameras;  // narrowed already
    std::unique_ptr<Tamsel::Pausing::PausableComponent> m_PausableComponent;
    std::array<VirtualCameraHandler*, 1> m_ActiveCameraHandlers{};
    std::array<VirtualCameraHandler*, 2> m_ActiveBlendingCameraHandlers{};
};

}  // namespace KOVA
