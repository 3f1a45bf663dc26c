// The tuning of car-to-car and guardrail contacts (a data asset): one
// record for each kind of contact.
#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class VehicleCollisionProperties : public Engine::DataAsset {
public:
    struct sCollisionData {
        float m_KnockBackForce = 0.0f;       // sideways velocity given, in units a movement step
        float m_SpeedDropPercentage = 0.0f;  // share of the raw maximum velocity taken away
        float m_SpeedDropDuration = 0.0f;    // seconds
        bool m_DoCameraShake = false;
        float m_CameraShakeStrength = 0.0f;  // on every axis
        float m_CameraShakeDuration = 0.0f;

        static void DescribeFields(Engine::FieldTable<sCollisionData>& fields);
    };

    sCollisionData m_NormalCollisionData;
    sCollisionData m_MonsterTruckCollisionData;
    sCollisionData m_BoostSpinOutCollsionData;
    sCollisionData m_OutOfBoundsCollisionData;

    static void DescribeFields(Engine::FieldTable<VehicleCollisionProperties>& fields);
};

}  // namespace Tamsel::Racing
