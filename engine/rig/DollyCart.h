// Moves its object along a smooth path at a speed: each frame (in Update or
// in LateUpdate) its position advances by speed × frame time in its units,
// wraps round a looped path or stops at an open path's end, and the object
// takes the path's position and orientation there. Without a path, or on a
// path without waypoints, the cart stays where it is (logged once).
#pragma once

#include "engine/Behaviour.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/rig/SmoothPath.h"

namespace Engine::Rig {

#define eCartUpdateMethod_LIST(X) X(Update, 0) X(LateUpdate, 1)
ENGINE_ENUM(eCartUpdateMethod, int, eCartUpdateMethod_LIST)

class DollyCart : public Behaviour {
public:
    Ref<SmoothPath> m_Path;
    eCartUpdateMethod m_UpdateMethod = eCartUpdateMethod::Update;
    ePositionUnits m_PositionUnits = ePositionUnits::Distance;
    float m_Speed = 0.0f;     // units a second
    float m_Position = 0.0f;  // in m_PositionUnits

    /// Moves to a position (in m_PositionUnits) and places the object there.
    void SetCartPosition(float position);
    /// Advances by a frame time.
    void Advance(float deltaTime);

    static void DescribeFields(FieldTable<DollyCart>& fields);

protected:
    void Update() override;
    void LateUpdate() override;

private:
    bool m_ReportedNoPath = false;
};

}  // namespace Engine::Rig
