// One light ray of a Godrays fan, laid out by its place in the fan: its
// rotation is the offset turned about z by its share of the full circle.
#pragma once

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

class Godray : public Engine::Behaviour {
public:
    int m_Index = 0;                                   // its place in the fan
    int m_Count = 0;                                   // the rays of the fan
    Engine::Vector3 m_Offset = Engine::Vector3::zero;  // Euler angles before the fan's turn

    /// With a count, the local rotation becomes the offset with z turned by
    /// index × 360 / count (an editing step).
    void Layout();

    static void DescribeFields(Engine::FieldTable<Godray>& f);
};

}  // namespace Tamsel::Racing
