// The cave's row of stalactites: a car driving under it drops one of the
// hanging ones at random, one at a time, never while another is still falling.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/tracks/hazards/HazardSupport.h"
#include "game/tracks/hazards/Stalactite.h"

namespace Tamsel::Racing {
class GridObject;
}  // namespace Tamsel::Racing

namespace Tamsel::Rallux {

/// A row of stalactites: a passing car drops one at random, at most one a
/// frame and none while one of the row is still falling.
class StalactiteRowEventComponent : public HazardEventComponent {
public:
    void Init(HazardEvent* trackAttachedEvent) override;
    void Trigger(VehicleBase* vehicleBase) override;
    bool CanTrigger() const;

    std::vector<Engine::Ref<Stalactite>>& Stalactites() { return _stalactites; }
    void SetGridObject(Racing::GridObject* gridObject);

    static void DescribeFields(Engine::FieldTable<StalactiteRowEventComponent>& f);

private:
    Engine::Ref<Racing::GridObject> _gridObject;
    std::vector<Engine::Ref<Stalactite>> _stalactites;
    int m_FallingFrame = -1;  // the frame a stalactite last dropped in
};

}  // namespace Tamsel::Rallux
