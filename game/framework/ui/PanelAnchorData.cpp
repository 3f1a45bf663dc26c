/*
 * Maps the members of a panel pose to named fields, so that scenes can fill them in. Position,
 * rotation and scale repeat one pattern: a flag that turns the channel on, a duration and an ease.
 */
#include "game/framework/ui/PanelAnchorData.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "game/framework/ui/EaseField.h"

namespace Tamsel::Racing {

void PanelAnchorData::DescribeFields(Engine::FieldTable<PanelAnchorData>& f) {
    f.Field("m_DataName", &PanelAnchorData::m_DataName);
    f.Field("m_AnimationAnchor", &PanelAnchorData::m_AnimationAnchor);
    f.Field("m_AnimatePosition", &PanelAnchorData::m_AnimatePosition);
    f.Field("m_PositionAnimationDuration", &PanelAnchorData::m_PositionAnimationDuration);
    // Eases go through a pair of text converters instead of a plain field; a text that names no
    // ease makes FromText throw std::invalid_argument.
    f.Text("m_PositionAnimationEaseType", &PanelAnchorData::m_PositionAnimationEaseType, EaseField::ToText,
           EaseField::FromText);
    f.Field("m_AnimateRotation", &PanelAnchorData::m_AnimateRotation);
    f.Field("m_RotationAnimationDuration", &PanelAnchorData::m_RotationAnimationDuration);
    f.Text("m_RotationAnimationEaseType", &PanelAnchorData::m_RotationAnimationEaseType, EaseField::ToText,
           EaseField::FromText);
    f.Field("m_AnimateScale", &PanelAnchorData::m_AnimateScale);
    f.Field("m_ScaleAnimationDuration", &PanelAnchorData::m_ScaleAnimationDuration);
    f.Text("m_ScaleAnimationEaseType", &PanelAnchorData::m_ScaleAnimationEaseType, EaseField::ToText,
           EaseField::FromText);
}

}  // namespace Tamsel::Racing
