// The truck's engine sound.
// Stand-in: the engine loops cross-faded by speed, which come with the truck presentation.
// Here only whether it plays, which the states switch on when the truck idles
// and off when it is parked or spun out.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/characters/BaseCharacterController.h"

namespace KOVA::Characters {

class VehicleSFXController : public BaseCharacterController {
public:
    bool IsActive() const { return m_IsActive; }
    void SetIsActive(bool value) { m_IsActive = value; }
    /// Fades the current loop out (or cuts it) and makes the controller inactive.
    void StopAllSFX(bool fadeOut) {
        m_IsActive = false;
        m_LastStopFaded = fadeOut;
    }
    bool LastStopFaded() const { return m_LastStopFaded; }

    static void DescribeFields(Engine::FieldTable<VehicleSFXController>&) {}

private:
    bool m_IsActive = true;
    bool m_LastStopFaded = false;
};

}  // namespace KOVA::Characters
