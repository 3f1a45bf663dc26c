/*
 * Switches virtual cameras by changing their priority, narrows their lenses on devices that aren't
 * tablets, and looks after the main camera, its audio listener and the shakes. When the brain
 * activates a camera, its event leads to a handler component being found or added on that camera's
 * node and cached by instance id. GetCurrentCameraHandlers() later reads that cache for the live
 * camera or for the two in a blend. Initialize() subscribes to the brain, and CleanUp() lets go of
 * the event, the pause registration and the handlers.
 */
#include "game/stadium/sandbox/cameras/BaseCameraService.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBlend.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/GroupComposer.h"
#include "engine/rig/ImpulseSource.h"
#include "engine/rig/MixingCamera.h"
#include "engine/rig/VirtualCamera.h"
#include "framework/core/pausing/PausableComponent.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/audio/AudioListenerHandler.h"
#include "game/stadium/sandbox/cameras/CameraZone.h"
#include "game/stadium/sandbox/cameras/VirtualCameraHandler.h"
#include "game/stadium/sandbox/utilities/KOVAHardwareManager.h"

namespace KOVA {

BaseCameraService::BaseCameraService() = default;

BaseCameraService::~BaseCameraService() {
    // CleanUp() resets this pointer and empties the handler map, so after a proper clean-up the
    // destructor has nothing left to do.
    if (m_PausableComponent) m_PausableComponent->Unregister();
    // The handlers outlive the service only without their callbacks into it.
    for (auto& [id, handler] : m_VirtualCameraHandlers)
        if (VirtualCameraHandler* cached = handler.get()) cached->CleanUp();
}

void BaseCameraService::Awake() {
    // Opened through the screen flow, the scene's view turns the camera on when it shows.
    if (Tamsel::Flow::FlowManager::IsInstanceNull()) return;
    // Both stay off until TurnOnMainCamera(). Without a flow manager the early return leaves them
    // as the scene has them.
    if (Engine::Rig::CameraBrain* brain = m_FramerigBrain.get()) brain->setEnabled(false);
    if (Engine::Camera* camera = m_MainCamera.get()) camera->setEnabled(false);
}

// --- Life cycle -------------------------------------------------------------

void BaseCameraService::Initialize() {
    m_CurrentDefaultVirtualCamera = m_DefaultVirtualCamera.get();
    // True for any device that isn't a tablet. It has to be set before the next call, which does
    // nothing while it is false.
    m_IsIPhone = !KOVAHardwareManager::IsTablet();
    // The default camera may be live without ever passing through SetVirtualCameraActive(), so it
    // gets its zoom here.
    SetIPhoneZoom(m_CurrentDefaultVirtualCamera.get());
    m_PausableComponent = std::make_unique<Tamsel::Pausing::PausableComponent>(this);
    if (Engine::Rig::CameraBrain* brain = m_FramerigBrain.get()) {
        // Removing before adding leaves a single subscription when Initialize() runs again.
        brain->m_CameraActivatedEvent.Remove({this, &BaseCameraService::OnCameraActivated});
        brain->m_CameraActivatedEvent.Add({this, &BaseCameraService::OnCameraActivated});
    }
}

void BaseCameraService::CleanUp() {
    // Clear() drops all listeners of the event, not just the one added by this service.
    if (Engine::Rig::CameraBrain* brain = m_FramerigBrain.get()) brain->m_CameraActivatedEvent.Clear();
    m_ZoomedVirtualCameras.clear();
    if (m_PausableComponent) m_PausableComponent->Unregister();
    m_PausableComponent.reset();
    for (auto& [id, handler] : m_VirtualCameraHandlers)
        if (VirtualCameraHandler* cached = handler.get()) cached->CleanUp();
    m_VirtualCameraHandlers.clear();
}

// A zero time step holds the camera rigs still during the pause, and the negative value in
// OnResume() lifts the override. The setting is static, so it is shared by all brains.
void BaseCameraService::OnPause() { Engine::Rig::CameraBrain::SetUniformDeltaTimeOverride(0.0f); }

void BaseCameraService::OnResume() { Engine::Rig::CameraBrain::SetUniformDeltaTimeOverride(-1.0f); }

// --- Main camera, listener and shakes ---------------------------------------

Engine::Camera* BaseCameraService::MainCamera() const {
    // The assigned camera comes first, then the brain's output, then the engine's main camera. The
    // result can still be null, if the last has none to give.
    if (Engine::Camera* camera = m_MainCamera.get()) return camera;
    const Engine::Rig::CameraBrain* brain = m_FramerigBrain.get();
    Engine::Camera* output = brain != nullptr ? brain->OutputCamera() : nullptr;
    return output != nullptr ? output : Engine::Camera::main();
}

void BaseCameraService::TurnOnMainCamera() {
    if (Engine::Rig::CameraBrain* brain = m_FramerigBrain.get()) brain->setEnabled(true);
    if (Engine::Camera* camera = m_MainCamera.get()) camera->setEnabled(true);
}

// The brain is left as it is, unlike in Awake(), which disables both.
void BaseCameraService::TurnOffMainCamera() {
    if (Engine::Camera* camera = m_MainCamera.get()) camera->setEnabled(false);
}

void BaseCameraService::ActivateAudioListener(bool activate) {
    // This changes the handler's rank; it doesn't enable or disable the listener itself.
    if (Tamsel::Racing::AudioListenerHandler* handler = m_AudioListenerHandler.get())
        handler->SetPriority(activate ? ACTIVE_AUDIO_LISTENER_HANDER_PRIORITY : DEFAULT_AUDIO_LISTENER_HANDER_PRIORITY);
}

void BaseCameraService::TriggerCameraShake() {
    if (Engine::Rig::ImpulseSource* source = m_CameraShake.get()) source->GenerateImpulse();
}

void BaseCameraService::TriggerCameraShake(const Engine::Rig::ImpulseDefinition& definition) {
    Engine::Rig::ImpulseSource* source = m_CameraShake.get();
    if (source == nullptr) return;
    // The source's own definition is copied and put back, so a one-off shake doesn't change what
    // the plain TriggerCameraShake() plays next.
    const Engine::Rig::ImpulseDefinition previous = source->m_ImpulseDefinition;
    source->m_ImpulseDefinition = definition;
    source->GenerateImpulse();
    source->m_ImpulseDefinition = previous;
}

// --- Virtual cameras --------------------------------------------------------

void BaseCameraService::SetVirtualCameraActive(Zones::CameraZone* zone, bool active) {
    if (zone == nullptr || zone->VirtualCamera() == nullptr) return;
    // -1 stands for "no override" and selects the usual active priority in the overload below.
    SetVirtualCameraActive(zone->VirtualCamera(), active,
                           zone->OverrideActiveCameraPriority() ? zone->OverridePriority() : -1, zone->HasCustomFOV());
}

void BaseCameraService::SetVirtualCameraActive(Engine::Rig::VirtualCameraBase* camera, bool active, int priority,
                                               bool hasCustomFOV) {
    if (camera == nullptr) return;
    // Switching off ignores the priority passed in. When switching on, -1 gives
    // CURRENT_CAM_PRIORITY and any other value is used as it stands, so 25 gives 25.
    camera->SetPriority(!active ? NO_PRIORITY : priority == -1 ? CURRENT_CAM_PRIORITY : priority);
    // Cameras with a custom field of view keep the lens they were set up with.
    if (active && !hasCustomFOV) SetIPhoneZoom(camera);
}

// Dividing narrows the view for a zoom above 1: a field of view of 60 with a zoom of 1.2 becomes
// 50. Kinds of camera other than the two handled here are left alone.
void BaseCameraService::SetIPhoneZoom(Engine::Rig::VirtualCameraBase* camera) {
    if (!m_IsIPhone || camera == nullptr) return;
    if (auto* plain = dynamic_cast<Engine::Rig::VirtualCamera*>(camera)) {
        // A camera is activated many times but may be divided once. Without the set, the 50 from a
        // first activation would shrink to about 41.7 on the second.
        if (!m_ZoomedVirtualCameras.insert(plain).second) return;
        plain->m_Lens.FieldOfView /= m_IPhoneZoom;
        // The composer's limits move with the lens, so a range of 40 to 60 becomes about 33.3 to
        // 50 at a zoom of 1.2. Left alone, they could hold the view wider than the zoom asks for.
        if (auto* group = plain->GetRigComponent<Engine::Rig::GroupComposer>()) {
            group->m_MinimumFOV /= m_IPhoneZoom;
            group->m_MaximumFOV /= m_IPhoneZoom;
        }
    } else if (auto* mixing = dynamic_cast<Engine::Rig::MixingCamera*>(camera)) {
        // A mixing camera passes the zoom to its children, and a nested mixer passes it on again.
        // The set still guards each plain camera.
        for (Engine::Rig::VirtualCameraBase* child : mixing->ChildCameras()) SetIPhoneZoom(child);
    }
}

VirtualCameraHandler* BaseCameraService::GetCameraHandler(Engine::Rig::VirtualCameraBase* camera) const {
    if (camera == nullptr) return nullptr;
    const auto found = m_VirtualCameraHandlers.find(camera->GetInstanceID());
    return found != m_VirtualCameraHandlers.end() ? found->second.get() : nullptr;
}

// The span looks into member arrays that later calls overwrite, so use it at once rather than keep
// it. Entries can be null, for a camera that has no cached handler or when there is no brain, and
// callers have to test each one.
std::span<VirtualCameraHandler* const> BaseCameraService::GetCurrentCameraHandlers() {
    const Engine::Rig::CameraBrain* brain = m_FramerigBrain.get();
    if (brain != nullptr && brain->IsBlending() && brain->ActiveBlend() != nullptr) {
        const Engine::Rig::CameraBlend* blend = brain->ActiveBlend();
        m_ActiveBlendingCameraHandlers[0] = GetCameraHandler(blend->CamA());
        m_ActiveBlendingCameraHandlers[1] = GetCameraHandler(blend->CamB());
        return m_ActiveBlendingCameraHandlers;
    }
    m_ActiveCameraHandlers[0] = brain != nullptr ? GetCameraHandler(brain->ActiveVirtualCamera()) : nullptr;
    return m_ActiveCameraHandlers;
}

void BaseCameraService::OnCameraActivated(Engine::Rig::VirtualCameraBase* incoming,
                                          Engine::Rig::VirtualCameraBase* outgoing) {
    CacheCameraHandler(incoming);
    // The outgoing camera is cached too: it may have been live before this service subscribed, and
    // a blend needs both handlers.
    CacheCameraHandler(outgoing);
}

void BaseCameraService::CacheCameraHandler(Engine::Rig::VirtualCameraBase* camera) {
    if (camera == nullptr || camera->gameObject() == nullptr) return;
    const int id = camera->GetInstanceID();
    // A cached camera returns here, so its handler isn't initialised again on each activation.
    if (m_VirtualCameraHandlers.contains(id)) return;
    Engine::GameObject* node = camera->gameObject();
    // A handler already on the node is reused, which avoids a second component on the same camera.
    VirtualCameraHandler* handler = node->GetComponent<VirtualCameraHandler>();
    if (handler == nullptr) handler = node->AddComponent<VirtualCameraHandler>();
    // The callback holds the id rather than the camera, so it can drop the entry without touching
    // the camera. It also holds this service, which is why CleanUp() and the destructor clean up
    // the cached handlers.
    handler->Initialize(camera, [this, id](VirtualCameraHandler*) { m_VirtualCameraHandlers.erase(id); });
    m_VirtualCameraHandlers[id] = handler;
}

// The current default camera, the device flag and the caches are left out, since they are filled
// while running.
void BaseCameraService::DescribeFields(Engine::FieldTable<BaseCameraService>& fields) {
    fields.Field("m_MainCamera", &BaseCameraService::m_MainCamera);
    fields.Field("m_FramerigBrain", &BaseCameraService::m_FramerigBrain);
    fields.Field("m_DefaultVirtualCamera", &BaseCameraService::m_DefaultVirtualCamera);
    fields.Field("m_IPhoneZoom", &BaseCameraService::m_IPhoneZoom);
    fields.Field("m_AudioListenerHandler", &BaseCameraService::m_AudioListenerHandler);
    fields.Field("m_CameraShake", &BaseCameraService::m_CameraShake);
}

}  // namespace KOVA
