// Bounce tuning of a collision receiver for a car flying off the ground.
#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class CollisionPhysicsMaterial : public Engine::DataAsset {
public:
    /// The speed factor of a plain bounce off a receiver carrying this material.
    float CollisionBounceSpeedMultiplier() const { return m_CollisionBounceSpeedMultiplier; }
    void SetCollisionBounceSpeedMultiplier(float value) { m_CollisionBounceSpeedMultiplier = value; }
    /// Authored; nothing in the game consults it.
    bool IsFreeBounce() const { return m_IsFreeBounce; }

    static void DescribeFields(Engine::FieldTable<CollisionPhysicsMaterial>& f);

private:
    float m_CollisionBounceSpeedMultiplier = 1.0f;
    bool m_IsFreeBounce = false;
};

}  // namespace Tamsel::Racing
