// The brain: a component on the engine camera's object that shows what the
// virtual cameras see. Each update it picks the live camera, the enabled
// top-level virtual camera of highest priority whose object's layer is in the
// engine camera's culling mask (a split-screen player's brain sees only its
// own cameras), ties going to the one raised last; it blends to a newly live
// camera with the blend for that pair (a custom blend, else the default one)
// and writes the live (or blended) state to the engine camera: its position,
// its rotation with the lens's dutch, its field of view, orthographic size,
// clip planes and lens shift (through the projection).
//
// Cameras are updated by the brains, at most once per update pass: the live
// one, both ends of a blend, the cameras of playing shot clips, and the
// others by their standby mode. Shot clips on a sequence's shot track
// override the choice while they play (two overlapping clips blend).
//
// Time: the frame time, or the real one when time scale is ignored; a
// uniform override (every brain) replaces it when 0 or more (0 freezes the
// rig, -1 is normal). Brains update in a frame step after the late update,
// or by hand (ManualUpdate) in Manual mode. A disabled brain leaves the
// engine camera where it is; enabled again, it chooses afresh and cuts.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/rig/CameraBlend.h"
#include "engine/rig/CameraState.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Engine::Rig {

class VirtualCameraBase;

#define eBrainUpdateMethod_LIST(X) X(FrameStep, 0) X(Manual, 1)
ENGINE_ENUM(eBrainUpdateMethod, int, eBrainUpdateMethod_LIST)

class CameraBrain : public Behaviour {
public:
    bool m_IgnoreTimeScale = false;
    /// The up direction the cameras compose by comes from this transform's up (else the world's).
    Ref<Transform> m_WorldUpOverride;
    eBrainUpdateMethod m_UpdateMethod = eBrainUpdateMethod::FrameStep;
    BlendDefinition m_DefaultBlend;
    std::vector<CustomBlend> m_CustomBlends;

    /// Raised when the live camera changes: (incoming, outgoing; either may be null).
    Tamsel::Event<VirtualCameraBase*, VirtualCameraBase*> m_CameraActivatedEvent;

    ~CameraBrain() override;

    /// The engine camera it drives (on its object), or null.
    Camera* OutputCamera() const;
    /// The live camera: a playing shot's camera, else the camera chosen by priority.
    VirtualCameraBase* ActiveVirtualCamera() const;
    bool IsBlending() const;
    /// The running blend between cameras chosen by priority, or null.
    const CameraBlend* ActiveBlend() const { return m_Blend.get(); }
    /// The state last written to the engine camera.
    const CameraState& CurrentCameraState() const { return m_CurrentState; }
    /// Live: the active camera, either end of a running blend, a playing
    /// shot's camera, or the live child of a live rig.
    bool IsLive(const VirtualCameraBase* camera) const;
    Vector3 DefaultWorldUp() const;

    /// Updates now, with the engine's frame time (Manual mode, or any time).
    void ManualUpdate();
    /// Updates now with a frame time; NaN is refused (logged; the view holds).
    void ManualUpdate(float deltaTime);

    /// A shot clip's request for this update: show `camera` with `weight`
    /// (clip order decides which of two overlapping clips is incoming).
    void AddShotRequest(VirtualCameraBase* camera, float weight);

    /// The frame time every brain uses when 0 or more; -1 for the normal one.
    /// NaN is refused (logged; the override stays).
    static void SetUniformDeltaTimeOverride(float deltaTime);
    static float UniformDeltaTimeOverride();
    /// Runs the frame step: a new update pass, then every enabled brain in
    /// FrameStep mode.
    static void UpdateAllBrains();
    /// Forgets the brains and the override (the engine's reset).
    static void ResetRegistry();

    static void DescribeFields(FieldTable<CameraBrain>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct ShotRequest {
        Ref<VirtualCameraBase> camera;
        float weight = 0.0f;
    };

    float FrameTime() const;
    void UpdateBrain(float deltaTime);
    VirtualCameraBase* ChooseCamera(int cullingMask) const;
    bool InMask(const VirtualCameraBase& camera, int cullingMask) const;
    void UpdateCameras(int cullingMask, Vector3 worldUp, float deltaTime);
    void EndBlendOnLostCamera();
    CameraState ApplyShots(const CameraState& chosen, bool hasChosen, VirtualCameraBase*& shown);
    void WriteToCamera(const CameraState& state);

    Ref<VirtualCameraBase> m_ActiveCamera;  // chosen by priority
    std::unique_ptr<CameraBlend> m_Blend;
    std::vector<ShotRequest> m_ShotRequests;  // for the next update
    std::vector<ShotRequest> m_Shots;         // playing at the last update
    Ref<VirtualCameraBase> m_Shown;           // what the last update showed (the event's last incoming)
    CameraState m_CurrentState;
    bool m_SetProjection = false;  // the brain set the camera's projection (lens shift)
};

}  // namespace Engine::Rig
