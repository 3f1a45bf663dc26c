// What one car has of its own beside its stats: a computer racer's minimum
// velocity on the track (a human car has none).
#pragma once

namespace Tamsel::Racing {

class VehicleComponent;

class VehicleUniqueStats {
public:
    bool m_HasMinimumVelocity = false;
    float m_MinimumVelocity = 0.0f;
    VehicleComponent* m_VehicleComponent = nullptr;

    /// An AI racer (it has player data and is not human) takes the stats' AI minimum speed.
    void SyncStats(float aiMinimumSpeed);
};

}  // namespace Tamsel::Racing
