// The stadium's named camera shakes: a strength (low, medium, high) stands
// for an impulse definition of the camera rig, set in the scene, which the
// sandbox camera service plays. A strength without an entry shakes nothing.
#pragma once

#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/rig/ImpulseDefinition.h"
#include "game/stadium/sandbox/services/SerializedService.h"

namespace KOVA::Services {

class StadiumCameraShakeService : public SerializedService {
public:
#define KOVA_SHAKE_STRENGTH_LIST(X) X(NONE, 0) X(LOW, 1) X(MEDIUM, 2) X(HIGH, 3)
    ENGINE_NESTED_ENUM(eShakeStrength, int, KOVA_SHAKE_STRENGTH_LIST)
#undef KOVA_SHAKE_STRENGTH_LIST

    /// One entry of the scene's list: the impulse that a strength plays.
    struct ShakeStrength {
        eShakeStrength m_ShakeStrength = eShakeStrength::NONE;
        Engine::Rig::ImpulseDefinition m_ImpulseStrength;

        static void DescribeFields(Engine::FieldTable<ShakeStrength>& fields);
    };

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::StadiumCameraShake;
    }
    eServiceUpdatePriority UpdatePriority() const override { return eServiceUpdatePriority::StadiumCameraShake; }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::StadiumCameraShake; }

    /// Plays the impulse of the first entry of that strength through the
    /// sandbox camera service; nothing without the service or an entry.
    void TriggerShake(eShakeStrength strength);
    /// The impulse of the first entry of that strength, or null.
    const Engine::Rig::ImpulseDefinition* FindImpulse(eShakeStrength strength) const;

    /// The pause does not concern the shakes.
    void OnPause() {}
    void OnResume() {}

    std::vector<ShakeStrength>& ShakeStrengthList() { return m_ShakeStrengthList; }

    static void DescribeFields(Engine::FieldTable<StadiumCameraShakeService>& fields);

private:
    std::vector<ShakeStrength> m_ShakeStrengthList;  // set in the scene
};

}  // namespace KOVA::Services
