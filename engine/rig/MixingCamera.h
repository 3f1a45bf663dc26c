// A rig camera that shows a weighted mix of its child virtual cameras (the
// rig cameras on its object's direct children, read when it is switched
// on): each enabled child with a weight above 0 is updated and its state
// mixed in by its share of the weights. Weights are by child index; a child
// without one weighs 0. With nothing to mix the rig holds its last state.
#pragma once

#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "engine/rig/VirtualCameraBase.h"

namespace Engine::Rig {

class MixingCamera : public VirtualCameraBase {
public:
    std::vector<float> m_Weights;  // by child index

    std::vector<VirtualCameraBase*> ChildCameras() const;
    /// The weight of a child (0 when it is not a child).
    float GetWeight(const VirtualCameraBase* child) const;
    void SetWeight(const VirtualCameraBase* child, float weight);
    bool IsLiveChild(const VirtualCameraBase& child) const override;

    static void DescribeFields(FieldTable<MixingCamera>& fields);

protected:
    void OnEnable() override;
    void InternalUpdateCameraState(Vector3 worldUp, float deltaTime, bool previousStateIsValid) override;

private:
    int IndexOf(const VirtualCameraBase* child) const;

    std::vector<Ref<VirtualCameraBase>> m_Children;
};

}  // namespace Engine::Rig
