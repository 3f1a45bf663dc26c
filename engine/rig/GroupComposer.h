// A composer that frames a target group: it aims at the group's position and
// keeps the group's sphere filling a fraction of the screen (the framing
// size: of its width, its height, or whichever needs more) by zooming (the
// field of view, or the orthographic size, within their limits), by dollying
// (moving along the view, within the dolly and distance limits), or by
// dollying first and zooming for the rest. Frame damping smooths both. A
// look-at target without a group is framed as a point (aim only).
#pragma once

#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/rig/Composer.h"

namespace Engine::Rig {

#define eFramingMode_LIST(X) X(Horizontal, 0) X(Vertical, 1) X(HorizontalAndVertical, 2)
ENGINE_ENUM(eFramingMode, int, eFramingMode_LIST)
#define eAdjustmentMode_LIST(X) X(ZoomOnly, 0) X(DollyOnly, 1) X(DollyThenZoom, 2)
ENGINE_ENUM(eAdjustmentMode, int, eAdjustmentMode_LIST)

class GroupComposer : public Composer {
public:
    float m_GroupFramingSize = 0.8f;  // fraction of the screen the group fills
    eFramingMode m_FramingMode = eFramingMode::HorizontalAndVertical;
    float m_FrameDamping = 2.0f;  // seconds
    eAdjustmentMode m_AdjustmentMode = eAdjustmentMode::ZoomOnly;
    float m_MaxDollyIn = 5000.0f;
    float m_MaxDollyOut = 5000.0f;
    float m_MinimumDistance = 1.0f;
    float m_MaximumDistance = 5000.0f;
    float m_MinimumFOV = 3.0f;
    float m_MaximumFOV = 60.0f;
    float m_MinimumOrthoSize = 1.0f;
    float m_MaximumOrthoSize = 5000.0f;

    void MutateCameraState(CameraState& state, float deltaTime, bool previousStateIsValid) override;

    static void DescribeFields(FieldTable<GroupComposer>& fields);

private:
    float m_PreviousFOV = 0.0f;
    float m_PreviousOrthoSize = 0.0f;
    float m_PreviousDistance = 0.0f;
};

}  // namespace Engine::Rig
