// What the lap-count hologram asks of a finish line on its piece: the
// vortex-trigger line (shared, not copied) and whether a car's last step
// crossed it. The finish-line component answers it.
#pragma once

namespace Tamsel::Racing {

struct IntersectionLineData;
class VehicleComponent;

class IVortexTriggerLine {
public:
    virtual ~IVortexTriggerLine() = default;
    virtual IntersectionLineData* VortexTriggerLine() = 0;
    virtual bool IsVehicleCrossingVortexTrigger(const VehicleComponent* vehicle) const = 0;
};

}  // namespace Tamsel::Racing
