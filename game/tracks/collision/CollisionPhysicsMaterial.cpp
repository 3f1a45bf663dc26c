/*
 * Ties field names in the content data to the material's two members, so renaming a string here
 * cuts the link to authored values.
 */
#include "game/tracks/collision/CollisionPhysicsMaterial.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void CollisionPhysicsMaterial::DescribeFields(Engine::FieldTable<CollisionPhysicsMaterial>& f) {
    f.Field("m_CollisionBounceSpeedMultiplier", &CollisionPhysicsMaterial::m_CollisionBounceSpeedMultiplier);
    f.Field("m_IsFreeBounce", &CollisionPhysicsMaterial::m_IsFreeBounce);
}

}  // namespace Tamsel::Racing
