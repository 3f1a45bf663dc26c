/*
 * Registers the three configurable members and, when the anchor was left empty, fills it with the
 * component's own node during Initialize, so code that reads AnimationAnchor() afterwards needs no
 * fallback of its own.
 */
#include "game/grid/components/AnimationComponent.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing::Grids::Component {

void AnimationComponent::DescribeFields(Engine::FieldTable<AnimationComponent>& fields) {
    fields.Field("m_AnimationAnchor", &AnimationComponent::m_AnimationAnchor);
    fields.Field("m_IsRootAnchor", &AnimationComponent::m_IsRootAnchor);
    fields.Field("m_IsEnabled", &AnimationComponent::m_IsEnabled);
}

void AnimationComponent::Initialize(GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    if (m_AnimationAnchor.get() == nullptr) m_AnimationAnchor = transform();
}

}  // namespace Tamsel::Racing::Grids::Component
