// The ricochet wall: a car driving forward into it bounces back the way it
// came, faster than it arrived.
#pragma once

#include "game/tracks/collision/CollisionCastReceiver.h"

namespace Tamsel::Racing {

/// Throws a car moving forward back the way it came, faster.
class RicochetCollider : public CollisionCastReceiver {
public:
    void ProcessCollsionCastReceived(CollisionCasterData* casterData) override;

    float VelocityMultiplier() const { return m_VelocityMultiplier; }
    float MinVelocity() const { return m_MinVelocity; }

    static void DescribeFields(Engine::FieldTable<RicochetCollider>& f);

private:
    float m_VelocityMultiplier = -1.4f;
    float m_MinVelocity = -2.0f;
};

}  // namespace Tamsel::Racing
