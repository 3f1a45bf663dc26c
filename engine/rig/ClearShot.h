// A rig camera that shows the best of its child virtual cameras (the rig
// cameras on its object's direct children, read when it is switched on, so
// disabling and enabling it takes up new children). The best child is the
// enabled one of highest priority (the first of equal ones) whose collision
// extension saw its target unobscured at its last update (a child without
// one always sees it); when every child is obscured, the highest priority
// wins anyway. A child stays live for at least the minimum shot time, unless
// it goes away. The rig blends between children with its own blends. It
// updates every enabled child each update; children without targets take
// the rig's.
#pragma once

#include <memory>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "engine/rig/CameraBlend.h"
#include "engine/rig/VirtualCameraBase.h"

namespace Engine::Rig {

class ClearShot : public VirtualCameraBase {
public:
    float m_MinDuration = 0.0f;  // seconds a child stays live at least
    BlendDefinition m_DefaultBlend;
    std::vector<CustomBlend> m_CustomBlends;

    /// The children read when the rig was last switched on (destroyed ones left out).
    std::vector<VirtualCameraBase*> ChildCameras() const;
    /// The child shown, or null.
    VirtualCameraBase* LiveChild() const { return m_LiveChild.get(); }
    bool IsBlending() const { return static_cast<bool>(m_Blend); }
    bool IsLiveChild(const VirtualCameraBase& child) const override;

    static void DescribeFields(FieldTable<ClearShot>& fields);

protected:
    void OnEnable() override;
    void InternalUpdateCameraState(Vector3 worldUp, float deltaTime, bool previousStateIsValid) override;

private:
    VirtualCameraBase* ChooseChild() const;

    std::vector<Ref<VirtualCameraBase>> m_Children;
    Ref<VirtualCameraBase> m_LiveChild;
    std::unique_ptr<CameraBlend> m_Blend;
    float m_LiveTime = 0.0f;  // seconds the live child has been live
};

/// The rig cameras on the direct children of a transform, in child order.
std::vector<Ref<VirtualCameraBase>> ReadChildCameras(const Transform& parent);

}  // namespace Engine::Rig
