/*
 * Binds the content field m_Animator to the component's animator reference, the target of its
 * triggers and flags.
 */
#include "game/vehicles/CustomVehicleAnimationComponent.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void CustomVehicleAnimationComponent::DescribeFields(Engine::FieldTable<CustomVehicleAnimationComponent>& fields) {
    fields.Field("m_Animator", &CustomVehicleAnimationComponent::m_Animator);
}

}  // namespace Tamsel::Racing
