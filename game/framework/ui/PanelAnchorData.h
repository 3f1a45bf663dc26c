// One pose of a world-space panel: an anchor placed in the scene whose world
// position, world rotation and local scale are the targets, and per channel
// (position, rotation, scale) whether it is animated, for how long and with
// which ease. Set in the scenes; read by WorldSpacePanel.
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/motion/Ease.h"

namespace Engine {
class Transform;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Racing {

struct PanelAnchorData {
    using Ease = Engine::Tweening::Ease;

    std::string m_DataName;                            // a label for the editor
    Engine::Ref<Engine::Transform> m_AnimationAnchor;  // the pose
    bool m_AnimatePosition = false;                    // the position channel is used
    float m_PositionAnimationDuration = 0.0f;          // seconds; 0 or less sets it at once
    Ease m_PositionAnimationEaseType = Ease::Linear;
    bool m_AnimateRotation = false;  // the rotation channel is used
    float m_RotationAnimationDuration = 0.0f;
    Ease m_RotationAnimationEaseType = Ease::Linear;
    bool m_AnimateScale = false;  // the scale channel is used
    float m_ScaleAnimationDuration = 0.0f;
    Ease m_ScaleAnimationEaseType = Ease::Linear;

    const std::string& DataName() const { return m_DataName; }
    Engine::Transform* AnimationAnchor() const { return m_AnimationAnchor.get(); }
    bool AnimatePosition() const { return m_AnimatePosition; }
    float PositionAnimationDuration() const { return m_PositionAnimationDuration; }
    Ease PositionAnimationEaseType() const { return m_PositionAnimationEaseType; }
    bool AnimateRotation() const { return m_AnimateRotation; }
    float RotationAnimationDuration() const { return m_RotationAnimationDuration; }
    Ease RotationAnimationEaseType() const { return m_RotationAnimationEaseType; }
    bool AnimateScale() const { return m_AnimateScale; }
    float ScaleAnimationDuration() const { return m_ScaleAnimationDuration; }
    Ease ScaleAnimationEaseType() const { return m_ScaleAnimationEaseType; }

    /// Editor hook; nothing to check at run time.
    void ProcessOnValidate() {}

    static void DescribeFields(Engine::FieldTable<PanelAnchorData>& fields);
};

}  // namespace Tamsel::Racing
