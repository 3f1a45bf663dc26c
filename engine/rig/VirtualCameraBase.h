// The base of every virtual camera of the rig: a priority (the brain shows
// the enabled camera of highest priority, ties to the one raised last), the
// follow and look-at targets, how it updates while not live (standby), its
// extensions and the state its last update computed. Plain virtual cameras,
// clear shots and mixing cameras derive from it. A camera whose object's
// parent carries a rig camera is that rig's child: the parent updates and
// chooses it, the brain never does on its own.
//
// Every enabled camera is listed, in the order cameras were switched on, for
// the brains to choose from. A camera is updated at most once per update
// pass (a brain's frame step, or one manual brain update), whoever asks.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/rig/CameraState.h"
#include "engine/rig/RigStage.h"

namespace Engine {
class Transform;
}

namespace Engine::Rig {

class RigExtension;

/// While not live: Never updated, Always updated, or updated in turn with the
/// other round-robin cameras, one of them per update pass.
#define eStandbyUpdateMode_LIST(X) X(Never, 0) X(Always, 1) X(RoundRobin, 2)
ENGINE_ENUM(eStandbyUpdateMode, int, eStandbyUpdateMode_LIST)

class VirtualCameraBase : public Behaviour {
public:
    ~VirtualCameraBase() override;

    int Priority() const { return m_Priority; }
    /// A new value counts as raising the camera (the latest raised wins ties).
    void SetPriority(int priority);
    eStandbyUpdateMode StandbyUpdate() const { return m_StandbyUpdate; }
    void SetStandbyUpdate(eStandbyUpdateMode mode) { m_StandbyUpdate = mode; }

    Transform* Follow() const;
    void SetFollow(Transform* target);
    Transform* LookAt() const;
    void SetLookAt(Transform* target);
    /// The targets the camera works with: its own, else its parent rig's.
    Transform* ResolveFollow() const;
    Transform* ResolveLookAt() const;

    /// What the last update computed.
    const CameraState& State() const { return m_State; }
    /// The rig camera this one is a child of, or null.
    VirtualCameraBase* ParentCamera() const;
    /// Whether a child of this rig is the one it shows (or blends).
    virtual bool IsLiveChild(const VirtualCameraBase& child) const;
    /// The object's name, which custom blends match.
    const std::string& Name() const;

    void AddExtension(RigExtension* extension);
    void RemoveExtension(RigExtension* extension);
    /// The extensions, in the order they joined (destroyed ones left out).
    std::vector<RigExtension*> Extensions() const;
    /// Calls every enabled extension after a stage.
    void InvokePostPipelineStageCallback(VirtualCameraBase& camera, eStage stage, CameraState& state, float deltaTime);

    /// Computes the state, once per update pass. A NaN frame time is refused
    /// (logged; the state is held).
    void UpdateCameraState(Vector3 worldUp, float deltaTime);
    /// The next update ignores damping (as after a cut).
    void InvalidatePreviousState() { m_ForceSnap = true; }
    /// When it was last switched on or given a new priority (later is larger).
    std::uint64_t ActivationStamp() const { return m_ActivationStamp; }

    /// The enabled cameras, in the order they were switched on.
    static const std::vector<VirtualCameraBase*>& AllCameras();
    /// Starts a new update pass (brains call it).
    static void BeginUpdatePass();
    static std::uint64_t UpdatePass();
    /// The output camera's aspect and projection kind that updates use (the
    /// updating brain sets them).
    static void SetOutputLens(float aspect, bool orthographic);
    static float OutputAspect();
    static bool OutputOrthographic();
    /// Forgets the lists (the engine's reset).
    static void ResetRegistry();

    static void DescribeFields(FieldTable<VirtualCameraBase>& fields);

protected:
    /// The camera's own work: fill m_State.
    virtual void InternalUpdateCameraState(Vector3 worldUp, float deltaTime, bool previousStateIsValid) = 0;

    void OnEnable() override;
    void OnDisable() override;

    CameraState m_State;

private:
    void NoteLostTargets();

    int m_Priority = 10;
    eStandbyUpdateMode m_StandbyUpdate = eStandbyUpdateMode::RoundRobin;
    Ref<Transform> m_Follow;
    Ref<Transform> m_LookAt;
    std::vector<Ref<RigExtension>> m_Extensions;
    std::uint64_t m_ActivationStamp = 0;
    std::uint64_t m_LastUpdatePass = 0;
    int m_LastUpdateFrame = -1;
    bool m_ForceSnap = false;
    bool m_HadFollow = false;  // a follow target was seen (so its loss is reported once)
    bool m_HadLookAt = false;
};

}  // namespace Engine::Rig
