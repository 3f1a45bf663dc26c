/*
 * Turns a ray's index into an even angle around its fan.
 */
#include "game/payoffs/Godray.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void Godray::DescribeFields(Engine::FieldTable<Godray>& f) {
    f.Field("m_Index", &Godray::m_Index);
    f.Field("m_Count", &Godray::m_Count);
    f.Field("m_Offset", &Godray::m_Offset);
}

void Godray::Layout() {
    // An empty fan keeps its rotation and avoids dividing by zero.
    if (m_Count <= 0) return;
    Engine::Vector3 euler = m_Offset;
    // Index 2 of 8 with offset z 10 gives 10 + 90 = 100 degrees.
    euler.z += static_cast<float>(m_Index) * 360.0f / static_cast<float>(m_Count);
    transform()->setLocalEulerAngles(euler);
}

}  // namespace Tamsel::Racing
