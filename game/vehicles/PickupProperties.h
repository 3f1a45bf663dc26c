// The tuning of the power-ups (a data asset): the oil slick's puddles, the
// quake's shock wave and the shield's durations.
#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class PickupProperties : public Engine::DataAsset {
public:
    struct OilSlick {
        float m_PuddleSize = 0.5f;  // spacing of the puddles and diameter of each, in world units
        float m_PuddleLife = 5.0f;  // seconds a puddle lasts
        float m_SpillTime = 3.0f;   // seconds the car keeps spilling
        static void DescribeFields(Engine::FieldTable<OilSlick>& fields);
    };
    struct Quake {
        float m_ShockwaveDistance = 10.0f;  // world units along the track
        float m_ShockwaveSpeed = 1.0f;      // seconds the wave takes to cover that distance
        static void DescribeFields(Engine::FieldTable<Quake>& fields);
    };
    struct ShieldData {
        float m_ShieldDuration = 4.0f;         // seconds, when started with -1
        float m_DeactivateShieldDelay = 1.0f;  // seconds the invulnerability outlasts the shield
        static void DescribeFields(Engine::FieldTable<ShieldData>& fields);
    };

    /// Puddles smaller than this are refused (a size of 0 would spill puddles for ever).
    static constexpr float MINIMUM_PUDDLE_SIZE = 0.01f;
    /// At most this many puddles are spilled in one frame.
    static constexpr int MAX_PUDDLES_PER_FRAME = 64;

    OilSlick m_OilSlickData;
    Quake m_QuakeData;
    ShieldData m_ShieldData;

    /// The properties every car without its own uses: the defaults.
    static const PickupProperties& Defaults();

    static void DescribeFields(Engine::FieldTable<PickupProperties>& fields);
};

}  // namespace Tamsel::Racing
