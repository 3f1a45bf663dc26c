/*
 * Turns a playing clip into a request to the brain. For each processed frame the clip finds the
 * brain from the track's binding and the camera from the director's reference values, then hands
 * the brain that camera with the clip's weight. It keeps no state between frames, so a binding or
 * reference changed in mid-play counts from the next frame.
 */
#include "engine/rig/ShotClip.h"

#include "engine/GameObject.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/VirtualCameraBase.h"

namespace Engine::Rig {

namespace {

// Tries the object itself first, so a component bound directly is the one used even if its object
// holds several. Otherwise a GameObject, or a component of another type such as a Transform, leads
// to the T on the same object.
template <typename T>
T* ComponentOf(Object* object) {
    if (object == nullptr) return nullptr;
    if (auto* found = dynamic_cast<T*>(object)) return found;
    if (auto* go = dynamic_cast<GameObject*>(object)) return go->GetComponent<T>();
    if (auto* component = dynamic_cast<Component*>(object))
        return component->gameObject() ? component->gameObject()->GetComponent<T>() : nullptr;
    return nullptr;
}

}  // namespace

CameraBrain* BrainOf(Object* binding) { return ComponentOf<CameraBrain>(binding); }

VirtualCameraBase* ShotClip::ResolveCamera(const Director& director) const {
    return VirtualCamera ? ComponentOf<VirtualCameraBase>(VirtualCamera->Resolve(director)) : nullptr;
}

// A missing brain, director or camera means no request for this frame. Overlapping clips each send
// their own, for example with weights 0.3 and 0.7.
void ShotClip::ProcessFrame(const FrameInfo& info, Object* playerData) {
    CameraBrain* brain = BrainOf(playerData);
    if (brain == nullptr || info.director == nullptr) return;
    if (VirtualCameraBase* camera = ResolveCamera(*info.director)) brain->AddShotRequest(camera, info.weight);
}

CustomTrack::Clip& ShotTrack::AddShot(float start, float duration, std::string cameraName) {
    auto shot = std::make_shared<ShotClip>();
    // Both names are copied here because the last line moves `cameraName` away.
    shot->DisplayName = cameraName;
    shot->VirtualCamera->exposedName = cameraName;
    return AddClip(start, duration, shot, std::move(cameraName));
}

}  // namespace Engine::Rig
