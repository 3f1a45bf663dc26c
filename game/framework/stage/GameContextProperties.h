// The simulation settings of one game context (a data asset): each stage
// copies its template and gives the copy to every grid object it
// initialises, so a race can change them without touching the asset.
#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class GameContextProperties : public Engine::DataAsset {
public:
    float MaxSpeedMultiplier() const { return m_MaxSpeedMultiplier; }
    void SetMaxSpeedMultiplier(float value) { m_MaxSpeedMultiplier = value; }
    float DeltaTimeMultiplier() const { return m_DeltaTimeMultiplier; }
    int MaxBounceCount() const { return m_MaxBounceCount; }
    bool ForceConstantJump() const { return m_ForceConstantJump; }
    bool ToggleJumpExtension() const { return m_ToggleJumpExtension; }

    static void DescribeFields(Engine::FieldTable<GameContextProperties>& fields);

private:
    float m_MaxSpeedMultiplier = 1.0f;   // multiplies every car's base maximum speed
    float m_DeltaTimeMultiplier = 1.0f;  // scales the car frame time
    int m_MaxBounceCount = 1;            // bounces in one flight before the stats adjustment
    bool m_ForceConstantJump = false;    // a jump's minimum length becomes its maximum
    bool m_ToggleJumpExtension = false;  // a jump may extend by 2 tiles
};

}  // namespace Tamsel::Racing
