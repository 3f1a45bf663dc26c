/*
 * Exposes a piece's camera list as a content field, so documents fill it under the name m_Cameras.
 */
#include "game/tracks/utility/VirtualCameraComponent.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/rendering/ClearShotChildCamera.h"

namespace Tamsel::Racing {

void VirtualCameraComponent::DescribeFields(Engine::FieldTable<VirtualCameraComponent>& fields) {
    fields.Field("m_Cameras", &VirtualCameraComponent::m_Cameras);
}

}  // namespace Tamsel::Racing
